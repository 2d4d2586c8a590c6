// The surface energy balance: the night/day run of the six surfaces and the lamp run of the three
// fabrics, against the balance written out step by step and against the values a learner reads
// off the graph.
#include "model/Blackbody.h"
#include "model/Budget.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tevra;

namespace {

// The balance as written, one statement per line, for comparison with the runs.
BudgetSeries NightDayAsWritten(const BudgetMaterial &m, int row)
{
    // Only whole-minute slots are written here. The other slots keep the series' initial values,
    // and ExpectSameSeries compares those as well.
    BudgetSeries r;
    r.T[0] = m.startTemperature;
    const double Density = m.density, SpecificHeat = m.specificHeat, Albedo = m.albedo;
    // Row 4 is Water, whose layer is 0.75 deep; every other surface is 0.005 deep. For example,
    // Water gives 0.75 × 1000 = 750 and Dry Soil gives 0.005 × 2530 = 12.65, which are the masses
    // the table test expects.
    const double mass = row == 4 ? 0.75 * Density : 0.005 * Density;
    const double pi = 3.141592654;
    // The day is run twice. The first pass only warms the surface up from its start temperature,
    // and the returned series is the second day.
    for (int day = 0; day < 2; ++day) {
        // The second day starts from the first day's last temperature. Slot 0 gets the emission
        // for that temperature and no absorption, since it is midnight.
        if (day == 1) {
            r.T[0] = r.T[86400];
            r.E[0] = 0.9 * (5.67e-8 * std::pow(r.T[0], 4));
            r.A[0] = 0;
        }
        for (int t = 60; t <= 86400; t += 60) {
            // Emission uses the temperature of the previous minute, with 0.9 as the emissivity
            // factor.
            r.E[t] = 0.9 * (5.67e-8 * std::pow(r.T[t - 60], 4));
            // The angle is (t − 21600)/240 degrees. It is 0° at 21600 s, 90° at noon (43200 s) and
            // 180° at 64800 s. At noon Dry Soil absorbs (1 − 0.4) × 1370 = 822.
            r.A[t] = (1 - Albedo) * 1370 * std::sin((t - 21600) * (1.0 / 240) * (pi / 180));
            // Before sunrise the sine is negative, and at sunset the rounded pi leaves a tiny
            // negative value; both are clamped to no sunshine.
            if (r.A[t] < 0)
                r.A[t] = 0;
            // Forward step of 60 s: the net flux times 60 s, divided by heat capacity times mass,
            // is the change in temperature.
            r.T[t] = r.T[t - 60] + (r.A[t] - r.E[t]) * 60 / (SpecificHeat * mass);
        }
    }
    return r;
}

BudgetSeries FabricAsWritten(const BudgetMaterial &m)
{
    BudgetSeries r;
    // The fabrics ignore the material's own start temperature and always begin at 288.7 K.
    r.T[0] = 288.7;
    // The fabric mass is 0.5 (0.001 × 500), so the divisor in the step below is 250 × 0.5 = 125.
    const double mass = 0.001 * 500;
    // One-second steps over 600 s; slot 601 and beyond are never written.
    for (int t = 1; t <= 600; ++t) {
        r.E[t] = 1 * (5.67e-8 * std::pow(r.T[t - 1], 4));
        // E[1] is set by the line above before it is read here, so the background is the fabric's
        // first emission. For the first 300 s the lamp adds (1 − albedo) × 500; for example,
        // 393.89 + 0.95 × 500 = 868.89 for the first fabric.
        r.A[t] = t <= 300 ? r.E[1] + (1 - m.albedo) * 500 : r.E[1];
        r.T[t] = r.T[t - 1] + (r.A[t] - r.E[t]) * 1 / (250 * mass);
    }
    // Slot 0 repeats slot 1, so the plotted curves start level instead of at zero.
    r.E[0] = r.E[1];
    r.A[0] = r.A[1];
    return r;
}

BudgetSeries NightDay(int row)
{
    // A fresh state for every run, so nothing carries over from an earlier material.
    TevraState s;
    SetBudgetMaterial(s, kSurfaces[row]);
    return RunNightDayBudget(s, kSurfaces[row]);
}

BudgetSeries Fabric(int row)
{
    TevraState s;
    SetBudgetMaterial(s, kFabrics[row]);
    return RunFabricBudget(s, kFabrics[row]);
}

// The tolerance is relative (1e-12 of the expected value), so an expected value of 0 must be
// matched exactly. ASSERT stops at the first slot that differs.
void ExpectSameSeries(const BudgetSeries &expected, const BudgetSeries &actual)
{
    for (int t = 0; t < kBudgetSlots; ++t) {
        ASSERT_NEAR(actual.E[t], expected.E[t], 1e-12 * std::fabs(expected.E[t])) << "E at " << t;
        ASSERT_NEAR(actual.A[t], expected.A[t], 1e-12 * std::fabs(expected.A[t])) << "A at " << t;
        ASSERT_NEAR(actual.T[t], expected.T[t], 1e-12 * std::fabs(expected.T[t])) << "T at " << t;
    }
}

} // namespace

