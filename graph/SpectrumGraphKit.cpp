#include "graph/SpectrumGraphKit.h"

#include "model/Blackbody.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

namespace tevra {

const BandGroup kXRayGroup{"X-Ray", 1, 1};
const BandGroup kUVCGroup{"UV-C", 2, 2};
const BandGroup kUVBGroup{"UV-B", 3, 3};
const BandGroup kUVAGroup{"UV-A", 4, 4};
const BandGroup kVisibleGroup{"Visible", 5, 10};
const BandGroup kNIRGroup{"NIR", 11, 11};
const BandGroup kMIRGroup{"MIR", 12, 12};
const BandGroup kFIRGroup{"FIR", 13, 13};

GraphScale ScaleFromRow(int row)
{
    return row == 0 ? GraphScale::Linear : row == 1 ? GraphScale::Logarithmic : GraphScale::None;
}

namespace {

// The bands of the distribution line's UV.
const BandGroup kUltravioletBands{"UV", 2, 4};

bool Compares(const SpectrumView &view) { return view.compared >= 0 && view.compared < kObjects; }

// The linear scale: wavelength Xmax at the right edge for the cooler of the temperatures shown,
// value Ymax at the top for the taller of the spectra shown.
struct LinearRange {
    double xmax, ymax;
};

LinearRange LinearRangeOf(const TevraState &s, const SpectrumGraphStyle &style, const SpectrumView &view)
{
    const bool comparing = Compares(view);
    const double T = comparing ? std::min(s.Tcommon[view.compared], view.temperature) : view.temperature;
    double xmax = std::max(style.xmaxFloor, style.xmaxTop - style.xmaxPerKelvin * (T - style.xmaxFromKelvin));
    // A temperature outside the controls' range must not take the axis past the spectrum's end.
    if (!std::isfinite(xmax))
        xmax = style.xmaxFloor;
    xmax = std::min(xmax, double(kSpectrumLast));
    double ymax = comparing ? std::max(s.Emax, s.EmaxCommon[view.compared]) : s.Emax;
    if (!std::isfinite(ymax) || ymax < 0)
        ymax = 0;
    return {xmax, ymax};
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr int kLabelGap = 25;

const char *const kAxisMask = "#.#E#";

// Calls segment(n, n + 2) for n = 1, 3, … while n ≤ fineEnd − 2, then segment(n, n + 10) for
// n = 10000, 10010, … while n ≤ coarseEnd − 10: the pairs of neighbouring samples of the grid.
template <typename Segment> void ForEachSamplePair(double fineEnd, double coarseEnd, Segment &&segment)
{
    for (int n = 1; n <= fineEnd - 2; n += 2)
        segment(n, n + 2);
    for (int n = 10000; n <= coarseEnd - 10; n += 10)
        segment(n, n + 10);
}

// ln(n) at the wavelengths of the spectrum grid, computed once: every logarithmic curve of every
// drawing places its samples at these.
const double *LnOfGridWavelengths()
{
    static const std::vector<double> table = [] {
        std::vector<double> ln(kSpectrumSize, 0.0);
        ForEachSamplePair(10000, kSpectrumLast, [&](int a, int b) {
            ln[a] = std::log(double(a));
            ln[b] = std::log(double(b));
        });
        return ln;
    }();
    return table.data();
}

// One drawing of a spectrum graph: the steps in the order they paint.
class SpectrumGraphDrawing {
public:
    SpectrumGraphDrawing(Graphics &g, TevraState &s, const SpectrumGraphStyle &style, const SpectrumView &view)
        : g_(g), s_(s), style_(style), view_(view), ln10_(std::log(10.0))
    {
    }

    void Draw()
    {
        CalculateSpectrumEnergy(s_.Vu.data(), s_.SpectrumEnergy, s_.SpectrumF);
        g_.SetForeColor(kWhite);
        g_.FillRect(0, 0, g_.Width(), g_.Height());
        f_ = SpectrumPlotFrame(g_);
        g_.SetTextFont(QStringLiteral("Helvetica"));
        g_.SetBold(false);
        g_.SetPenWidth(1);
        g_.SetForeColor(kBlack);
        FrameAndTitle();
        if (view_.scale == GraphScale::Linear)
            LinearScale();
        else if (view_.scale == GraphScale::Logarithmic)
            LogarithmicScale();
        if (view_.details)
            Details();
        else
            Legend();
    }

private:
    Graphics &g_;
    TevraState &s_;
    const SpectrumGraphStyle &style_;
    const SpectrumView &view_;
    const double ln10_;
    PlotFrame f_;
    StringShape shape_; // the one rotated text of the drawing
    // Linear scale.
    double xmax_ = 1, ymax_ = 0;
    // Logarithmic scale: pixels per decade, and the factor that takes the bottom value to 1.
    double decadeX_ = 0, decadeY_ = 0, logFloor_ = 1, logFloorScale_ = 1;

    bool Comparing() const { return Compares(view_); }

    double X(double nm) const { return f_.L + nm * (f_.R - f_.L) / xmax_; }
    double Y(double v) const { return f_.B - v * (f_.B - f_.T) / ymax_; }
    double XLog(double nm) const { return XFromLn(std::log(nm)); }
    double XFromLn(double lnNm) const { return f_.L + decadeX_ * lnNm / ln10_; }
    double YLog(double v) const { return f_.B - decadeY_ * std::log(logFloorScale_ * v) / ln10_; }

    void FrameAndTitle()
    {
        DrawFrameLines(g_, f_);
        // The surface is left black at 24 whether or not there is a title: later stages rely on it.
        g_.SetForeColor(kBlack);
        g_.SetTextSize(24);
        if (!view_.title.isEmpty())
            DrawTitle(g_, view_.title, f_.W / 2 - view_.titleDx, 40, kBlack, 24);
    }

    // --- Axes -------------------------------------------------------------------------------------

    // Ticks below the plot at trunc(L + i·(R − L)/divisions), each labelled by label(i) starting
    // labelShift(i) left of its tick; then the horizontal title.
    template <typename Label, typename Shift> void HorizontalAxis(int divisions, Label label, Shift labelShift)
    {
        g_.SetTextSize(14);
        for (int i = 0; i <= divisions; ++i) {
            const double x = std::trunc(f_.L + i * (f_.R - f_.L) / divisions);
            DrawBottomTick(g_, f_, x, label(i), x - labelShift(i), 1.05 * f_.B);
        }
        g_.SetTextSize(16);
        g_.DrawString(QStringLiteral("Wavelength [nm]"), f_.R / 2.25, 1.1 * f_.B);
    }

    // Ticks left of the plot at trunc(B − i·(B − T)/divisions), labelled labelInset left of L on the
    // baseline five below the tick, the first with the line along the bottom; then the rotated
    // title at titleX, in the surface's colour, font and size at that moment.
    template <typename Label> void VerticalAxis(int divisions, double labelInset, Label label, double titleX)
    {
        g_.SetTextSize(14);
        for (int i = 0; i <= divisions; ++i) {
            const double y = std::trunc(f_.B - i * (f_.B - f_.T) / divisions);
            DrawLeftTick(g_, f_, y, label(i), labelInset);
            if (i == 0)
                g_.DrawLine(f_.L, y, f_.R, y);
        }
        DrawAxisTitle(g_, shape_, QStringLiteral("Radiation Intensity [W/m^2/nm]"), titleX, (f_.T + f_.B) / 2);
    }

    // --- Bands ------------------------------------------------------------------------------------

    void FillBand(int band, double left, double width)
    {
        g_.SetForeColor(s_.cSpectrumF[band]);
        g_.FillRect(left, f_.T + 1, width, f_.B - f_.T - 1);
    }

    // Band 1 from one pixel right of L; each later band from its lower edge, one pixel wider than
    // the band (the next one paints over that pixel), while its upper edge lies inside the axis; the
    // band at which that stops runs to R.
    template <typename XOf> void FillBands(XOf x, double bandWidth1, double lastEdgeInside)
    {
        const auto &F = s_.SpectrumF;
        FillBand(1, f_.L + 1, bandWidth1);
        int j = 2;
        for (; j < kBands && F[j] < lastEdgeInside; ++j)
            FillBand(j, x(F[j - 1]), x.Width(F[j - 1], F[j]) + 1);
        FillBand(j, x(F[j - 1]), f_.R - x(F[j - 1]));
    }

    double Share(const BandRow &shares, const BandGroup &group) const
    {
        double sum = shares[group.firstBand];
        for (int b = group.firstBand + 1; b <= group.lastBand; ++b)
            sum += shares[b];
        return sum;
    }

    double LowerEdge(const BandGroup &group) const
    {
        return group.firstBand == 1 ? 1.0 : s_.SpectrumF[group.firstBand - 1];
    }

    // The rotated labels over the bands, anchored at anchor(label): names, or the shown spectrum's
    // shares in blue and then the compared spectrum's higher up in black.
    template <typename Anchor> void BandLabels(const std::vector<BandLabel> &labels, Anchor anchor)
    {
        shape_.FillColor = kBlue;
        shape_.TextFont = QStringLiteral("Helvetica");
        shape_.TextSize = 20;
        shape_.Bold = false;
        shape_.Rotation = kUpward;
        const double ownRow = (f_.T + f_.B) / 1.5;
        const double otherRow = (f_.T + f_.B) / 1.95;
        for (const BandLabel &label : labels) {
            shape_.Text = view_.details ? QString::fromLatin1(label.group.name) + QStringLiteral(": ")
                    + Format(Share(s_.SpectrumEnergy, label.group), label.ownMask) + QStringLiteral("%")
                                        : QString::fromLatin1(label.group.name);
            g_.DrawObject(shape_, anchor(label), ownRow);
        }
        if (!view_.details || !Comparing())
            return;
        shape_.FillColor = kBlack;
        const BandRow &other = s_.CommonSpectrumEnergy[view_.compared];
        for (const BandLabel &label : labels) {
            shape_.Text = Format(Share(other, label.group), label.otherMask) + QStringLiteral("%");
            g_.DrawObject(shape_, anchor(label), otherRow);
        }
    }

    // --- Curves -----------------------------------------------------------------------------------

    // The shown spectrum in blue and the compared one over it in black, 2 pixels wide; each
    // through curve(row).
    template <typename Curve> void Curves(Curve curve)
    {
        g_.SetPenWidth(2);
        g_.SetForeColor(kBlue);
        curve(s_.Vu.data());
        if (Comparing()) {
            g_.SetForeColor(kBlack);
            curve(s_.Vucommon(view_.compared));
        }
    }

    // --- Linear scale -----------------------------------------------------------------------------

    struct LinearX {
        const SpectrumGraphDrawing &d;
        double operator()(double nm) const { return d.X(nm); }
        double Width(double from, double to) const
        {
            const double perNm = (d.f_.R - d.f_.L) / d.xmax_;
            return to * perNm - from * perNm;
        }
    };

    void LinearScale()
    {
        const LinearRange range = LinearRangeOf(s_, style_, view_);
        xmax_ = range.xmax;
        ymax_ = range.ymax;
        HorizontalAxis(
            10, [&](int i) { return Format(i * xmax_ / 10, kAxisMask); }, [](int) { return 18; });
        VerticalAxis(
            10, kLabelGap + 24, [&](int i) { return Format(i * ymax_ / 10, kAxisMask); }, 0.2 * f_.L);
        if (view_.bands) {
            const LinearX x{*this};
            FillBands(x, s_.SpectrumF[1] * ((f_.R - f_.L) / xmax_), xmax_);
            LinearBandLabels();
        }
        // Without a vertical range (no spectrum yet) there is nothing to scale the curves by.
        if (ymax_ > 0)
            Curves([&](const double *row) { LinearCurve(row); });
    }

    void LinearBandLabels()
    {
        const LinearLabelSet *set = nullptr;
        for (const LinearLabelSet &candidate : style_.linearLabels)
            if (xmax_ <= candidate.maxXmax) {
                set = &candidate;
                break;
            }
        if (!set)
            return;
        const BandLabel *last = set->labels.empty() ? nullptr : &set->labels.back();
        BandLabels(set->labels, [&](const BandLabel &label) {
            const double lo = LowerEdge(label.group);
            const double hi = &label == last ? xmax_ : s_.SpectrumF[label.group.lastBand];
            return X((lo + hi) / 2) + label.offset;
        });
    }

    // Segments between neighbouring grid samples from 1 nm up to Xmax.
    void LinearCurve(const double *v)
    {
        const double fineEnd = xmax_ <= 10000 ? std::trunc(xmax_) : 10000;
        const double coarseEnd = xmax_ > 10000 ? xmax_ : 0;
        ForEachSamplePair(fineEnd, coarseEnd, [&](int a, int b) { g_.DrawLine(X(a), Y(v[a]), X(b), Y(v[b])); });
    }

    // --- Logarithmic scale ------------------------------------------------------------------------

    struct LogX {
        const SpectrumGraphDrawing &d;
        double operator()(double nm) const { return d.XLog(nm); }
        double Width(double from, double to) const { return d.XLog(to) - d.XLog(from); }
    };

    void LogarithmicScale()
    {
        decadeX_ = (f_.R - f_.L) / 5;
        decadeY_ = (f_.B - f_.T) / style_.logDecades;
        logFloor_ = std::pow(10.0, style_.logLowestPower);
        logFloorScale_ = std::pow(10.0, -style_.logLowestPower);
        static const double kLabelShift[6] = {3, 8, 13, 20, 20, 20};
        HorizontalAxis(
            5,
            [](int i) { return i < 2 ? Str(std::pow(10.0, i)) : Format(std::pow(10.0, i), "#E#"); },
            [](int i) { return kLabelShift[i]; });
        VerticalAxis(
            style_.logDecades, kLabelGap + 18,
            [&](int i) { return Format(std::pow(10.0, i + style_.logLowestPower), "#E#"); }, 0.25 * f_.L);
        if (view_.bands) {
            const LogX x{*this};
            FillBands(x, XLog(s_.SpectrumF[1]) - f_.L, s_.SpectrumF[kBands]);
            BandLabels(style_.logLabels, [&](const BandLabel &label) {
                return (XLog(LowerEdge(label.group)) + XLog(s_.SpectrumF[label.group.lastBand])) / 2 + label.offset;
            });
        }
        Curves([&](const double *row) { LogCurve(row); });
    }

    // Only values of at least the bottom value are placed. Below 10 µm a segment needs its right
    // sample there and starts from the bottom when its left one is lower; beyond, it needs both.
    void LogCurve(const double *v)
    {
        const double floor = logFloor_;
        const double *ln = LnOfGridWavelengths();
        // Each sample's point is usually the next segment's start: keep the last one.
        int lastN = -1;
        double lastValue = 0, lastX = 0, lastY = 0;
        auto point = [&](int n, double value, double &x, double &y) {
            if (n != lastN || value != lastValue) {
                lastN = n;
                lastValue = value;
                lastX = XFromLn(ln[n]);
                lastY = YLog(value);
            }
            x = lastX;
            y = lastY;
        };
        ForEachSamplePair(10000, kSpectrumLast, [&](int a, int b) {
            const bool fine = a < 10000;
            if (!(v[b] >= floor) || (!fine && !(v[a] >= floor)))
                return;
            double x1, y1, x2, y2;
            point(a, fine ? std::max(floor, v[a]) : v[a], x1, y1);
            point(b, v[b], x2, y2);
            g_.DrawLine(x1, y1, x2, y2);
        });
    }

    // --- Details and legend -----------------------------------------------------------------------

    void Details()
    {
        const bool linear = view_.scale == GraphScale::Linear;
        g_.SetForeColor(kBlue);
        g_.SetTextSize(16);
        if (!view_.heading.isEmpty())
            g_.DrawString(view_.heading, linear ? f_.R - style_.headingFromRight : f_.L + style_.headingFromLeft,
                          f_.T + 30);
        const double x = linear ? f_.R - 360 : f_.L + 10;
        g_.DrawString(QStringLiteral("Temperature:         ") + view_.temperatureText + QStringLiteral(" K"), x,
                      f_.T + 50);
        g_.DrawString(QStringLiteral("Peak Wavelength: ") + Format(s_.PeakWavelength, "#.###E#") + QStringLiteral(" nm"),
                      x, f_.T + 70);
        g_.DrawString(QStringLiteral("Total Radiation:     ") + Format(s_.TotalEnergy, "#.#E#") + QStringLiteral(" W/m^2"),
                      x, f_.T + 90);
        if (Comparing()) {
            const int i = view_.compared;
            const double cx = f_.R - 110;
            g_.SetForeColor(kBlack);
            g_.DrawString(view_.comparedName, cx, f_.T + 30);
            g_.DrawString(Str(s_.Tcommon[i]) + QStringLiteral(" K"), cx, f_.T + 50);
            g_.DrawString(Format(s_.PeakWavelengthCommon[i], "#.###E#") + QStringLiteral(" nm"), cx, f_.T + 70);
            g_.DrawString(Format(double(s_.TotalEnergyCommon[i]), "#.#E#") + QStringLiteral(" W/m^2"), cx, f_.T + 90);
        }
        DistributionLine();
    }

    // X-Ray, UV and Visible summed from their bands; IR is what they leave of 100.
    void DistributionLine()
    {
        const BandRow &e = s_.SpectrumEnergy;
        const double xray = e[1];
        const double uv = Share(e, kUltravioletBands);
        const double visible = Share(e, kVisibleGroup);
        const double ir = ((100 - xray) - uv) - visible;
        g_.SetTextSize(16);
        g_.SetForeColor(kBlue);
        g_.DrawString(QStringLiteral("Distribution of Radiation:  X-Ray ") + Format(xray, "##")
                          + QStringLiteral("%   UV ") + Format(uv, "##") + QStringLiteral("%   Visible ")
                          + Format(visible, "##") + QStringLiteral("%   IR ") + Format(ir, "##") + QStringLiteral("%"),
                      f_.W / 2 - 200, f_.H - 15);
    }

    void Legend()
    {
        // Black at 16 whether or not a legend line is drawn.
        g_.SetForeColor(kBlack);
        g_.SetTextSize(16);
        if (!view_.legendBlack.isEmpty())
            DrawLegendLine(g_, view_.legendBlack, kBlack, view_.legendX, 110);
        if (!view_.legendBlue.isEmpty())
            DrawLegendLine(g_, view_.legendBlue, kBlue, view_.legendX, 140);
    }
};

} // namespace

void DrawSpectrumGraph(Graphics &g, TevraState &s, const SpectrumGraphStyle &style, const SpectrumView &view)
{
    SpectrumGraphDrawing(g, s, style, view).Draw();
}

} // namespace tevra
