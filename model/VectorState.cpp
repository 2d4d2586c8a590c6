#include "model/VectorState.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>

namespace tevra {

namespace {
bool CpuHasAvx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx"); // also false where the system does not enable AVX
}

__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }
} // namespace

void ClearUpperVectorState()
{
    static const bool avx = CpuHasAvx();
    if (avx)
        ZeroUpper();
}

} // namespace tevra

#else

namespace tevra {
void ClearUpperVectorState() {}
} // namespace tevra

#endif
