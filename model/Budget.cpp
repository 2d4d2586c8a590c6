#include "model/Budget.h"

#include "model/Blackbody.h"
#include "model/VectorState.h"

#include <cmath>

namespace tevra {

const std::array<BudgetMaterial, 6> kSurfaces = {{
    {"Dry Soil", 288.7, 2530, 800, 0.4, 0.005},
    {"Grass", 288.7, 1800, 3000, 0.8, 0.005},
    {"Pavement", 291.5, 2530, 880, 0.2, 0.005},
    {"Sand", 283.15, 2530, 830, 0.4, 0.005},
    {"Water", 299.8, 1000, 4182, 0.05, 0.75},
    {"Snow", 273.15, 2530, 2090, 0.85, 0.005},
}};

const std::array<BudgetMaterial, 3> kFabrics = {{
    {"Black Fabric 1", 288.7, 500, 250, 0.05, 0.001},
    {"Black Fabric 2", 288.7, 500, 250, 0.25, 0.001},
    {"Black Fabric 3", 288.7, 500, 250, 0.5, 0.001},
}};

void SetBudgetMaterial(TevraState &s, const BudgetMaterial &m)
{
    s.Density = m.density;
    s.SpecificHeat = m.specificHeat;
    s.Albedo = m.albedo;
}

namespace {

// One step of the balance at second t: E from the temperature at t − dt, then A, then T.
template <typename Absorbed>
void Step(BudgetSeries &r, int t, int dt, double emissivity, double heatCapacity, Absorbed absorbed)
{
    r.E[t] = emissivity * CalculateTevraOut(r.T[t - dt]);
    r.A[t] = absorbed(t);
    r.T[t] = r.T[t - dt] + (r.A[t] - r.E[t]) * dt / heatCapacity;
}

// c·m: the heat the layer of material m takes per kelvin and square metre, from the density and
// specific heat written into s.
double HeatCapacity(const TevraState &s, const BudgetMaterial &m)
{
    const double mass = m.layerDepth * s.Density;
    return s.SpecificHeat * mass;
}

} // namespace

BudgetSeries RunNightDayBudget(const TevraState &s, const BudgetMaterial &m)
{
    ClearUpperVectorState();
    using namespace budget;
    BudgetSeries r;
    r.T[0] = m.startTemperature;
    const double heatCapacity = HeatCapacity(s, m);
    const double albedo = s.Albedo;
    const int last = int(DayLength);
    auto sunlight = [albedo](int t) {
        const double a = (1 - albedo) * SolarConstant * std::sin((t - Sunrise) * (1.0 / 240) * (Pi / 180));
        return a < 0 ? 0.0 : a;
    };
    auto day = [&] {
        for (int t = NightDayStep; t <= last; t += NightDayStep)
            Step(r, t, NightDayStep, NightDayEmissivity, heatCapacity, sunlight);
    };
    day(); // spin-up: the plotted day starts where a whole day of this surface ends
    r.T[0] = r.T[last];
    r.E[0] = NightDayEmissivity * CalculateTevraOut(r.T[0]);
    r.A[0] = 0;
    day();
    return r;
}

BudgetSeries RunFabricBudget(const TevraState &s, const BudgetMaterial &m)
{
    ClearUpperVectorState();
    using namespace budget;
    BudgetSeries r;
    r.T[0] = m.startTemperature;
    const double heatCapacity = HeatCapacity(s, m);
    const double lamp = (1 - s.Albedo) * LampPower;
    // The fabric's own emission at its start temperature, absorbed back from the room throughout.
    double background = 0;
    for (int t = 1; t <= FabricSpan; t += FabricStep) {
        Step(r, t, FabricStep, 1.0, heatCapacity, [&](int at) {
            if (at == 1)
                background = r.E[1];
            return at <= LampOnUntil ? background + lamp : background;
        });
        if (t == 1) {
            r.E[0] = r.E[1];
            r.A[0] = r.A[1];
        }
    }
    return r;
}

} // namespace tevra
