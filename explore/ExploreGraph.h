#pragma once
// The Explore tab's drawing: the spectrum graph of the chosen temperature, optionally against one
// reference object. The temperature step buttons are drawn by the plotting layer's step-button painter.

#include "model/TevraState.h"
#include "graph/StepButton.h"
#include "platform/Graphics.h"

namespace tevra {

// The Explore controls that the graph reads: the temperature scroll bar's value (K), the scale menu's
// row (0 adjusting linear, 1 logarithmic), the compare-to menu's row (0 nothing, 1 … 6 a reference
// object; any other row compares nothing) and the "Spectrum" and "Details" boxes.
struct ExploreControls {
    int temperature = 5000;
    int scaleIndex = 0;
    int compareIndex = 0;
    bool spectrum = false;
    bool details = false;
};

// Draws the whole Explore graph on g, laid out from g.Width()/g.Height(); rewrites s.SpectrumEnergy
// first. Never computes a spectrum: s.Vu must hold the chosen temperature's.
void DrawExploreGraph(Graphics &g, TevraState &s, const ExploreControls &c);

} // namespace tevra
