// What the questionnaire must be, written out by hand in questionnaire.json
// beside this file: every statement with its caption, years and group, its
// designed box and tab order, and the designed places of the labels, the link
// and the windows. The suites check the program's table and designs against
// these lines; none checks the program against itself. The Python suites read
// the same file.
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

// The other members of a statement's group, in tab order.
QStringList othersInGroup(const Statement &statement);

QStringList tabOrder();

} // namespace oracle
