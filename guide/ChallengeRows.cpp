/*
 * Returns the caption rows of the Radiation Budgets challenge menu for an experiment number,
 * without row numbers: 0 gives "Challenges" and six names, 1 gives "Challenges" and five, any
 * other number an empty list.
 */
#include "guide/ChallengeRows.h"

namespace tevra {

QStringList BudgetChallengeRows(int cycle)
{
    if (cycle == 0)
        return {QStringLiteral("Challenges"), QStringLiteral("Coldest"), QStringLiteral("Warmest"),
                QStringLiteral("Range"), QStringLiteral("Seasons"), QStringLiteral("Diurnal Heating"),
                QStringLiteral("Poles")};
    if (cycle == 1)
        return {QStringLiteral("Challenges"), QStringLiteral("Range"), QStringLiteral("Reflectance"),
                QStringLiteral("Balance"), QStringLiteral("Rates"), QStringLiteral("Comparison")};
    return {};
}

} // namespace tevra
