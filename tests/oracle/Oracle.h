// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the questionnaire must be, written out by hand in questionnaire.json
// beside this file: every statement with its caption, years and group, its
// designed box and tab order, and the designed places of the labels, the link
// and the windows; from those, the estimate and the greyed statements for
// any ticks. The suites check the program against these, never against its
// own table or designs. The Python suites read the same file.
#pragma once

#include "Statements.h" // for the Group type only

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace oracle {

using questionnaire::Group;

struct Statement {
    QString id;
    QString caption; // spacing as shown
    int years;
    Group group;
    QRect box; // client pixels of the main window
    bool wrap;
};

struct Label {
    QString name;
    QRect place;  // as designed; labels size themselves to their text
    QString text; // null: the wording is free
    int pixels;   // font height
};

struct Window {
    QString caption;
    QRect frame; // outer geometry, frame included, in screen pixels
};

struct Link {
    QString name;
    QString caption;
    QPoint place;
};

int baseAge();

// In tab order.
const QList<Statement> &statements();
const QList<Label> &labels();
const Link &link();

const Window &mainWindow();
QString menuCommand();
const Window &aboutWindow();
QString aboutButton();
QString aboutText(); // its lines joined by line breaks

// The label of that name; a name the oracle lacks stops the suite.
const Label &label(const QString &name);

// The other members of a statement's group, in tab order.
QStringList othersInGroup(const Statement &statement);

// The rules, for any set of ticked statements (by id; an id the oracle
// lacks stops the suite): the number shown, the base age plus their years,
// and the statements greyed, the other members of each one's group, in tab
// order.
int estimate(const QStringList &ticked);
QStringList greyedBy(const QStringList &ticked);

QStringList tabOrder();

} // namespace oracle
