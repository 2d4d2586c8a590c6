// The Radiation Budgets graph drawn onto a recording and onto an 800 x 700 picture: frame, titles,
// both axes with their ticks, labels and grid, the material, legends and the three curves.
#include "budget/BudgetGraph.h"
#include "graph_test_support.h"

#include <QtTest>

using namespace tevra;
using namespace graphtest;

namespace {

// Each test draws the Radiation Budgets graph into a RecordingGraphics, then checks the recorded
// drawing operations against positions worked out from the plot's edges. `Drawn` makes a fresh
// TevraState, wraps the model's two experiment runs so every call is counted, and draws with the
// chosen controls. The data-driven slots pair a `_data` table with the slot that fetches its
// columns. The last test renders a real picture instead and probes pixels. Curves and legends are
// told apart only by these colours.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 175, 0};
constexpr Rgb kGrey{200, 200, 200};

// The budget plot: 0.1 and 0.9 of the width, 0.1 and 0.85 of the height.
struct BudgetPlot : Plot {
    // The height defaults to 700, the same as Drawn's default, so a plot built from the width
    // alone matches any drawing made at that width.
    explicit BudgetPlot(double w, double h = 700) : Plot(w, h, 0.9) {}
};

// Holds what one drawing leaves behind: the state the model was built from, the recorded
// operations, and how many experiment runs the drawing asked for.
struct Drawn {
    TevraState state;
    RecordingGraphics g;
    int runs = 0;
    Drawn(double w, BudgetControls c, double h = 700) : g(w, h)
    {
        // `state` is declared before `g`, so it is already built here. The tests read it
        // afterwards; for example, Density stays 0.0 when nothing runs.
        const BudgetRuns model = ModelBudgetRuns(state);
        // Each wrapper adds to `runs` and then returns the model's own series. The lambdas hold
        // `model` and `runs` by reference, so they are used only inside this constructor.
        BudgetRuns counted{[&](int row) { ++runs; return model.nightDay(row); },
                           [&](int row) { ++runs; return model.fabric(row); }};
        DrawRadiationBudgetGraph(g, c, counted);
    }
};

// Argument order follows BudgetControls' fields. By default both radiation curves are on and the
// temperature curve is off.
BudgetControls Controls(int cycle, int material, bool absorbed = true, bool emitted = true, bool temperature = false)
{
    return {cycle, material, absorbed, emitted, temperature};
}

// Keeps the recorded order. The pointers point into `g`'s operations, so they are valid only while
// that recording lives.
std::vector<const DrawOp *> LinesOf(const RecordingGraphics &g, Rgb c)
{
    std::vector<const DrawOp *> out;
    for (const DrawOp *op : g.OfKind(DrawOp::Line))
        if (op->color == c)
            out.push_back(op);
    return out;
}

// Turns a brace list into the `std::vector<double>` type of the tick columns, so whole pixel
// numbers compare with QCOMPARE.
std::vector<double> Ints(std::initializer_list<double> v) { return v; }

} // namespace

