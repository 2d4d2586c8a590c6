// Benchmarks of the computations that run while a scroll bar is dragged.
#include "model/Blackbody.h"

#include <benchmark/benchmark.h>

using namespace tevra;

namespace {

TevraState &Opened()
{
    static TevraState s = [] {
        TevraState st;
        st.FillTables();
        CalculateCommonSpectrum(st);
        return st;
    }();
    return s;
}

void BM_CalculateSpectrum(benchmark::State &state)
{
    TevraState &s = Opened();
    double T = 5000;
    for (auto _ : state) {
        s.TemperatureK = T;
        CalculateSpectrum(s);
        benchmark::DoNotOptimize(s.Emax);
        T = T == 5000 ? 5001 : 5000;
    }
}
BENCHMARK(BM_CalculateSpectrum)->Unit(benchmark::kMicrosecond);

void BM_CalculateCommonSpectrum(benchmark::State &state)
{
    TevraState &s = Opened();
    for (auto _ : state) {
        CalculateCommonSpectrum(s);
        benchmark::DoNotOptimize(s.EmaxCommon[0]);
    }
}
BENCHMARK(BM_CalculateCommonSpectrum)->Unit(benchmark::kMicrosecond);

void BM_CalculateSpectrumEnergy(benchmark::State &state)
{
    TevraState &s = Opened();
    s.TemperatureK = 5000;
    CalculateSpectrum(s);
    for (auto _ : state) {
        CalculateSpectrumEnergy(s.Vu.data(), s.SpectrumEnergy, s.SpectrumF);
        benchmark::DoNotOptimize(s.SpectrumEnergy[11]);
    }
}
BENCHMARK(BM_CalculateSpectrumEnergy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
