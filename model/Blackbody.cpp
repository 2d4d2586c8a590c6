#include "model/Blackbody.h"

#include "model/VectorState.h"

#include <cmath>

namespace tevra {

namespace {

const double K1 = bb::TwoPiH * std::pow(bb::C, 2);
// e^x is the literal e raised to x; exp(x·ln e) is the same value to far better than 1e-12.
const double LnE = std::log(bb::E);

// λ⁻⁵·K1 for λ in metres, by multiplication.
inline double PlanckPrefactor(double lambda)
{
    const double l2 = lambda * lambda;
    return K1 / (l2 * l2 * lambda);
}

inline double PlanckValue(double lambda, double x)
{
    return (PlanckPrefactor(lambda) / (std::exp(x * LnE) - 1.0)) * bb::Nm;
}

// Calls f(n) for every wavelength of the spectrum grid, in order.
template <typename F> inline void ForEachGridPoint(F &&f)
{
    for (int n = 1; n <= 10000; n += 2)
        f(n);
    for (int n = 10000; n <= 99990; n += 10)
        f(n);
}

} // namespace

double PlanckReference(int n, double T)
{
    const double lambda = n * bb::Nm;
    const double A = std::pow(lambda, -5) * K1;
    const double x = bb::C2 / (T * lambda);
    return (A / (std::pow(bb::E, x) - 1.0)) * bb::Nm;
}

void CalculateSpectrum(TevraState &s)
{
    ClearUpperVectorState();
    const double T = s.TemperatureK;
    if (!(T > 0.0) || !std::isfinite(T)) {
        // No spectrum for a non-positive temperature: clear what an earlier one left.
        ForEachGridPoint([&](int n) { s.Vu[n] = 0.0; });
        s.Emax = s.PeakWavelength = s.TotalEnergy = 0.0;
        return;
    }
    const double a = bb::C2 / T;
    s.PeakWavelength = bb::Wien / T;
    s.TotalEnergy = bb::Sigma * std::pow(T, 4);
    double emax = -1.0;
    double *vu = s.Vu.data();
    ForEachGridPoint([&](int n) {
        const double lambda = n * bb::Nm;
        const double v = PlanckValue(lambda, a / lambda);
        vu[n] = v;
        if (v > emax)
            emax = v;
    });
    s.Emax = emax;
}

void CalculateCommonSpectrum(TevraState &s)
{
    ClearUpperVectorState();
    for (int i = 0; i < kObjects; ++i) {
        const double T = s.Tcommon[i];
        double *row = s.Vucommon(i);
        double emax = -1.0;
        ForEachGridPoint([&](int n) {
            const double lambda = n * bb::Nm;
            const double v = PlanckValue(lambda, bb::C2 / (T * lambda));
            row[n] = v;
            if (v > emax)
                emax = v;
        });
        s.EmaxCommon[i] = emax;
        s.PeakWavelengthCommon[i] = bb::Wien / T;
        s.TotalEnergyCommon[i] = static_cast<std::int64_t>(bb::Sigma * std::pow(T, 4));
        CalculateSpectrumEnergy(row, s.CommonSpectrumEnergy[i], s.SpectrumF);
    }
}

void CalculateSpectrumEnergy(const double *S, BandRow &E, const std::array<double, kBands + 1> &SpectrumF)
{
    ClearUpperVectorState();
    for (int k = 1; k <= kBands; ++k)
        E[k] = 0.0;
    // Each band includes both of its edges, so a sample on an edge counts in both neighbours.
    for (int n = 1; n <= SpectrumF[1]; n += 2)
        E[1] = S[n] * 2 + E[1];
    for (int j = 1; j <= 11; ++j) {
        double sum = E[j + 1];
        for (int n = static_cast<int>(SpectrumF[j]); n <= SpectrumF[j + 1]; ++n)
            sum = S[n] * 2 + sum;
        E[j + 1] = sum;
    }
    for (int n = static_cast<int>(SpectrumF[12]); n <= SpectrumF[13]; n += 10)
        E[13] = S[n] * 10 + E[13];
    double sum = 0.0;
    for (int k = 1; k <= kBands; ++k)
        sum = E[k] + sum;
    if (!(sum > 0.0) || !std::isfinite(sum)) {
        for (int k = 1; k <= kBands; ++k)
            E[k] = 0.0;
        return;
    }
    for (int k = 1; k <= kBands; ++k)
        E[k] = 100 * E[k] / sum;
}

double CalculateTevraOut(double T)
{
    return bb::Sigma * std::pow(T, 4);
}

} // namespace tevra
