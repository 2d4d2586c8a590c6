#pragma once
// The step buttons of the Explore and Past/Future Sun tabs only assign their scroll bar's value; its
// value-changed handler does the rest. The bounds are read from the scroll bar at the press. A press
// is never claimed (false).

class QScrollBar;

namespace tevra {

// One unit down (direction −1) or up (+1); nothing at the end of the range.
bool StepByOne(QScrollBar *bar, int direction);

// 100 units down or up, landing exactly on the end of the range when within 100 of it.
bool StepByHundred(QScrollBar *bar, int direction);

} // namespace tevra
