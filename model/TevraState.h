#pragma once
// The numeric state of the main window: the band table, the reference objects, the spectrum of the
// selected temperature and those of the reference objects with their derived values, and the
// material of the budget simulation. Plain C++; the window owns one instance.

#include "model/Rgb.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tevra {

constexpr int kSpectrumLast = 100000;          // spectra are indexed 0 … 100000 by whole nanometre
constexpr int kSpectrumSize = kSpectrumLast + 1;
constexpr int kBands = 13;                     // band arrays use 1 … 13; element 0 stays unused
constexpr int kObjects = 6;                    // per-object arrays use 0 … 5

// One spectrum row: a view over kSpectrumSize doubles.
using SpectrumRow = const double *;
using BandRow = std::array<double, kBands + 1>;

struct TevraState {
    std::vector<double> Vu = std::vector<double>(kSpectrumSize, 0.0);
    double Emax = 0.0;
    // Vucommon(i, n) is stored row by row.
    std::vector<double> VucommonData = std::vector<double>(std::size_t(kObjects) * kSpectrumSize, 0.0);
    std::array<double, kObjects> EmaxCommon{};
    double PeakWavelength = 0.0;
    double TotalEnergy = 0.0;
    std::array<std::int64_t, kObjects> TotalEnergyCommon{};
    std::array<double, kObjects> PeakWavelengthCommon{};
    double TemperatureK = 0.0;
    double Density = 0.0;
    double SpecificHeat = 0.0;
    double Albedo = 0.0;
    std::array<BandRow, kObjects> CommonSpectrumEnergy{};
    std::array<double, kBands + 1> SpectrumF{};
    std::array<Rgb, kBands + 1> cSpectrumF{};
    std::array<std::string, kObjects + 1> CommonObject{};
    std::array<double, kObjects> Tcommon{};
    BandRow SpectrumEnergy{};

    double *Vucommon(int i) { return VucommonData.data() + std::size_t(i) * kSpectrumSize; }
    const double *Vucommon(int i) const { return VucommonData.data() + std::size_t(i) * kSpectrumSize; }
    double Vucommon(int i, int n) const { return Vucommon(i)[n]; }

    // Writes the band table and the reference objects (upper edges, colours, names, temperatures).
    void FillTables();
};

} // namespace tevra
