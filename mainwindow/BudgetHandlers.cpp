// The Radiation Budgets tab's wiring and handlers: the experiment and materials menus, the three
// curve boxes, the graph's paint, and the two runs with what they write into the window.
#include "mainwindow/TevraWindow.h"

#include "budget/BudgetGraph.h"
#include "guide/GuideText.h"
#include "platform/Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace tevra {

namespace {

QStringList MaterialNames(int cycle)
{
    QStringList names;
    if (cycle == 0)
        for (const BudgetMaterial &m : kSurfaces)
            names << QString::fromUtf8(m.name);
    else if (cycle == 1)
        for (const BudgetMaterial &m : kFabrics)
            names << QString::fromUtf8(m.name);
    return names;
}

} // namespace

void TevraWindow::ConnectBudgetControls()
{
    OnPaint(RadiationBudgetCanvas(), &TevraWindow::RadiationBudgetCanvas_Paint);
    OnChange(BudgetCyclePopupMenu(), &TevraWindow::BudgetCyclePopupMenu_Change);
    OnChange(CommonMaterialsPopupMenu(), &TevraWindow::CommonMaterialsPopupMenu_Change);
    OnAction(GroundTemperatureCheckBox(), &TevraWindow::GroundTemperatureCheckBox_Action);
    OnAction(IncomingRadiationCheckBox(), &TevraWindow::IncomingRadiationCheckBox_Action);
    OnAction(OutgoingRadiationCheckBox(), &TevraWindow::OutgoingRadiationCheckBox_Action);
}

// The material's values into the window and its two labels, in that order.
void TevraWindow::SetBudgetMaterialShown(const BudgetMaterial &m)
{
    SetBudgetMaterial(State, m);
    SpecificHeatOutLabel()->setText(Str(State.SpecificHeat) + QStringLiteral(" J/kg*K"));
    AlbedoOutLabel()->setText(Str(State.Albedo));
}

BudgetSeries TevraWindow::CalculateNightDayBudget(int row)
{
    const BudgetMaterial &m = kSurfaces.at(std::size_t(row));
    SetBudgetMaterialShown(m);
    return RunNightDayBudget(State, m);
}

BudgetSeries TevraWindow::CalculateFabricBudget(int row)
{
    const BudgetMaterial &m = kFabrics.at(std::size_t(row));
    SetBudgetMaterialShown(m);
    return RunFabricBudget(State, m);
}

BudgetControls TevraWindow::CurrentBudgetControls() const
{
    BudgetControls c;
    c.cycleIndex = BudgetCyclePopupMenu()->currentIndex();
    c.materialIndex = CommonMaterialsPopupMenu()->currentIndex();
    c.absorbed = IncomingRadiationCheckBox()->isChecked();
    c.emitted = OutgoingRadiationCheckBox()->isChecked();
    c.temperature = GroundTemperatureCheckBox()->isChecked();
    return c;
}

void TevraWindow::DrawRadiationBudgetGraph(Graphics &g)
{
    tevra::DrawRadiationBudgetGraph(g, CurrentBudgetControls(),
                                    {[this](int row) { return CalculateNightDayBudget(row); },
                                     [this](int row) { return CalculateFabricBudget(row); }});
}

void TevraWindow::RadiationBudgetCanvas_Paint(Canvas *, Graphics &g) { DrawTabGraph(TabPage::Budgets, g); }

// Replaces the materials and challenge rows with the chosen experiment's and selects row 0 of
// each. Removing the rows raises each menu's change with no row (−1), and filling the empty menu
// selects row 0 and raises it again: the challenge text follows the new experiment through it.
void TevraWindow::BudgetCyclePopupMenu_Change(QComboBox *sender)
{
    QComboBox *materials = CommonMaterialsPopupMenu();
    materials->clear();
    materials->addItems(MaterialNames(sender->currentIndex()));
    materials->setCurrentIndex(0);
    QComboBox *challenges = ChallengePopupMenuC();
    challenges->clear();
    challenges->addItems(BudgetChallengeRows(sender->currentIndex()));
    challenges->setCurrentIndex(0);
    materials->update();
    RadiationBudgetCanvas()->Refresh();
}

void TevraWindow::CommonMaterialsPopupMenu_Change(QComboBox *) { RadiationBudgetCanvas()->Refresh(); }
void TevraWindow::GroundTemperatureCheckBox_Action(QCheckBox *) { RadiationBudgetCanvas()->Refresh(); }
void TevraWindow::IncomingRadiationCheckBox_Action(QCheckBox *) { RadiationBudgetCanvas()->Refresh(); }
void TevraWindow::OutgoingRadiationCheckBox_Action(QCheckBox *) { RadiationBudgetCanvas()->Refresh(); }

} // namespace tevra
