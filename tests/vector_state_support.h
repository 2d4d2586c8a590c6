#pragma once
// Reading the CPU's upper vector state (the upper halves of the AVX registers in use or not) and
// putting it in use, for tests of the code that clears it. Plain C++; no Qt.

#include <string>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#endif

namespace tevra::test {

// Empty where the state can be read and put in use here; otherwise why it cannot.
inline std::string UpperStateUnreadable()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE))
        return "the system does not enable XSAVE, so xgetbv cannot be read";
    if (!__builtin_cpu_supports("avx"))
        return "the CPU has no AVX (or the system does not enable it): there is no upper state to clear";
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || !(a & 4))
        return "the CPU cannot report the state components in use (xgetbv with ecx = 1)";
    return {};
#else
    return "not an x86 CPU: there is no upper vector state";
#endif
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Whether the upper halves of the vector registers are in use: bit 2 of the state components in
// use (xgetbv with ecx = 1). Only where UpperStateUnreadable() is empty.
inline bool UpperStateInUse()
{
    unsigned lo, hi;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return lo & 4;
}

// Puts the upper halves in use, as Qt's 256-bit drawing code leaves them: all ones in ymm0.
inline void PutUpperStateInUse()
{
    asm volatile("vcmpps $15, %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}
#else
inline bool UpperStateInUse() { return false; }
inline void PutUpperStateInUse() {}
#endif

} // namespace tevra::test
