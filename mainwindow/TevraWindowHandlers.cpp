// The handlers of the main window's controls: the tab switch, the Explore and Past/Future Sun
// controls, and the handlers of the tabs whose behaviour lives elsewhere.
#include "mainwindow/TevraWindow.h"

#include "explore/ExploreGraph.h"
#include "model/Blackbody.h"
#include "model/SunModel.h"
#include "platform/Format.h"
#include "sun/SunGraph.h"
#include "sun/SunTimeLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

namespace tevra {

namespace {

// The step buttons only assign their scroll bar's value; its value-changed handler does the rest.
// The bounds are read from the scroll bar at the press. A press is never claimed (false).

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

} // namespace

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

// ---- Explore -----------------------------------------------------------------------------------

ExploreControls TevraWindow::CurrentExploreControls() const
{
    ExploreControls c;
    c.temperature = TemperatureScrollBar()->value();
    c.scaleIndex = ScalePopupMenuA()->currentIndex();
    c.compareIndex = CompareToPopupMenu()->currentIndex();
    c.spectrum = SpectrumCheckBoxA()->isChecked();
    c.details = DetailsCheckBoxA()->isChecked();
    return c;
}

void TevraWindow::TemperatureScrollBar_ValueChanged(QScrollBar *sender)
{
    TemperatureOutLabel()->setText(Format(sender->value(), "##,###") + QStringLiteral(" K"));
    State.TemperatureK = sender->value();
    CalculateSpectrum(State);
    TevraCanvas()->Refresh();
}

void TevraWindow::TevraCanvas_Paint(Canvas *, Graphics &g)
{
    DrawExploreGraph(g, State, CurrentExploreControls());
}

void TevraWindow::ScalePopupMenuA_Change(QComboBox *) { TevraCanvas()->Refresh(); }
void TevraWindow::CompareToPopupMenu_Change(QComboBox *) { TevraCanvas()->Refresh(); }
void TevraWindow::SpectrumCheckBoxA_Action(QCheckBox *) { TevraCanvas()->Refresh(); }
void TevraWindow::DetailsCheckBoxA_Action(QCheckBox *) { TevraCanvas()->Refresh(); }

void TevraWindow::DecreaseTemperature1Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Decrease1); }
void TevraWindow::IncreaseTemperature1Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Increase1); }
void TevraWindow::DecreaseTemperature100Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Decrease100); }
void TevraWindow::IncreaseTemperature100Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Increase100); }

bool TevraWindow::DecreaseTemperature1Canvas_MouseDown(Canvas *, int, int) { return StepByOne(TemperatureScrollBar(), -1); }
bool TevraWindow::IncreaseTemperature1Canvas_MouseDown(Canvas *, int, int) { return StepByOne(TemperatureScrollBar(), +1); }
bool TevraWindow::DecreaseTemperature100Canvas_MouseDown(Canvas *, int, int) { return StepByHundred(TemperatureScrollBar(), -1); }
bool TevraWindow::IncreaseTemperature100Canvas_MouseDown(Canvas *, int, int) { return StepByHundred(TemperatureScrollBar(), +1); }

// ---- Past/Future Sun ---------------------------------------------------------------------------

SunControls TevraWindow::CurrentSunControls() const
{
    SunControls c;
    c.timeValue = TimeFromNowScrollBar()->value();
    c.scaleIndex = ScalePopupMenuB()->currentIndex();
    c.currentSun = CurrentSunCheckBox()->isChecked();
    c.spectrum = SpectrumCheckBoxB()->isChecked();
    c.details = DetailsCheckBoxB()->isChecked();
    return c;
}

// The label, temperature and spectrum of the time scroll bar's value; the tab switch and the scroll
// bar share it, so both always agree.
void TevraWindow::ShowSunTime()
{
    const int v = TimeFromNowScrollBar()->value();
    TimeFromNowOutLabel()->setText(SunTimeLabel(v));
    State.TemperatureK = SunTemperatureAt(SunTimeFromValue(v));
    CalculateSpectrum(State);
    SunCanvas()->Refresh();
}

void TevraWindow::TimeFromNowScrollBar_ValueChanged(QScrollBar *) { ShowSunTime(); }

void TevraWindow::SunCanvas_Paint(Canvas *, Graphics &g)
{
    DrawSunGraph(g, State, CurrentSunControls());
}

void TevraWindow::ScalePopupMenuB_Change(QComboBox *) { SunCanvas()->Refresh(); }
void TevraWindow::CurrentSunCheckBox_Action(QCheckBox *) { SunCanvas()->Refresh(); }
void TevraWindow::SpectrumCheckBoxB_Action(QCheckBox *) { SunCanvas()->Refresh(); }
void TevraWindow::DetailsCheckBoxB_Action(QCheckBox *) { SunCanvas()->Refresh(); }

void TevraWindow::DecreaseTimeCanvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Decrease1); }
void TevraWindow::IncreaseTimeCanvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Increase1); }

bool TevraWindow::DecreaseTimeCanvas_MouseDown(Canvas *, int, int) { return StepByOne(TimeFromNowScrollBar(), -1); }
bool TevraWindow::IncreaseTimeCanvas_MouseDown(Canvas *, int, int) { return StepByOne(TimeFromNowScrollBar(), +1); }

// ---- Radiation Budgets, the learning guide and Save Graph: not built yet -----------------------

void TevraWindow::RadiationBudgetCanvas_Paint(Canvas *, Graphics &) {}
void TevraWindow::BudgetCyclePopupMenu_Change(QComboBox *) {}
void TevraWindow::CommonMaterialsPopupMenu_Change(QComboBox *) {}
void TevraWindow::GroundTemperatureCheckBox_Action(QCheckBox *) {}
void TevraWindow::IncomingRadiationCheckBox_Action(QCheckBox *) {}
void TevraWindow::OutgoingRadiationCheckBox_Action(QCheckBox *) {}
bool TevraWindow::BrisquelCanvasA_MouseDown(Canvas *, int, int) { return false; }
bool TevraWindow::BrisquelCanvasB_MouseDown(Canvas *, int, int) { return false; }
bool TevraWindow::BrisquelCanvasC_MouseDown(Canvas *, int, int) { return false; }
bool TevraWindow::BrisquelCanvas0_MouseDown(Canvas *, int, int) { return false; }
void TevraWindow::IntroductionCanvas_Paint(Canvas *, Graphics &) {}
void TevraWindow::IntroductionPopupMenu_Change(QComboBox *) {}
void TevraWindow::AboutCanvas_Paint(Canvas *, Graphics &) {}
void TevraWindow::ChallengePopupMenuA_Change(QComboBox *) {}
void TevraWindow::ChallengePopupMenuB_Change(QComboBox *) {}
void TevraWindow::ChallengePopupMenuC_Change(QComboBox *) {}
bool TevraWindow::_FileSaveGraph_Action() { return true; }

} // namespace tevra
