// The Explore tab's wiring and handlers: the temperature scroll bar and its step buttons, the
// graph's options and its paint.
#include "mainwindow/StepRoutines.h"
#include "mainwindow/TevraWindow.h"

#include "explore/ExploreGraph.h"
#include "model/Blackbody.h"
#include "platform/Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

namespace tevra {

// Wires every Explore control to its handler. Paint and mouse-down hooks are set on the canvases.
// Value and change signals are connected on the scroll bar, menus and check boxes. Each run then
// goes through the OnX wrappers, which count it in handlerRuns_ before calling the member.
void TevraWindow::ConnectExploreControls()
{
    OnValueChanged(TemperatureScrollBar(), &TevraWindow::TemperatureScrollBar_ValueChanged);
    OnChange(ScalePopupMenuA(), &TevraWindow::ScalePopupMenuA_Change);
    OnPaint(TevraCanvas(), &TevraWindow::TevraCanvas_Paint);
    OnChange(CompareToPopupMenu(), &TevraWindow::CompareToPopupMenu_Change);
    OnPaint(DecreaseTemperature1Canvas(), &TevraWindow::DecreaseTemperature1Canvas_Paint);
    OnMouseDown(DecreaseTemperature1Canvas(), &TevraWindow::DecreaseTemperature1Canvas_MouseDown);
    OnPaint(IncreaseTemperature1Canvas(), &TevraWindow::IncreaseTemperature1Canvas_Paint);
    OnMouseDown(IncreaseTemperature1Canvas(), &TevraWindow::IncreaseTemperature1Canvas_MouseDown);
    OnPaint(DecreaseTemperature100Canvas(), &TevraWindow::DecreaseTemperature100Canvas_Paint);
    OnMouseDown(DecreaseTemperature100Canvas(), &TevraWindow::DecreaseTemperature100Canvas_MouseDown);
    OnPaint(IncreaseTemperature100Canvas(), &TevraWindow::IncreaseTemperature100Canvas_Paint);
    OnMouseDown(IncreaseTemperature100Canvas(), &TevraWindow::IncreaseTemperature100Canvas_MouseDown);
    OnAction(SpectrumCheckBoxA(), &TevraWindow::SpectrumCheckBoxA_Action);
    OnAction(DetailsCheckBoxA(), &TevraWindow::DetailsCheckBoxA_Action);
}

// Reads the widgets afresh at each paint, so the graph follows the controls as they are now and
// keeps no copy of its options between paints.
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

// The order matters: State.TemperatureK must hold the new value before CalculateSpectrum reads
// State, and the spectrum must be recomputed before the repaint draws from State. A step button
// reaches here only through the scroll bar, for example +100 at 5778 sets 5878 and valueChanged
// runs this handler.
void TevraWindow::TemperatureScrollBar_ValueChanged(QScrollBar *sender)
{
    TemperatureOutLabel()->setText(Format(sender->value(), "##,###") + QStringLiteral(" K"));
    State.TemperatureK = sender->value();
    CalculateSpectrum(State);
    TevraCanvas()->Refresh();
}

// Goes through the shared page dispatcher that Save Graph also uses, so a saved picture is drawn
// by the same call as the tab.
void TevraWindow::TevraCanvas_Paint(Canvas *, Graphics &g) { DrawTabGraph(TabPage::Explore, g); }

// The options change only how the graph is drawn, so they leave State alone and only repaint; the
// paint reads them through CurrentExploreControls.
void TevraWindow::ScalePopupMenuA_Change(QComboBox *) { TevraCanvas()->Refresh(); }
void TevraWindow::CompareToPopupMenu_Change(QComboBox *) { TevraCanvas()->Refresh(); }
void TevraWindow::SpectrumCheckBoxA_Action(QCheckBox *) { TevraCanvas()->Refresh(); }
void TevraWindow::DetailsCheckBoxA_Action(QCheckBox *) { TevraCanvas()->Refresh(); }

// The 1-unit kinds are the same ones the Sun tab's two step buttons draw.
void TevraWindow::DecreaseTemperature1Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Decrease1); }
void TevraWindow::IncreaseTemperature1Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Increase1); }
void TevraWindow::DecreaseTemperature100Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Decrease100); }
void TevraWindow::IncreaseTemperature100Canvas_Paint(Canvas *, Graphics &g) { DrawStepButton(g, StepButtonKind::Increase100); }

// A press only sets the scroll bar's value, and TemperatureScrollBar_ValueChanged does the rest.
// At an end StepByOne sets nothing. StepByHundred lands on the end when within 100, for example
// maximum − 40 goes to the maximum. Each returns false, so the press is not claimed.
bool TevraWindow::DecreaseTemperature1Canvas_MouseDown(Canvas *, int, int) { return StepByOne(TemperatureScrollBar(), -1); }
bool TevraWindow::IncreaseTemperature1Canvas_MouseDown(Canvas *, int, int) { return StepByOne(TemperatureScrollBar(), +1); }
bool TevraWindow::DecreaseTemperature100Canvas_MouseDown(Canvas *, int, int) { return StepByHundred(TemperatureScrollBar(), -1); }
bool TevraWindow::IncreaseTemperature100Canvas_MouseDown(Canvas *, int, int) { return StepByHundred(TemperatureScrollBar(), +1); }

} // namespace tevra
