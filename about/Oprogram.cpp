#include "Oprogram.h"

#include "ui_Oprogram.h"

#include "FormDesign.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    formdesign::setUp(this, ui->Canvas);

    // The text blends with the window and shows a hand over it.
    QPalette blend = ui->Memo1->palette();
    blend.setBrush(QPalette::Base, blend.window());
    blend.setBrush(QPalette::Text, blend.windowText());
    ui->Memo1->setPalette(blend);
    ui->Memo1->viewport()->setCursor(Qt::PointingHandCursor);
    ui->Memo1->setFocus();

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm2::comeBackFor);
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

void TForm2::comeBackFor(QWindow *activated)
{
    // While shown modally this window is the user's only way on, yet a
    // window manager may minimise it and leave the main window blocked
    // behind nothing. When a blocked window of the program is activated
    // (clicked, or picked in a task list), this one comes back and takes the
    // activation, as an owned modal window does on Windows. Popups (the
    // text's context menu) and this window itself are left alone.
    if (!activated || !isVisible() || !isModal() || activated->type() != Qt::Window)
        return;
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TForm2::moveToActiveMonitor()
{
    const QWidget *active = QApplication::activeWindow();
    if (!active || active == this || !active->screen())
        return;
    const QRect frame = frameGeometry();
    const QScreen *own = formdesign::screenOf(frame);
    if (!own)
        return;
    const QPoint place = formdesign::placeOnMonitor(frame, own->geometry(), active->screen()->geometry());
    if (place != frame.topLeft())
        move(place);
}
