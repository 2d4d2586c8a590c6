#pragma once
// The energy balance of a thin surface layer: six Earth surfaces through a day of sunshine and
// night, and three black fabrics under a lamp. A layer of mass m per square metre and specific heat
// c absorbs A and emits E (W/m²) during a step of dt seconds:
//   E(t) = ε·σ·T(t − dt)⁴,   T(t) = T(t − dt) + (A(t) − E(t))·dt / (c·m),
// computed in that order within each step: E, then A, then T.

#include "model/TevraState.h"

#include <array>
#include <vector>

namespace tevra {

// The three series of one run, indexed by the second (0 … 86400); slots a run does not fill stay 0.
constexpr int kBudgetSlots = 86401;
struct BudgetSeries {
    std::vector<double> E = std::vector<double>(kBudgetSlots, 0.0); // emitted, W/m²
    std::vector<double> A = std::vector<double>(kBudgetSlots, 0.0); // absorbed, W/m²
    std::vector<double> T = std::vector<double>(kBudgetSlots, 0.0); // layer temperature, K
};

// One row of a materials menu. The layer's mass per square metre is density × layerDepth.
struct BudgetMaterial {
    const char *name;
    double startTemperature; // K
    double density;          // kg/m³
    double specificHeat;     // J/(kg·K)
    double albedo;           // reflected fraction
    double layerDepth;       // m
};

// The night/day surfaces, by the materials menu's row: a 5 mm layer, except 0.75 m of water.
extern const std::array<BudgetMaterial, 6> kSurfaces;
// The black fabrics, by row: 1 mm of the same cloth, differing only in albedo.
extern const std::array<BudgetMaterial, 3> kFabrics;

namespace budget {
constexpr double Pi = 3.141592654;    // the ten-digit value: sin(Pi) < 0, so sunset absorbs exactly 0
constexpr double SolarConstant = 1370; // W/m² with the Sun overhead
constexpr double Sunrise = 21600;      // s after midnight (06:00); the Sun climbs 1/240 degree a second
constexpr double DayLength = 86400;    // s
constexpr int NightDayStep = 60;       // s
constexpr double NightDayEmissivity = 0.9;
constexpr double LampPower = 500;      // W/m² on the fabric while the lamp is on
constexpr int LampOnUntil = 300;       // s
constexpr int FabricSpan = 600;        // s
constexpr int FabricStep = 1;          // s
}

// Writes the material's density, specific heat and albedo into s.
void SetBudgetMaterial(TevraState &s, const BudgetMaterial &m);

// The plotted day of a surface (t = 0, 60, …, 86400 s after midnight), reached through a spin-up
// day from the material's start temperature. Reads s.Density, s.SpecificHeat and s.Albedo, which
// SetBudgetMaterial has just written.
BudgetSeries RunNightDayBudget(const TevraState &s, const BudgetMaterial &m);

// A fabric under the lamp for 300 s and then 300 s in the dark (t = 0 … 600 s), from its start
// temperature; it absorbs its own starting emission throughout as a background. Reads s as above.
BudgetSeries RunFabricBudget(const TevraState &s, const BudgetMaterial &m);

} // namespace tevra
