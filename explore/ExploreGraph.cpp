#include "explore/ExploreGraph.h"

#include "graph/SpectrumGraphKit.h"
#include "platform/Format.h"

#include <cmath>

namespace tevra {

namespace {

// The linear axis spans 100000 nm at 273 K and narrows by 15 nm per kelvin down to 2500 nm. Its
// labels follow the range: ultraviolet to near infrared on the narrowest, only the infrared groups
// on the widest. The intensity axis spans the ten decades 10^-3 … 10^7.
const SpectrumGraphStyle &ExploreStyle()
{
    static const SpectrumGraphStyle style{
        .xmaxFloor = 2500,
        .xmaxTop = 100000,
        .xmaxPerKelvin = 15,
        .xmaxFromKelvin = 273,
        .linearLabels = {
            {2500,
             {{kUVCGroup, 6, "##.00", "##.00"}, {kUVBGroup, 6, "##.00", "##.00"}, {kUVAGroup, 6, "##.00", "##.00"},
              {kVisibleGroup, 6, "##.00", "##.0"}, {kNIRGroup, 6, "##.00", "##.#"}}},
            {5000,
             {{kUVCGroup, 6, "##.00", "##.00"}, {kUVBGroup, 6, "##.00", "##.00"}, {kUVAGroup, 6, "##.00", "##.00"},
              {kVisibleGroup, 6, "##.00", "##.0"}, {kNIRGroup, 6, "##.00", "##.#"}, {kMIRGroup, 6, "##.00", "##.0"}}},
            {10000,
             {{kVisibleGroup, 6, "##.0", "##.0"}, {kNIRGroup, 6, "##.00", "##.#"}, {kMIRGroup, 6, "##.00", "##.0"}}},
            {HUGE_VAL,
             {{kNIRGroup, 6, "##.00", "##.#"}, {kMIRGroup, 6, "##.00", "##.0"}, {kFIRGroup, 6, "##.00", "##.0"}}},
        },
        .logLowestPower = -3,
        .logDecades = 10,
        .logLabels = {{kXRayGroup, 6, "##.00", "##.0"}, {kUVCGroup, 6, "##.00", "##.0"}, {kUVBGroup, 6, "##.00", "##.0"},
         {kUVAGroup, 6, "##.00", "##.0"}, {kVisibleGroup, 9, "##.00", "##.0"}, {kNIRGroup, 6, "##.00", "##.#"},
         {kMIRGroup, 6, "##.00", "##.0"}, {kFIRGroup, 6, "##.00", "##.0"}},
    };
    return style;
}

struct Title {
    const char *text;
    double dx;
};

// By the compare-to row; row 0 has a linear and a logarithmic variant.
const Title kPlainTitle{"Blackbody Radiation", 100};
const Title kLogTitle{"Blackbody Radiation with Logarithmic Scales", 210};
const Title kComparedTitles[kObjects] = {
    {"Blackbody Radiation Compared to the Sun's", 230},
    {"Blackbody Radiation Compared to Incandescent Light Bulb's", 300},
    {"Blackbody Radiation Compared to Hot Oven's", 225},
    {"Blackbody Radiation Compared to Boiling Water's", 255},
    {"Blackbody Radiation Compared to Human's", 230},
    {"Blackbody Radiation Compared to Ice Cube's", 235},
};

} // namespace

void DrawExploreGraph(Graphics &g, TevraState &s, const ExploreControls &c)
{
    const int k = c.compareIndex;
    const bool comparing = k >= 1 && k <= kObjects;
    SpectrumView view;
    // A compare-to row outside the menu's rows gets no title.
    if (k == 0 || comparing) {
        const Title &title = comparing ? kComparedTitles[k - 1] : c.scaleIndex == 0 ? kPlainTitle : kLogTitle;
        view.title = QString::fromUtf8(title.text);
        view.titleDx = title.dx;
    }
    view.scale = ScaleFromRow(c.scaleIndex);
    view.temperature = c.temperature;
    view.compared = comparing ? k - 1 : -1;
    view.bands = c.spectrum;
    view.details = c.details;
    view.temperatureText = Str(c.temperature);
    const PlotFrame f = SpectrumPlotFrame(g);
    view.legendX = std::trunc(c.scaleIndex == 0 ? f.W / 2 + 30 : f.L + 20);
    if (comparing) {
        const QString name = QString::fromStdString(s.CommonObject[k]);
        view.comparedName = name;
        view.legendBlack = name + QStringLiteral("'s Power Spectrum");
        view.legendBlue = QStringLiteral("Selected Temperature's Power Spectrum");
    }
    DrawSpectrumGraph(g, s, ExploreStyle(), view);
}

} // namespace tevra
