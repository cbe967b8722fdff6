// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm2: the About window, shown modally from the main window's menu. It
// closes only through its button or a close request from the desktop, and
// is hidden rather than destroyed, keeping its place, size and focus.
#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

class QWindow;
namespace Ui { class TForm2; }

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void setVisible(bool visible) override;

public slots:
    // Bound by the design's connections.
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void moveToActiveMonitor();
    // Shown by exec() and not hidden by the program since; minimised
    // still counts as shown.
    bool isShownModally() const;
    // Another window of the program was activated while this one blocks
    // it: this one takes the activation.
    void takeActivationFrom(QWindow *activated);
    // While shown modally: back from minimised, raised and active.
    void restoreWhileModal();

    std::unique_ptr<Ui::TForm2> ui;
    // The window that was active when this one was shown; it gets the
    // activation back when this one hides.
    QPointer<QWidget> m_activeBefore;
};

extern TForm2 *Form2;
