#pragma once
// The one kit behind both spectrum graphs (Explore and Past/Future Sun): frame and title, the
// adjusting linear scale, the logarithmic scale, band fills, rotated band labels, curves, the
// details column, the distribution line and the legend.
//
// A graph describes itself in two parts:
// - SpectrumGraphStyle: what never changes for that graph (how the linear range follows the
//   temperature, the decades of the logarithmic intensity axis, the band label tables, where the
//   details heading stands);
// - SpectrumView: what the controls choose for one drawing (title, scale, compared spectrum,
//   ticked boxes, the texts that only that graph writes).
// DrawSpectrumGraph draws the whole graph from the two. It never computes a spectrum; it rewrites
// s.SpectrumEnergy from s.Vu before anything else.

#include "graph/Plot.h"
#include "model/TevraState.h"
#include "platform/Graphics.h"

#include <QString>
#include <vector>

namespace tevra {

// The plot area of a spectrum graph: left 0.1·W, right 0.95·W, top 0.1·H, bottom 0.85·H.
constexpr PlotFractions kSpectrumPlot{0.1, 0.95, 0.1, 0.85};
inline PlotFrame SpectrumPlotFrame(const Graphics &g) { return PlotFrame::Of(g, kSpectrumPlot); }

enum class GraphScale { Linear, Logarithmic, None };
// A scale menu's row: 0 linear, 1 logarithmic, anything else (no row chosen) no scale.
GraphScale ScaleFromRow(int row);

// Bands firstBand … lastBand carrying one label. Its interval runs from the lower edge of
// firstBand (1 nm for band 1) to the upper edge of lastBand.
struct BandGroup {
    const char *name;
    int firstBand, lastBand;
};
extern const BandGroup kXRayGroup, kUVCGroup, kUVBGroup, kUVAGroup, kVisibleGroup, kNIRGroup, kMIRGroup,
    kFIRGroup;

// One rotated band label: its group, how far right of the interval's middle it stands, the mask of
// the shown spectrum's share and the mask of the compared spectrum's share.
struct BandLabel {
    BandGroup group;
    double offset;
    const char *ownMask;
    const char *otherMask;
};

// The linear scale's labels for a wavelength range up to maxXmax nm (the first set whose maxXmax is
// not below Xmax is used). The last label's interval ends at Xmax instead of its band edge.
struct LinearLabelSet {
    double maxXmax;
    std::vector<BandLabel> labels;
};

struct SpectrumGraphStyle {
    // Right end of the linear wavelength axis for the cooler temperature T shown:
    // Max(xmaxFloor, xmaxTop − xmaxPerKelvin·(T − xmaxFromKelvin)) nm.
    double xmaxFloor, xmaxTop, xmaxPerKelvin, xmaxFromKelvin;
    std::vector<LinearLabelSet> linearLabels;
    // Logarithmic intensity axis: 10^logLowestPower at the bottom (also the lowest value a curve
    // shows), logDecades decades up to the top.
    int logLowestPower, logDecades;
    std::vector<BandLabel> logLabels;
    // Details heading: R − headingFromRight on the linear scale, L + headingFromLeft otherwise.
    double headingFromRight = 0, headingFromLeft = 0;
};

struct SpectrumView {
    QString title;          // drawn at (W/2 − titleDx, 40); none when empty
    double titleDx = 0;
    GraphScale scale = GraphScale::Linear;
    double temperature = 0; // the shown spectrum's temperature, for the linear range
    int compared = -1;      // reference object drawn against it (0 … 5), or −1
    bool bands = false;     // "Spectrum" ticked
    bool details = false;   // "Details" ticked
    // Details: an optional heading, the temperature's value text and the compared column's name.
    QString heading;
    QString temperatureText;
    QString comparedName;
    // Legend (drawn only without details): black line at (legendX, 110), blue at (legendX, 140);
    // an empty text is not drawn.
    double legendX = 0;
    QString legendBlack, legendBlue;
};

void DrawSpectrumGraph(Graphics &g, TevraState &s, const SpectrumGraphStyle &style, const SpectrumView &view);

} // namespace tevra
