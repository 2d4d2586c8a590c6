#pragma once
// Number-to-text conversions of the program, independent of the user's locale.
//
// Str(x): integral values with all their digits ("5000"); others with at most 7 significant digits,
// trailing zeros dropped ("-4.5", "0.05"); never "-0".
//
// Format(x, mask): masks of '#', '0', ',', '.' and, for scientific notation, 'E'. The value is
// rounded half away from zero from its shortest round-trip decimal form. Every integer digit is
// written (at least "0"); '0' after the point always prints, '#' after the point up to the last
// nonzero digit; a bare point is dropped; ',' in the integer part groups digits by three.
// Scientific masks ("#.#E#") write the mantissa with up to the mask's decimals, "E", and the exponent
// with "-" only when negative; zero is "0".

#include <QString>
#include <string>

namespace tevra {

std::string StrStd(double x);
std::string FormatStd(double x, const std::string &mask);

inline QString Str(double x) { return QString::fromStdString(StrStd(x)); }
inline QString Format(double x, const char *mask) { return QString::fromStdString(FormatStd(x, mask)); }

} // namespace tevra
