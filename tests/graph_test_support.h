#pragma once
// What the spectrum graph tests share: the plot geometry a surface gets, the state after the window
// opens, and readers of a recording and of a rendered picture.

#include "model/Blackbody.h"
#include "platform/RecordingGraphics.h"

#include <QImage>
#include <QStringList>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace tevra {
inline char *toString(const Rgb &c)
{
    return QTest::toString(QStringLiteral("RGB(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}
} // namespace tevra

// |actual − expected| ≤ tolerance, for positions given to two decimals.
#define QCOMPARE_NEAR(actual, expected, tolerance)                                                                 \
    QVERIFY2(std::abs(double(actual) - double(expected)) <= (tolerance),                                           \
             qPrintable(QStringLiteral("%1 = %2, expected %3")                                                    \
                            .arg(QString::fromLatin1(#actual))                                                    \
                            .arg(double(actual), 0, 'f', 4)                                                        \
                            .arg(double(expected), 0, 'f', 4)))

namespace graphtest {

using namespace tevra;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

// The plot area of a W x H surface: 0.1 and 0.95 (or `right`) of the width, 0.1 and 0.85 of the
// height.
struct Plot {
    double W, H, L, R, T, B;
    explicit Plot(double w, double h = 700, double right = 0.95)
        : W(w), H(h), L(0.1 * w), R(right * w), T(0.1 * h), B(0.85 * h)
    {
    }
    double LinearX(double nm, double xmax) const { return L + nm * (R - L) / xmax; }
    double LinearY(double v, double ymax) const { return B - v * (B - T) / ymax; }
    // Five decades of wavelength from 1 nm; `decades` of value from 10^lowestPower.
    double LogX(double nm) const { return L + (R - L) * std::log10(nm) / 5; }
    double LogY(double v, int lowestPower, int decades) const
    {
        return B - (B - T) * (std::log10(v) - lowestPower) / decades;
    }
};

// The state after the window opens: band table, reference objects and their spectra.
inline const TevraState &Opened()
{
    static const TevraState s = [] {
        TevraState st;
        st.FillTables();
        CalculateCommonSpectrum(st);
        return st;
    }();
    return s;
}

// The opened state with the spectrum of temperature T computed.
inline TevraState StateAt(double T)
{
    TevraState s = Opened();
    s.TemperatureK = T;
    CalculateSpectrum(s);
    return s;
}

inline std::vector<const DrawOp *> StringsOfSize(const RecordingGraphics &g, double size)
{
    std::vector<const DrawOp *> out;
    for (const DrawOp *op : g.OfKind(DrawOp::String))
        if (op->size == size)
            out.push_back(op);
    return out;
}
// The lists hold pointers into g: a recording that dies with the statement cannot be asked.
std::vector<const DrawOp *> StringsOfSize(RecordingGraphics &&, double) = delete;

// The 2-pixel segments drawn in colour c: one curve.
inline std::vector<const DrawOp *> Curve(const RecordingGraphics &g, Rgb c)
{
    std::vector<const DrawOp *> out;
    for (const DrawOp *op : g.OfKind(DrawOp::Line))
        if (op->penWidth == 2 && op->color == c)
            out.push_back(op);
    return out;
}
std::vector<const DrawOp *> Curve(RecordingGraphics &&, Rgb) = delete;

// The left end of the first string drawn with text, NaN when there is none: a missing text fails
// the comparison it is used in instead of crashing the test.
inline double TextX(const RecordingGraphics &g, const QString &text)
{
    const DrawOp *op = g.FindText(text);
    return op ? op->x1 : std::numeric_limits<double>::quiet_NaN();
}

inline QStringList TextsOf(const std::vector<const DrawOp *> &ops)
{
    QStringList out;
    for (const DrawOp *op : ops)
        out << op->text;
    return out;
}

// Every coordinate of every operation is a finite number.
inline bool AllFinite(const RecordingGraphics &g)
{
    for (const DrawOp &op : g.ops)
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) || !std::isfinite(op.y2))
            return false;
    return true;
}

inline Rgb PixelAt(const QImage &img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Some pixel within `radius` of (x, y) has colour c.
inline bool InkNear(const QImage &img, double x, double y, Rgb c, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (PixelAt(img, int(x) + dx, int(y) + dy) == c)
                return true;
    return false;
}

// The largest sample of a spectrum row on the grid and its wavelength.
inline int PeakWavelengthOnGrid(const double *row)
{
    int best = 1;
    for (int n = 1; n <= kSpectrumLast; ++n)
        if (row[n] > row[best])
            best = n;
    return best;
}

// x of the ticks below the plot, y of those left of it.
inline std::vector<double> BottomTicks(const RecordingGraphics &g, const Plot &p)
{
    std::vector<double> xs;
    for (const DrawOp *op : g.OfKind(DrawOp::Line))
        if (op->x1 == op->x2 && op->y1 == p.B && op->y2 == p.B + 5)
            xs.push_back(op->x1);
    return xs;
}

inline std::vector<double> LeftTicks(const RecordingGraphics &g, const Plot &p)
{
    std::vector<double> ys;
    for (const DrawOp *op : g.OfKind(DrawOp::Line))
        if (op->y1 == op->y2 && op->x1 == p.L && op->x2 == p.L - 5)
            ys.push_back(op->y1);
    return ys;
}

// The 14 px tick labels: those below the plot (on the baseline 1.05·B) and those left of it.
struct AxisLabels {
    std::vector<const DrawOp *> below, left;
    AxisLabels(const RecordingGraphics &g, const Plot &p)
    {
        for (const DrawOp *op : StringsOfSize(g, 14))
            (op->y1 == 1.05 * p.B ? below : left).push_back(op);
    }
};

// The rotated 20 px band labels in colour c, in drawing order.
inline std::vector<const DrawOp *> BandLabels(const RecordingGraphics &g, Rgb c)
{
    std::vector<const DrawOp *> out;
    for (const DrawOp *op : g.OfKind(DrawOp::Object))
        if (op->size == 20 && op->color == c)
            out.push_back(op);
    return out;
}
std::vector<const DrawOp *> BandLabels(RecordingGraphics &&, Rgb) = delete;

// The band rectangles, after the background.
inline std::vector<const DrawOp *> BandRects(const RecordingGraphics &g)
{
    auto rects = g.OfKind(DrawOp::Rect);
    if (!rects.empty())
        rects.erase(rects.begin());
    return rects;
}
std::vector<const DrawOp *> BandRects(RecordingGraphics &&) = delete;

// A white background over the whole surface, then the frame: bottom, left, top, right, black, 1 px.
inline void VerifyBackgroundAndFrame(const RecordingGraphics &g, const Plot &p)
{
    const DrawOp &bg = g.ops[0];
    QCOMPARE(bg.kind, DrawOp::Rect);
    QCOMPARE(bg.color, kWhite);
    QCOMPARE(std::vector<double>({bg.x1, bg.y1, bg.x2, bg.y2}), std::vector<double>({0, 0, p.W, p.H}));
    const std::vector<double> frame[4] = {{p.L, p.B, p.R, p.B}, {p.L, p.T, p.L, p.B}, {p.L, p.T, p.R, p.T}, {p.R, p.T, p.R, p.B}};
    for (int i = 0; i < 4; ++i) {
        const DrawOp &line = g.ops[1 + i];
        QCOMPARE(line.kind, DrawOp::Line);
        QCOMPARE(line.color, kBlack);
        QCOMPARE(line.penWidth, 1.0);
        QCOMPARE(std::vector<double>({line.x1, line.y1, line.x2, line.y2}), frame[i]);
    }
}

// The vertical axis title: black, 14 px, turned to read upwards, centred on (x, middle of the plot).
inline void VerifyVerticalTitle(const RecordingGraphics &g, const Plot &p, double x)
{
    const DrawOp *title = g.FindText("Radiation Intensity [W/m^2/nm]");
    QVERIFY(title);
    QCOMPARE(title->kind, DrawOp::Object);
    QCOMPARE_NEAR(title->x1, x, 0.005);
    QCOMPARE(title->y1, (p.T + p.B) / 2);
    QCOMPARE(title->rotation, -1.57);
    QCOMPARE(title->size, 14.0);
    QCOMPARE(title->color, kBlack);
    QCOMPARE(title->font, QString("Helvetica"));
}

// Bands 1 … last in their colours from just under the top edge down to B; band 1 from one pixel
// right of L, each whole band one pixel beyond its upper edge, the last one to R.
template <typename XOf> void VerifyBandRects(const RecordingGraphics &g, const Plot &p, int last, XOf x)
{
    const TevraState &o = Opened();
    const auto rects = BandRects(g);
    QCOMPARE(int(rects.size()), last);
    for (int j = 1; j <= last; ++j) {
        const DrawOp &r = *rects[j - 1];
        QCOMPARE(r.color, o.cSpectrumF[j]);
        QCOMPARE(r.y1, p.T + 1);
        QCOMPARE(r.y2, p.B - p.T - 1);
        QCOMPARE_NEAR(r.x1, j == 1 ? p.L + 1 : x(o.SpectrumF[j - 1]), 1e-9);
        QCOMPARE_NEAR(r.x1 + r.x2, j == last ? p.R : x(o.SpectrumF[j]) + 1, 1e-9);
    }
}

// The shown spectrum's labels at (xs, (T + B)/1.5); the compared ones, when drawn, after them at the
// same x and higher up, at (T + B)/1.95. An empty xs is not checked.
inline void VerifyLabelRows(const std::vector<const DrawOp *> &own, const std::vector<const DrawOp *> &other,
                            const Plot &p, const std::vector<double> &xs)
{
    for (std::size_t i = 0; i < own.size(); ++i) {
        QCOMPARE(own[i]->y1, (p.T + p.B) / 1.5);
        QCOMPARE(own[i]->rotation, -1.57);
        QCOMPARE(own[i]->font, QString("Helvetica"));
        if (!xs.empty())
            QCOMPARE_NEAR(own[i]->x1, xs[i], 0.005);
        if (!other.empty()) {
            QCOMPARE(other[i]->x1, own[i]->x1);
            QCOMPARE(other[i]->y1, (p.T + p.B) / 1.95);
        }
    }
    if (!other.empty())
        QVERIFY(own.back() < other.front());
}

// The one 24 px title: text, in black on the baseline 40 from x.
inline void VerifyTitle(const RecordingGraphics &g, const QString &text, double x)
{
    const auto titles = StringsOfSize(g, 24);
    QCOMPARE(titles.size(), std::size_t(1));
    QCOMPARE(titles[0]->text, text);
    QCOMPARE(titles[0]->x1, x);
    QCOMPARE(titles[0]->y1, 40.0);
    QCOMPARE(titles[0]->color, kBlack);
    QCOMPARE(titles[0]->font, QString("Helvetica"));
}

// No scale: the frame without ticks, tick labels, bands or curves.
inline void VerifyNoScale(const RecordingGraphics &g)
{
    QVERIFY(StringsOfSize(g, 14).empty());
    QCOMPARE(g.OfKind(DrawOp::Rect).size(), std::size_t(1));
    QCOMPARE(g.OfKind(DrawOp::Line).size(), std::size_t(4));
}

// White outside the plot and the black frame's top edge on an 800 x 700 picture.
inline void VerifyPictureBackdrop(const QImage &img)
{
    QCOMPARE(PixelAt(img, 2, 2), kWhite);
    QCOMPARE(PixelAt(img, 799, 699), kWhite);
    QCOMPARE(PixelAt(img, 790, 300), kWhite);
    QCOMPARE(PixelAt(img, 400, 70), kBlack);
}

// A blue curve's peak at (x, y), with white above it.
inline void VerifyBluePeak(const QImage &img, double x, double y)
{
    QVERIFY(InkNear(img, x, y, kBlue, 2));
    QCOMPARE(PixelAt(img, int(x), int(y) - 15), kWhite);
}

// At one x, the compared spectrum's black curve at yBlack above the blue one at yBlue.
inline void VerifyBlackAboveBlue(const QImage &img, double x, double yBlack, double yBlue)
{
    QVERIFY(yBlue - yBlack > 6);
    QVERIFY(InkNear(img, x, yBlack, kBlack, 1));
    QVERIFY(InkNear(img, x, yBlue, kBlue, 1));
}

// What draw(g) paints on a white 800 x 700 picture.
template <typename Draw> QImage Rendered(Draw draw)
{
    Picture picture(800, 700);
    {
        PictureGraphics g(picture);
        draw(g);
    }
    return picture.Image();
}

} // namespace graphtest
