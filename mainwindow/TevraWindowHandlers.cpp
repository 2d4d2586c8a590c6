// The tab switch, and the step routines that the Explore and Past/Future Sun step buttons share.
// Each tab's own handlers live in a file of their own beside this one.
#include "mainwindow/StepRoutines.h"
#include "mainwindow/TevraWindow.h"

#include "model/Blackbody.h"
#include "platform/Format.h"

#include <QScrollBar>
#include <QTabWidget>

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

// ---- Tab switching ----------------------------------------------------------------------------

void TevraWindow::ZelTabPanel_Change(QTabWidget *sender)
{
    switch (sender->currentIndex()) {
    case 1: // Explore: its own temperature's spectrum, before the page is drawn
        State.TemperatureK = TemperatureScrollBar()->value();
        TemperatureOutLabel()->setText(Str(TemperatureScrollBar()->value()) + QStringLiteral(" K"));
        CalculateSpectrum(State);
        break;
    case 2: // Past/Future Sun: the Sun of the time scroll bar's value
        ShowSunTime();
        break;
    default:
        break;
    }
}

} // namespace tevra
