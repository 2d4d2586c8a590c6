/*
 * Defines the designed properties of the main window and of its 49 controls as constant tables,
 * with rows in the order the window creates them (the first kFirstCreationRun rows in one run, the
 * rest in a second). Each row names a control, and the window's typed accessors look it up by that
 * exact string, so renaming a row here without renaming its accessor leaves the accessor returning
 * null. Geometry, lock flags, the page a control sits on, its tab index, text rows, tip, font and
 * starting value all come from the row. Scroll bar rows also carry range and steps; for example,
 * TemperatureScrollBar runs 273 to 10000 from 5000, matching the "5,000 K" that
 * TemperatureOutLabel shows before any handler runs. TevraCanvas, SunCanvas and
 * RadiationBudgetCanvas share nearly the same rectangle but stand on different pages, so only one
 * is visible at a time.
 */
#include "mainwindow/TevraWindowDesign.h"

#include "mainwindow/TabPage.h"
#include "model/SunModel.h"

#include <cstring>

namespace tevra {

// Aggregate initialization assigns each value to the WindowProps field in the same position, so
// reordering that struct's fields would silently reassign these values.
const WindowProps kTevraWindowProps = {1024, 768, 1024, 700, 32000, 32000, "Tevra", {255, 255, 240}};

namespace {
using C = ControlClass;
using P = TabPage;
// Only the ZelTabPanel row uses this; every other row names the page it belongs to, and a
// control's page decides which tab shows it.
constexpr std::optional<TabPage> OnWindow = std::nullopt; // stands on the window, above every page
// Used by the three challenge text areas, whose rows also give them the tallest heights in the
// right-hand column.
constexpr unsigned TopRightBottom = LockTop | LockRight | LockBottom;
// Used only by IntroductionPopupMenu, the one control here whose row sets left, right and bottom
// locks together.
constexpr unsigned LeftRightBottom = LockLeft | LockRight | LockBottom;
// Shared by all four logo canvases (BrisquelCanvasA, B, C and 0), so their tips stay identical.
constexpr const char *kLogoTip = "Click for Big Ideas of Tab";
// Shared by the three challenge popup menus, one per page that has challenges.
constexpr const char *kChallengeTip = "Click to select challenges";
// Shared by SpectrumCheckBoxA on Explore and SpectrumCheckBoxB on Past/Future Sun.
constexpr const char *kSpectrumTip = "Add the electromagnetic spectrum to the graph";
// Shared by the two Details check boxes, one on each spectrum page.
constexpr const char *kDetailsTip = "Show temperature, peak wavelength, and total radiation emitted.";
// Used only by GroundTemperatureCheckBox on the Radiation Budgets page.
constexpr const char *kSurfaceTip = "Graph surface temperature";
// Two rows joined by '\r', the separator used by every multi-row Text in this table; because
// ScalePopupMenuA and ScalePopupMenuB share it, both menus list the same entries at the same
// indices.
constexpr const char *kScaleRows = "Adjusting Linear Scale\rLogarithmic Scale";
} // namespace

// clang-format off
const std::array<ControlProps, 49> kTevraControls = {{
    {.Name = "ZelTabPanel", .Class = C::TabPanel, .Left = 0, .Top = 10, .Width = 1024, .Height = 758, .Locks = LockAll, .Page = OnWindow, .TabIndex = 0,
     .Text = "Overview\rExplore\rPast/Future Sun\rRadiation Budgets\rAbout", .TextFont = "Helvetica", .TextSize = 18,
     .Value = PanelIndex(P::Overview)},
    {.Name = "TemperatureScrollBar", .Class = C::ScrollBar, .Left = 846, .Top = 176, .Width = 120, .Height = 16, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 1,
     .Minimum = 273, .Value = 5000, .Maximum = 10000, .LineStep = 1, .PageStep = 1000},
    {.Name = "TemperatureLabel", .Class = C::Label, .Left = 842, .Top = 126, .Width = 140, .Height = 20, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 2,
     .Text = "Temperature [K]", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1},
    {.Name = "TemperatureOutLabel", .Class = C::Label, .Left = 857, .Top = 150, .Width = 100, .Height = 20, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 3,
     .Text = "5,000 K", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1},
    {.Name = "ScalePopupMenuA", .Class = C::PopupMenu, .Left = 810, .Top = 50, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 4,
     .Text = kScaleRows, .TextFont = "helvetica", .TextSize = 16},
    {.Name = "BrisquelCanvasA", .Class = C::Canvas, .Left = 835, .Top = 693, .Width = 150, .Height = 55, .Locks = LockRightBottom, .Page = P::Explore, .TabIndex = 5,
     .HelpTag = kLogoTip},
    {.Name = "TevraCanvas", .Class = C::Canvas, .Left = 20, .Top = 50, .Width = 778, .Height = 700, .Locks = LockAll, .Page = P::Explore, .TabIndex = 0},
    {.Name = "CompareToPopupMenu", .Class = C::PopupMenu, .Left = 810, .Top = 90, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 6,
     .Text = "Compare to\rSun\rIncandescent Light Bulb\rHot oven\rBoiling Water\rHuman\rIce Cube", .HelpTag = "Select common objects to compare",
     .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "SunCanvas", .Class = C::Canvas, .Left = 20, .Top = 50, .Width = 778, .Height = 700, .Locks = LockAll, .Page = P::Sun, .TabIndex = 0},
    {.Name = "DecreaseTemperature1Canvas", .Class = C::Canvas, .Left = 830, .Top = 169, .Width = 15, .Height = 30, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 7,
     .HelpTag = "Decrease 1 K"},
    {.Name = "IncreaseTemperature1Canvas", .Class = C::Canvas, .Left = 969, .Top = 169, .Width = 15, .Height = 30, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 8,
     .HelpTag = "Increase 1 K"},
    {.Name = "DecreaseTemperature100Canvas", .Class = C::Canvas, .Left = 810, .Top = 159, .Width = 20, .Height = 50, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 9,
     .HelpTag = "Decrease 100 K"},
    {.Name = "IncreaseTemperature100Canvas", .Class = C::Canvas, .Left = 984, .Top = 158, .Width = 20, .Height = 50, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 10,
     .HelpTag = "Increase 100 K"},
    {.Name = "BrisquelCanvasB", .Class = C::Canvas, .Left = 834, .Top = 693, .Width = 150, .Height = 55, .Locks = LockRightBottom, .Page = P::Sun, .TabIndex = 1,
     .HelpTag = kLogoTip},
    {.Name = "ScalePopupMenuB", .Class = C::PopupMenu, .Left = 810, .Top = 50, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 2,
     .Text = kScaleRows, .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "CurrentSunCheckBox", .Class = C::CheckBox, .Left = 810, .Top = 85, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 3,
     .Text = "Show Current Sun", .HelpTag = "Compare to today's Sun", .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "TimeFromNowLabel", .Class = C::Label, .Left = 834, .Top = 119, .Width = 154, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 4,
     .Text = "Time From Present", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1},
    {.Name = "TimeFromNowOutLabel", .Class = C::Label, .Left = 860, .Top = 203, .Width = 100, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 5,
     .Text = "0.0 b.y.", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1},
    {.Name = "TimeFromNowScrollBar", .Class = C::ScrollBar, .Left = 825, .Top = 176, .Width = 170, .Height = 16, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 6,
     .Minimum = kSunTimeMinimum, .Value = kSunTimePresent, .Maximum = kSunTimeMaximum, .LineStep = 1, .PageStep = 10},
    {.Name = "DecreaseTimeCanvas", .Class = C::Canvas, .Left = 810, .Top = 169, .Width = 15, .Height = 30, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 7,
     .HelpTag = "Decrease time 0.1 b.y."},
    {.Name = "IncreaseTimeCanvas", .Class = C::Canvas, .Left = 996, .Top = 169, .Width = 15, .Height = 30, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 8,
     .HelpTag = "Increase time 0.1 b.y."},
    {.Name = "PastLabel", .Class = C::Label, .Left = 810, .Top = 204, .Width = 40, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 10,
     .Text = "Past", .TextFont = "Helvetica", .TextSize = 12, .Italic = true},
    {.Name = "SpectrumCheckBoxA", .Class = C::CheckBox, .Left = 810, .Top = 226, .Width = 100, .Height = 20, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 13,
     .Text = "Spectrum", .HelpTag = kSpectrumTip, .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "DetailsCheckBoxA", .Class = C::CheckBox, .Left = 924, .Top = 225, .Width = 80, .Height = 22, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 14,
     .Text = "Details", .HelpTag = kDetailsTip, .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "SpectrumCheckBoxB", .Class = C::CheckBox, .Left = 810, .Top = 248, .Width = 100, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 11,
     .Text = "Spectrum", .HelpTag = kSpectrumTip, .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "DetailsCheckBoxB", .Class = C::CheckBox, .Left = 929, .Top = 248, .Width = 80, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 12,
     .Text = "Details", .HelpTag = kDetailsTip, .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "RadiationBudgetCanvas", .Class = C::Canvas, .Left = 20, .Top = 48, .Width = 778, .Height = 700, .Locks = LockAll, .Page = P::Budgets, .TabIndex = 0},
    {.Name = "BudgetCyclePopupMenu", .Class = C::PopupMenu, .Left = 810, .Top = 48, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 1,
     .Text = "Night/Day Cycle\rBlack Fabric Experiment", .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "SpecificHeatLabel", .Class = C::Label, .Left = 810, .Top = 125, .Width = 110, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 3,
     .Text = "Specific Heat", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1, .Multiline = true},
    {.Name = "SpecificHeatOutLabel", .Class = C::Label, .Left = 810, .Top = 150, .Width = 110, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 4,
     .Text = "2000 J/kg*K", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1},
    {.Name = "CommonMaterialsPopupMenu", .Class = C::PopupMenu, .Left = 810, .Top = 90, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 5,
     .Text = "Dry Soil\rGrass\rPavement\rSand\rWater\rSnow", .HelpTag = "Select different objects", .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "AlbedoLabel", .Class = C::Label, .Left = 932, .Top = 125, .Width = 80, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 7,
     .Text = "Albedo", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1, .Multiline = true},
    {.Name = "AlbedoOutLabel", .Class = C::Label, .Left = 932, .Top = 150, .Width = 80, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 8,
     .Text = "0.5", .TextFont = "Helvetica", .TextSize = 16, .TextAlign = 1},
    {.Name = "BrisquelCanvasC", .Class = C::Canvas, .Left = 836, .Top = 693, .Width = 150, .Height = 55, .Locks = LockRightBottom, .Page = P::Budgets, .TabIndex = 9,
     .HelpTag = kLogoTip},
    {.Name = "BrisquelCanvas0", .Class = C::Canvas, .Left = 854, .Top = 693, .Width = 150, .Height = 55, .Locks = LockRightBottom, .Page = P::Overview, .TabIndex = 0,
     .HelpTag = kLogoTip},
    {.Name = "GroundTemperatureCheckBox", .Class = C::CheckBox, .Left = 824, .Top = 245, .Width = 180, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 10,
     .Text = "Surface Temperature", .HelpTag = kSurfaceTip, .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "IntroductionCanvas", .Class = C::Canvas, .Left = 51, .Top = 86, .Width = 923, .Height = 561, .Locks = LockAll, .Page = P::Overview, .TabIndex = 1},
    {.Name = "IntroductionPopupMenu", .Class = C::PopupMenu, .Left = 352, .Top = 693, .Width = 400, .Height = 20, .Locks = LeftRightBottom, .Page = P::Overview, .TabIndex = 2,
     .Text = "Overview of Blackbody Radiation\rLandscape viewed in Visible Light\rLandscape viewed in Red Light\rLandscape viewed in Green Light\r"
             "Landscape viewed in Blue Light\rLandscape viewed in Near Infrared\rBlack Fabrics Experiment in Visible Light\r"
             "Black Fabrics Experiment in Near Infrared",
     .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "AboutCanvas", .Class = C::Canvas, .Left = 20, .Top = 50, .Width = 984, .Height = 684, .Locks = LockAll, .Page = P::About, .TabIndex = 0},
    {.Name = "ChallengePopupMenuA", .Class = C::PopupMenu, .Left = 810, .Top = 267, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Explore, .TabIndex = 15,
     .Text = "Challenges\r1) Peak Wavelength\r2) Total Energy\r3) Energy Per Wavelength\r4) Power Spectrum\r5) Power Spectrum\r6) Humans\r7) Ice Cube",
     .HelpTag = kChallengeTip, .TextFont = "helvetica", .TextSize = 16},
    {.Name = "ChallengeTextAreaA", .Class = C::TextArea, .Left = 810, .Top = 306, .Width = 200, .Height = 374, .Locks = TopRightBottom, .Page = P::Explore, .TabIndex = 16,
     .TextFont = "System", .TextSize = 18},
    {.Name = "ChallengePopupMenuB", .Class = C::PopupMenu, .Left = 810, .Top = 283, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 13,
     .Text = "Challenges\r1) Peak Wavelength\r2) Total Energy\r3) UV\r4) Visible Light\r5) Sun\u2019s Temperature\r6) Future Sun\r",
     .HelpTag = kChallengeTip, .TextFont = "helvetica", .TextSize = 16},
    {.Name = "ChallengeTextAreaB", .Class = C::TextArea, .Left = 810, .Top = 315, .Width = 200, .Height = 369, .Locks = TopRightBottom, .Page = P::Sun, .TabIndex = 14,
     .TextFont = "System", .TextSize = 18},
    {.Name = "ChallengePopupMenuC", .Class = C::PopupMenu, .Left = 810, .Top = 275, .Width = 200, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 11,
     .Text = "Challenges\rColdest\rWarmest\rRange\rSeasons\rDiurnal Heating\rPoles", .HelpTag = kChallengeTip, .TextFont = "Helvetica", .TextSize = 16},
    {.Name = "ChallengeTextAreaC", .Class = C::TextArea, .Left = 810, .Top = 306, .Width = 200, .Height = 375, .Locks = TopRightBottom, .Page = P::Budgets, .TabIndex = 12,
     .TextFont = "System", .TextSize = 18},
    {.Name = "FutureLabel1", .Class = C::Label, .Left = 839, .Top = 137, .Width = 142, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 15,
     .Text = "billions of years [b.y.]", .TextFont = "Helvetica", .TextSize = 12, .TextAlign = 1},
    {.Name = "IncomingRadiationCheckBox", .Class = C::CheckBox, .Left = 824, .Top = 185, .Width = 180, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 13,
     .Text = "Absorbed Radiation", .HelpTag = "Graph absorbed radiation", .TextFont = "Helvetica", .TextSize = 16, .Value = 1},
    {.Name = "OutgoingRadiationCheckBox", .Class = C::CheckBox, .Left = 824, .Top = 217, .Width = 180, .Height = 20, .Locks = LockTopRight, .Page = P::Budgets, .TabIndex = 14,
     .Text = "Emitted Radiation", .HelpTag = "Graph emitted radiation", .TextFont = "Helvetica", .TextSize = 16, .Value = 1},
    {.Name = "FutureLabel", .Class = C::Label, .Left = 972, .Top = 204, .Width = 40, .Height = 20, .Locks = LockTopRight, .Page = P::Sun, .TabIndex = 16,
     .Text = "Future", .TextFont = "Helvetica", .TextSize = 12, .Italic = true},
}};
// clang-format on

bool IsLogoCanvas(const char *name)
{
    // Compares only the first 14 characters, exactly the length of "BrisquelCanvas", so this is a
    // prefix test: "BrisquelCanvasC" and "BrisquelCanvas0" match, while "TevraCanvas" differs at
    // its first character. Any control later named with this prefix would get the logo backdrop
    // too. name must be non-null and null-terminated.
    return std::strncmp(name, "BrisquelCanvas", 14) == 0;
}

} // namespace tevra
