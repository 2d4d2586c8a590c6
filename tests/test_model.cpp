// The blackbody model: spectra on the wavelength grid, peaks, totals, band shares, the Sun's
// temperature through time.
#include "model/Blackbody.h"
#include "model/Budget.h"
#include "model/SunModel.h"
#include "vector_state_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tevra;

namespace {

// The check passes when actual lies within rel of expected in relative terms. The 1e-300 term only
// lets an expected 0 match an actual of 0.
void ExpectRel(double expected, double actual, double rel = 1e-12)
{
    EXPECT_LE(std::fabs(expected - actual), rel * std::fabs(expected) + 1e-300)
        << "expected " << expected << " got " << actual;
}

struct Opened : ::testing::Test {
    TevraState s;
    void SetUp() override
    {
        s.FillTables();
        CalculateCommonSpectrum(s);
    }
    // At sets the temperature, computes the spectrum and then the band shares into SpectrumEnergy.
    // The shares read Vu, so the spectrum must come first.
    void At(double T)
    {
        s.TemperatureK = T;
        CalculateSpectrum(s);
        CalculateSpectrumEnergy(s.Vu.data(), s.SpectrumEnergy, s.SpectrumF);
    }
    // Rounded to two decimals, as the labels show them.
    static double R2(double x) { return std::round(x * 100) / 100; }
};

} // namespace