class TestBudgetGraph : public QObject {
    Q_OBJECT
private slots:
    // At width 778 the plot runs from L = 77.8 to R = 700.2. Twelve hour steps of 51.87 truncate
    // to 77, 129, 181, … 700, and six fabric steps of 103.73 truncate to 77, 181, 285, … 700. At
    // width 800 (L = 80, R = 720) the same steps give 80, 133, 186, …. The material name stands
    // 120 left of R for surfaces and 140 left for fabrics.
    void frameTitleAndAxes_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("titleX");
        QTest::addColumn<std::vector<double>>("timeTicks");
        QTest::addColumn<QStringList>("timeLabels");
        QTest::addColumn<QString>("timeTitle");
        QTest::addColumn<QStringList>("radiationLabels");
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("materialX");
        const QString nightDay = "Daily Radiation Absorbed and Emitted from Earth Surfaces";
        const QString fabric = "Radiation Absorbed and Emitted by Black Fabrics";
        const QStringList hours = {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"};
        const QStringList seconds = {"0", "100", "200", "300", "400", "500", "600"};
        const QStringList watts = {"0", "250", "500", "750", "1000", "1250", "1500"};
        const QStringList fabricWatts = {"300", "400", "500", "600", "700", "800", "900"};
        QTest::newRow("night/day, 778") << 778.0 << 0 << nightDay << 79.0
                                        << Ints({77, 129, 181, 233, 285, 337, 389, 440, 492, 544, 596, 648, 700}) << hours
                                        << "Time of Day [hr]" << watts << "Dry Soil" << 700.2 - 120;
        QTest::newRow("fabric, 778") << 778.0 << 1 << fabric << 99.0 << Ints({77, 181, 285, 389, 492, 596, 700})
                                     << seconds << "Time During Experiment [seconds]" << fabricWatts << "Black Fabric 1"
                                     << 700.2 - 140;
        QTest::newRow("night/day, 800") << 800.0 << 0 << nightDay << 90.0
                                        << Ints({80, 133, 186, 240, 293, 346, 400, 453, 506, 560, 613, 666, 720}) << hours
                                        << "Time of Day [hr]" << watts << "Dry Soil" << 600.0;
        QTest::newRow("fabric, 800") << 800.0 << 1 << fabric << 110.0 << Ints({80, 186, 293, 400, 506, 613, 720})
                                     << seconds << "Time During Experiment [seconds]" << fabricWatts << "Black Fabric 1"
                                     << 580.0;
    }
    void frameTitleAndAxes()
    {
        QFETCH(double, width);
        QFETCH(int, cycle);
        QFETCH(QString, title);
        QFETCH(double, titleX);
        QFETCH(std::vector<double>, timeTicks);
        QFETCH(QStringList, timeLabels);
        QFETCH(QString, timeTitle);
        QFETCH(QStringList, radiationLabels);
        QFETCH(QString, material);
        QFETCH(double, materialX);
        const Drawn d(width, Controls(cycle, 0));
        const RecordingGraphics &g = d.g;
        const BudgetPlot p(width);
        // One drawing asks for exactly one run of the chosen experiment.
        QCOMPARE(d.runs, 1);

        // Background and frame, as on the spectrum graphs.
        VerifyBackgroundAndFrame(g, p);

        // Only the title is drawn at size 24.
        const auto titles = StringsOfSize(g, 24);
        QCOMPARE(titles.size(), std::size_t(1));
        QCOMPARE(titles[0]->text, title);
        QCOMPARE(titles[0]->x1, titleX);
        QCOMPARE(titles[0]->y1, 35.0);
        QCOMPARE(titles[0]->color, kBlack);
        QCOMPARE(titles[0]->font, QString("Helvetica"));

        // Time axis: truncated ticks, labels three pixels left of them on 1.05·B.
        QCOMPARE(BottomTicks(g, p), timeTicks);
        const AxisLabels labels(g, p);
        QCOMPARE(TextsOf(labels.below), timeLabels);
        for (std::size_t i = 0; i < labels.below.size(); ++i) {
            QCOMPARE(labels.below[i]->x1, timeTicks[i] - 3);
            // The labels sit at 1.05 · 595 = 624.75, below the bottom side.
            QCOMPARE(labels.below[i]->y1, 1.05 * p.B);
            QCOMPARE(labels.below[i]->color, kBlack);
        }
        const DrawOp *axisTitle = g.FindText(timeTitle);
        QVERIFY(axisTitle);
        QCOMPARE(axisTitle->size, 16.0);
        // At width 778 this is 700.2 / 2.25 = 311.2. The division is inexact, hence the tolerance.
        QCOMPARE_NEAR(axisTitle->x1, p.R / 2.25, 1e-9);
        QCOMPARE(axisTitle->y1, 1.1 * p.B);

        // Grid lines at every tick but the ends, one pixel inside the top and bottom.
        const auto grid = LinesOf(g, kGrey);
        // The two end ticks fall on the frame, so there are 11 grid lines for the hours and 5 for
        // the seconds.
        QCOMPARE(int(grid.size()), int(timeTicks.size()) - 2);
        for (std::size_t i = 0; i < grid.size(); ++i)
            QCOMPARE(Ints({grid[i]->x1, grid[i]->y1, grid[i]->x2, grid[i]->y2}),
                     Ints({timeTicks[i + 1], p.T + 1, timeTicks[i + 1], p.B - 1}));

        // Radiation axis: seven ticks from the bottom up, labels 37 left of L.
        QCOMPARE(LeftTicks(g, p), Ints({595, 507, 420, 332, 245, 157, 70}));
        // The ticks just checked are B = 595 up to T = 70 in steps of 87.5, truncated: 507.5
        // becomes 507 and 332.5 becomes 332. The labels come in the same bottom-up order.
        QCOMPARE(TextsOf(labels.left), radiationLabels);
        for (const DrawOp *label : labels.left)
            QCOMPARE(label->x1, p.L - 37);
        QCOMPARE(labels.left[1]->y1, 507.0 + 5);

        // The zero line across the plot only where the axis starts at 0.
        int across = 0;
        for (const DrawOp *op : g.OfKind(DrawOp::Line))
            if (op->x1 == p.L && op->x2 == p.R && op->y1 == p.B && op->y2 == p.B)
                ++across;
        QCOMPARE(across, cycle == 0 ? 2 : 1);

        const DrawOp *rotated = g.FindText("Radiation [W/m^2]");
        QVERIFY(rotated);
        QCOMPARE(rotated->kind, DrawOp::Object);
        // 0.2 · 77.8 = 15.56 at width 778.
        QCOMPARE_NEAR(rotated->x1, 0.2 * p.L, 1e-9);
        // Halfway up the plot: (70 + 595) / 2 = 332.5.
        QCOMPARE(rotated->y1, (p.T + p.B) / 2);
        QCOMPARE(rotated->rotation, -1.57);
        QCOMPARE(rotated->size, 14.0);
        QCOMPARE(rotated->color, kBlack);

        const DrawOp *name = g.FindText(material);
        QVERIFY(name);
        QCOMPARE_NEAR(name->x1, materialX, 1e-9);
        QCOMPARE(name->y1, p.T + 30);
        QCOMPARE(name->size, 16.0);
        QCOMPARE(name->color, kBlack);
    }

