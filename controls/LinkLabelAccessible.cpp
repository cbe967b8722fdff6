/*
 * A factory registered with Qt wraps each TLinkLabel in an interface that reports the link role
 * and answers name queries from the label, leaving other text to QAccessibleWidget.
 */
#include "LinkLabelAccessible.h"

#include "LinkLabel.h"

#include <QAccessibleWidget>

namespace linklabel {

#if QT_CONFIG(accessibility)

namespace {

class LinkLabelAccessible : public QAccessibleWidget
{
public:
    // Accepting only a TLinkLabel is what makes the unchecked downcast in text() valid.
    explicit LinkLabelAccessible(TLinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        // The caption is what a sighted user reads; the address stays
        // hidden, as it is on screen.
        const auto *label = static_cast<const TLinkLabel *>(widget());
        const QString name = label->accessibleName();
        // A name set explicitly on the widget wins over the caption.
        return name.isEmpty() ? label->text() : name;
    }
};

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TLinkLabel")) {
        if (auto *label = qobject_cast<TLinkLabel *>(object))
            return new LinkLabelAccessible(label);
    }
    // Null tells Qt to go on to other factories.
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static's initialiser runs once, even with concurrent first calls.
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    (void)installed;
}

#else

// Callers need no accessibility check of their own.
void installAccessibility() {}

#endif

} // namespace linklabel
