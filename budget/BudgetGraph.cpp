/*
 * Draws the Radiation Budgets graph. DrawRadiationBudgetGraph picks a BudgetChart from the
 * experiment row, checks the material row against that experiment's table, gets a run through the
 * given callbacks and hands everything to BudgetDrawing. The chart value fixes the axis ranges,
 * tick layout and labels. BudgetDrawing paints in a fixed order: background, frame, title, time
 * axis, radiation axis, material name and legend, then the curves, with the temperature axis and
 * curve last. ModelBudgetRuns supplies callbacks that write the material into the state and run
 * the model.
 */
#include "budget/BudgetGraph.h"

#include "graph/Plot.h"
#include "platform/Format.h"

#include <cmath>

namespace tevra {

namespace {

// On the 800 x 700 saved picture the frame is L = 80, R = 720, T = 70, B = 595.
constexpr PlotFractions kBudgetPlot{0.1, 0.9, 0.1, 0.85};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{200, 200, 200};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 175, 0};
constexpr double kRadiationLabelInset = 25 + 12;
constexpr double kTemperatureLabelX = 25 - 12; // right of the right side

// What sets the two charts apart.
struct BudgetChart {
    const char *title;
    double titleDx;          // title at W/2 − titleDx
    int span, dt;            // seconds
    int tickCount;           // time ticks 0 … tickCount − 1
    int tickValueStep;       // their labels' step
    int tickSeconds;         // seconds per label unit
    const char *timeTitle;
    int ymin, ymax, ystep;   // radiation axis, W/m²
    double materialDx;       // material label at right − materialDx
    int Tlo, Thi;            // temperature axis, K, a tick every 10 K
    bool labelledTemperatures; // numbers on the temperature ticks, else "Min" and "Max"
};

// 13 ticks labelled 0, 2, … 24 at 3600 s per unit cover the 86400 s day, so the last tick falls on
// the right side. The temperature ticks are unlabelled, and Min and Max mark the ends.
const BudgetChart kNightDayChart{
    .title = "Daily Radiation Absorbed and Emitted from Earth Surfaces",
    .titleDx = 310,
    .span = 86400,
    .dt = budget::NightDayStep,
    .tickCount = 13,
    .tickValueStep = 2,
    .tickSeconds = 3600,
    .timeTitle = "Time of Day [hr]",
    .ymin = 0,
    .ymax = 1500,
    .ystep = 250,
    .materialDx = 120,
    .Tlo = 100,
    .Thi = 400,
    .labelledTemperatures = false,
};
const BudgetChart kFabricChart{
    .title = "Radiation Absorbed and Emitted by Black Fabrics",
    .titleDx = 290,
    .span = budget::FabricSpan,
    .dt = budget::FabricStep,
    .tickCount = 7,
    .tickValueStep = 100,
    .tickSeconds = 1,
    .timeTitle = "Time During Experiment [seconds]",
    .ymin = 300,
    .ymax = 900,
    .ystep = 100,
    .materialDx = 140,
    .Tlo = 285,
    .Thi = 355,
    .labelledTemperatures = true,
};

// Holds only references, so it must not outlive its arguments; it is used as a temporary for one
// Draw() call.
class BudgetDrawing {
public:
    BudgetDrawing(Graphics &g, const BudgetControls &c, const BudgetChart &chart, const BudgetSeries &run,
                  const QString &material)
        : g_(g), c_(c), chart_(chart), run_(run), material_(material)
    {
    }

    void Draw()
    {
        g_.SetForeColor(kWhite);
        g_.FillRect(0, 0, g_.Width(), g_.Height());
        f_ = PlotFrame::Of(g_, kBudgetPlot);
        g_.SetTextFont(QStringLiteral("Helvetica"));
        g_.SetBold(false);
        g_.SetPenWidth(1);
        g_.SetForeColor(kBlack);
        DrawFrameLines(g_, f_);
        // For example, W = 800 on the night/day chart gives x = 400 − 310 = 90 and y = T/2 = 35.
        DrawTitle(g_, QString::fromUtf8(chart_.title), std::trunc(f_.W) / 2 - chart_.titleDx, f_.T / 2, kBlack, 24);
        TimeAxis();
        RadiationAxis();
        DrawTitle(g_, material_, f_.R - chart_.materialDx, f_.T + 30, kBlack, 16);
        if (c_.absorbed)
            DrawLegendLine(g_, QStringLiteral("Radiation Absorbed"), kRed, f_.R - 160, f_.T + 60);
        if (c_.emitted)
            DrawLegendLine(g_, QStringLiteral("Radiation Emitted"), kBlue, f_.R - 160, f_.T + 90);
        g_.SetPenWidth(2);
        // Pixels per W/m²: (595 − 70) / 1500 = 0.35 on the night/day chart at 800 x 700.
        const double ys = (f_.B - f_.T) / (chart_.ymax - chart_.ymin);
        // Emitted is drawn before absorbed, so red lies over blue where the curves meet.
        if (c_.emitted)
            Curve(run_.E, kBlue, chart_.ymin, ys);
        if (c_.absorbed)
            Curve(run_.A, kRed, chart_.ymin, ys);
        // Temperature is drawn last, over both radiation curves, on its own scale.
        if (c_.temperature)
            Temperature();
    }

private:
    Graphics &g_;
    const BudgetControls &c_;
    const BudgetChart &chart_;
    const BudgetSeries &run_;
    const QString &material_;
    PlotFrame f_;
    StringShape shape_; // the one rotated text of the drawing, for both axis titles

