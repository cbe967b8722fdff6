// Lets assistive technology (screen readers, and tests that read the program
// as one does) see a TLinkLabel as a link named by its caption, instead of
// as the plain text label it derives from.
#pragma once

namespace linklabel {

// Registers the accessible interface of TLinkLabel once per process; later
// calls do nothing.
void installAccessibility();

} // namespace linklabel
