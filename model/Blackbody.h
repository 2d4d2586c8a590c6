#pragma once
// Blackbody physics on the window state: the Planck spectrum over the wavelength grid, its Wien
// peak and Stefan–Boltzmann total, the band percentages of a spectrum, and σT⁴ of any temperature.
//
// The wavelength grid holds the odd wavelengths 1 … 9999 nm and every tenth from 10000 to 99990 nm;
// no other element of a spectrum is ever written.

#include "model/TevraState.h"

namespace tevra {

namespace bb {
constexpr double TwoPiH = 4.163282592510697e-33;   // 2π·h, J·s
constexpr double C = 299792458.0;                  // speed of light, m/s
constexpr double C2 = 0.014387773538277204;        // hc/k, m·K
constexpr double E = 2.718281828459;               // the base the program raises to x
constexpr double Wien = 2897769.0;                 // nm·K
constexpr double Sigma = 5.67e-08;                 // W/(m²·K⁴)
constexpr double Nm = 1e-09;                       // metres per nanometre
}

// P(n, T) in W/m² per nm, formed exactly as written: λ = n·1e-9, A = λ⁻⁵·K1, x = c2/(T·λ),
// (A / (e^x − 1))·1e-9. The reference for tests; the loops below use a faster equal form.
double PlanckReference(int n, double T);

// Spectrum of s.TemperatureK into Vu, with Emax, PeakWavelength and TotalEnergy.
// A temperature ≤ 0 (or not finite) leaves all of them at 0.
void CalculateSpectrum(TevraState &s);

// The six reference spectra and their derived values, from Tcommon and SpectrumF.
void CalculateCommonSpectrum(TevraState &s);

// Band shares (percent) of spectrum S into E(1 … 13), each band weighted by its sample spacing.
// A spectrum whose band sum is 0 or not finite leaves all shares at 0.
void CalculateSpectrumEnergy(const double *S, BandRow &E, const std::array<double, kBands + 1> &SpectrumF);

// σ·T⁴ in W/m².
double CalculateTevraOut(double T);

} // namespace tevra
