#pragma once
// The Past/Future Sun tab's drawing: the Sun's spectrum at the chosen time, optionally against the
// present Sun.

#include "model/SunModel.h"
#include "model/TevraState.h"
#include "platform/Graphics.h"

namespace tevra {

// The Sun tab's controls that the graph reads: the time scroll bar's value (0 … 90, 45 the present,
// one step 0.1 billion years), the scale menu's row (0 adjusting linear, 1 logarithmic) and the
// "Show Current Sun", "Spectrum" and "Details" boxes.
struct SunControls {
    int timeValue = kSunTimePresent;
    int scaleIndex = 0;
    bool currentSun = false;
    bool spectrum = false;
    bool details = false;
};

// Draws the whole Sun graph on g, laid out from g.Width()/g.Height(); rewrites s.SpectrumEnergy
// first. Never computes a spectrum: s.Vu must hold the spectrum of s.TemperatureK.
void DrawSunGraph(Graphics &g, TevraState &s, const SunControls &c);

} // namespace tevra
