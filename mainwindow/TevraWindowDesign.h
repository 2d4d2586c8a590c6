#pragma once
// The designed properties of the main window and its 49 controls, in creation order.

#include "platform/Controls.h"

#include <array>

namespace tevra {

extern const WindowProps kTevraWindowProps;
extern const std::array<ControlProps, 49> kTevraControls;

// The logo canvases, which get the logo picture as backdrop.
bool IsLogoCanvas(const char *name);

} // namespace tevra
