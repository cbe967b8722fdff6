// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Oprogram.h"

#include "ui_Oprogram.h"

#include "DesignedFonts.h"
#include "FormDesign.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TForm2>())
{
    {
        const design::DesignedFontsOnSetup designedFonts;
        ui->setupUi(this);
    }
    design::setUp(this, ui->Canvas);

    // The text blends with the window and shows a hand over it.
    QPalette blend = ui->Memo1->palette();
    blend.setBrush(QPalette::Base, blend.window());
    blend.setBrush(QPalette::Text, blend.windowText());
    ui->Memo1->setPalette(blend);
    ui->Memo1->setCursor(Qt::PointingHandCursor);
    ui->Memo1->setFocus();

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm2::takeActivationFrom);
}

TForm2::~TForm2() = default;

void TForm2::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    if (visible && !wasVisible) {
        m_activeBefore = QApplication::activeWindow();
        moveToActiveMonitor();
    }
    QDialog::setVisible(visible);
    // Not every desktop passes the activation on when a window hides; the
    // window the user came from takes it back, unless another one has it.
    if (!visible && wasVisible && m_activeBefore && m_activeBefore != this) {
        const QWidget *active = QApplication::activeWindow();
        if (!active || active == this)
            m_activeBefore->activateWindow();
    }
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The button is neither default nor auto-default, so Enter presses
        // it only while it has the focus.
        if (ui->Button1->hasFocus())
            ui->Button1->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        // There is no cancel button: Escape never closes the window.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TForm2::isShownModally() const
{
    // A minimised window is not visible, yet not hidden by the program.
    return isModal() && !isHidden();
}

// While shown modally this window is the user's only way on. It has no
// minimise box, yet a window manager may still minimise it and leave the
// main window blocked behind nothing. It comes straight back instead, and
// when a blocked window of the program is activated (clicked, or picked in
// a task list), this one takes the activation (takeActivationFrom), as an
// owned modal window does on Windows.
void TForm2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isShownModally()
        && (windowState() & Qt::WindowMinimized))
        QMetaObject::invokeMethod(this, &TForm2::restoreWhileModal, Qt::QueuedConnection);
}

void TForm2::takeActivationFrom(QWindow *activated)
{
    // Popups (the text's context menu) and this window itself are left alone.
    if (activated && activated->type() == Qt::Window)
        restoreWhileModal();
}

void TForm2::restoreWhileModal()
{
    if (!isShownModally())
        return;
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm2::moveToActiveMonitor()
{
    // On Wayland the compositor chooses the place, and positions read 0, 0.
    if (!design::programPlacesWindows())
        return;
    const QWidget *active = QApplication::activeWindow();
    if (!active || active == this || !active->screen())
        return;
    const QRect frame = frameGeometry();
    const QScreen *own = design::screenOf(frame);
    if (!own)
        return;
    const QPoint place = design::placeOnMonitor(frame, own->geometry(), active->screen()->geometry());
    if (place != frame.topLeft())
        move(place);
}
