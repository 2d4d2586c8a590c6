#pragma once
// The step buttons' arrows and signs, laid out from the surface's size (the 1-unit buttons are
// 15 x 30, the 100-unit buttons 20 x 50; the Sun tab's time buttons look like the 1-unit ones).

#include "platform/Graphics.h"

namespace tevra {

enum class StepButtonKind { Decrease1, Increase1, Decrease100, Increase100 };
void DrawStepButton(Graphics &g, StepButtonKind kind);

} // namespace tevra
