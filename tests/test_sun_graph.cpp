// The Past/Future Sun graph: what it asks of the drawing surface, read back from a recording on the
// canvas's 778 x 700 and the picture's 800 x 700, and pixels of it rendered onto an 800 x 700 picture.
#include "graph_test_support.h"
#include "model/SunModel.h"
#include "platform/Format.h"
#include "sun/SunGraph.h"

using namespace graphtest;

// Lets QTest carry std::vector<double> as a data column, so logAxes_data can hand whole tick lists
// to logAxes through QFETCH.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The opened state with the Sun's spectrum at time value v.
TevraState SunAt(int v)
{
    // Chains the three conversions from the time scroll bar's value to a full state: value to
    // time, time to temperature, temperature to state. Rows that give their own temperature skip
    // it and call StateAt directly.
    return StateAt(SunTemperatureAt(SunTimeFromValue(v)));
}

// Takes the state by reference, so whatever DrawSunGraph writes back into it stays visible to the
// caller. drawsWithoutASpectrum relies on this to read SpectrumEnergy after drawing. The height is
// always 700; only the width varies, 778 for the canvas and 800 for the picture.
RecordingGraphics Record(double W, TevraState &s, const SunControls &c)
{
    RecordingGraphics g(W, 700);
    DrawSunGraph(g, s, c);
    return g;
}

// Builds the state from c.timeValue, so the drawn curve always matches the controls. The controls
// are given as {time value, scale row, present Sun shown, spectrum, details}, the order every call
// in this class uses.
RecordingGraphics Record(double W, const SunControls &c)
{
    TevraState s = SunAt(c.timeValue);
    return Record(W, s, c);
}

// Truncations of 77.8 + 66.13 i, the eleven tenths between the frame's ends 77.8 and 739.1 (0.1 W
// and 0.95 W at W 778). At 800 the same rule gives whole numbers, 80 + 68 i, which is why
// linearAxes checks that width by formula.
const std::vector<double> kLinearTicksX778 = {77, 143, 210, 276, 342, 408, 474, 540, 606, 672, 739};
const std::vector<double> kLinearTicksY = {595, 542, 490, 437, 385, 332, 280, 227, 175, 122, 70};

} // namespace

class TestSunGraph : public QObject {
    Q_OBJECT
private slots:
    // Builds 4 × 5 = 20 rows: each control pair against v 0 and 44 (past), 45 (present), 46 and 90
    // (future). dx is how far left of the centre W/2 the title starts. Only the "alone,
    // logarithmic" row adds "with Logarithmic Scales"; with the present Sun shown, the compared
    // titles are the same on both scales.
    void titleForEveryCombination_data()
    {
        QTest::addColumn<bool>("currentSun");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("dx");
        const struct { bool current; int scale; const char *past, *present, *future; double dxPast, dxPresent, dxFuture; } rows[] = {
            {true, 0, "Past Sun's Blackbody Radiation Compared to Current Sun's", "Current Sun's Blackbody Radiation",
             "Future Sun's Blackbody Radiation Compared to Current Sun's", 300, 150, 315},
            {true, 1, "Past Sun's Blackbody Radiation Compared to Current Sun's", "Current Sun's Blackbody Radiation",
             "Future Sun's Blackbody Radiation Compared to Current Sun's", 300, 150, 315},
            {false, 0, "Past Sun's Blackbody Radiation", "Current Sun's Blackbody Radiation",
             "Future Sun's Blackbody Radiation", 130, 140, 135},
            {false, 1, "Past Sun's Blackbody Radiation with Logarithmic Scales",
             "Current Sun's Blackbody Radiation with Logarithmic Scales",
             "Future Sun's Blackbody Radiation with Logarithmic Scales", 300, 335, 345},
        };
        for (const auto &r : rows)
            for (int v : {0, 44, 45, 46, 90}) {
                // 45 is the one present value, so 44 and 46 are the closest past and future
                // values.
                const bool past = v < 45, future = v > 45;
                QTest::addRow("%s, scale %d, v %d", r.current ? "with present Sun" : "alone", r.scale, v)
                    << r.current << r.scale << v << (past ? r.past : future ? r.future : r.present)
                    << (past ? r.dxPast : future ? r.dxFuture : r.dxPresent);
            }
    }
    void titleForEveryCombination()
    {
        QFETCH(bool, currentSun);
        QFETCH(int, scale);
        QFETCH(int, v);
        QFETCH(QString, title);
        QFETCH(double, dx);
        // The title moves with the centre: compared and present at 778 starts at 389 − 150 = 239,
        // and at 800 at 400 − 150 = 250.
        for (double W : {778.0, 800.0}) {
            VerifyTitle(Record(W, {v, scale, currentSun, false, false}), title, W / 2 - dx);
        }
    }

