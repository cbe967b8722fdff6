// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The design names the editor's enums (QPlainTextEdit::WidgetWidth).
#include <QPlainTextEdit>
#include <QWidget>

namespace controls {

// The read-only text box of a window that is built hidden and may never be
// opened. Qt's text editor, with its document and their layouts, is made
// the first time the box is shown, as the box's child that fills it:
// making it at start-up would run and map that code, and lay out an empty
// document, for a window the user may never open.
//
// A design gives the box the editor's properties as dynamic ones (stdset
// "0": plainText, readOnly, lineWrapMode, ...). They are kept as given and
// handed to the editor when it is made. The editor takes its font and
// palette from the box, as any child does, the box's cursor for its text
// area, and the focus the box has: the box is its focus proxy.
class DeferredPlainTextEdit : public QWidget
{
    Q_OBJECT

public:
    explicit DeferredPlainTextEdit(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeEditor();

    QPlainTextEdit *m_editor = nullptr;
};

} // namespace controls
