/*
 * Draws the Past/Future Sun graph by filling a SpectrumView from the tab's controls and the state.
 * It then hands that view, with the Sun's fixed style, to the shared spectrum drawer. The time
 * value picks past, present or future; together with the current-Sun box and the scale row, it
 * selects a title and its x offset from a 3 x 3 table.
 */
#include "sun/SunGraph.h"

#include "graph/SpectrumGraphKit.h"
#include "model/SunModel.h"
#include "platform/Format.h"
#include "sun/SunTimeLabel.h"

#include <cmath>

namespace tevra {

namespace {

// The linear axis spans 50000 nm less 10 nm per kelvin, at least 2000 nm (always 2000 nm for the
// Sun's temperatures); its labels run from UV-C to NIR. The intensity axis spans the six decades
// 1 … 10^6.
const SpectrumGraphStyle &SunStyle()
{
    // A function-local static, built on the first graph drawn and shared by every later call.
    static const SpectrumGraphStyle style{
        .xmaxFloor = 2000,
        .xmaxTop = 50000,
        .xmaxPerKelvin = 10,
        .xmaxFromKelvin = 0,
        .linearLabels = {
            {HUGE_VAL,
             {{kUVCGroup, 6, "##.00", "##.0"}, {kUVBGroup, 6, "##.00", "##.0"}, {kUVAGroup, 6, "##.00", "##.0"},
              {kVisibleGroup, 6, "##.00", "##.0"}, {kNIRGroup, 6, "##.00", "##.#"}}},
        },
        .logLowestPower = 0,
        .logDecades = 6,
        .logLabels = {{kXRayGroup, 6, "##.0", "##.0"}, {kUVCGroup, 6, "##.0", "##.0"}, {kUVBGroup, 6, "##.0", "##.0"},
         {kUVAGroup, 6, "##.0", "##.0"}, {kVisibleGroup, 9, "##.0", "##.0"}, {kNIRGroup, 6, "##.#", "##.#"},
         {kMIRGroup, 6, "##.0", "##.0"}, {kFIRGroup, 6, "##.0", "##.0"}},
        .headingFromRight = 226,
        .headingFromLeft = 144,
    };
    return style;
}

// Past, present and future index the second dimension of kTitles, in this order.
enum When { Past, Present, Future };

struct Title {
    const char *text;
    // Handed to the view as titleDx.
    double dx;
};

// By [with the present Sun, linear, logarithmic][past, present, future].
const Title kTitles[3][3] = {
    {{"Past Sun's Blackbody Radiation Compared to Current Sun's", 300},
     {"Current Sun's Blackbody Radiation", 150},
     {"Future Sun's Blackbody Radiation Compared to Current Sun's", 315}},
    {{"Past Sun's Blackbody Radiation", 130},
     {"Current Sun's Blackbody Radiation", 140},
     {"Future Sun's Blackbody Radiation", 135}},
    {{"Past Sun's Blackbody Radiation with Logarithmic Scales", 300},
     {"Current Sun's Blackbody Radiation with Logarithmic Scales", 335},
     {"Future Sun's Blackbody Radiation with Logarithmic Scales", 345}},
};

} // namespace

void DrawSunGraph(Graphics &g, TevraState &s, const SunControls &c)
{
    const int v = c.timeValue;
    const When when = v > kSunTimePresent ? Future : v < kSunTimePresent ? Past : Present;
    // Row 0 is used whenever the current-Sun box is ticked, whatever the scale. Otherwise row 1 is
    // used for scale row 0 and row 2 for any other row. For example, with the box off, scaleIndex
    // 1 and a past time, the title is "Past Sun's Blackbody Radiation with Logarithmic Scales"
    // with dx 300.
    const Title &title = kTitles[c.currentSun ? 0 : c.scaleIndex == 0 ? 1 : 2][when];
    SpectrumView view;
    view.title = QString::fromUtf8(title.text);
    view.titleDx = title.dx;
    view.scale = ScaleFromRow(c.scaleIndex);
    view.temperature = s.TemperatureK;
    view.compared = c.currentSun ? 0 : -1;
    view.bands = c.spectrum;
    view.details = c.details;
    view.heading = QStringLiteral("Sun in ") + SunTimeLabel(v);
    view.temperatureText = Format(s.TemperatureK, "###");
    view.comparedName = QStringLiteral("Current Sun");
    // The legend starts 100 to the right of half the plot frame's W; a W of 800 puts it at 500.
    view.legendX = SpectrumPlotFrame(g).W / 2 + 100;
    if (c.currentSun) {
        view.legendBlack = QStringLiteral("Current Sun's Power Spectrum");
        // At the present time only the black legend is set, and no blue one.
        if (when != Present)
            view.legendBlue = when == Past ? QStringLiteral("Past Sun's Power Spectrum")
                                           : QStringLiteral("Future Sun's Power Spectrum");
    }
    DrawSpectrumGraph(g, s, SunStyle(), view);
}

} // namespace tevra