    // Pixels per second, for example 640 / 86400 on the night/day chart at width 800.
    double Xs() const { return (f_.R - f_.L) / chart_.span; }

    void TimeAxis()
    {
        const double xs = Xs();
        g_.SetTextSize(14);
        for (int i = 0; i < chart_.tickCount; ++i) {
            const int value = i * chart_.tickValueStep;
            // For example, value 12 at 3600 s per unit gives 43200 s, which is 320 px, so x =
            // trunc(400) = 400.
            const double x = std::trunc(double(value) * chart_.tickSeconds * xs + f_.L);
            g_.SetForeColor(kBlack);
            DrawBottomTick(g_, f_, x, Str(value), x - 3, 1.05 * f_.B);
            // The first and last ticks get no grid line.
            if (i > 0 && i < chart_.tickCount - 1)
                DrawVerticalGridLine(g_, f_, x, kGrey);
        }
        g_.SetForeColor(kBlack);
        g_.SetTextSize(16);
        g_.DrawString(QString::fromUtf8(chart_.timeTitle), f_.R / 2.25, 1.1 * f_.B);
    }

    void RadiationAxis()
    {
        const double ys = (f_.B - f_.T) / (chart_.ymax - chart_.ymin);
        g_.SetTextSize(14);
        g_.SetForeColor(kBlack);
        // Both charts give 7 ticks: 0 to 1500 in steps of 250, and 300 to 900 in steps of 100.
        for (int v = chart_.ymin; v <= chart_.ymax; v += chart_.ystep) {
            const double y = std::trunc(f_.B - (v - chart_.ymin) * ys);
            DrawLeftTick(g_, f_, y, Str(v), kRadiationLabelInset);
            // Only the night/day chart reaches v = 0, where this line runs along the bottom side.
            if (v == 0)
                g_.DrawLine(f_.L, y, f_.R, y);
        }
        DrawAxisTitle(g_, shape_, QStringLiteral("Radiation [W/m^2]"), 0.2 * f_.L, (f_.T + f_.B) / 2);
    }

    // Segments between neighbouring samples t and t + dt over the span, in colour, not clipped.
    void Curve(const std::vector<double> &series, Rgb colour, double low, double perUnit)
    {
        const double xs = Xs();
        g_.SetForeColor(colour);
        // The series is indexed by second. Reads reach t + dt, never beyond span, and values
        // outside the axis range are drawn outside the frame.
        for (int t = 0; t <= chart_.span - chart_.dt; t += chart_.dt)
            g_.DrawLine(t * xs + f_.L, f_.B - (series[t] - low) * perUnit, (t + chart_.dt) * xs + f_.L,
                        f_.B - (series[t + chart_.dt] - low) * perUnit);
    }

    void Temperature()
    {
        // Pixels per kelvin: 525 / 300 = 1.75 on the night/day chart at 700 high.
        const double Ts = (f_.B - f_.T) / (chart_.Thi - chart_.Tlo);
        g_.SetTextSize(14);
        g_.SetForeColor(kGreen);
        for (int v = chart_.Tlo; v <= chart_.Thi; v += 10) {
            const double y = std::trunc(f_.B - (v - chart_.Tlo) * Ts);
            if (chart_.labelledTemperatures)
                g_.DrawString(Str(v), f_.R + kTemperatureLabelX, y + 5);
            DrawRightTick(g_, f_, y);
        }
        if (!chart_.labelledTemperatures) {
            g_.DrawString(QStringLiteral("Min"), f_.R + kTemperatureLabelX, f_.B);
            g_.DrawString(QStringLiteral("Max"), f_.R + kTemperatureLabelX, f_.T);
        }
        DrawAxisTitle(g_, shape_, QStringLiteral("Surface Temperature [K]"), f_.R + 60, (f_.T + f_.B) / 2);
        Curve(run_.T, kGreen, chart_.Tlo, Ts);
        DrawLegendLine(g_, QStringLiteral("Surface Temperature"), kGreen, f_.R - 160, f_.T + 120);
    }
};

} // namespace

// Both callbacks keep s by reference, so the returned runs must not outlive s. They index the
// tables without checking; the range check is done by the caller.
BudgetRuns ModelBudgetRuns(TevraState &s)
{
    return {[&s](int row) {
                SetBudgetMaterial(s, kSurfaces[row]);
                return RunNightDayBudget(s, kSurfaces[row]);
            },
            [&s](int row) {
                SetBudgetMaterial(s, kFabrics[row]);
                return RunFabricBudget(s, kFabrics[row]);
            }};
}

void DrawRadiationBudgetGraph(Graphics &g, const BudgetControls &c, const BudgetRuns &runs)
{
    const int row = c.materialIndex;
    // A cycle row other than 0 or 1 runs and draws nothing.
    if (c.cycleIndex == 0) {
        if (row < 0 || row >= int(kSurfaces.size()))
            return;
        // A local copy, so the drawing's reference stays valid throughout Draw().
        const BudgetSeries run = runs.nightDay(row);
        BudgetDrawing(g, c, kNightDayChart, run, QString::fromUtf8(kSurfaces[row].name)).Draw();
    } else if (c.cycleIndex == 1) {
        if (row < 0 || row >= int(kFabrics.size()))
            return;
        const BudgetSeries run = runs.fabric(row);
        // The label is 1-based: row 0 is shown as "Black Fabric 1".
        BudgetDrawing(g, c, kFabricChart, run, QStringLiteral("Black Fabric ") + Str(row + 1)).Draw();
    }
}

} // namespace tevra
