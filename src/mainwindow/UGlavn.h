// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1: the main window. It shows every statement as a check box, hands
// each change to the score model and lets the model grey boxes and show the
// result through three window operations.
#pragma once

#include "Score.h"

#include <QMainWindow>

#include <memory>

namespace controls { class Announcer; }
class QAbstractButton;
namespace Ui { class TForm1; }

class TForm1 : public QMainWindow, private questionnaire::WindowOperations
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

public slots:
    // Called by the constructor, once the window is set up.
    void FormCreate();
    // Bound by the design's connections.
    void N1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox9Click();
    void CheckBox10Click();
    void CheckBox11Click();
    void CheckBox12Click();
    void CheckBox13Click();
    void CheckBox14Click();
    void CheckBox15Click();
    void CheckBox16Click();
    void CheckBox17Click();
    void CheckBox18Click();
    void CheckBox19Click();
    void CheckBox20Click();
    void CheckBox21Click();
    void CheckBox22Click();
    void CheckBox23Click();
    void CheckBox24Click();
    void CheckBox25Click();
    void CheckBox26Click();
    void CheckBox27Click();
    void CheckBox30Click();
    void CheckBox31Click();
    void CheckBox32Click();
    void CheckBox33Click();
    void CheckBox34Click();
    void CheckBox35Click();
    void CheckBox36Click();

private:
    // Shows the About window modally, N1Click's work.
    void showAbout();
    void toggle(std::string_view id);
    QAbstractButton *box(std::string_view id) const;

    bool isTicked(std::string_view id) const override;
    void setAvailable(std::string_view id, bool available) override;
    void showResult(const std::string &text) override;

    std::unique_ptr<Ui::TForm1> ui;
    // Speaks each new result to a screen reader; nothing shows on screen.
    controls::Announcer *m_resultAnnouncer = nullptr;
};

extern TForm1 *Form1;
