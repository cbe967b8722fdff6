// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace controls {

// A read-only text box of a window that is built hidden and may never be
// opened: its text and font take effect the first time it is shown. Laying
// the text out while hidden would load its face and shape every line at
// start-up for a window the user may never open.
//
// A design gives the text through the property "text" (setText), which keeps
// it until the first showing; QPlainTextEdit's own setPlainText is left as it
// is and lays out at once, whatever pointer it is called through.
class DeferredPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit DeferredPlainTextEdit(QWidget *parent = nullptr);

    // Until the first showing the text is kept; from then on it is the
    // document's.
    void setText(const QString &text);
    // The text, shown yet or not.
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
    QString m_text;
};

} // namespace controls