    // Every option is on here, so the background and frame are checked under the busiest drawing
    // at both widths and on both scales.
    void backgroundFrameAndTitlePosition()
    {
        for (double W : {778.0, 800.0})
            for (int scale : {0, 1})
                VerifyBackgroundAndFrame(Record(W, {0, scale, true, true, true}), Plot(W));
        const RecordingGraphics g = Record(778, {45, 0, false, false, false});
        // ops[1] is the frame, from 0.1 × 778 = 77.8 to 0.95 × 778 = 739.1.
        QCOMPARE(g.ops[1].x1, 77.8);
        QCOMPARE(g.ops[1].x2, 739.1);
        // Alone, the present title's dx is 140: 389 − 140 = 249. Beside the present Sun it is 150,
        // giving 239.
        QCOMPARE(TextX(g, "Current Sun's Blackbody Radiation"), 249.0);
        const RecordingGraphics compared = Record(778, {45, 0, true, false, false});
        QCOMPARE(TextX(compared, "Current Sun's Blackbody Radiation"), 239.0);
    }

    // A temperature of 0 means "use the Sun's at v". presentSunIsTaller picks whose peak tops the
    // y axis: the past Sun is cooler, so the present Sun's peak is taller; the future Sun's own is
    // taller.
    void linearAxes_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<int>("v");
        QTest::addColumn<bool>("currentSun");
        QTest::addColumn<double>("temperature"); // 0: the Sun's at v
        QTest::addColumn<QStringList>("wavelengths");
        QTest::addColumn<bool>("presentSunIsTaller");
        const QStringList upTo2000 = {"0", "2E2", "4E2", "6E2", "8E2", "1E3", "1.2E3", "1.4E3", "1.6E3", "1.8E3", "2E3"};
        QTest::newRow("present, canvas") << 778.0 << 45 << false << 0.0 << upTo2000 << false;
        QTest::newRow("present, picture") << 800.0 << 45 << false << 0.0 << upTo2000 << false;
        QTest::newRow("past with present Sun") << 778.0 << 0 << true << 0.0 << upTo2000 << true;
        QTest::newRow("future with present Sun") << 800.0 << 90 << true << 0.0 << upTo2000 << false;
        // The range widens below 4800 K: 10,000 nm at 4000 K.
        QTest::newRow("4000 K") << 778.0 << 45 << false << 4000.0
                                << QStringList{"0", "1E3", "2E3", "3E3", "4E3", "5E3", "6E3", "7E3", "8E3", "9E3", "1E4"}
                                << false;
    }
    void linearAxes()
    {
        QFETCH(double, W);
        QFETCH(int, v);
        QFETCH(bool, currentSun);
        QFETCH(double, temperature);
        QFETCH(QStringList, wavelengths);
        QFETCH(bool, presentSunIsTaller);
        const Plot p(W);
        TevraState s = temperature > 0 ? StateAt(temperature) : SunAt(v);
        const RecordingGraphics g = Record(W, s, {v, 0, currentSun, false, false});
        // The row's flag picks the axis top, and the check below proves that the flag agrees with
        // the larger of the two peaks whenever both curves are drawn.
        const double ymax = presentSunIsTaller ? s.EmaxCommon[0] : s.Emax;
        if (currentSun)
            QCOMPARE(ymax, std::max(s.Emax, s.EmaxCommon[0]));

        const std::vector<double> ticksX = BottomTicks(g, p);
        QCOMPARE(ticksX.size(), std::size_t(11));
        if (W == 778)
            QCOMPARE(ticksX, kLinearTicksX778);
        else
            for (int i = 0; i <= 10; ++i)
                QCOMPARE(ticksX[i], 80.0 + 68 * i);
        // The y ticks do not depend on width or temperature; only their labels follow ymax.
        QCOMPARE(LeftTicks(g, p), kLinearTicksY);
        const auto [below, left] = AxisLabels(g, p);
        QCOMPARE(TextsOf(below), wavelengths);
        QCOMPARE(left.size(), std::size_t(11));
        for (int i = 0; i <= 10; ++i) {
            // Each wavelength label starts 18 px left of its own tick, so the label rows follow
            // the truncated ticks at 778.
            QCOMPARE(below[i]->x1, ticksX[i] - 18);
            // The y labels are tenths of ymax, from 0 at the bottom up to ymax at the top.
            QCOMPARE(left[i]->text, Format(i * ymax / 10, "#.#E#"));
            QCOMPARE(left[i]->x1, p.L - 49);
            QCOMPARE(left[i]->y1, kLinearTicksY[i] + 5);
        }
        const DrawOp *xTitle = g.FindText("Wavelength [nm]");
        QVERIFY(xTitle);
        // The axis title's place is proportional to Plot's R and B, not fixed pixels.
        QCOMPARE(xTitle->x1, p.R / 2.25);
        QCOMPARE(xTitle->y1, 1.1 * p.B);
        QCOMPARE(xTitle->size, 16.0);
        VerifyVerticalTitle(g, p, 0.2 * p.L);
    }

    // The x range is max(2000, 50000 − 10 T) nm. It stays at 2000 for any Sun, since 50000 − 57000
    // is negative, but widens to 10000 at 4000 K and to 20000 at 3000 K. segments and lastSample
    // follow from each range.
    void linearCurves_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<bool>("currentSun");
        QTest::addColumn<double>("temperature"); // 0: the Sun's at v
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("lastSample");
        QTest::newRow("present") << 45 << false << 0.0 << 999 << 1999;
        QTest::newRow("past with present Sun") << 0 << true << 0.0 << 999 << 1999;
        QTest::newRow("future with present Sun") << 90 << true << 0.0 << 999 << 1999;
        QTest::newRow("4000 K: 10000 nm") << 45 << false << 4000.0 << 4999 << 9999;
        QTest::newRow("3000 K: 20000 nm") << 45 << false << 3000.0 << 5999 << 20000;
    }
    void linearCurves()
    {
        QFETCH(int, v);
        QFETCH(bool, currentSun);
        QFETCH(double, temperature);
        QFETCH(int, segments);
        QFETCH(int, lastSample);
        const Plot p(778);
        TevraState s = temperature > 0 ? StateAt(temperature) : SunAt(v);
        const RecordingGraphics g = Record(778, s, {v, 0, currentSun, true, true});
        // When the present Sun is compared, the cooler of the two temperatures sets the range,
        // because a lower temperature gives the longer 50000 − 10 T.
        const double Tx = currentSun ? std::min(s.Tcommon[0], s.TemperatureK) : s.TemperatureK;
        const double xmax = std::max(2000.0, 50000 - 10 * Tx);
        const double ymax = currentSun ? std::max(s.Emax, s.EmaxCommon[0]) : s.Emax;
        const auto blue = Curve(g, kBlue);
        const auto black = Curve(g, kBlack);
        QCOMPARE(int(blue.size()), segments);
        QCOMPARE(int(black.size()), currentSun ? segments : 0);
        double top = p.B;
        for (const auto *curve : {&blue, &black}) {
            if (curve->empty())
                continue;
            // Blue is the shown Sun's own spectrum Vu; black is the present Sun's row from
            // Vucommon(0).
            const double *row = curve == &blue ? s.Vu.data() : s.Vucommon(0);
            // Both curves start at sample 1 and end at lastSample, each point mapped with the
            // shared xmax and ymax.
            QCOMPARE(curve->front()->x1, p.LinearX(1, xmax));
            QCOMPARE(curve->front()->y1, p.LinearY(row[1], ymax));
            QCOMPARE(curve->back()->x2, p.LinearX(lastSample, xmax));
            QCOMPARE(curve->back()->y2, p.LinearY(row[lastSample], ymax));
            for (const DrawOp *op : *curve)
                top = std::min({top, op->y1, op->y2});
        }
        // The taller curve's peak lands exactly on the plot's top, which proves ymax is that
        // curve's maximum.
        QCOMPARE_NEAR(top, p.T, 1e-9);
    }

    // The title x is 0.025 W on the logarithmic scale (19.45 at 778, 20 at 800). The linear scale
    // places it at 0.2 × Plot's L instead.
    void logAxes_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<std::vector<double>>("ticksX");
        QTest::addColumn<double>("titleX");
        QTest::newRow("canvas") << 778.0 << std::vector<double>{77, 210, 342, 474, 606, 739} << 19.45;
        QTest::newRow("picture") << 800.0 << std::vector<double>{80, 216, 352, 488, 624, 760} << 20.0;
    }
    void logAxes()
    {
        QFETCH(double, W);
        QFETCH(std::vector<double>, ticksX);
        QFETCH(double, titleX);
        const Plot p(W);
        // Seven decades, 1E0 to 1E6: 595 − 87.5 i truncated.
        const std::vector<double> ticksY = {595, 507, 420, 332, 245, 157, 70};
        // Each label's offset left of its tick grows with its text: 3 for "1", 8 for "10", 13 for
        // "1E2", and 20 for the rest.
        const double shift[6] = {3, 8, 13, 20, 20, 20};
        // The axes must come out the same whether the spectrum bands are drawn or not.
        for (bool spectrum : {false, true}) {
            const RecordingGraphics g = Record(W, {90, 1, true, spectrum, false});
            QCOMPARE(BottomTicks(g, p), ticksX);
            QCOMPARE(LeftTicks(g, p), ticksY);
            const auto [below, left] = AxisLabels(g, p);
            QCOMPARE(TextsOf(below), QStringList({"1", "10", "1E2", "1E3", "1E4", "1E5"}));
            QCOMPARE(TextsOf(left), QStringList({"1E0", "1E1", "1E2", "1E3", "1E4", "1E5", "1E6"}));
            for (int i = 0; i < 6; ++i)
                QCOMPARE(below[i]->x1, ticksX[i] - shift[i]);
            for (int i = 0; i < 7; ++i) {
                QCOMPARE(left[i]->x1, p.L - 43);
                QCOMPARE(left[i]->y1, ticksY[i] + 5);
            }
            VerifyVerticalTitle(g, p, titleX);
            QVERIFY(g.FindText("Wavelength [nm]"));
        }
    }

    // Values below 1 W/m^2 per nm are left out: the curve climbs out of the bottom line at the first
    // sample of at least 1 and ends at the last 10-nm step whose two samples both reach 1.
    void logCurves_data()
    {
        // firstAbove and lastAbove are wavelengths in nm, which here also index Vu.
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("firstAbove");
        QTest::addColumn<int>("lastAbove");
        QTest::newRow("4.5 b.y. ago") << 0 << 115 << 18950;
        QTest::newRow("present") << 45 << 105 << 19300;
        QTest::newRow("4.5 b.y. ahead") << 90 << 89 << 20010;
    }
    void logCurves()
    {
        QFETCH(int, v);
        QFETCH(int, firstAbove);
        QFETCH(int, lastAbove);
        const Plot p(778);
        TevraState s = SunAt(v);
        // Checks that the row's numbers hold for the model's spectrum, so a change in the model
        // fails here rather than in the drawing checks below.
        QVERIFY(s.Vu[firstAbove - 2] < 1 && s.Vu[firstAbove] >= 1);
        QVERIFY(s.Vu[lastAbove] >= 1 && s.Vu[lastAbove + 10] < 1);
        const RecordingGraphics g = Record(778, s, {v, 1, true, false, false});
        const auto blue = Curve(g, kBlue);
        const auto black = Curve(g, kBlack);
        QVERIFY(!blue.empty() && !black.empty());
        // The first segment rises from the bottom line at firstAbove − 2 to the first value at
        // least 1.
        QCOMPARE_NEAR(blue.front()->x1, p.LogX(firstAbove - 2), 1e-9);
        QCOMPARE(blue.front()->y1, p.B);
        QCOMPARE_NEAR(blue.front()->x2, p.LogX(firstAbove), 1e-9);
        QCOMPARE_NEAR(blue.front()->y2, p.LogY(s.Vu[firstAbove], 0, 6), 1e-9);
        QCOMPARE_NEAR(blue.back()->x2, p.LogX(lastAbove), 1e-9);
        // The last segment stays above the bottom line: values under 1 are dropped, not clamped to
        // it.
        QVERIFY(blue.back()->y2 < p.B);
        // The present Sun's curve ends at 19,300 nm too.
        QCOMPARE_NEAR(black.back()->x2, p.LogX(19300), 1e-9);
        // Every point lies on or above the bottom line and strictly below the top line.
        for (const auto &curve : {blue, black})
            for (const DrawOp *op : curve)
                QVERIFY(op->y1 <= p.B && op->y2 <= p.B && op->y1 > p.T && op->y2 > p.T);
    }

    void bandFills()
    {
        const Plot p(778);
        // Linear: bands 1 to 10 whole and NIR cut at the right edge; logarithmic: all 13.
        const RecordingGraphics linear = Record(778, {45, 0, true, true, true});
        // The linear scale checks 11 band rectangles; the logarithmic one checks 13, each mapped
        // by its own scale's x rule.
        VerifyBandRects(linear, p, 11, [&](double nm) { return p.LinearX(nm, 2000); });
        const auto rects = BandRects(linear);
        QCOMPARE(rects.size(), std::size_t(11));
        // 329.09 + 410.01 = 739.1, the frame's right end, so the NIR fill reaches exactly to the
        // edge.
        QCOMPARE_NEAR(rects[10]->x1, 329.09, 0.005);
        QCOMPARE_NEAR(rects[10]->x2, 410.01, 0.005);
        VerifyBandRects(Record(778, {45, 1, true, true, true}), p, 13, [&](double nm) { return p.LogX(nm); });
        // "Spectrum" unticked: no colour, no label.
        const RecordingGraphics plain = Record(778, {45, 1, true, false, true});
        // With the spectrum off, only one rectangle remains and there are no band labels in either
        // colour.
        QCOMPARE(plain.OfKind(DrawOp::Rect).size(), std::size_t(1));
        QVERIFY(BandLabels(plain, kBlue).empty() && BandLabels(plain, kBlack).empty());
    }

    // Blue holds the shown Sun's labels, black the present Sun's. The linear scale gives two
    // decimals over five bands; the logarithmic scale gives one decimal over eight. Without
    // details only the names remain, and without the present Sun there is no black row.
    void bandLabels_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("currentSun");
        QTest::addColumn<bool>("details");
        QTest::addColumn<QStringList>("blue");
        QTest::addColumn<QStringList>("black");
        const QStringList presentLinear = {"0.1%", "3.8%", "5.5%", "44.3%", "42.7%"};
        const QStringList presentLog = {"0.0%", "0.1%", "3.8%", "5.5%", "44.3%", "42.7%", "3.5%", "0.1%"};
        QTest::newRow("linear, v 0") << 0 << 0 << true << true
                                     << QStringList{"UV-C: 0.07%", "UV-B: 2.66%", "UV-A: 4.40%", "Visible: 41.99%", "NIR: 46.69%"}
                                     << presentLinear;
        QTest::newRow("linear, v 45") << 45 << 0 << true << true
                                      << QStringList{"UV-C: 0.13%", "UV-B: 3.82%", "UV-A: 5.52%", "Visible: 44.32%", "NIR: 42.66%"}
                                      << presentLinear;
        QTest::newRow("linear, v 90") << 90 << 0 << true << true
                                      << QStringList{"UV-C: 0.45%", "UV-B: 7.24%", "UV-A: 8.04%", "Visible: 47.16%", "NIR: 34.62%"}
                                      << presentLinear;
        QTest::newRow("log, v 0") << 0 << 1 << true << true
                                  << QStringList{"X-Ray: 0.0%", "UV-C: 0.1%", "UV-B: 2.7%", "UV-A: 4.4%", "Visible: 42.0%",
                                                 "NIR: 46.7%", "MIR: 4.1%", "FIR: 0.1%"}
                                  << presentLog;
        QTest::newRow("log, v 45") << 45 << 1 << true << true
                                   << QStringList{"X-Ray: 0.0%", "UV-C: 0.1%", "UV-B: 3.8%", "UV-A: 5.5%", "Visible: 44.3%",
                                                  "NIR: 42.7%", "MIR: 3.5%", "FIR: 0.1%"}
                                   << presentLog;
        QTest::newRow("log, v 90") << 90 << 1 << true << true
                                   << QStringList{"X-Ray: 0.0%", "UV-C: 0.4%", "UV-B: 7.2%", "UV-A: 8.0%", "Visible: 47.2%",
                                                  "NIR: 34.6%", "MIR: 2.4%", "FIR: 0.1%"}
                                   << presentLog;
        QTest::newRow("linear, shares without the present Sun")
            << 90 << 0 << false << true
            << QStringList{"UV-C: 0.45%", "UV-B: 7.24%", "UV-A: 8.04%", "Visible: 47.16%", "NIR: 34.62%"} << QStringList();
        QTest::newRow("linear, names") << 0 << 0 << true << false << QStringList{"UV-C", "UV-B", "UV-A", "Visible", "NIR"}
                                       << QStringList();
        QTest::newRow("log, names") << 90 << 1 << true << false
                                    << QStringList{"X-Ray", "UV-C", "UV-B", "UV-A", "Visible", "NIR", "MIR", "FIR"}
                                    << QStringList();
    }
    void bandLabels()
    {
        QFETCH(int, v);
        QFETCH(int, scale);
        QFETCH(bool, currentSun);
        QFETCH(bool, details);
        QFETCH(QStringList, blue);
        QFETCH(QStringList, black);
        const Plot p(778);
        // One label x per band, five on the linear scale and eight on the logarithmic one, handed
        // to VerifyLabelRows together with Plot's edges.
        const std::vector<double> xs = scale == 0
            ? std::vector<double>{118.02, 169.11, 198.87, 272.27, 540.10}
            : std::vector<double>{139.69, 291.85, 401.27, 419.71, 447.91, 499.01, 573.03, 678.97};
        const RecordingGraphics g = Record(778, {v, scale, currentSun, true, details});
        const auto own = BandLabels(g, kBlue);
        const auto present = BandLabels(g, kBlack);
        QCOMPARE(TextsOf(own), blue);
        QCOMPARE(TextsOf(present), black);
        VerifyLabelRows(own, present, p, xs);
    }

    // Each row gives the shown Sun's four heading lines and the distribution line beneath the
    // plot. The same texts must appear at both widths, on both scales, and with or without the
    // present Sun.
    void details_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("distribution");
        QTest::newRow("4.5 b.y. ago") << 0
                                      << QStringList{"Sun in -4.5 b.y.", "Temperature:         5338 K",
                                                     "Peak Wavelength: 5.428E2 nm", "Total Radiation:     4.6E7 W/m^2"}
                                      << "Distribution of Radiation:  X-Ray 0%   UV 7%   Visible 42%   IR 51%";
        QTest::newRow("0.1 b.y. ago") << 44
                                      << QStringList{"Sun in -0.1 b.y.", "Temperature:         5693 K",
                                                     "Peak Wavelength: 5.09E2 nm", "Total Radiation:     6E7 W/m^2"}
                                      << "Distribution of Radiation:  X-Ray 0%   UV 9%   Visible 44%   IR 46%";
        QTest::newRow("present") << 45
                                 << QStringList{"Sun in 0 b.y.", "Temperature:         5700 K", "Peak Wavelength: 5.084E2 nm",
                                                "Total Radiation:     6E7 W/m^2"}
                                 << "Distribution of Radiation:  X-Ray 0%   UV 9%   Visible 44%   IR 46%";
        QTest::newRow("0.1 b.y. ahead") << 46
                                        << QStringList{"Sun in 0.1 b.y.", "Temperature:         5714 K",
                                                       "Peak Wavelength: 5.071E2 nm", "Total Radiation:     6E7 W/m^2"}
                                        << "Distribution of Radiation:  X-Ray 0%   UV 10%   Visible 44%   IR 46%";
        QTest::newRow("4.5 b.y. ahead") << 90
                                        << QStringList{"Sun in 4.5 b.y.", "Temperature:         6529 K",
                                                       "Peak Wavelength: 4.438E2 nm", "Total Radiation:     1E8 W/m^2"}
                                        << "Distribution of Radiation:  X-Ray 0%   UV 16%   Visible 47%   IR 37%";
    }
    void details()
    {
        QFETCH(int, v);
        QFETCH(QStringList, lines);
        QFETCH(QString, distribution);
        for (double W : {778.0, 800.0})
            for (int scale : {0, 1})
                for (bool currentSun : {false, true}) {
                    const Plot p(W);
                    const RecordingGraphics g = Record(W, {v, scale, currentSun, false, true});
                    std::vector<const DrawOp *> blue, black;
                    // The axis title is also 16 px, so it is removed before the strings are split
                    // by colour.
                    for (const DrawOp *op : StringsOfSize(g, 16))
                        if (op->text != "Wavelength [nm]")
                            (op->color == kBlue ? blue : black).push_back(op);
                    QCOMPARE(TextsOf(blue), QStringList(lines) << distribution);
                    // The heading block moves with the scale: near the right edge on the linear
                    // scale, near the left on the logarithmic one. Its three data lines follow 20
                    // px apart.
                    QCOMPARE(blue[0]->x1, scale == 0 ? p.R - 226 : p.L + 144);
                    QCOMPARE(blue[0]->y1, p.T + 30);
                    for (int i = 1; i <= 3; ++i) {
                        QCOMPARE(blue[i]->x1, scale == 0 ? p.R - 360 : p.L + 10);
                        QCOMPARE(blue[i]->y1, p.T + 30 + 20 * i);
                    }
                    // The distribution line sits at a fixed baseline, 685, and its x depends only
                    // on the width.
                    QCOMPARE(blue[4]->x1, W / 2 - 200);
                    QCOMPARE(blue[4]->y1, 685.0);
                    // The present Sun's column, the same on both scales; never a legend.
                    QCOMPARE(TextsOf(black), currentSun ? QStringList({"Current Sun", "5700 K", "5.084E2 nm", "6E7 W/m^2"})
                                                        : QStringList());
                    for (std::size_t i = 0; i < black.size(); ++i) {
                        QCOMPARE(black[i]->x1, p.R - 110);
                        QCOMPARE(black[i]->y1, p.T + 30 + 20 * double(i));
                    }
                }
    }

    // At v 45 the shown Sun is the present Sun, so only the black entry is drawn and no second
    // entry appears.
    void legend_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("second");
        QTest::newRow("4.5 b.y. ago") << 0 << "Past Sun's Power Spectrum";
        QTest::newRow("0.1 b.y. ago") << 44 << "Past Sun's Power Spectrum";
        QTest::newRow("present") << 45 << "";
        QTest::newRow("0.1 b.y. ahead") << 46 << "Future Sun's Power Spectrum";
        QTest::newRow("4.5 b.y. ahead") << 90 << "Future Sun's Power Spectrum";
    }
    void legend()
    {
        QFETCH(int, v);
        QFETCH(QString, second);
        for (double W : {778.0, 800.0})
            for (int scale : {0, 1}) {
                const RecordingGraphics g = Record(W, {v, scale, true, true, false});
                std::vector<const DrawOp *> legend;
                for (const DrawOp *op : StringsOfSize(g, 16))
                    if (op->text.endsWith("Power Spectrum"))
                        legend.push_back(op);
                QStringList expected{"Current Sun's Power Spectrum"};
                if (!second.isEmpty())
                    expected << second;
                QCOMPARE(TextsOf(legend), expected);
                QCOMPARE(legend[0]->color, kBlack);
                QCOMPARE(legend[0]->x1, W / 2 + 100);
                QCOMPARE(legend[0]->y1, 110.0);
                if (legend.size() > 1) {
                    QCOMPARE(legend[1]->color, kBlue);
                    QCOMPARE(legend[1]->x1, W / 2 + 100);
                    QCOMPARE(legend[1]->y1, 140.0);
                }
                // Without the present Sun: nothing but the axis title in 16 px.
                const RecordingGraphics alone = Record(W, {v, scale, false, true, false});
                QCOMPARE(TextsOf(StringsOfSize(alone, 16)), QStringList("Wavelength [nm]"));
            }
    }

    // Before any spectrum (TemperatureK 0, Vu all 0): the axes without the Sun's curve, no NaN.
    void drawsWithoutASpectrum()
    {
        for (int scale : {0, 1})
            for (bool currentSun : {false, true}) {
                TevraState s = Opened();
                s.SpectrumEnergy.fill(3);
                const RecordingGraphics g = Record(778, s, {45, scale, currentSun, true, true});
                QVERIFY(AllFinite(g));
                // Only the present Sun's black curve can appear; the shown Sun with no spectrum
                // never draws a blue one.
                QCOMPARE(Curve(g, kBlack).empty(), !currentSun);
                if (!currentSun)
                    QVERIFY(Curve(g, kBlue).empty());
                for (int k = 1; k <= kBands; ++k)
                    QCOMPARE(s.SpectrumEnergy[k], 0.0);
                QVERIFY(g.FindText("Temperature:         0 K"));
            }
        TevraState s = Opened();
        const RecordingGraphics g = Record(778, s, {45, 0, false, false, false});
        const auto [below, left] = AxisLabels(g, Plot(778));
        QVERIFY(!below.empty());
        // At T 0 the range is max(2000, 50000 − 0) = 50000, hence the last label "5E4". Every y
        // label is "0" because the peak is 0.
        QCOMPARE(below.back()->text, QString("5E4"));
        for (const DrawOp *op : left)
            QCOMPARE(op->text, QString("0"));
    }

    // Scale −1 is no row of the menu. The title and heading layout follow the logarithmic ones (L
    // + 144 and L + 10), yet no scale is drawn.
    void scaleRowOutsideTheMenuDrawsNoScale()
    {
        const Plot p(778);
        const RecordingGraphics g = Record(778, {0, -1, false, true, true});
        QVERIFY(g.FindText("Past Sun's Blackbody Radiation with Logarithmic Scales"));
        VerifyNoScale(g);
        QCOMPARE(TextX(g, "Sun in -4.5 b.y."), p.L + 144);
        QCOMPARE(TextX(g, "Temperature:         5338 K"), p.L + 10);
    }

    // Samples colours at row 80, inside the plot. At 800 the frame ends at 0.95 × 800 = 760, so x
    // 750 is still NIR and x 770 is white background.
    void picture()
    {
        const Plot p(800);
        TevraState s = SunAt(45);
        const QImage img = Rendered([&](Graphics &g) { DrawSunGraph(g, s, {45, 0, false, true, false}); });
        VerifyPictureBackdrop(img);
        // UV-C, red, and NIR up to the right edge.
        QCOMPARE(PixelAt(img, int(p.LinearX(100, 2000)), 80), s.cSpectrumF[2]);
        QCOMPARE(PixelAt(img, int(p.LinearX(700, 2000)), 80), s.cSpectrumF[10]);
        QCOMPARE(PixelAt(img, 750, 80), s.cSpectrumF[11]);
        QCOMPARE(PixelAt(img, 770, 80), kWhite);

        const QImage log = Rendered([&](Graphics &g) { DrawSunGraph(g, s, {45, 1, false, true, false}); });
        // Each pair is a wavelength in nm and the band whose fill colour cSpectrumF holds for that
        // spot on the logarithmic scale.
        for (const auto &[nm, band] : {std::pair{3.0, 1}, {100.0, 2}, {420.0, 5}, {5000.0, 12}, {50000.0, 13}})
            QCOMPARE(PixelAt(log, int(p.LogX(nm)), 80), s.cSpectrumF[band]);
    }

    void curvesOnPicture()
    {
        const Plot p(800);
        // 4.5 b.y. ahead on the logarithmic scale: the blue peak where the mapping puts it.
        TevraState future = SunAt(90);
        const QImage log = Rendered([&](Graphics &g) { DrawSunGraph(g, future, {90, 1, false, false, false}); });
        // The blue peak must sit at the grid's peak wavelength and at Emax on the 1E0 to 1E6 axis.
        VerifyBluePeak(log, p.LogX(PeakWavelengthOnGrid(future.Vu.data())), p.LogY(future.Emax, 0, 6));

        // 4.5 b.y. ago against the present Sun on the linear scale: the present Sun's taller curve
        // in black above the blue one.
        TevraState past = SunAt(0);
        const QImage linear = Rendered([&](Graphics &g) { DrawSunGraph(g, past, {0, 0, true, false, false}); });
        const double ymax = past.EmaxCommon[0];
        // 1001 nm lies within the 2000-nm range. There the present Sun's black point must lie
        // above the past Sun's blue one.
        const int at = 1001;
        VerifyBlackAboveBlue(linear, p.LinearX(at, 2000), p.LinearY(past.Vucommon(0, at), ymax), p.LinearY(past.Vu[at], ymax));
        VerifyBluePeak(linear, p.LinearX(PeakWavelengthOnGrid(past.Vu.data()), 2000), p.LinearY(past.Emax, ymax));
    }
};

// Supplies main(), which runs each private slot, once per data row where a _data slot exists.
QTEST_MAIN(TestSunGraph)
#include "test_sun_graph.moc"
