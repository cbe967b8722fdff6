#pragma once

#include <QPlainTextEdit>

// A read-only text box of a window that is built hidden and may never be
// opened: its text and font take effect the first time it is shown. Laying
// the text out while hidden would load its face and shape every line at
// start-up for a window the user may never open.
class DeferredPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit DeferredPlainTextEdit(QWidget *parent = nullptr);

    // Stands in for QPlainTextEdit::setPlainText wherever the class is
    // known (a design's setup): until the first showing, the text is kept.
    void setPlainText(const QString &text);
    // The text, shown yet or not.
    QString toPlainText() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
    QString m_text;
};
