/*
 * Formats doubles as text. FormatStd follows a mask of digits, grouping commas, decimals and an
 * optional E for scientific form, and StrStd gives a short general form. Both work from the
 * shortest decimal digits that read back to the same double. They round those digits as a string,
 * half away from zero, then assemble the sign, grouping and exponent as text. NaN and infinities
 * print as NaN, INF or -INF.
 */
#include "platform/Format.h"

#include <charconv>
#include <cmath>

namespace tevra {

namespace {

// |x| as significant digits and a decimal exponent: |x| = d0.d1d2… × 10^exp. x must be finite, ≠ 0.
struct Decimal {
    std::string digits;
    int exp = 0;
};

Decimal ShortestDecimal(double x)
{
    char buf[64];
    // With no precision given, to_chars writes the shortest round-trip digits, for example 1234.5
    // becomes "1.2345e+03", which yields digits "12345" and exponent 3.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    Decimal d;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    const char *exp = text.c_str() + e + 1;
    if (*exp == '+')
        ++exp;
    std::from_chars(exp, text.c_str() + text.size(), d.exp);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The first `keep` digits, rounded half away from zero on the digit after them; may grow by one
// digit on carry ("999" → "1000"). keep ≤ 0 keeps no digit of the value: the result is "1" when it
// rounds up to one unit of the kept place, else "0".
std::string RoundDigits(const std::string &digits, int keep)
{
    // A negative keep means the value lies below a tenth of the kept place, for example 0.04 with
    // no decimals gives exp −2 and keep −1, which rounds to "0".
    if (keep < 0)
        return "0";
    if (keep == 0)
        return digits[0] >= '5' ? "1" : "0";
    std::string t = digits.substr(0, std::min<std::size_t>(keep, digits.size()));
    // Pads with zeros when fewer digits exist than are kept, so "5" kept to 3 becomes "500".
    t.append(keep - t.size(), '0');
    if (digits.size() > std::size_t(keep) && digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && t[i] == '9')
            t[i--] = '0';
        if (i < 0)
            t.insert(t.begin(), '1');
        else
            ++t[i];
    }
    return t;
}

std::string GroupThousands(const std::string &intDigits)
{
    std::string out;
    const int n = int(intDigits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so
        // "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += intDigits[i];
    }
    return out;
}

bool AllZero(const std::string &s)
{
    return s.find_first_not_of("0,.") == std::string::npos;
}

std::string FormatScientific(double x, const std::string &mantissaMask)
{
    if (x == 0 || !std::isfinite(x))
        return x == 0 ? "0" : (std::isnan(x) ? "NaN" : (x > 0 ? "INF" : "-INF"));
    const auto point = mantissaMask.find('.');
    // Decimals are counted after the point of the mantissa mask, so "0.00" gives 2 and three
    // significant digits are kept.
    const int decimals = point == std::string::npos ? 0 : int(mantissaMask.size() - point - 1);
    Decimal d = ShortestDecimal(x);
    std::string t = RoundDigits(d.digits, decimals + 1);
    if (int(t.size()) > decimals + 1) { // 9.96 → 10.0: one digit more, exponent up by one
        t.pop_back();
        ++d.exp;
    }
    // Trailing mantissa zeros are dropped, and the exponent is written bare: 1500 with mask
    // "0.00E+00" gives "1.5E3".
    while (t.size() > 1 && t.back() == '0')
        t.pop_back();
    std::string out = x < 0 ? "-" : "";
    out += t[0];
    if (t.size() > 1) {
        out += '.';
        out.append(t, 1);
    }
    out += 'E';
    out += std::to_string(d.exp);
    return out;
}

} // namespace

std::string FormatStd(double x, const std::string &mask)
{
    // An E or e anywhere in the mask selects scientific form; only the part before it shapes the
    // mantissa.
    const auto ePos = mask.find_first_of("Ee");
    if (ePos != std::string::npos)
        return FormatScientific(x, mask.substr(0, ePos));
    if (!std::isfinite(x))
        return std::isnan(x) ? "NaN" : (x > 0 ? "INF" : "-INF");

    const auto point = mask.find('.');
    const std::string intMask = mask.substr(0, point);
    const std::string fracMask = point == std::string::npos ? "" : mask.substr(point + 1);
    const int decimals = int(fracMask.size());
    const auto lastZero = fracMask.rfind('0');
    // Fraction places up to the mask's last 0 are always shown, and places after it only when
    // non-zero. Example: "#,##0.0#" gives two decimals, of which one is always shown.
    const int minDecimals = lastZero == std::string::npos ? 0 : int(lastZero) + 1;
    const bool grouped = intMask.find(',') != std::string::npos;

    std::string units = "0"; // the digits of round(|x|·10^decimals)
    if (x != 0) {
        const Decimal d = ShortestDecimal(x);
        // Keep counts the digits of |x|·10^decimals. Example: 1234.5 with two decimals gives exp 3
        // and keep 6, so "12345" becomes "123450", printed as "1,234.5" under the mask above.
        units = RoundDigits(d.digits, d.exp + 1 + decimals);
    }
    // Left-pads so the integer part has at least one digit. Example: 0.05 with two decimals rounds
    // to "5", pads to "005", and splits into "0" and "05".
    if (int(units.size()) < decimals + 1)
        units.insert(0, decimals + 1 - units.size(), '0');
    std::string intDigits = units.substr(0, units.size() - decimals);
    std::string frac = units.substr(units.size() - decimals);
    while (int(frac.size()) > minDecimals && frac.back() == '0')
        frac.pop_back();
    const auto firstNonZero = intDigits.find_first_not_of('0');
    intDigits = firstNonZero == std::string::npos ? "0" : intDigits.substr(firstNonZero);

    const std::string body = grouped ? GroupThousands(intDigits) : intDigits;
    // A value that rounds to zero gets no minus sign, so −0.004 with mask "0.##" prints "0".
    std::string out = x < 0 && !AllZero(body + frac) ? "-" : "";
    out += body;
    if (!frac.empty()) {
        out += '.';
        out += frac;
    }
    return out;
}

std::string StrStd(double x)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? "NaN" : (x > 0 ? "INF" : "-INF");
    if (x == 0)
        return "0"; // also for -0
    // std::to_chars writes as printf does in the "C" locale, whatever locale the program runs in.
    char buf[400];
    // Whole numbers below 1e300 print every digit with no exponent, so 1e20 prints 21 digits.
    // Other values use seven significant digits, so 1/3 gives "0.3333333".
    const bool integral = x == std::trunc(x) && std::fabs(x) < 1e300;
    const auto res = integral ? std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 0)
                              : std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 7);
    return std::string(buf, res.ptr);
}

} // namespace tevra
