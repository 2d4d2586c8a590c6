/*
 * Turns a time-bar value into billions of years, and gives the Sun's temperature at that time.
 */
#include "model/SunModel.h"

#include "model/VectorState.h"

#include <cmath>

namespace tevra {

double SunTimeFromValue(int v)
{
    // Example: v = 45 gives 0 and v = 0 gives −4.5.
    return v / 10.0 - 4.5;
}

double SunTemperatureAt(double t)
{
    ClearUpperVectorState();
    const double f = t <= 0 ? 1 + 0.05128 * t : 1 + 0.09980205901 * t + 0.01346042138 * t * t;
    return std::pow(1.0556001e15 * f, 0.25);
}

} // namespace tevra
