#include "TaskbarButton.h"

// Elsewhere the desktop entry names the program and gives its icon: the
// windows keep their own buttons.

struct TaskbarButton::Native
{
};

TaskbarButton::TaskbarButton(const QString &) {}
TaskbarButton::~TaskbarButton() = default;
void TaskbarButton::own(QWidget &) {}

void TaskbarButton::showMinimisedWithoutActivation(QWidget &mainWindow)
{
    showMinimisedOnTheDesktop(mainWindow);
}
