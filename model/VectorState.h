#pragma once
// The state in which our arithmetic runs.

namespace tevra {

// Clears the upper halves of the CPU's vector registers (vzeroupper) where the CPU has AVX; on
// other CPUs and architectures it does nothing. Qt's drawing code uses 256-bit instructions and
// leaves those halves in use, and until they are cleared our code (built for plain x86-64) and parts
// of the C library's mathematics run several times slower on many CPUs. Called wherever control
// comes back from Qt into our arithmetic: at the model's entry points and after each Qt painter call.
void ClearUpperVectorState();

} // namespace tevra
