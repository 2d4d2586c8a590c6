#pragma once
// The rows of the Radiation Budgets tab's challenge menu for each experiment (0 night/day, 1 black
// fabric): row 0 is the introduction, row k names challenge k.

#include <QStringList>

namespace tevra {

QStringList BudgetChallengeRows(int cycle);

} // namespace tevra
