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

// Puts the upper halves in use, as Qt's 256-bit drawing code leaves them: all ones in every ymm
// register, so that no code that writes only some of them (the C library's exp returns in xmm0, say)
// clears the state by chance.
inline void PutUpperStateInUse()
{
#define TEVRA_ALL_ONES(n) "vcmpps $15, %%ymm" #n ", %%ymm" #n ", %%ymm" #n "\n\t"
    asm volatile(TEVRA_ALL_ONES(0) TEVRA_ALL_ONES(1) TEVRA_ALL_ONES(2) TEVRA_ALL_ONES(3)
                 TEVRA_ALL_ONES(4) TEVRA_ALL_ONES(5) TEVRA_ALL_ONES(6) TEVRA_ALL_ONES(7)
                 ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
#if defined(__x86_64__)
    asm volatile(TEVRA_ALL_ONES(8) TEVRA_ALL_ONES(9) TEVRA_ALL_ONES(10) TEVRA_ALL_ONES(11)
                 TEVRA_ALL_ONES(12) TEVRA_ALL_ONES(13) TEVRA_ALL_ONES(14) TEVRA_ALL_ONES(15)
                 ::: "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#endif
#undef TEVRA_ALL_ONES
}
#else
inline bool UpperStateInUse() { return false; }
inline void PutUpperStateInUse() {}
#endif

// Whether the state was in use just before `call` (put in use for it) and whether it still is just
// after it returns.
struct UpperStateAround {
    bool inUseBefore;
    bool inUseAfter;
};
template <typename Call> UpperStateAround AroundCall(Call &&call)
{
    PutUpperStateInUse();
    const bool before = UpperStateInUse();
    call();
    return {before, UpperStateInUse()};
}

} // namespace tevra::test
