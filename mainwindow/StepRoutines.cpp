// The step routines that the Explore and Past/Future Sun step buttons share.
#include "mainwindow/StepRoutines.h"

#include <QScrollBar>

namespace tevra {

// One unit down or up; nothing at the end of the range.
bool StepByOne(QScrollBar *bar, int direction)
{
    if (direction < 0 ? bar->minimum() < bar->value() : bar->value() < bar->maximum())
        bar->setValue(bar->value() + direction);
    return false;
}

// 100 units down or up, landing exactly on the end of the range when within 100 of it.
bool StepByHundred(QScrollBar *bar, int direction)
{
    if (direction < 0)
        bar->setValue(bar->minimum() + 100 < bar->value() ? bar->value() - 100 : bar->minimum());
    else
        bar->setValue(bar->value() < bar->maximum() - 100 ? bar->value() + 100 : bar->maximum());
    return false;
}

} // namespace tevra
