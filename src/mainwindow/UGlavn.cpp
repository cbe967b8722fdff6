// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UGlavn.h"

#include "ui_UGlavn.h"

#include "Announcer.h"
#include "CaptionFit.h"
#include "DesignedFonts.h"
#include "FormDesign.h"
#include "MenuBarKeys.h"
#include "Oprogram.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    {
        const design::DesignedFontsOnSetup designedFonts;
        ui->setupUi(this);
    }
    // The menu bar speaks the desktop's menu font, not the window's.
    ui->MainMenu1->setFont(QApplication::font(ui->MainMenu1));
    // F10 selects the menu bar as Alt does, on every desktop; it also
    // reaches it where a screen reader keeps a lone Alt from doing so.
    controls::selectOnF10(ui->MainMenu1);
    design::setUp(this, ui->Canvas);
    controls::reportCaptionFitOncePainted(ui->Canvas);
    m_resultAnnouncer = new controls::Announcer(QStringLiteral(LIFESPAN_APP_ID ".Estimate"), ui->Canvas);
    ui->CheckBox1->setFocus();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    questionnaire::initialise();
}

void TForm1::N1Click()
{
    // The command waits while the About window is shown. A screen reader's
    // press on the command waits for its answer, so the command runs once
    // the press has returned, not inside it.
    QMetaObject::invokeMethod(this, &TForm1::showAbout, Qt::QueuedConnection);
}

void TForm1::showAbout()
{
    // Chosen from the keyboard, the command finds the menu bar still holding
    // the focus; leave the menu first, as a closed menu does, so that the
    // focus is back on the statement when the About window closes.
    if (ui->MainMenu1->hasFocus()) {
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(ui->MainMenu1, &leave);
    }
    // Two presses queued before the first showing began open it once.
    if (Form2 && !Form2->isVisible())
        Form2->exec();
}

void TForm1::toggle(std::string_view id)
{
    questionnaire::toggle(id, *this);
}

QAbstractButton *TForm1::box(std::string_view id) const
{
    return ui->Canvas->findChild<QAbstractButton *>(
        QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())),
        Qt::FindDirectChildrenOnly);
}

bool TForm1::isTicked(std::string_view id) const
{
    const QAbstractButton *b = box(id);
    return b && b->isChecked();
}

void TForm1::setAvailable(std::string_view id, bool available)
{
    if (QAbstractButton *b = box(id))
        b->setEnabled(available);
}

void TForm1::showResult(const std::string &text)
{
    ui->Label1->setText(QString::fromStdString(text));
    ui->Label1->adjustSize();
    // The result stands far from the statements; one who cannot see it hears
    // the whole line after the statement's new state.
    m_resultAnnouncer->announce(ui->Label4->text() + ui->Label1->text());
}

void TForm1::CheckBox1Click() { toggle("CheckBox1"); }
void TForm1::CheckBox2Click() { toggle("CheckBox2"); }
void TForm1::CheckBox3Click() { toggle("CheckBox3"); }
void TForm1::CheckBox4Click() { toggle("CheckBox4"); }
void TForm1::CheckBox5Click() { toggle("CheckBox5"); }
void TForm1::CheckBox6Click() { toggle("CheckBox6"); }
void TForm1::CheckBox7Click() { toggle("CheckBox7"); }
void TForm1::CheckBox8Click() { toggle("CheckBox8"); }
void TForm1::CheckBox9Click() { toggle("CheckBox9"); }
void TForm1::CheckBox10Click() { toggle("CheckBox10"); }
void TForm1::CheckBox11Click() { toggle("CheckBox11"); }
void TForm1::CheckBox12Click() { toggle("CheckBox12"); }
void TForm1::CheckBox13Click() { toggle("CheckBox13"); }
void TForm1::CheckBox14Click() { toggle("CheckBox14"); }
void TForm1::CheckBox15Click() { toggle("CheckBox15"); }
void TForm1::CheckBox16Click() { toggle("CheckBox16"); }
void TForm1::CheckBox17Click() { toggle("CheckBox17"); }
void TForm1::CheckBox18Click() { toggle("CheckBox18"); }
void TForm1::CheckBox19Click() { toggle("CheckBox19"); }
void TForm1::CheckBox20Click() { toggle("CheckBox20"); }
void TForm1::CheckBox21Click() { toggle("CheckBox21"); }
void TForm1::CheckBox22Click() { toggle("CheckBox22"); }
void TForm1::CheckBox23Click() { toggle("CheckBox23"); }
void TForm1::CheckBox24Click() { toggle("CheckBox24"); }
void TForm1::CheckBox25Click() { toggle("CheckBox25"); }
void TForm1::CheckBox26Click() { toggle("CheckBox26"); }
void TForm1::CheckBox27Click() { toggle("CheckBox27"); }
void TForm1::CheckBox30Click() { toggle("CheckBox30"); }
void TForm1::CheckBox31Click() { toggle("CheckBox31"); }
void TForm1::CheckBox32Click() { toggle("CheckBox32"); }
void TForm1::CheckBox33Click() { toggle("CheckBox33"); }
void TForm1::CheckBox34Click() { toggle("CheckBox34"); }
void TForm1::CheckBox35Click() { toggle("CheckBox35"); }
void TForm1::CheckBox36Click() { toggle("CheckBox36"); }
