#pragma once
// The Radiation Budgets tab's drawing: absorbed (red) and emitted (blue) radiation over time and,
// on a second axis at the right, the surface temperature (green), of a run made afresh for every
// drawing.

#include "model/Budget.h"
#include "platform/Graphics.h"

#include <functional>

namespace tevra {

// The tab's controls that the graph reads: the experiment menu's row (0 night/day, 1 black fabric),
// the materials menu's row, and the three curve boxes.
struct BudgetControls {
    int cycleIndex = 0;
    int materialIndex = 0;
    bool absorbed = true;    // "Absorbed Radiation"
    bool emitted = true;     // "Emitted Radiation"
    bool temperature = false; // "Surface Temperature"
};

// The runs a drawing asks for, by material row (always a row of that run's table).
struct BudgetRuns {
    std::function<BudgetSeries(int row)> nightDay;
    std::function<BudgetSeries(int row)> fabric;
};

// Runs that only write the material into s (the window's runs also write its labels).
BudgetRuns ModelBudgetRuns(TevraState &s);

// Draws the whole graph on g, laid out from g.Width()/g.Height(), after running the chosen
// experiment for the chosen material. With no experiment or no material row of that experiment's
// table chosen (a menu between its old and new rows), it runs nothing and draws nothing.
void DrawRadiationBudgetGraph(Graphics &g, const BudgetControls &c, const BudgetRuns &runs);

} // namespace tevra