TEST(BudgetTables, SurfacesAndFabrics)
{
    const char *names[] = {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"};
    const double T0[] = {288.7, 288.7, 291.5, 283.15, 299.8, 273.15};
    const double density[] = {2530, 1800, 2530, 2530, 1000, 2530};
    const double heat[] = {800, 3000, 880, 830, 4182, 2090};
    const double albedo[] = {0.4, 0.8, 0.2, 0.4, 0.05, 0.85};
    const double mass[] = {12.65, 9, 12.65, 12.65, 750, 12.65};
    for (int i = 0; i < 6; ++i) {
        const BudgetMaterial &m = kSurfaces[i];
        EXPECT_STREQ(m.name, names[i]);
        EXPECT_EQ(m.startTemperature, T0[i]);
        EXPECT_EQ(m.density, density[i]);
        EXPECT_EQ(m.specificHeat, heat[i]);
        EXPECT_EQ(m.albedo, albedo[i]);
        // The layer depth times the density gives the same masses the written balance uses,
        // including 750 for Water.
        EXPECT_NEAR(m.layerDepth * m.density, mass[i], 1e-9) << names[i];
    }
    const double fabricAlbedo[] = {0.05, 0.25, 0.5};
    for (int i = 0; i < 3; ++i) {
        const BudgetMaterial &m = kFabrics[i];
        EXPECT_EQ(std::string(m.name), "Black Fabric " + std::to_string(i + 1));
        EXPECT_EQ(m.startTemperature, 288.7);
        EXPECT_EQ(m.density, 500);
        EXPECT_EQ(m.specificHeat, 250);
        EXPECT_EQ(m.albedo, fabricAlbedo[i]);
        // 0.5 is the fabric mass that FabricAsWritten hard-codes.
        EXPECT_NEAR(m.layerDepth * m.density, 0.5, 1e-12);
    }
}

TEST(BudgetRuns, SetMaterialWritesTheWindowsValues)
{
    TevraState s;
    // Row 4 is Water; its density, heat and albedo are copied into the state's own fields.
    SetBudgetMaterial(s, kSurfaces[4]);
    EXPECT_EQ(s.Density, 1000);
    EXPECT_EQ(s.SpecificHeat, 4182);
    EXPECT_EQ(s.Albedo, 0.05);
}

TEST(BudgetRuns, EveryRunFollowsTheBalanceAsWritten)
{
    // Every surface's and fabric's run must match the written balance at every slot.
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(kSurfaces[row].name);
        ExpectSameSeries(NightDayAsWritten(kSurfaces[row], row), NightDay(row));
    }
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(kFabrics[row].name);
        ExpectSameSeries(FabricAsWritten(kFabrics[row]), Fabric(row));
    }
}

