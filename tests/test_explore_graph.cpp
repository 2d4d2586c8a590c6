// The Explore graph and the step buttons: what they ask of the drawing surface, read back from a
// recording on the canvas's 778 x 700 and the picture's 800 x 700, and pixels of the graph rendered
// onto an 800 x 700 picture.
#include "explore/ExploreGraph.h"
#include "graph_test_support.h"
#include "platform/Format.h"

using namespace graphtest;

// Registered so that the test data columns can carry vectors of numbers and step button kinds.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(tevra::StepButtonKind)

namespace {

// The state is passed by reference, so the drawing's writes to it (such as the band shares) can be
// read afterwards.
RecordingGraphics Record(double W, TevraState &s, const ExploreControls &c)
{
    RecordingGraphics g(W, 700);
    DrawExploreGraph(g, s, c);
    return g;
}

// Drawn with the spectrum of the controls' temperature.
RecordingGraphics Record(double W, const ExploreControls &c)
{
    // The spectrum is computed for the controls' own temperature, so the state and the controls
    // agree.
    TevraState s = StateAt(c.temperature);
    return Record(W, s, c);
}

// The right end of the linear wavelength axis for the cooler of the shown temperatures.
double LinearXmax(int temperature, int compareRow)
{
    double T = temperature;
    // Rows 1 … 6 compare an object. The axis is sized for the cooler of the two temperatures,
    // because the cooler one has the longer tail.
    if (compareRow >= 1 && compareRow <= 6)
        T = std::min(T, Opened().Tcommon[compareRow - 1]);
    // 100000 − 15 × (T − 273), never below 2500. For example, 5000 K gives 100000 − 70905 = 29095,
    // 6273 K gives 10000, and 6773 K or hotter gives 2500.
    return std::max(2500.0, 100000 - 15 * (T - 273));
}

// The eleven tick positions across the plot width for the canvas and the picture; the vertical
// ticks are the same for both.
const std::vector<double> kTicksX778 = {77, 143, 210, 276, 342, 408, 474, 540, 606, 672, 739};
const std::vector<double> kTicksX800 = {80, 148, 216, 284, 352, 420, 488, 556, 624, 692, 760};
const std::vector<double> kTicksY = {595, 542, 490, 437, 385, 332, 280, 227, 175, 122, 70};

} // namespace

// Each slot draws through DrawExploreGraph or DrawStepButton onto a recording or a picture, and
// checks positions, texts and colours exactly or to stated tolerances.
class TestExploreGraph : public QObject {
    Q_OBJECT
private slots:
    // --- Frame and title ----------------------------------------------------------------------------

    void backgroundFrameAndTitlePosition()
    {
        for (double W : {778.0, 800.0}) {
            for (int scale : {0, 1}) {
                const RecordingGraphics g = Record(W, {5000, scale, 0, true, true});
                VerifyBackgroundAndFrame(g, Plot(W));
            }
            const RecordingGraphics g = Record(W, {5000, 0, 0, false, false});
            const DrawOp *title = g.FindText("Blackbody Radiation");
            QVERIFY(title);
            // The title's left edge is W/2 − 100: 289 on the canvas and 300 on the picture.
            QCOMPARE(title->x1, W == 778 ? 289.0 : 300.0);
            if (W == 778) {
                // Operations 1 and 2 carry the plot's edges: 77.8 and 739.1 are 0.1 and 0.95 of
                // 778, and 70 and 595 bound it vertically.
                QCOMPARE(g.ops[1].x1, 77.8);
                QCOMPARE(g.ops[1].x2, 739.1);
                QCOMPARE(g.ops[2].y1, 70.0);
                QCOMPARE(g.ops[2].y2, 595.0);
            }
        }
    }

    void titleForEveryCompareRowAndScale_data()
    {
        QTest::addColumn<int>("compare");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("dx");
        QTest::newRow("nothing, linear") << 0 << 0 << "Blackbody Radiation" << 100.0;
        QTest::newRow("nothing, log") << 0 << 1 << "Blackbody Radiation with Logarithmic Scales" << 210.0;
        const struct { const char *title; double dx; } compared[6] = {
            {"Blackbody Radiation Compared to the Sun's", 230},
            {"Blackbody Radiation Compared to Incandescent Light Bulb's", 300},
            {"Blackbody Radiation Compared to Hot Oven's", 225},
            {"Blackbody Radiation Compared to Boiling Water's", 255},
            {"Blackbody Radiation Compared to Human's", 230},
            {"Blackbody Radiation Compared to Ice Cube's", 235},
        };
        // Each compared object gets a title on both scales; the offset from the middle depends
        // only on the object.
        for (int k = 1; k <= 6; ++k)
            for (int scale : {0, 1})
                QTest::addRow("row %d, scale %d", k, scale) << k << scale << compared[k - 1].title << compared[k - 1].dx;
    }
    void titleForEveryCompareRowAndScale()
    {
        QFETCH(int, compare);
        QFETCH(int, scale);
        QFETCH(QString, title);
        QFETCH(double, dx);
        for (double W : {778.0, 800.0}) {
            // The same offset from the middle holds on both widths, so the title stays centred.
            VerifyTitle(Record(W, {5000, scale, compare, false, false}), title, W / 2 - dx);
        }
    }

    // A compare-to row outside 1 … 6 compares nothing: the same drawing as row 0, without a title.
    void compareRowOutsideTheMenuComparesNothing()
    {
        for (int row : {-1, 7})
            for (int scale : {0, 1})
                for (bool details : {false, true}) {
                    // 273 K with nothing compared, drawn the same way, serves as the reference.
                    const RecordingGraphics none = Record(778, {273, scale, 0, true, details});
                    const RecordingGraphics outside = Record(778, {273, scale, row, true, details});
                    // Size 24 is the title's size; no title is drawn for an out-of-menu row.
                    QVERIFY(StringsOfSize(outside, 24).empty());
                    // The only difference allowed is the one missing title operation; every other
                    // operation matches field by field in order.
                    QCOMPARE(outside.ops.size() + 1, none.ops.size());
                    std::size_t j = 0;
                    for (const DrawOp &op : none.ops) {
                        if (op.kind == DrawOp::String && op.size == 24)
                            continue;
                        const DrawOp &o = outside.ops[j++];
                        QCOMPARE(o.kind, op.kind);
                        QCOMPARE(o.text, op.text);
                        QCOMPARE(o.x1, op.x1);
                        QCOMPARE(o.y1, op.y1);
                        QCOMPARE(o.x2, op.x2);
                        QCOMPARE(o.y2, op.y2);
                        QCOMPARE(o.color, op.color);
                    }
                }
    }

