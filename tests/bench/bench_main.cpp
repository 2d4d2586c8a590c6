// Benchmarks of what runs while a scroll bar is dragged or an option is changed: the computations
// and the drawing of the three graphs onto an 800 x 700 picture (the real window's drag steps are
// in bench_window.cpp).
#include "budget/BudgetGraph.h"
#include "explore/ExploreGraph.h"
#include "model/Blackbody.h"
#include "model/SunModel.h"
#include "model/VectorState.h"
#include "sun/SunGraph.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace tevra;

namespace {

// In the program, Qt has drawn (the graph, the labels, the window's flush) before each step's
// computation runs, and its vector code can leave the CPU in a state that slows ours. A fill of a
// small picture is such drawing: each computation below starts after one, as in the program.
void AfterQtHasDrawn()
{
    static QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
}

TevraState &Opened()
{
    static TevraState s = [] {
        TevraState st;
        st.FillTables();
        CalculateCommonSpectrum(st);
        return st;
    }();
    return s;
}

void BM_CalculateSpectrum(benchmark::State &state)
{
    TevraState &s = Opened();
    double T = 5000;
    for (auto _ : state) {
        AfterQtHasDrawn();
        s.TemperatureK = T;
        CalculateSpectrum(s);
        benchmark::DoNotOptimize(s.Emax);
        T = T == 5000 ? 5001 : 5000;
    }
}
BENCHMARK(BM_CalculateSpectrum)->Unit(benchmark::kMicrosecond);

// The same grid as CalculateSpectrum, each point computed with pow for every power as the formula is
// written (PlanckReference): what the faster form of CalculateSpectrum is measured against.
void BM_CalculateSpectrumWithPow(benchmark::State &state)
{
    TevraState &s = Opened();
    double T = 5000;
    double *vu = s.Vu.data();
    for (auto _ : state) {
        AfterQtHasDrawn();
        ClearUpperVectorState(); // as each computation of the model does first
        for (int n = 1; n <= 10000; n += 2)
            vu[n] = PlanckReference(n, T);
        for (int n = 10000; n <= 99990; n += 10)
            vu[n] = PlanckReference(n, T);
        benchmark::DoNotOptimize(vu[5001]);
        T = T == 5000 ? 5001 : 5000;
    }
}
BENCHMARK(BM_CalculateSpectrumWithPow)->Unit(benchmark::kMicrosecond);

void BM_CalculateCommonSpectrum(benchmark::State &state)
{
    TevraState &s = Opened();
    for (auto _ : state) {
        AfterQtHasDrawn();
        CalculateCommonSpectrum(s);
        benchmark::DoNotOptimize(s.EmaxCommon[0]);
    }
}
BENCHMARK(BM_CalculateCommonSpectrum)->Unit(benchmark::kMicrosecond);

void BM_CalculateSpectrumEnergy(benchmark::State &state)
{
    TevraState &s = Opened();
    s.TemperatureK = 5000;
    CalculateSpectrum(s);
    for (auto _ : state) {
        AfterQtHasDrawn();
        CalculateSpectrumEnergy(s.Vu.data(), s.SpectrumEnergy, s.SpectrumF);
        benchmark::DoNotOptimize(s.SpectrumEnergy[11]);
    }
}
BENCHMARK(BM_CalculateSpectrumEnergy)->Unit(benchmark::kMicrosecond);

// --- Graph drawing ------------------------------------------------------------------------------

// The Explore graph with both boxes ticked and an object compared; args: temperature, scale row,
// compare-to row.
void BM_DrawExploreGraph(benchmark::State &state)
{
    TevraState &s = Opened();
    s.TemperatureK = double(state.range(0));
    CalculateSpectrum(s);
    const ExploreControls c{int(state.range(0)), int(state.range(1)), int(state.range(2)), true, true};
    Picture picture(800, 700);
    for (auto _ : state) {
        PictureGraphics g(picture);
        DrawExploreGraph(g, s, c);
    }
}
// 273 K with the Ice Cube is the widest linear range: two curves of 13,998 segments each.
BENCHMARK(BM_DrawExploreGraph)
    ->Args({273, 0, 6})
    ->Args({5000, 0, 1})
    ->Args({273, 1, 6})
    ->Args({5000, 1, 1})
    ->Unit(benchmark::kMillisecond);

// One step of the temperature scroll bar: the new spectrum and the whole graph.
void BM_ExploreScrollStep(benchmark::State &state)
{
    TevraState &s = Opened();
    ExploreControls c{274, int(state.range(0)), 6, true, true};
    Picture picture(800, 700);
    for (auto _ : state) {
        c.temperature = c.temperature == 274 ? 273 : 274;
        s.TemperatureK = c.temperature;
        CalculateSpectrum(s);
        PictureGraphics g(picture);
        DrawExploreGraph(g, s, c);
    }
}
BENCHMARK(BM_ExploreScrollStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The Sun graph with the present Sun, bands and details; args: time value, scale row.
void BM_DrawSunGraph(benchmark::State &state)
{
    TevraState &s = Opened();
    s.TemperatureK = SunTemperatureAt(SunTimeFromValue(int(state.range(0))));
    CalculateSpectrum(s);
    const SunControls c{int(state.range(0)), int(state.range(1)), true, true, true};
    Picture picture(800, 700);
    for (auto _ : state) {
        PictureGraphics g(picture);
        DrawSunGraph(g, s, c);
    }
}
BENCHMARK(BM_DrawSunGraph)->Args({0, 0})->Args({90, 0})->Args({0, 1})->Args({90, 1})->Unit(benchmark::kMillisecond);

// One step of the time scroll bar: the Sun's temperature, its spectrum and the whole graph.
void BM_SunTimeStep(benchmark::State &state)
{
    TevraState &s = Opened();
    SunControls c{1, int(state.range(0)), true, true, true};
    Picture picture(800, 700);
    for (auto _ : state) {
        c.timeValue = c.timeValue == 1 ? 0 : 1;
        s.TemperatureK = SunTemperatureAt(SunTimeFromValue(c.timeValue));
        CalculateSpectrum(s);
        PictureGraphics g(picture);
        DrawSunGraph(g, s, c);
    }
}
BENCHMARK(BM_SunTimeStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole budget graph with all three curves, its run included; arg: experiment row.
void BM_DrawRadiationBudgetGraph(benchmark::State &state)
{
    TevraState s;
    const BudgetRuns runs = ModelBudgetRuns(s);
    const BudgetControls c{int(state.range(0)), 0, true, true, true};
    Picture picture(800, 700);
    for (auto _ : state) {
        PictureGraphics g(picture);
        DrawRadiationBudgetGraph(g, c, runs);
    }
}
BENCHMARK(BM_DrawRadiationBudgetGraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The night/day run alone: two days of 1,440 steps.
void BM_RunNightDayBudget(benchmark::State &state)
{
    TevraState s;
    SetBudgetMaterial(s, kSurfaces[0]);
    for (auto _ : state) {
        AfterQtHasDrawn();
        BudgetSeries r = RunNightDayBudget(s, kSurfaces[0]);
        benchmark::DoNotOptimize(r.T[86400]);
    }
}
BENCHMARK(BM_RunNightDayBudget)->Unit(benchmark::kMicrosecond);

} // namespace

// Drawing needs fonts and the window its widgets, hence the program's application object; headless
// unless told otherwise.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
