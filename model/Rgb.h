#pragma once
// An opaque colour of the program, each channel 0 … 255.

namespace tevra {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb &a, const Rgb &b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    friend bool operator!=(const Rgb &a, const Rgb &b) { return !(a == b); }
};

} // namespace tevra