TEST(Tables, BandsAndObjects)
{
    TevraState s;
    s.FillTables();
    // Band edges start at 0 and rise strictly, so no band between two edges is empty or reversed.
    EXPECT_EQ(s.SpectrumF[0], 0);
    for (int k = 2; k <= kBands; ++k)
        EXPECT_LT(s.SpectrumF[k - 1], s.SpectrumF[k]);
    EXPECT_EQ(s.SpectrumF[1], 7);
    EXPECT_EQ(s.SpectrumF[11], 2500);
    EXPECT_EQ(s.SpectrumF[13], 100000);
    EXPECT_EQ(s.cSpectrumF[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(s.cSpectrumF[5], (Rgb{139, 0, 255}));
    EXPECT_EQ(s.cSpectrumF[13], (Rgb{255, 200, 100}));
    EXPECT_EQ(s.CommonObject[0], "");
    EXPECT_EQ(s.CommonObject[2], "Light Bulb");
    EXPECT_EQ(s.CommonObject[3], "Hot Oven");
    EXPECT_EQ(s.Tcommon[1], 3045);
}

TEST_F(Opened, SpectrumAt5000K)
{
    At(5000);
    ExpectRel(579.5538, s.PeakWavelength);
    // 35437500 is 5.67e-8 × 5000^4 = 5.67e-8 × 6.25e14. Emax is read at 579, the odd grid point
    // nearest the 579.55 peak.
    ExpectRel(35437500, s.TotalEnergy);
    EXPECT_NEAR(s.Emax, 40209.04, 0.01);
    EXPECT_EQ(s.Emax, s.Vu[579]);
    for (int n = 1; n < 10000; n += 2)
        EXPECT_LE(s.Vu[n], s.Emax);

    // Shares are percentages per band. Taking bands 2 to 4 together and 5 to 10 together, the
    // remainder after band 1 is 55.66.
    const double expected[kBands + 1] = {0, 0.00, 0.03, 1.79, 3.39, 5.82, 4.04, 7.72, 3.40, 4.51, 13.64, 50.70, 4.85, 0.11};
    for (int k = 1; k <= kBands; ++k)
        EXPECT_DOUBLE_EQ(R2(s.SpectrumEnergy[k]), expected[k]) << "band " << k;
    EXPECT_EQ(s.SpectrumEnergy[0], 0);
    const double uv = s.SpectrumEnergy[2] + s.SpectrumEnergy[3] + s.SpectrumEnergy[4];
    double visible = 0;
    for (int k = 5; k <= 10; ++k)
        visible += s.SpectrumEnergy[k];
    EXPECT_NEAR(uv, 5.21, 0.005);
    EXPECT_NEAR(visible, 39.13, 0.005);
    EXPECT_NEAR(100 - s.SpectrumEnergy[1] - uv - visible, 55.66, 0.005);
}

// The grid is every odd wavelength below 10000 and every tenth one from 10000 to 99990. Each point
// must match the reference formula to 1e-12.
TEST_F(Opened, MatchesFormulaEverywhereOnTheGrid)
{
    for (double T : {273.0, 1000.0, 5000.0, 5700.0, 10000.0}) {
        At(T);
        for (int n = 1; n < 10000; n += 2)
            ExpectRel(PlanckReference(n, T), s.Vu[n]);
        for (int n = 10000; n <= 99990; n += 10)
            ExpectRel(PlanckReference(n, T), s.Vu[n]);
    }
    for (int i = 0; i < kObjects; ++i)
        for (int n : {1, 75, 509, 999, 9999, 10000, 55550, 99990})
            ExpectRel(PlanckReference(n, s.Tcommon[i]), s.Vucommon(i, n));
}

TEST_F(Opened, OffGridElementsStayZero)
{
    // Vu is indexed by wavelength up to 100000. Index 10000 is the first point of the coarse part,
    // and 100000 lies past its last point, 99990.
    At(5000);
    EXPECT_EQ(s.Vu[0], 0);
    EXPECT_EQ(s.Vu[2], 0);
    EXPECT_EQ(s.Vu[10001], 0);
    EXPECT_EQ(s.Vu[100000], 0);
    EXPECT_GT(s.Vu[10000], 0);
    for (int n = 2; n < 10000; n += 2)
        ASSERT_EQ(s.Vu[n], 0) << n;
    for (int n = 10001; n <= 100000; ++n) {
        if (n % 10 != 0) {
            ASSERT_EQ(s.Vu[n], 0) << n;
        }
    }
    // Short wavelengths overflow the exponential: the value there is 0, not NaN.
    EXPECT_EQ(s.Vu[1], 0);
    EXPECT_EQ(s.Vu[3], 0);
    EXPECT_GT(s.Vu[5], 0);
    // At 273 K the zero region reaches further: 73 is still 0, and 75 holds a number.
    At(273);
    EXPECT_EQ(s.Vu[73], 0);
    EXPECT_FALSE(std::isnan(s.Vu[75]));
}

TEST_F(Opened, ReferenceObjects)
{
    // Totals are whole numbers with the fraction dropped. Tcommon[1] = 3045 gives 5.67e-8 × 3045^4
    // ≈ 4874524.38, stored as 4874524. The last object, at 273 K per IceColdInfrared, gives ≈
    // 314.94, stored as 314.
    const std::int64_t totals[kObjects] = {59852525, 4874524, 14006, 1097, 523, 314};
    for (int i = 0; i < kObjects; ++i) {
        EXPECT_EQ(s.TotalEnergyCommon[i], totals[i]);
        ExpectRel(2897769 / s.Tcommon[i], s.PeakWavelengthCommon[i]);
        EXPECT_EQ(s.CommonSpectrumEnergy[i][0], 0);
    }
    EXPECT_NEAR(s.EmaxCommon[0], 77418.96, 0.01);
    EXPECT_EQ(s.EmaxCommon[0], s.Vucommon(0, 509));

    const double sun[kBands + 1] = {0, 0.00, 0.13, 3.82, 5.52, 8.08, 5.09, 9.00, 3.75, 4.80, 13.61, 42.66, 3.47, 0.08};
    for (int k = 1; k <= kBands; ++k)
        EXPECT_DOUBLE_EQ(R2(s.CommonSpectrumEnergy[0][k]), sun[k]) << "band " << k;
    // Band 13 rounds to 0.08 above, and this finer check pins it near 0.075.
    EXPECT_NEAR(s.CommonSpectrumEnergy[0][13], 0.075, 0.001);
}

TEST_F(Opened, IceColdInfrared)
{
    At(273);
    // At freezing nearly all energy lies in bands 12 and 13 (21.34 + 78.66 = 100), with every band
    // up to 10 below 0.0001 percent.
    EXPECT_NEAR(s.SpectrumEnergy[12], 21.34, 0.005);
    EXPECT_NEAR(s.SpectrumEnergy[13], 78.66, 0.005);
    EXPECT_NEAR(s.SpectrumEnergy[11], 0.0001, 0.00005);
    for (int k = 1; k <= 10; ++k)
        EXPECT_LT(s.SpectrumEnergy[k], 0.0001);
    // The same object through the reference table.
    for (int k = 1; k <= kBands; ++k)
        ExpectRel(s.CommonSpectrumEnergy[5][k], s.SpectrumEnergy[k], 1e-9);
}

TEST_F(Opened, EmptyOrZeroTemperatureGivesZeros)
{
    BandRow e{};
    // e[3] is preset to 7 so the check shows that every entry is overwritten, with 0 when the
    // spectrum holds only zeros.
    e[3] = 7;
    CalculateSpectrumEnergy(s.Vu.data(), e, s.SpectrumF); // Vu is all 0 before any spectrum
    for (double v : e)
        EXPECT_EQ(v, 0);

    At(5000);
    // Going from 5000 K to 0 must reset every output rather than leave the 5000 K values, and a
    // negative temperature gives 0 as well.
    At(0);
    EXPECT_EQ(s.Emax, 0);
    EXPECT_EQ(s.PeakWavelength, 0);
    EXPECT_EQ(s.TotalEnergy, 0);
    EXPECT_EQ(s.Vu[579], 0);
    for (double v : s.SpectrumEnergy)
        EXPECT_EQ(v, 0);
    At(-5);
    EXPECT_EQ(s.Emax, 0);
}

TEST(TevraOut, StefanBoltzmann)
{
    EXPECT_NEAR(CalculateTevraOut(288.7), 393.886, 0.001);
    ExpectRel(5.67e-8 * std::pow(300.0, 4), CalculateTevraOut(300));
    EXPECT_EQ(CalculateTevraOut(0), 0);
}

TEST(SunModel, TemperatureThroughTime)
{
    // Value v maps to (v − 45) / 10 billion years. 1.0556001e15 is 5700^4, so the present gives
    // 5700 K. The past scales it by a linear factor and the future by a quadratic one, each under
    // a fourth root.
    EXPECT_DOUBLE_EQ(SunTimeFromValue(0), -4.5);
    EXPECT_DOUBLE_EQ(SunTimeFromValue(45), 0);
    EXPECT_DOUBLE_EQ(SunTimeFromValue(90), 4.5);
    EXPECT_NEAR(SunTemperatureAt(0), 5700, 1e-9);
    ExpectRel(std::pow(1.0556001e15 * (1 - 0.05128 * 4.5), 0.25), SunTemperatureAt(-4.5));
    ExpectRel(std::pow(1.0556001e15 * (1 + 0.09980205901 * 4.5 + 0.01346042138 * 4.5 * 4.5), 0.25),
              SunTemperatureAt(4.5));
}

// Each computation the window and the graphs call returns with the upper vector state clear, though
// Qt's drawing left it in use just before (each clears it first; the state is read on its return).
TEST(UpperVectorState, ClearAfterEachComputation)
{
    // The test is skipped, with the reason, where the state cannot be read.
    if (const std::string why = test::UpperStateUnreadable(); !why.empty())
        GTEST_SKIP() << why;
    TevraState s;
    s.FillTables();
    // Each computation is named so that a failure says which one left the state in use.
    const std::pair<const char *, std::function<void()>> computations[] = {
        {"CalculateSpectrum at 5000 K", [&] { s.TemperatureK = 5000; CalculateSpectrum(s); }},
        {"CalculateSpectrum at 273 K", [&] { s.TemperatureK = 273; CalculateSpectrum(s); }},
        {"CalculateCommonSpectrum", [&] { CalculateCommonSpectrum(s); }},
        {"CalculateSpectrumEnergy", [&] { CalculateSpectrumEnergy(s.Vu.data(), s.SpectrumEnergy, s.SpectrumF); }},
        {"SunTemperatureAt", [&] { s.TemperatureK = SunTemperatureAt(-4.5); }},
        {"RunNightDayBudget", [&] { SetBudgetMaterial(s, kSurfaces[4]); RunNightDayBudget(s, kSurfaces[4]); }},
        {"RunFabricBudget", [&] { SetBudgetMaterial(s, kFabrics[0]); RunFabricBudget(s, kFabrics[0]); }},
    };
    for (const auto &[name, compute] : computations) {
        // AroundCall runs the computation and reports whether the state was in use before and
        // after it.
        const test::UpperStateAround state = test::AroundCall(compute);
        // If the state was not in use beforehand, a clear state afterwards would prove nothing, so
        // the test stops there.
        ASSERT_TRUE(state.inUseBefore) << "the state could not be put in use before " << name;
        EXPECT_FALSE(state.inUseAfter) << name << " returned with the upper vector state in use";
    }
}
