#pragma once
// The Explore tab's drawing: the spectrum graph of the chosen temperature, optionally against one
// reference object, and the arrows of the temperature step buttons.

#include "model/TevraState.h"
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

// The step buttons' arrows and signs, laid out from g's size (the 1 K buttons are 15 x 30, the
// 100 K buttons 20 x 50; the Sun tab's time buttons look like the 1 K ones).
enum class StepButtonKind { Decrease1, Increase1, Decrease100, Increase100 };
void DrawStepButton(Graphics &g, StepButtonKind kind);

} // namespace tevra
