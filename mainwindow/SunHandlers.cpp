// The Past/Future Sun tab's wiring and handlers: the time scroll bar and its step buttons, the
// graph's options and its paint.
#include "mainwindow/StepRoutines.h"
#include "mainwindow/TevraWindow.h"

#include "graph/StepButton.h"
#include "model/Blackbody.h"
#include "model/SunModel.h"
#include "sun/SunGraph.h"
#include "sun/SunTimeLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

namespace tevra {

// Only one-unit step buttons exist on this tab; the time scroll bar has no 100-unit pair.
void TevraWindow::ConnectSunControls()
{
    OnPaint(SunCanvas(), &TevraWindow::SunCanvas_Paint);
    OnChange(ScalePopupMenuB(), &TevraWindow::ScalePopupMenuB_Change);
    OnAction(CurrentSunCheckBox(), &TevraWindow::CurrentSunCheckBox_Action);
    OnValueChanged(TimeFromNowScrollBar(), &TevraWindow::TimeFromNowScrollBar_ValueChanged);
    OnPaint(DecreaseTimeCanvas(), &TevraWindow::DecreaseTimeCanvas_Paint);
    OnMouseDown(DecreaseTimeCanvas(), &TevraWindow::DecreaseTimeCanvas_MouseDown);
    OnPaint(IncreaseTimeCanvas(), &TevraWindow::IncreaseTimeCanvas_Paint);
    OnMouseDown(IncreaseTimeCanvas(), &TevraWindow::IncreaseTimeCanvas_MouseDown);
    OnAction(SpectrumCheckBoxB(), &TevraWindow::SpectrumCheckBoxB_Action);
    OnAction(DetailsCheckBoxB(), &TevraWindow::DetailsCheckBoxB_Action);
}

// Read afresh at each paint, like the Explore tab's snapshot, so the graph follows the widgets as
// they are now.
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
    // The scroll bar value v gives both the label and, through SunTimeFromValue, the time whose
    // Sun temperature is used. Explore and Sun share State.TemperatureK, so the temperature must
    // be written before CalculateSpectrum. Because of that sharing, ZelTabPanel_Change recomputes
    // it for each tab on entry. The repaint comes last so it draws the new spectrum.
    const int v = TimeFromNowScrollBar()->value();
    TimeFromNowOutLabel()->setText(SunTimeLabel(v));
    State.TemperatureK = SunTemperatureAt(SunTimeFromValue(v));
    CalculateSpectrum(State);
    SunCanvas()->Refresh();
}

// Event_Open sets this bar to kSunTimePresent; when that changes the value, this handler runs.
void TevraWindow::TimeFromNowScrollBar_ValueChanged(QScrollBar *) { ShowSunTime(); }

// Uses the shared page dispatcher, so Save Graph on this tab draws the same graph.
void TevraWindow::SunCanvas_Paint(Canvas *, Graphics &g) { DrawTabGraph(TabPage::Sun, g); }

// The display options leave State as it is and only repaint.
void TevraWindow::ScalePopupMenuB_Change(QComboBox *) { SunCanvas()->Refresh(); }
void TevraWindow::CurrentSunCheckBox_Action(QCheckBox *) { SunCanvas()->Refresh(); }
void TevraWindow::SpectrumCheckBoxB_Action(QCheckBox *) { SunCanvas()->Refresh(); }
void TevraWindow::DetailsCheckBoxB_Action(QCheckBox *) { SunCanvas()->Refresh(); }

// The same 1-unit drawings as the Explore tab's small step buttons.
void TevraWindow::DecreaseTimeCanvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Decrease1); }
void TevraWindow::IncreaseTimeCanvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Increase1); }

// A press moves the time by one unit and does nothing at either end of the range. The scroll bar's
// handler shows the new time.
bool TevraWindow::DecreaseTimeCanvas_MouseDown(Canvas *, int, int) { return StepByOne(TimeFromNowScrollBar(), -1); }
bool TevraWindow::IncreaseTimeCanvas_MouseDown(Canvas *, int, int) { return StepByOne(TimeFromNowScrollBar(), +1); }

} // namespace tevra