    // --- Adjusting linear scale ---------------------------------------------------------------------

    void linearAxes_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("compare");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<bool>("objectIsTaller");
        // Each row's xmax follows LinearXmax; for example, 5000 K gives 29095 and 10000 K is
        // floored at 2500.
        QTest::newRow("5000 K, canvas") << 778.0 << 5000 << 0 << 29095.0 << false;
        QTest::newRow("5000 K, picture") << 800.0 << 5000 << 0 << 29095.0 << false;
        QTest::newRow("273 K") << 778.0 << 273 << 0 << 100000.0 << false;
        QTest::newRow("6273 K") << 778.0 << 6273 << 0 << 10000.0 << false;
        QTest::newRow("6773 K") << 800.0 << 6773 << 0 << 2500.0 << false;
        QTest::newRow("10000 K") << 778.0 << 10000 << 0 << 2500.0 << false;
        // The Ice Cube's 273 K is the cooler temperature, so the axis runs to 100000 even at 10000
        // K.
        QTest::newRow("Ice Cube at 10000 K") << 800.0 << 10000 << 6 << 100000.0 << false;
        QTest::newRow("Sun at 8000 K") << 778.0 << 8000 << 1 << 18595.0 << false;
        // At 3000 K the Sun's 5700 K spectrum is the taller one, so the value axis follows the
        // object's peak.
        QTest::newRow("Sun at 3000 K") << 778.0 << 3000 << 1 << 59095.0 << true;
    }
    void linearAxes()
    {
        QFETCH(double, W);
        QFETCH(int, temperature);
        QFETCH(int, compare);
        QFETCH(double, xmax);
        QFETCH(bool, objectIsTaller);
        const Plot p(W);
        TevraState s = StateAt(temperature);
        const RecordingGraphics g = Record(W, s, {temperature, 0, compare, false, false});
        QCOMPARE(LinearXmax(temperature, compare), xmax);
        // The value axis runs to the taller peak of the two spectra.
        const double ymax = objectIsTaller ? s.EmaxCommon[compare - 1] : s.Emax;
        if (compare > 0)
            QCOMPARE(ymax, std::max(s.Emax, s.EmaxCommon[compare - 1]));

        const std::vector<double> ticksX = BottomTicks(g, p);
        QCOMPARE(ticksX, W == 778 ? kTicksX778 : kTicksX800);
        const std::vector<double> ticksY = LeftTicks(g, p);
        QCOMPARE(ticksY, kTicksY);

        const auto [below, left] = AxisLabels(g, p);
        QCOMPARE(below.size(), std::size_t(11));
        QCOMPARE(left.size(), std::size_t(11));
        for (int i = 0; i <= 10; ++i) {
            // Labels are tenths of the axis maximum. For example, 5000 K gives 0, 2909.5 shown as
            // 2.9E3, and so on up to 2.9E4.
            QCOMPARE(below[i]->text, Format(i * xmax / 10, "#.#E#"));
            // Each wavelength label sits 18 px left of its tick, and each value label sits 5 px
            // below its tick.
            QCOMPARE(below[i]->x1, ticksX[i] - 18);
            QCOMPARE(left[i]->text, Format(i * ymax / 10, "#.#E#"));
            // On the canvas this is 77.8 − 49 = 28.8.
            QCOMPARE(left[i]->x1, p.L - 49);
            QCOMPARE(left[i]->y1, ticksY[i] + 5);
        }
        if (temperature == 5000)
            QCOMPARE(TextsOf({below[0], below[1], below[2], below[10]}), QStringList({"0", "2.9E3", "5.8E3", "2.9E4"}));

        const DrawOp *xTitle = g.FindText("Wavelength [nm]");
        QVERIFY(xTitle);
        QCOMPARE(xTitle->size, 16.0);
        // The wavelength title's x is R/2.25, which is 328.49 on the canvas, and its y is 1.1 × B.
        QCOMPARE(xTitle->x1, p.R / 2.25);
        QCOMPARE(xTitle->y1, 1.1 * p.B);
        // The vertical title is placed at 0.2 × L, which is 15.56 on the canvas.
        VerifyVerticalTitle(g, p, 0.2 * p.L);
        if (W == 778) {
            QCOMPARE_NEAR(xTitle->x1, 328.49, 0.005);
            QCOMPARE_NEAR(TextX(g, "Radiation Intensity [W/m^2/nm]"), 15.56, 0.005);
            QCOMPARE_NEAR(left[0]->x1, 28.8, 1e-9);
        }

        // A one-pixel line along the bottom edge at y 595 marks zero intensity.
        bool zeroLine = false;
        for (const DrawOp *op : g.OfKind(DrawOp::Line))
            zeroLine |= op->penWidth == 1 && op->x1 == p.L && op->y1 == 595 && op->x2 == p.R && op->y2 == 595;
        QVERIFY(zeroLine);
    }

    void linearCurves_data()
    {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("compare");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("lastSample");
        // The grid takes odd wavelengths from 1 to 9999 nm (4999 segments), then every 10 nm from
        // 10000 nm up to the axis end. At 273 K that is 4999 + 9000 = 13999 segments, ending at
        // 100000.
        QTest::newRow("273 K") << 273 << 0 << 13999 << 100000;
        // xmax is 29095, so the last sample is 29090; 4999 + 1909 = 6908 segments.
        QTest::newRow("5000 K") << 5000 << 0 << 6908 << 29090;
        QTest::newRow("6273 K") << 6273 << 0 << 4999 << 9999;
        // xmax is 9985, an odd value, so samples run 1 … 9985, which gives 4992 segments and no 10
        // nm part.
        QTest::newRow("6274 K, odd range") << 6274 << 0 << 4992 << 9985;
        // xmax is 2500, so the last odd sample is 2499: 1250 samples and 1249 segments.
        QTest::newRow("6773 K") << 6773 << 0 << 1249 << 2499;
        QTest::newRow("10000 K") << 10000 << 0 << 1249 << 2499;
        QTest::newRow("Sun at 8000 K") << 8000 << 1 << 5858 << 18590;
        // The Ice Cube's 273 K sets xmax to 100000, so the 5000 K curve is sampled over the full
        // range.
        QTest::newRow("Ice Cube at 5000 K") << 5000 << 6 << 13999 << 100000;
        // xmax is 59095, so the 10 nm part runs 10000 … 59090: 4999 + 4909 = 9908 segments.
        QTest::newRow("Sun at 3000 K") << 3000 << 1 << 9908 << 59090;
    }
    void linearCurves()
    {
        QFETCH(int, temperature);
        QFETCH(int, compare);
        QFETCH(int, segments);
        QFETCH(int, lastSample);
        const Plot p(778);
        TevraState s = StateAt(temperature);
        const RecordingGraphics g = Record(778, s, {temperature, 0, compare, true, true});
        const double xmax = LinearXmax(temperature, compare);
        const double ymax = compare ? std::max(s.Emax, s.EmaxCommon[compare - 1]) : s.Emax;
        const auto blue = Curve(g, kBlue);
        const auto black = Curve(g, kBlack);
        QCOMPARE(int(blue.size()), segments);
        // The object's curve is drawn only when something is compared, and it uses the same grid
        // as the blue curve.
        QCOMPARE(int(black.size()), compare ? segments : 0);
        double top = p.B;
        for (const auto *curve : {&blue, &black}) {
            if (curve->empty())
                continue;
            // The blue curve reads the state's own spectrum; the black curve reads the compared
            // object's.
            const double *v = curve == &blue ? s.Vu.data() : s.Vucommon(compare - 1);
            const DrawOp &first = *curve->front();
            // The first segment joins the first two odd samples, 1 nm and 3 nm.
            QCOMPARE(first.x1, p.LinearX(1, xmax));
            QCOMPARE(first.y1, p.LinearY(v[1], ymax));
            QCOMPARE(first.x2, p.LinearX(3, xmax));
            QCOMPARE(first.y2, p.LinearY(v[3], ymax));
            const DrawOp &last = *curve->back();
            QCOMPARE(last.x2, p.LinearX(lastSample, xmax));
            QCOMPARE(last.y2, p.LinearY(v[lastSample], ymax));
            int gaps = 0;
            for (std::size_t i = 0; i < curve->size(); ++i) {
                const DrawOp &op = *(*curve)[i];
                QVERIFY(op.x1 > p.L && op.x2 <= p.R + 1e-9);
                QVERIFY(op.y1 >= p.T - 1e-9 && op.y1 <= p.B && op.y2 >= p.T - 1e-9 && op.y2 <= p.B);
                top = std::min({top, op.y1, op.y2});
                // A gap is any segment that does not start where the previous one ended.
                if (i > 0 && (op.x1 != (*curve)[i - 1]->x2 || op.y1 != (*curve)[i - 1]->y2))
                    ++gaps;
            }
            // 9,999 nm and 10,000 nm, where the grid changes its step, are not joined.
            QCOMPARE(gaps, xmax > 10000 ? 1 : 0);
        }
        // The taller spectrum's peak touches the top edge.
        QCOMPARE_NEAR(top, p.T, 1e-9);
        // When the last sample is xmax itself, the curve reaches the right edge.
        if (lastSample == xmax)
            QCOMPARE(blue.back()->x2, p.R);
        if (lastSample == 100000)
            QCOMPARE(blue.back()->y2, p.B);
    }

    void linearBandFills_data()
    {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("compare");
        QTest::addColumn<int>("lastBand");
        // The number of the last band filled depends on xmax: 13 (FIR) above 10000 nm, 12 (MIR) up
        // to 10000, and 11 (NIR) at the 2500 floor.
        QTest::newRow("5000 K: FIR to the edge") << 5000 << 0 << 13;
        QTest::newRow("273 K") << 273 << 0 << 13;
        // 6272 K gives an xmax of 10015, just past 10000, so FIR is still filled.
        QTest::newRow("6272 K") << 6272 << 0 << 13;
        QTest::newRow("6273 K: MIR to the edge") << 6273 << 0 << 12;
        QTest::newRow("6773 K: NIR to the edge") << 6773 << 0 << 11;
        QTest::newRow("10000 K") << 10000 << 0 << 11;
        QTest::newRow("Sun at 8000 K") << 8000 << 1 << 13;
    }
    void linearBandFills()
    {
        QFETCH(int, temperature);
        QFETCH(int, compare);
        QFETCH(int, lastBand);
        const Plot p(778);
        const double xmax = LinearXmax(temperature, compare);
        const RecordingGraphics g = Record(778, {temperature, 0, compare, true, false});
        VerifyBandRects(g, p, lastBand, [&](double nm) { return p.LinearX(nm, xmax); });

        // With the spectrum option off, the only rectangle drawn is the one the band fills would
        // otherwise join, and no band names appear.
        const RecordingGraphics plain = Record(778, {temperature, 0, compare, false, true});
        QCOMPARE(plain.OfKind(DrawOp::Rect).size(), std::size_t(1));
        QVERIFY(BandLabels(plain, kBlue).empty());
    }

    void linearBandLabels_data()
    {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("compare");
        QTest::addColumn<bool>("details");
        QTest::addColumn<QStringList>("blue");
        QTest::addColumn<QStringList>("black");
        QTest::addColumn<std::vector<double>>("xs"); // on the canvas; empty: not checked

        const std::vector<double> at5000 = {120.85, 225.86, 528.09};
        const QStringList infrared = {"NIR", "MIR", "FIR"};
        QTest::newRow("5000 K, names") << 5000 << 0 << false << infrared << QStringList() << at5000;
        // Without details the compared object gets no share labels, even though it is drawn.
        QTest::newRow("5000 K, Sun, names only") << 5000 << 1 << false << infrared << QStringList() << at5000;
        // With details each name carries its share to two decimals; Visible is given to one
        // decimal, as in the 6500 K row.
        QTest::newRow("5000 K, details") << 5000 << 0 << true << QStringList{"NIR: 50.70%", "MIR: 4.85%", "FIR: 0.11%"}
                                         << QStringList() << at5000;
        QTest::newRow("5000 K, Sun, details") << 5000 << 1 << true
                                              << QStringList{"NIR: 50.70%", "MIR: 4.85%", "FIR: 0.11%"}
                                              << QStringList{"42.7%", "3.5%", "0.1%"} << at5000;
        QTest::newRow("6500 K, details") << 6500 << 0 << true << QStringList{"Visible: 47.1%", "NIR: 34.87%", "MIR: 2.47%"}
                                         << QStringList() << std::vector<double>{140.96, 247.24, 539.79};
        QTest::newRow("7000 K, details") << 7000 << 0 << true
                                         << QStringList{"UV-C: 0.78%", "UV-B: 9.53%", "UV-A: 9.33%", "Visible: 47.52%", "NIR: 30.77%"}
                                         << QStringList() << std::vector<double>();
        // The four ranges of Xmax, at their edges.
        const QStringList toNIR = {"UV-C", "UV-B", "UV-A", "Visible", "NIR"};
        const QStringList toMIR = {"UV-C", "UV-B", "UV-A", "Visible", "NIR", "MIR"};
        const QStringList visibleToMIR = {"Visible", "NIR", "MIR"};
        QTest::newRow("6773 K, 2500 nm") << 6773 << 0 << false << toNIR << QStringList() << std::vector<double>();
        QTest::newRow("6772 K, 2515 nm") << 6772 << 0 << false << toMIR << QStringList() << std::vector<double>();
        QTest::newRow("6607 K, 4990 nm") << 6607 << 0 << false << toMIR << QStringList() << std::vector<double>();
        QTest::newRow("6606 K, 5005 nm") << 6606 << 0 << false << visibleToMIR << QStringList() << std::vector<double>();
        QTest::newRow("6273 K, 10000 nm") << 6273 << 0 << false << visibleToMIR << QStringList() << std::vector<double>();
        QTest::newRow("6272 K, 10015 nm") << 6272 << 0 << false << infrared << QStringList() << std::vector<double>();
    }
    void linearBandLabels()
    {
        QFETCH(int, temperature);
        QFETCH(int, compare);
        QFETCH(bool, details);
        QFETCH(QStringList, blue);
        QFETCH(QStringList, black);
        QFETCH(std::vector<double>, xs);
        const Plot p(778);
        const RecordingGraphics g = Record(778, {temperature, 0, compare, true, details});
        const auto own = BandLabels(g, kBlue);
        const auto other = BandLabels(g, kBlack);
        QCOMPARE(TextsOf(own), blue);
        QCOMPARE(TextsOf(other), black);
        VerifyLabelRows(own, other, p, xs);
        // With the plot's top and bottom at 70 and 595, (T + B) is 665, and these two quotients
        // come to 443.33 and 341.03.
        QCOMPARE_NEAR((p.T + p.B) / 1.5, 443.33, 0.005);
        QCOMPARE_NEAR((p.T + p.B) / 1.95, 341.03, 0.005);
    }

    // --- Logarithmic scale --------------------------------------------------------------------------

    void logAxes_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<std::vector<double>>("ticksX");
        QTest::addColumn<std::vector<double>>("labelsX");
        QTest::addColumn<double>("valueLabelsX");
        QTest::addColumn<double>("titleX");
        // On the log scale the ticks fall on decades, one for every two linear ticks. The
        // wavelength labels are placed at their own x values, not a fixed offset from the ticks.
        QTest::newRow("canvas") << 778.0 << std::vector<double>{77, 210, 342, 474, 606, 739}
                                << std::vector<double>{74, 202, 329, 454, 586, 719} << 34.8 << 19.45;
        QTest::newRow("picture") << 800.0 << std::vector<double>{80, 216, 352, 488, 624, 760}
                                 << std::vector<double>{77, 208, 339, 468, 604, 740} << 37.0 << 20.0;
    }
    void logAxes()
    {
        QFETCH(double, W);
        QFETCH(std::vector<double>, ticksX);
        QFETCH(std::vector<double>, labelsX);
        QFETCH(double, valueLabelsX);
        QFETCH(double, titleX);
        const Plot p(W);
        // The log axes do not depend on temperature: 1 to 1E5 nm across and 1E-3 to 1E7 up.
        for (int temperature : {273, 5000, 10000}) {
            const RecordingGraphics g = Record(W, {temperature, 1, 1, true, false});
            QCOMPARE(BottomTicks(g, p), ticksX);
            QCOMPARE(LeftTicks(g, p), kTicksY);
            const auto [below, left] = AxisLabels(g, p);
            QCOMPARE(TextsOf(below), QStringList({"1", "10", "1E2", "1E3", "1E4", "1E5"}));
            QCOMPARE(TextsOf(left), QStringList({"1E-3", "1E-2", "1E-1", "1E0", "1E1", "1E2", "1E3", "1E4", "1E5",
                                                 "1E6", "1E7"}));
            for (std::size_t i = 0; i < below.size(); ++i)
                QCOMPARE(below[i]->x1, labelsX[i]);
            for (std::size_t i = 0; i < left.size(); ++i) {
                // The value labels sit at L − 43: 34.8 on the canvas and 37.0 on the picture.
                QCOMPARE_NEAR(left[i]->x1, valueLabelsX, 1e-9);
                QCOMPARE(left[i]->y1, kTicksY[i] + 5);
            }
            const DrawOp *xTitle = g.FindText("Wavelength [nm]");
            QVERIFY(xTitle);
            QCOMPARE(xTitle->x1, p.R / 2.25);
            QCOMPARE(xTitle->y1, 1.1 * p.B);
            // The intensity is in W/m^2 per nm on this scale too.
            VerifyVerticalTitle(g, p, titleX);
            for (const DrawOp *t : g.Texts())
                QVERIFY(!t->text.contains("MW"));
        }
    }

    void logCurves()
    {
        const Plot p(800);
        const auto X = [&](double nm) { return p.LogX(nm); };
        // Y maps an intensity onto the same logarithmic range as the value axis.
        const auto Y = [&](double v) { return p.LogY(v, -3, 10); };

        // 10000 K: rises out of the bottom edge between 39 and 41 nm, runs to 99,990 nm; its peak
        // stays below the top edge.
        TevraState hot = StateAt(10000);
        const RecordingGraphics hotGraph = Record(800, hot, {10000, 1, 0, false, false});
        const auto blue = Curve(hotGraph, kBlue);
        QVERIFY(!blue.empty());
        // 0.001 is the axis bottom (1E-3). Sample 39 is below it and sample 41 is the first odd
        // sample at or above it, so the curve starts on the bottom edge at 39.
        QVERIFY(hot.Vu[39] < 0.001 && hot.Vu[41] >= 0.001);
        QCOMPARE_NEAR(blue.front()->x1, X(39), 1e-9);
        QCOMPARE(blue.front()->y1, p.B);
        QCOMPARE_NEAR(blue.front()->x2, X(41), 1e-9);
        QCOMPARE_NEAR(blue.front()->y2, Y(hot.Vu[41]), 1e-9);
        QCOMPARE_NEAR(blue.back()->x2, X(99990), 1e-9);
        double top = p.B;
        for (const DrawOp *op : blue)
            top = std::min({top, op->y1, op->y2});
        QCOMPARE_NEAR(top, Y(hot.Emax), 1e-9);
        // The 10000 K peak lies about 9.11 tenths of the plot height above the bottom, short of
        // the top edge.
        QCOMPARE_NEAR(top, p.B - 9.11 * (p.B - p.T) / 10, 0.5);

        // 273 K: from the bottom edge near 4190 nm to the last sample of at least 0.001 near 43740
        // nm, where it ends without dropping to the bottom edge.
        TevraState cold = StateAt(273);
        const RecordingGraphics coldGraph = Record(800, cold, {273, 1, 0, true, true});
        const auto ice = Curve(coldGraph, kBlue);
        QVERIFY(!ice.empty());
        // Steps through the odd samples from 3 nm to the first one at or above 0.001; the curve
        // starts one sample (2 nm) before it, on the bottom edge.
        int firstRight = 3;
        while (cold.Vu[firstRight] < 0.001)
            firstRight += 2;
        QVERIFY(firstRight > 4150 && firstRight < 4230);
        QCOMPARE(ice.front()->y1, p.B);
        QCOMPARE_NEAR(ice.front()->x1, X(firstRight - 2), 1e-9);
        // Steps down the 10 nm grid from 99990 to the last sample at or above 0.001, where the
        // curve ends.
        int lastSample = 99990;
        while (cold.Vu[lastSample] < 0.001)
            lastSample -= 10;
        QVERIFY(lastSample > 43700 && lastSample < 43800);
        QCOMPARE_NEAR(ice.back()->x2, X(lastSample), 1e-9);
        QVERIFY(ice.back()->y2 < p.B);

        // Every point lies inside the plot, and the grid's change of step is not bridged.
        for (int T : {273, 5000, 10000}) {
            const RecordingGraphics g = Record(800, {T, 1, 1, false, false});
            for (const auto &curve : {Curve(g, kBlue), Curve(g, kBlack)}) {
                QVERIFY(!curve.empty());
                for (const DrawOp *op : curve) {
                    QVERIFY(op->y1 <= p.B && op->y2 <= p.B && op->y1 > p.T && op->y2 > p.T);
                    // No segment runs from 9999 nm to 10000 nm on either curve.
                    QVERIFY(!(std::abs(op->x1 - X(9999)) < 1e-9 && std::abs(op->x2 - X(10000)) < 1e-9));
                }
            }
        }
    }

    void logBandFills()
    {
        const Plot p(778);
        // Each pair gives the band rectangle's left edge and its left edge plus width. Each band
        // starts 1 px left of the previous band's end.
        const double spans[13][2] = {{78.80, 190.57},  {189.57, 383.13}, {382.13, 409.41}, {408.41, 420.00},
                                     {419.00, 429.71}, {428.71, 434.61}, {433.61, 442.28}, {441.28, 445.27},
                                     {444.27, 449.04}, {448.04, 459.82}, {458.82, 528.21}, {527.21, 607.84},
                                     {606.84, 739.10}};
        // Band edges on the log scale are fixed wavelengths, so the fills match at 273 K and at
        // 10000 K.
        for (int temperature : {273, 10000}) {
            const RecordingGraphics g = Record(778, {temperature, 1, 0, true, false});
            VerifyBandRects(g, p, 13, [&](double nm) { return p.LogX(nm); });
            const auto rects = BandRects(g);
            for (int j = 0; j < 13; ++j) {
                // The rectangles run from 71 with a height of 524, which ends at the bottom edge,
                // 595.
                QCOMPARE(rects[j]->y1, 71.0);
                QCOMPARE(rects[j]->y2, 524.0);
                QCOMPARE_NEAR(rects[j]->x1, spans[j][0], 0.005);
                QCOMPARE_NEAR(rects[j]->x1 + rects[j]->x2, spans[j][1], 0.005);
            }
        }
    }

    void logBandLabels_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<std::vector<double>>("xs");
        QTest::newRow("canvas") << 778.0 << std::vector<double>{139.69, 291.85, 401.27, 419.71, 447.91, 499.01, 573.03, 678.97};
        QTest::newRow("picture") << 800.0 << std::vector<double>{143.47, 299.94, 412.45, 431.40, 460.32, 512.96, 589.06, 698.00};
    }
    void logBandLabels()
    {
        QFETCH(double, W);
        QFETCH(std::vector<double>, xs);
        const Plot p(W);
        // 5000 K against the Light Bulb on the log scale with details shows all eight bands from
        // X-Ray up.
        const RecordingGraphics shares = Record(W, {5000, 1, 2, true, true});
        const auto own = BandLabels(shares, kBlue);
        const auto other = BandLabels(shares, kBlack);
        QCOMPARE(TextsOf(own), QStringList({"X-Ray: 0.00%", "UV-C: 0.03%", "UV-B: 1.79%", "UV-A: 3.39%", "Visible: 39.13%",
                                            "NIR: 50.70%", "MIR: 4.85%", "FIR: 0.11%"}));
        // The object's shares are given to one decimal, without band names.
        QCOMPARE(TextsOf(other), QStringList({"0.0%", "0.0%", "0.0%", "0.1%", "12.1%", "71.7%", "15.6%", "0.5%"}));
        VerifyLabelRows(own, other, p, xs);
        // Visible stands 9 pixels right of its middle, the others 6.
        QCOMPARE_NEAR(own[4]->x1, (p.LogX(380) + p.LogX(760)) / 2 + 9, 1e-9);
        QCOMPARE_NEAR(own[5]->x1, (p.LogX(760) + p.LogX(2500)) / 2 + 6, 1e-9);

        const RecordingGraphics names = Record(W, {5000, 1, 2, true, false});
        QCOMPARE(TextsOf(BandLabels(names, kBlue)),
                 QStringList({"X-Ray", "UV-C", "UV-B", "UV-A", "Visible", "NIR", "MIR", "FIR"}));
        QVERIFY(BandLabels(names, kBlack).empty());
    }

    // --- Details, distribution line and legend ------------------------------------------------------

    void details_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("compare");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("object");
        QTest::newRow("5000 K linear") << 778.0 << 0 << 5000 << 0
                                       << QStringList{"Temperature:         5000 K", "Peak Wavelength: 5.796E2 nm",
                                                      "Total Radiation:     3.5E7 W/m^2"}
                                       << QStringList();
        QTest::newRow("5000 K log, Light Bulb") << 800.0 << 1 << 5000 << 2
                                                << QStringList{"Temperature:         5000 K", "Peak Wavelength: 5.796E2 nm",
                                                               "Total Radiation:     3.5E7 W/m^2"}
                                                << QStringList{"Light Bulb", "3045 K", "9.516E2 nm", "4.9E6 W/m^2"};
        QTest::newRow("273 K linear, Sun") << 778.0 << 0 << 273 << 1
                                           << QStringList{"Temperature:         273 K", "Peak Wavelength: 1.061E4 nm",
                                                          "Total Radiation:     3.1E2 W/m^2"}
                                           << QStringList{"Sun", "5700 K", "5.084E2 nm", "6E7 W/m^2"};
        QTest::newRow("10000 K log, Ice Cube") << 778.0 << 1 << 10000 << 6
                                               << QStringList{"Temperature:         10000 K", "Peak Wavelength: 2.898E2 nm",
                                                              "Total Radiation:     5.7E8 W/m^2"}
                                               << QStringList{"Ice Cube", "273 K", "1.061E4 nm", "3.1E2 W/m^2"};
    }
    void details()
    {
        QFETCH(double, W);
        QFETCH(int, scale);
        QFETCH(int, temperature);
        QFETCH(int, compare);
        QFETCH(QStringList, own);
        QFETCH(QStringList, object);
        const Plot p(W);
        const RecordingGraphics g = Record(W, {temperature, scale, compare, false, true});
        std::vector<const DrawOp *> blue, black;
        for (const DrawOp *op : StringsOfSize(g, 16))
            if (op->text != "Wavelength [nm]" && !op->text.startsWith("Distribution"))
                (op->color == kBlue ? blue : black).push_back(op);
        QCOMPARE(TextsOf(blue), own);
        QCOMPARE(TextsOf(black), object);
        // The own details start at R − 360 on the linear scale and L + 10 on the log scale, in
        // three rows 20 px apart from T + 50.
        const double x = scale == 0 ? p.R - 360 : p.L + 10;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(blue[i]->x1, x);
            QCOMPARE(blue[i]->y1, p.T + 50 + 20 * i);
        }
        // The object's details stand at R − 110, from T + 30, 20 px apart: name, temperature, peak
        // and total.
        for (std::size_t i = 0; i < black.size(); ++i) {
            QCOMPARE(black[i]->x1, p.R - 110);
            QCOMPARE(black[i]->y1, p.T + 30 + 20 * double(i));
        }
        // No legend beside the details.
        for (const DrawOp *t : g.Texts())
            QVERIFY(!t->text.contains("Power Spectrum"));
    }

    // The peak and total of the details follow Wien's and the Stefan–Boltzmann law.
    void detailsFollowTheFormulas()
    {
        for (int T : {273, 1000, 5000, 10000}) {
            const RecordingGraphics g = Record(800, {T, 0, 0, false, true});
            // The peak is 2897769/T nm; for example, 5000 K gives 579.55, shown as 5.796E2.
            QVERIFY(g.FindText("Peak Wavelength: " + Format(2897769.0 / T, "#.###E#") + " nm"));
            // The total radiation is 5.67e-8 × T⁴, shown to two significant figures.
            QVERIFY(g.FindText("Total Radiation:     " + Format(5.67e-8 * std::pow(T, 4.0), "#.#E#") + " W/m^2"));
        }
    }

    void distributionLine_data()
    {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<QString>("text");
        QTest::newRow("273 K") << 273 << "Distribution of Radiation:  X-Ray 0%   UV 0%   Visible 0%   IR 100%";
        QTest::newRow("5000 K") << 5000 << "Distribution of Radiation:  X-Ray 0%   UV 5%   Visible 39%   IR 56%";
        QTest::newRow("6500 K") << 6500 << "Distribution of Radiation:  X-Ray 0%   UV 15%   Visible 47%   IR 37%";
        QTest::newRow("10000 K") << 10000 << "Distribution of Radiation:  X-Ray 0%   UV 44%   Visible 40%   IR 16%";
    }
    void distributionLine()
    {
        QFETCH(int, temperature);
        QFETCH(QString, text);
        for (double W : {778.0, 800.0})
            for (int scale : {0, 1}) {
                const RecordingGraphics g = Record(W, {temperature, scale, 3, true, true});
                const DrawOp *line = g.FindText(text);
                QVERIFY(line);
                // The line is centred by W/2 − 200 and sits at y 685.
                QCOMPARE(line->x1, W / 2 - 200);
                QCOMPARE(line->y1, 685.0);
                QCOMPARE(line->size, 16.0);
                QCOMPARE(line->color, kBlue);
                // Also without "Spectrum" and without a comparison; never without "Details".
                QVERIFY(Record(W, {temperature, scale, 0, false, true}).FindText(text));
                // With the spectrum on but details off, no distribution line is drawn.
                QVERIFY(!Record(W, {temperature, scale, 3, true, false}).FindText(text));
            }
    }

    void legend_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("compare");
        QTest::addColumn<QString>("object");
        QTest::addColumn<double>("x");
        // On the linear scale the legend stands at W/2 + 30: 419 on the canvas and 430 on the
        // picture.
        QTest::newRow("Sun, linear canvas") << 778.0 << 0 << 1 << "Sun's Power Spectrum" << 419.0;
        QTest::newRow("Sun, log canvas") << 778.0 << 1 << 1 << "Sun's Power Spectrum" << 97.0;
        QTest::newRow("Light Bulb, linear picture") << 800.0 << 0 << 2 << "Light Bulb's Power Spectrum" << 430.0;
        QTest::newRow("Hot Oven, log picture") << 800.0 << 1 << 3 << "Hot Oven's Power Spectrum" << 100.0;
        QTest::newRow("Boiling Water") << 778.0 << 0 << 4 << "Boiling Water's Power Spectrum" << 419.0;
        QTest::newRow("Human") << 778.0 << 0 << 5 << "Human's Power Spectrum" << 419.0;
        QTest::newRow("Ice Cube") << 800.0 << 1 << 6 << "Ice Cube's Power Spectrum" << 100.0;
    }
    void legend()
    {
        QFETCH(double, W);
        QFETCH(int, scale);
        QFETCH(int, compare);
        QFETCH(QString, object);
        QFETCH(double, x);
        const RecordingGraphics g = Record(W, {5000, scale, compare, true, false});
        const DrawOp *first = g.FindText(object);
        const DrawOp *second = g.FindText("Selected Temperature's Power Spectrum");
        QVERIFY(first && second);
        // Both operations are in the same vector, so the pointer order is the drawing order: the
        // object's legend comes first.
        QVERIFY(first < second);
        QCOMPARE(first->x1, x);
        // The object's legend is black at y 110, and the selected temperature's is blue at y 140.
        QCOMPARE(first->y1, 110.0);
        QCOMPARE(first->color, kBlack);
        QCOMPARE(first->size, 16.0);
        QCOMPARE(second->x1, x);
        QCOMPARE(second->y1, 140.0);
        QCOMPARE(second->color, kBlue);
        QCOMPARE(second->size, 16.0);
        // Nothing compared: no legend.
        const RecordingGraphics alone = Record(W, {5000, scale, 0, true, false});
        for (const DrawOp *t : alone.Texts())
            QVERIFY(!t->text.contains("Power Spectrum"));
    }

    // --- State, odd inputs --------------------------------------------------------------------------

    void bandSharesAreRewrittenByEveryDrawing()
    {
        TevraState s = StateAt(5000);
        // Filling with 7 shows which slots the drawing rewrites.
        s.SpectrumEnergy.fill(7);
        BandRow expected{};
        CalculateSpectrumEnergy(s.Vu.data(), expected, s.SpectrumF);
        Record(800, s, {5000, 1, 0, false, false});
        double sum = 0;
        for (int k = 1; k <= kBands; ++k) {
            // Each band share equals CalculateSpectrumEnergy's result on the same spectrum, and
            // the shares add up to 100.
            QCOMPARE(s.SpectrumEnergy[k], expected[k]);
            sum += s.SpectrumEnergy[k];
        }
        QCOMPARE_NEAR(sum, 100, 1e-9);
        // Slot 0 is not a band, so the drawing leaves it alone.
        QCOMPARE(s.SpectrumEnergy[0], 7.0);
        // The drawing leaves the spectrum itself unchanged.
        QCOMPARE(s.Vu, StateAt(5000).Vu);
    }

    // Before any spectrum (all of Vu 0): the axes without curves, shares of 0, no NaN anywhere.
    void drawsWithoutASpectrum()
    {
        for (int scale : {0, 1}) {
            // Opened gives a state whose spectrum is all zero.
            TevraState s = Opened();
            const RecordingGraphics g = Record(778, s, {5000, scale, 0, true, true});
            QVERIFY(AllFinite(g));
            QVERIFY(Curve(g, kBlue).empty());
            QCOMPARE(LeftTicks(g, Plot(778)).size(), std::size_t(11));
            // A zero spectrum gives shares of 0 rather than NaN.
            for (int k = 1; k <= kBands; ++k)
                QCOMPARE(s.SpectrumEnergy[k], 0.0);
            QVERIFY(g.FindText(scale == 0 ? "FIR: 0.00%" : "X-Ray: 0.00%"));
            // Even with every share 0, the distribution line reads IR 100%.
            QVERIFY(g.FindText("Distribution of Radiation:  X-Ray 0%   UV 0%   Visible 0%   IR 100%"));
            // With a peak of 0, every linear value label at L − 49 reads 0.
            if (scale == 0)
                for (const DrawOp *op : StringsOfSize(g, 14))
                    if (op->x1 == Plot(778).L - 49)
                        QCOMPARE(op->text, QString("0"));
            // With an object compared its curve has a range to be drawn in.
            TevraState t = Opened();
            const RecordingGraphics compared = Record(778, t, {5000, scale, 1, true, true});
            QVERIFY(AllFinite(compared));
            QVERIFY(!Curve(compared, kBlack).empty());
        }
        // No surface to speak of.
        TevraState s = Opened();
        // A surface of zero width and height must still produce only finite coordinates.
        RecordingGraphics tiny(0, 0);
        DrawExploreGraph(tiny, s, {5000, 0, 1, true, true});
        QVERIFY(AllFinite(tiny));
    }

    void scaleRowOutsideTheMenuDrawsNoScale()
    {
        const Plot p(778);
        // Scale row −1 gets the log title and the log position for the details, but no axes.
        const RecordingGraphics g = Record(778, {5000, -1, 0, true, true});
        QVERIFY(g.FindText("Blackbody Radiation with Logarithmic Scales"));
        VerifyNoScale(g);
        QCOMPARE(TextX(g, "Temperature:         5000 K"), p.L + 10);
    }

    // --- Pixels on the export picture ---------------------------------------------------------------

    void picture()
    {
        const Plot p(800);
        TevraState s = StateAt(5000);
        const QImage img = Rendered([&](Graphics &g) { DrawExploreGraph(g, s, {5000, 0, 0, true, false}); });
        VerifyPictureBackdrop(img);
        // x 760 is the right edge (0.95 × 800), drawn in black.
        QCOMPARE(PixelAt(img, 760, 300), kBlack);
        // 5000 K: NIR 760 … 2500 nm, MIR to 10000 nm, FIR to the edge.
        QCOMPARE(PixelAt(img, 120, 100), s.cSpectrumF[11]);
        QCOMPARE(PixelAt(img, 250, 100), s.cSpectrumF[12]);
        QCOMPARE(PixelAt(img, 700, 100), s.cSpectrumF[13]);

        const QImage log = Rendered([&](Graphics &g) { DrawExploreGraph(g, s, {5000, 1, 0, true, false}); });
        // On the log scale each wavelength is mapped with LogX, and the pixel at y 80 shows that
        // band's fill colour.
        for (const auto &[nm, band] : {std::pair{2.5, 1}, {50.0, 2}, {525.0, 7}, {575.0, 8}, {5000.0, 12}, {40000.0, 13}})
            QCOMPARE(PixelAt(log, int(p.LogX(nm)), 80), s.cSpectrumF[band]);
    }

    void curvesOnPicture()
    {
        const Plot p(800);
        // 10000 K on the logarithmic scale: the blue peak where ylog puts Emax.
        TevraState hot = StateAt(10000);
        const QImage log = Rendered([&](Graphics &g) { DrawExploreGraph(g, hot, {10000, 1, 0, false, false}); });
        // The blue peak is sought at the grid wavelength of the highest sample and at the height
        // of Emax on the log axis.
        VerifyBluePeak(log, p.LogX(PeakWavelengthOnGrid(hot.Vu.data())), p.LogY(hot.Emax, -3, 10));

        // 5000 K against the Sun on the linear scale: the Sun's taller curve in black above the blue.
        TevraState s = StateAt(5000);
        const QImage linear = Rendered([&](Graphics &g) { DrawExploreGraph(g, s, {5000, 0, 1, false, false}); });
        // xmax is LinearXmax for the Sun (5700 K); the value axis follows the Sun's taller peak.
        const double xmax = 29095, ymax = s.EmaxCommon[0];
        // At 2001 nm the Sun's curve lies above the 5000 K curve.
        const int at = 2001;
        VerifyBlackAboveBlue(linear, p.LinearX(at, xmax), p.LinearY(s.Vucommon(0, at), ymax), p.LinearY(s.Vu[at], ymax));
        VerifyBluePeak(linear, p.LinearX(PeakWavelengthOnGrid(s.Vu.data()), xmax), p.LinearY(s.Emax, ymax));
    }

    // --- Step buttons -------------------------------------------------------------------------------

    void stepButton_data()
    {
        QTest::addColumn<StepButtonKind>("kind");
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<std::vector<double>>("lines"); // three lines, x1 y1 x2 y2 each
        QTest::addColumn<QString>("sign");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Decrease buttons point left: from the left middle to the top and bottom of an upright
        // side at W − 2 (the lower line ends at W − 1). For 15 × 30 the tip is (0, 15) and the
        // side is at x 13.
        QTest::newRow("decrease 1 K") << StepButtonKind::Decrease1 << 15.0 << 30.0
                                      << std::vector<double>{0, 15, 13, 0, 0, 15, 14, 30, 13, 0, 13, 30} << "-" << 14.0
                                      << 6.5 << 20.0;
        // Increase buttons point right: from the top and bottom of the left edge to a tip at (W −
        // 2, H/2). The last line is the left edge.
        QTest::newRow("increase 1 K") << StepButtonKind::Increase1 << 15.0 << 30.0
                                      << std::vector<double>{0, 29, 13, 15, 0, 0, 13, 15, 0, 0, 0, 30} << "+" << 14.0
                                      << 1.5 << 20.0;
        QTest::newRow("decrease 100 K") << StepButtonKind::Decrease100 << 20.0 << 50.0
                                        << std::vector<double>{0, 25, 18, 0, 0, 25, 19, 50, 18, 0, 18, 50} << "-" << 18.0
                                        << 8.0 << 31.0;
        QTest::newRow("increase 100 K") << StepButtonKind::Increase100 << 20.0 << 50.0
                                        << std::vector<double>{0, 49, 18, 25, 0, 0, 18, 25, 0, 0, 0, 50} << "+" << 18.0
                                        << 2.0 << 31.0;
        // On a larger surface the corners follow the size; the sign keeps its offsets from the middle.
        QTest::newRow("decrease 1 K, 30 x 60") << StepButtonKind::Decrease1 << 30.0 << 60.0
                                               << std::vector<double>{0, 30, 28, 0, 0, 30, 29, 60, 28, 0, 28, 60} << "-"
                                               << 14.0 << 14.0 << 35.0;
        // The 100 K plus sign stands 8 left and 6 below the middle: 2, 31 at 20 × 50 and 12, 56 at
        // 40 × 100.
        QTest::newRow("increase 100 K, 40 x 100") << StepButtonKind::Increase100 << 40.0 << 100.0
                                                  << std::vector<double>{0, 99, 38, 50, 0, 0, 38, 50, 0, 0, 0, 100} << "+"
                                                  << 18.0 << 12.0 << 56.0;
    }
    void stepButton()
    {
        QFETCH(StepButtonKind, kind);
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(std::vector<double>, lines);
        QFETCH(QString, sign);
        QFETCH(double, size);
        QFETCH(double, x);
        QFETCH(double, y);
        RecordingGraphics g(W, H);
        DrawStepButton(g, kind);
        // Exactly three grey lines of width 2, then the sign, in that order.
        QCOMPARE(g.ops.size(), std::size_t(4));
        for (int i = 0; i < 3; ++i) {
            const DrawOp &line = g.ops[i];
            QCOMPARE(line.kind, DrawOp::Line);
            QCOMPARE(line.color, (Rgb{100, 100, 100}));
            QCOMPARE(line.penWidth, 2.0);
            QCOMPARE(std::vector<double>({line.x1, line.y1, line.x2, line.y2}),
                     std::vector<double>(lines.begin() + 4 * i, lines.begin() + 4 * i + 4));
        }
        const DrawOp &text = g.ops[3];
        QCOMPARE(text.kind, DrawOp::String);
        QCOMPARE(text.text, sign);
        QCOMPARE(text.size, size);
        QCOMPARE(text.font, QString("Helvetica"));
        QCOMPARE(text.color, kBlack);
        QCOMPARE(text.x1, x);
        QCOMPARE(text.y1, y);
    }

    void stepButtonOnPicture()
    {
        // The picture is the 20 × 50 size of the 100 K buttons; the painter is closed before the
        // image is read.
        Picture picture(20, 50);
        {
            PictureGraphics g(picture);
            DrawStepButton(g, StepButtonKind::Decrease100);
        }
        const QImage &button = picture.Image();
        const Rgb grey{100, 100, 100};
        QCOMPARE(PixelAt(button, 18, 40), grey); // the upright side at x = W − 2
        // The tip is at (0, 25); anti-aliasing may only give ink near it, so a one-pixel search
        // around (1, 25) is used.
        QVERIFY(InkNear(button, 1, 25, grey, 1)); // the tip
        QCOMPARE(PixelAt(button, 5, 3), kWhite); // above the arrow
    }
};

QTEST_MAIN(TestExploreGraph)
#include "test_explore_graph.moc"