    // Each legend stands exactly when its curve is drawn; the temperature brings its axis.
    void curvesAndLegends_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<bool>("absorbed");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<bool>("temperature");
        for (int cycle = 0; cycle < 2; ++cycle)
            for (int mask = 0; mask < 8; ++mask)
                QTest::addRow("%s, boxes %d%d%d", cycle ? "fabric" : "night/day", mask & 1, (mask >> 1) & 1, (mask >> 2) & 1)
                    << cycle << bool(mask & 1) << bool(mask & 2) << bool(mask & 4);
    }
    void curvesAndLegends()
    {
        QFETCH(int, cycle);
        QFETCH(bool, absorbed);
        QFETCH(bool, emitted);
        QFETCH(bool, temperature);
        const Drawn d(778, Controls(cycle, 1, absorbed, emitted, temperature));
        const RecordingGraphics &g = d.g;
        const BudgetPlot p(778);
        // Night/day draws one segment per 60-second step of an 86400-second day (1440 segments).
        // Fabric draws one per second of a 600-second experiment.
        const int segments = cycle == 0 ? 1440 : 600;
        QCOMPARE(int(Curve(g, kRed).size()), absorbed ? segments : 0);
        QCOMPARE(int(Curve(g, kBlue).size()), emitted ? segments : 0);
        // A legend counts only if its text is found with this colour, size 16, x at R − 160 and
        // the given y. The legends stack 30 apart from T + 60.
        const auto struct16 = [&](const char *text, Rgb c, double y) {
            const DrawOp *op = g.FindText(text);
            if (!op)
                return false;
            return op->color == c && op->size == 16 && op->x1 == p.R - 160 && op->y1 == y;
        };
        QCOMPARE(struct16("Radiation Absorbed", kRed, p.T + 60), absorbed);
        QCOMPARE(struct16("Radiation Emitted", kBlue, p.T + 90), emitted);
        QCOMPARE(struct16("Surface Temperature", kGreen, p.T + 120), temperature);
        QCOMPARE(g.FindText("Surface Temperature [K]") != nullptr, temperature);
        QVERIFY(g.FindText("Radiation [W/m^2]"));
        // Green: the 2-pixel ticks (31 or 8) and the curve's segments.
        QCOMPARE(int(Curve(g, kGreen).size()), temperature ? (cycle == 0 ? 31 : 8) + segments : 0);
        // Curve's pointers point into the one operations vector, so the lower address was recorded
        // first.
        if (absorbed && emitted) {
            // Emitted first, then absorbed.
            QVERIFY(Curve(g, kBlue).front() < Curve(g, kRed).front());
        }
    }

    // Everything up to the legends in 1-pixel black (but the grey grid); the red and blue legends
    // before any curve; the temperature axis, its curve and then its legend after them.
    void drawingOrderAndPens()
    {
        const Drawn d(778, Controls(0, 0, true, true, true));
        const std::vector<DrawOp> &ops = d.g.ops;
        auto index = [&](const QString &text) {
            for (std::size_t i = 0; i < ops.size(); ++i)
                if (ops[i].text == text)
                    return int(i);
            return -1;
        };
        // The first 2-pixel line starts the curves. Everything before it is checked to be 1-pixel
        // black or grey.
        int firstCurve = -1;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == DrawOp::Line && ops[i].penWidth == 2) {
                firstCurve = int(i);
                break;
            }
        QVERIFY(firstCurve > 0);
        for (int i = 1; i < firstCurve; ++i)
            if (ops[i].kind == DrawOp::Line) {
                QCOMPARE(ops[i].penWidth, 1.0);
                QVERIFY(ops[i].color == kBlack || ops[i].color == kGrey);
            }
        QVERIFY(index("Radiation Absorbed") < firstCurve);
        QVERIFY(index("Radiation Emitted") < firstCurve);
        QVERIFY(index("Surface Temperature [K]") > firstCurve);
        QVERIFY(index("Surface Temperature") > index("Surface Temperature [K]"));
        // Nothing stands between the temperature curve's last segment and its legend.
        QCOMPARE(ops[index("Surface Temperature") - 1].kind, DrawOp::Line); // the curve's last segment
        for (const DrawOp &op : ops)
            if (op.kind == DrawOp::String || op.kind == DrawOp::Object)
                QCOMPARE(op.font, QString("Helvetica"));
        // Each radiation label stands on the baseline five below its tick.
        std::vector<const DrawOp *> left;
        // Only black labels are kept, so any coloured text grouped with the left labels is left
        // out of the baseline check.
        for (const DrawOp *op : AxisLabels(d.g, BudgetPlot(778)).left)
            if (op->color == kBlack)
                left.push_back(op);
        const auto ticks = LeftTicks(d.g, BudgetPlot(778));
        QCOMPARE(left.size(), ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i)
            QCOMPARE(left[i]->y1, ticks[i] + 5);
    }

    void temperatureAxis_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("night/day") << 0 << QStringList{"Min", "Max"};
        QTest::newRow("fabric") << 1 << QStringList{"285", "295", "305", "315", "325", "335", "345", "355"};
    }
    void temperatureAxis()
    {
        QFETCH(int, cycle);
        QFETCH(QStringList, labels);
        const Drawn d(778, Controls(cycle, 0, false, false, true));
        const RecordingGraphics &g = d.g;
        const BudgetPlot p(778);
        // The temperature ranges are 100 to 400 K for night/day and 285 to 355 K for fabric.
        const double Tlo = cycle == 0 ? 100 : 285, Thi = cycle == 0 ? 400 : 355;
        std::vector<double> ticks, expected;
        for (const DrawOp *op : Curve(g, kGreen))
            if (op->y1 == op->y2 && op->x1 == p.R && op->x2 == p.R + 5)
                ticks.push_back(op->y1);
        // For fabric the scale is (595 − 70) / 70 = 7.5 pixels per K. 285 K lands on 595 and 295 K
        // on 520.
        for (double v = Tlo; v <= Thi; v += 10)
            expected.push_back(std::trunc(p.B - (v - Tlo) * (p.B - p.T) / (Thi - Tlo)));
        QCOMPARE(ticks, expected);
        QStringList texts;
        // The green size-14 strings are the temperature labels, all at R + 13.
        for (const DrawOp *op : g.OfKind(DrawOp::String))
            if (op->color == kGreen && op->size == 14) {
                texts << op->text;
                QCOMPARE_NEAR(op->x1, p.R + 13, 1e-9);
            }
        QCOMPARE(texts, labels);
        if (cycle == 0) {
            // Night/day labels only the ends. The fabric's lowest label sits on a baseline 5 below
            // its tick.
            QCOMPARE(g.FindText("Min")->y1, p.B);
            QCOMPARE(g.FindText("Max")->y1, p.T);
        } else {
            QCOMPARE(g.FindText("285")->y1, p.B + 5);
        }
        const DrawOp *title = g.FindText("Surface Temperature [K]");
        QVERIFY(title);
        QCOMPARE(title->kind, DrawOp::Object);
        QCOMPARE_NEAR(title->x1, p.R + 60, 1e-9);
        QCOMPARE(title->color, kGreen);
        QCOMPARE(title->size, 14.0);
        QCOMPARE(title->rotation, -1.57);
    }

    // The curves follow the run sample by sample, unclipped.
    void curvesFollowTheRun()
    {
        for (int cycle = 0; cycle < 2; ++cycle) {
            const Drawn d(800, Controls(cycle, 2, true, true, true));
            TevraState s;
            // The same run is computed again from a fresh default state. The comparison relies on
            // a run depending only on that state and the row.
            const BudgetSeries run = cycle == 0 ? ModelBudgetRuns(s).nightDay(2) : ModelBudgetRuns(s).fabric(2);
            const BudgetPlot p(800);
            const double span = cycle == 0 ? 86400 : 600, dt = cycle == 0 ? 60 : 1;
            // At width 800, ys = 525 / 1500 = 0.35 pixels per W/m² for night/day, whose axis
            // starts at 0. Fabric's axis starts at 300.
            const double ymin = cycle == 0 ? 0 : 300, ys = (p.B - p.T) / (cycle == 0 ? 1500 : 600);
            const double Tlo = cycle == 0 ? 100 : 285, Ts = (p.B - p.T) / (cycle == 0 ? 300 : 70);
            const auto red = Curve(d.g, kRed);
            const auto blue = Curve(d.g, kBlue);
            auto green = Curve(d.g, kGreen);
            // The temperature axis ticks share the green and come first, so dropping 31 or 8
            // leaves only the curve's segments.
            green.erase(green.begin(), green.begin() + (cycle == 0 ? 31 : 8));
            // Checks the first, second, middle and last segments. Segment i spans t = i·dt to t +
            // dt. The series are indexed by second, so night/day's segment 720 reads sample 43200
            // and starts at x = 43200 · 640 / 86400 + 80 = 400.
            for (int i : {0, 1, int(red.size()) / 2, int(red.size()) - 1}) {
                const double t = i * dt;
                QCOMPARE_NEAR(red[i]->x1, t * (p.R - p.L) / span + p.L, 1e-9);
                QCOMPARE_NEAR(red[i]->x2, (t + dt) * (p.R - p.L) / span + p.L, 1e-9);
                QCOMPARE_NEAR(red[i]->y1, p.B - (run.A[int(t)] - ymin) * ys, 1e-9);
                QCOMPARE_NEAR(blue[i]->y2, p.B - (run.E[int(t + dt)] - ymin) * ys, 1e-9);
                QCOMPARE_NEAR(green[i]->y1, p.B - (run.T[int(t)] - Tlo) * Ts, 1e-9);
            }
            // The last segment ends exactly on the right side, with no clipping short of it.
            QCOMPARE(red.back()->x2, p.R);
        }
    }

    // While a menu holds no row of its table (its rows being replaced), nothing runs and nothing is
    // drawn, not even the background.
    void noRowDrawsNothing_data()
    {
        // Cycle −1 is no experiment and 2 is past the two experiments. Material −1 is no row, row
        // 6 is past the six surfaces, and row 3 is past the three fabrics.
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("material");
        QTest::newRow("no experiment") << -1 << 0;
        QTest::newRow("experiment 2") << 2 << 0;
        QTest::newRow("night/day, no material") << 0 << -1;
        QTest::newRow("night/day, row 6") << 0 << 6;
        QTest::newRow("fabric, no material") << 1 << -1;
        QTest::newRow("fabric, row 3 (a surface row)") << 1 << 3;
    }
    void noRowDrawsNothing()
    {
        QFETCH(int, cycle);
        QFETCH(int, material);
        const Drawn d(778, Controls(cycle, material));
        // Nothing ran, nothing was recorded, and the state was left as constructed.
        QCOMPARE(d.runs, 0);
        QVERIFY(d.g.ops.empty());
        QCOMPARE(d.state.Density, 0.0);
    }

    void materialLabels()
    {
        // The six surface rows in menu order; the fabric rows are numbered from 1.
        const char *names[] = {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"};
        for (int row = 0; row < 6; ++row) {
            const Drawn d(778, Controls(0, row));
            const DrawOp *op = d.g.FindText(names[row]);
            QVERIFY2(op, names[row]);
            QCOMPARE(op->size, 16.0);
        }
        for (int row = 0; row < 3; ++row) {
            const Drawn d(778, Controls(1, row));
            QVERIFY(d.g.FindText(QStringLiteral("Black Fabric %1").arg(row + 1)));
        }
    }

    // On an 800 x 700 picture: the curves' ink where the mapping puts them.
    void pixels()
    {
        TevraState s;
        const BudgetSeries soil = ModelBudgetRuns(s).nightDay(0);
        const QImage img = Rendered([&](Graphics &g) { DrawRadiationBudgetGraph(g, Controls(0, 0, true, true, true), ModelBudgetRuns(s)); });
        const BudgetPlot p(800);
        // At width 800 these are 640 / 86400 pixels per second, 0.35 per W/m² and 525 / 300 = 1.75
        // per K above 100 K.
        const double xs = (p.R - p.L) / 86400, ys = (p.B - p.T) / 1500, Ts = (p.B - p.T) / 300;
        QCOMPARE(PixelAt(img, 2, 2), kWhite);
        // y = 70 is T, so (400, 70) lies on the frame's top side.
        QCOMPARE(PixelAt(img, 400, 70), kBlack); // top side
        // Noon: absorbed peak (red), emission (blue), temperature (green), each away from the others.
        const int noon = 43200;
        QVERIFY(InkNear(img, noon * xs + p.L, p.B - soil.A[noon] * ys, kRed, 2));
        QVERIFY(InkNear(img, noon * xs + p.L + 0.5, p.B - soil.E[noon] * ys, kBlue, 2));
        QVERIFY(InkNear(img, noon * xs + p.L, p.B - (soil.T[noon] - 100) * Ts, kGreen, 2));
        // 03:00: nothing absorbed (red along the zero line), the surface cooling.
        const int night = 10800;
        // Nothing is absorbed at 03:00, so red runs along the zero line, probed one pixel above B.
        QVERIFY(InkNear(img, night * xs + p.L, p.B - 1, kRed, 2));
        QVERIFY(InkNear(img, night * xs + p.L, p.B - (soil.T[night] - 100) * Ts, kGreen, 2));
        // 13:00, between grid lines: white above the absorbed curve.
        const int one = 46800;
        QVERIFY(InkNear(img, one * xs + p.L, p.B - soil.A[one] * ys, kRed, 2));
        // 13:00 falls between the grid lines at 12 and 14 hours, so 12 pixels above the red curve
        // at x ≈ 426 nothing else is drawn.
        QCOMPARE(PixelAt(img, int(one * xs + p.L), int(p.B - soil.A[one] * ys) - 12), kWhite);
    }
};

// Builds a main that runs every private slot. The class is declared in this .cpp with Q_OBJECT, so
// its moc output is included below.
QTEST_MAIN(TestBudgetGraph)
#include "test_budget_graph.moc"
