#pragma once
// The time label of the Past/Future Sun tab: t = v/10 − 4.5 billion years by the default
// number-to-text conversion, then " b.y." ("-4.5 b.y.", "0 b.y.", "0.1 b.y.").

#include "model/SunModel.h"
#include "platform/Format.h"

namespace tevra {

inline QString SunTimeLabel(int v)
{
    return Str(SunTimeFromValue(v)) + QStringLiteral(" b.y.");
}

} // namespace tevra