// What the graph shows of each surface's plotted day: where it starts (the spin-up day's end), its
// coldest and warmest minutes and the midday absorption.
TEST(BudgetRuns, NightDayOfEachSurface)
{
    struct Expected {
        double start, minimum, minAt, maximum, maxAt, absorbedPeak;
    };
    const Expected expected[6] = {
        {135.1, 110.9, 21720, 356.0, 44280, 822},     // Dry Soil
        {168.0, 143.8, 22680, 255.0, 52320, 274},     // Grass
        {140.1, 114.8, 21660, 382.6, 44100, 1096},    // Pavement
        {136.6, 112.2, 21720, 356.0, 44280, 822},     // Sand
        {299.8, 296.8, 25800, 303.1, 60120, 1301.5},  // Water
        {163.2, 140.7, 22920, 232.7, 53520, 205.5},   // Snow
    };
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(kSurfaces[row].name);
        const BudgetSeries r = NightDay(row);
        // Both start at slot 0, and the strict comparisons keep the earliest minute when two
        // minutes tie.
        int coldest = 0, warmest = 0;
        double absorbedPeak = 0;
        // Only whole minutes carry values; the slots between them are zero.
        for (int t = 0; t <= 86400; t += 60) {
            if (r.T[t] < r.T[coldest])
                coldest = t;
            if (r.T[t] > r.T[warmest])
                warmest = t;
            absorbedPeak = std::max(absorbedPeak, r.A[t]);
        }
        const Expected &e = expected[row];
        EXPECT_NEAR(r.T[0], e.start, 0.05);
        EXPECT_NEAR(r.T[coldest], e.minimum, 0.05);
        EXPECT_EQ(coldest, e.minAt);
        EXPECT_NEAR(r.T[warmest], e.maximum, 0.05);
        EXPECT_EQ(warmest, e.maxAt);
        EXPECT_NEAR(absorbedPeak, e.absorbedPeak, 1e-9);
        // Noon is where the sine reaches 1, so the midday peak equals the absorption at 43200 s.
        EXPECT_NEAR(r.A[43200], e.absorbedPeak, 1e-9); // noon
        // Slot 0's emission comes from the start temperature, which is the end of the spin-up day.
        EXPECT_DOUBLE_EQ(r.E[0], 0.9 * 5.67e-8 * std::pow(r.T[0], 4));
        EXPECT_EQ(r.A[0], 0);
    }
    // Water's emission has its own check because its temperature varies least of all the surfaces.
    const BudgetSeries water = NightDay(4);
    double emittedPeak = 0;
    for (int t = 0; t <= 86400; t += 60)
        emittedPeak = std::max(emittedPeak, water.E[t]);
    EXPECT_NEAR(emittedPeak, 430.6, 0.05);
}

// No sunshine from midnight to sunrise and from sunset on (the clamp catches sunset's tiny negative
// sine), and nothing between the minutes.
TEST(BudgetRuns, NightAndTheSlotsBetweenMinutesStayZero)
{
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(kSurfaces[row].name);
        const BudgetSeries r = NightDay(row);
        for (int t = 0; t <= 86400; t += 60) {
            // At 21600 s the sine is exactly 0, and at 64800 s and later the clamp applies. Every
            // minute in between has sunshine.
            if (t <= 21600 || t >= 64800) {
                ASSERT_EQ(r.A[t], 0.0) << t;
            } else {
                ASSERT_GT(r.A[t], 0.0) << t;
            }
        }
        // Every second is checked, so a write to an off-minute slot would be caught here.
        for (int t = 0; t <= 86400; ++t) {
            if (t % 60 != 0) {
                ASSERT_TRUE(r.E[t] == 0 && r.A[t] == 0 && r.T[t] == 0) << t;
            }
        }
    }
}

TEST(BudgetRuns, FabricsUnderTheLamp)
{
    // The lamp-on absorption is E1 + (1 − albedo) × 500, which is 868.89, 768.89 and 643.89 for
    // albedos 0.05, 0.25 and 0.5.
    const double lampOn[3] = {868.89, 768.89, 643.89};
    const double atSwitchOff[3] = {351.84, 341.25, 326.44};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(kFabrics[row].name);
        const BudgetSeries r = Fabric(row);
        const double E1 = CalculateTevraOut(288.7);
        EXPECT_DOUBLE_EQ(r.E[1], E1);
        EXPECT_NEAR(E1, 393.89, 0.005);
        EXPECT_NEAR(r.A[150], lampOn[row], 0.005);
        EXPECT_DOUBLE_EQ(r.A[300], E1 + (1 - kFabrics[row].albedo) * 500);
        EXPECT_DOUBLE_EQ(r.A[301], E1);
        EXPECT_DOUBLE_EQ(r.A[600], E1);
        EXPECT_EQ(r.T[0], 288.7);
        // One second at a divisor of 125 (heat 250 × mass 0.5).
        EXPECT_DOUBLE_EQ(r.T[1], 288.7 + (r.A[1] - E1) / 125);
        EXPECT_NEAR(r.T[300], atSwitchOff[row], 0.005);
        // After 300 s without the lamp, the absorption equals the starting emission, and the
        // temperature returns to 288.7 K.
        EXPECT_NEAR(r.T[600], 288.70, 0.005);
        EXPECT_EQ(r.E[0], r.E[1]);
        EXPECT_EQ(r.A[0], r.A[1]);
        // Slot 601 lies past the run and stays untouched.
        EXPECT_EQ(r.T[601], 0);
    }
}
