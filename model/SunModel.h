#pragma once
// The Sun through time: the time scroll bar's value v (0 … 90, 45 = now) in steps of 0.1 billion
// years, and the Sun's effective temperature at a time t in billions of years from now.

namespace tevra {

constexpr int kSunTimeMinimum = 0;
constexpr int kSunTimeMaximum = 90;
constexpr int kSunTimePresent = 45;

// t = v/10 − 4.5 (negative in the past).
double SunTimeFromValue(int v);

// (1.0556001e15 · f)^0.25 with f = 1 + 0.05128·t for t ≤ 0 and
// 1 + 0.09980205901·t + 0.01346042138·t² otherwise: 5700 K now.
double SunTemperatureAt(double t);

} // namespace tevra
