// The real main window's drag steps: one step of a scroll bar is its handler (the label, the new
// spectrum) and the repaint it asks for, painted and flushed as the event loop's next update does.
#include "mainwindow/TevraWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWindow>
#include <benchmark/benchmark.h>

using namespace tevra;

namespace {

// The window, shown on `page`, with both option boxes of that page ticked; null (and the benchmark
// skipped) when it does not appear on the screen.
TevraWindow *WindowOn(benchmark::State &state, TabPage page)
{
    TevraWindow *w = instance::TevraWindow();
    w->ShowPage(page);
    for (QCheckBox *box : {w->SpectrumCheckBoxA(), w->DetailsCheckBoxA(), w->SpectrumCheckBoxB(), w->DetailsCheckBoxB()})
        box->setChecked(true);
    for (int i = 0; i < 100 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (w->windowHandle() && w->windowHandle()->isExposed())
        return w;
    state.SkipWithError("the window did not appear on the screen");
    return nullptr;
}

// Drags `bar` back and forth between `from` and `from + 1`; each step repaints `canvas` and all else
// the step changed, at once (QWidget::repaint paints every pending region of the window and flushes).
void DragSteps(benchmark::State &state, QScrollBar *bar, QWidget *canvas, int from)
{
    bar->setValue(from);
    canvas->repaint();
    int v = from;
    for (auto _ : state) {
        v = v == from ? from + 1 : from;
        bar->setValue(v);
        canvas->repaint();
    }
}

// arg: the temperature, in kelvin; compared with the Ice Cube.
void BM_WindowExploreDragStep(benchmark::State &state)
{
    if (TevraWindow *w = WindowOn(state, TabPage::Explore)) {
        w->CompareToPopupMenu()->setCurrentIndex(6);
        DragSteps(state, w->TemperatureScrollBar(), w->TevraCanvas(), int(state.range(0)));
    }
}
BENCHMARK(BM_WindowExploreDragStep)->Arg(273)->Arg(5000)->Unit(benchmark::kMillisecond);

// arg: the time scroll bar's value (0 is 4.5 billion years ago, 45 now).
void BM_WindowSunDragStep(benchmark::State &state)
{
    if (TevraWindow *w = WindowOn(state, TabPage::Sun))
        DragSteps(state, w->TimeFromNowScrollBar(), w->SunCanvas(), int(state.range(0)));
}
BENCHMARK(BM_WindowSunDragStep)->Arg(0)->Arg(45)->Unit(benchmark::kMillisecond);

} // namespace
