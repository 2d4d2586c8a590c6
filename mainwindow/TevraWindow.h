#pragma once
// The main window: it holds the program's state, builds its controls from their designed
// properties, wires each handled control event to its handler, and answers the menus.
// Drawing lives in the graph routines and physics in the model; the handlers only connect them.

#include "mainwindow/TabPage.h"
#include "model/Budget.h"
#include "model/TevraState.h"
#include "platform/Canvas.h"
#include "platform/StyledText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <optional>

namespace tevra {

struct ChallengeSet;

class TevraWindow : public QMainWindow {
    Q_OBJECT
public:
    TevraWindow();
    ~TevraWindow() override;

    // The numeric state: spectra, band and object tables, derived values.
    TevraState State;
    // The line break of the guide's texts, and the tab character: set here once, for the window's
    // whole life.
    const QString CR = QString(tevra::CR);
    const QString Tab = QStringLiteral("\t");

    // Content-area size (the menu bar is outside it).
    int ContentWidth() const;
    int ContentHeight() const;
    void SetContentHeight(int height);
    int MinContentHeight() const;

    // The window's open event: placement, tables, reference spectra, challenge introductions.
    void Event_Open();

    // The tab panel's current page; none when it shows no page.
    std::optional<TabPage> CurrentPage() const;
    // Makes page the tab panel's current page, as a click on its tab does.
    void ShowPage(TabPage page);

    // Any control by its designed name.
    QWidget *ControlByName(const QString &name) const { return controls_.value(name); }

#define TEVRA_CONTROL(Type, Name) \
    Type *Name() const { return static_cast<Type *>(ControlByName(QStringLiteral(#Name))); }
    TEVRA_CONTROL(QTabWidget, ZelTabPanel)
    TEVRA_CONTROL(QScrollBar, TemperatureScrollBar)
    TEVRA_CONTROL(QLabel, TemperatureLabel)
    TEVRA_CONTROL(QLabel, TemperatureOutLabel)
    TEVRA_CONTROL(QComboBox, ScalePopupMenuA)
    TEVRA_CONTROL(Canvas, BrisquelCanvasA)
    TEVRA_CONTROL(Canvas, TevraCanvas)
    TEVRA_CONTROL(QComboBox, CompareToPopupMenu)
    TEVRA_CONTROL(Canvas, SunCanvas)
    TEVRA_CONTROL(Canvas, DecreaseTemperature1Canvas)
    TEVRA_CONTROL(Canvas, IncreaseTemperature1Canvas)
    TEVRA_CONTROL(Canvas, DecreaseTemperature100Canvas)
    TEVRA_CONTROL(Canvas, IncreaseTemperature100Canvas)
    TEVRA_CONTROL(Canvas, BrisquelCanvasB)
    TEVRA_CONTROL(QComboBox, ScalePopupMenuB)
    TEVRA_CONTROL(QCheckBox, CurrentSunCheckBox)
    TEVRA_CONTROL(QLabel, TimeFromNowLabel)
    TEVRA_CONTROL(QLabel, TimeFromNowOutLabel)
    TEVRA_CONTROL(QScrollBar, TimeFromNowScrollBar)
    TEVRA_CONTROL(Canvas, DecreaseTimeCanvas)
    TEVRA_CONTROL(Canvas, IncreaseTimeCanvas)
    TEVRA_CONTROL(QLabel, PastLabel)
    TEVRA_CONTROL(QCheckBox, SpectrumCheckBoxA)
    TEVRA_CONTROL(QCheckBox, DetailsCheckBoxA)
    TEVRA_CONTROL(QCheckBox, SpectrumCheckBoxB)
    TEVRA_CONTROL(QCheckBox, DetailsCheckBoxB)
    TEVRA_CONTROL(Canvas, RadiationBudgetCanvas)
    TEVRA_CONTROL(QComboBox, BudgetCyclePopupMenu)
    TEVRA_CONTROL(QLabel, SpecificHeatLabel)
    TEVRA_CONTROL(QLabel, SpecificHeatOutLabel)
    TEVRA_CONTROL(QComboBox, CommonMaterialsPopupMenu)
    TEVRA_CONTROL(QLabel, AlbedoLabel)
    TEVRA_CONTROL(QLabel, AlbedoOutLabel)
    TEVRA_CONTROL(Canvas, BrisquelCanvasC)
    TEVRA_CONTROL(Canvas, BrisquelCanvas0)
    TEVRA_CONTROL(QCheckBox, GroundTemperatureCheckBox)
    TEVRA_CONTROL(Canvas, IntroductionCanvas)
    TEVRA_CONTROL(QComboBox, IntroductionPopupMenu)
    TEVRA_CONTROL(Canvas, AboutCanvas)
    TEVRA_CONTROL(QComboBox, ChallengePopupMenuA)
    TEVRA_CONTROL(QTextEdit, ChallengeTextAreaA)
    TEVRA_CONTROL(QComboBox, ChallengePopupMenuB)
    TEVRA_CONTROL(QTextEdit, ChallengeTextAreaB)
    TEVRA_CONTROL(QComboBox, ChallengePopupMenuC)
    TEVRA_CONTROL(QTextEdit, ChallengeTextAreaC)
    TEVRA_CONTROL(QLabel, FutureLabel1)
    TEVRA_CONTROL(QCheckBox, IncomingRadiationCheckBox)
    TEVRA_CONTROL(QCheckBox, OutgoingRadiationCheckBox)
    TEVRA_CONTROL(QLabel, FutureLabel)
#undef TEVRA_CONTROL

    // Handlers, one per handled control event.
    void ZelTabPanel_Change(QTabWidget *sender);
    void TemperatureScrollBar_ValueChanged(QScrollBar *sender);
    void ScalePopupMenuA_Change(QComboBox *sender);
    bool BrisquelCanvasA_MouseDown(Canvas *sender, int x, int y);
    void TevraCanvas_Paint(Canvas *sender, Graphics &g);
    void CompareToPopupMenu_Change(QComboBox *sender);
    void SunCanvas_Paint(Canvas *sender, Graphics &g);
    void DecreaseTemperature1Canvas_Paint(Canvas *sender, Graphics &g);
    bool DecreaseTemperature1Canvas_MouseDown(Canvas *sender, int x, int y);
    void IncreaseTemperature1Canvas_Paint(Canvas *sender, Graphics &g);
    bool IncreaseTemperature1Canvas_MouseDown(Canvas *sender, int x, int y);
    void DecreaseTemperature100Canvas_Paint(Canvas *sender, Graphics &g);
    bool DecreaseTemperature100Canvas_MouseDown(Canvas *sender, int x, int y);
    void IncreaseTemperature100Canvas_Paint(Canvas *sender, Graphics &g);
    bool IncreaseTemperature100Canvas_MouseDown(Canvas *sender, int x, int y);
    bool BrisquelCanvasB_MouseDown(Canvas *sender, int x, int y);
    void ScalePopupMenuB_Change(QComboBox *sender);
    void CurrentSunCheckBox_Action(QCheckBox *sender);
    void TimeFromNowScrollBar_ValueChanged(QScrollBar *sender);
    void DecreaseTimeCanvas_Paint(Canvas *sender, Graphics &g);
    bool DecreaseTimeCanvas_MouseDown(Canvas *sender, int x, int y);
    void IncreaseTimeCanvas_Paint(Canvas *sender, Graphics &g);
    bool IncreaseTimeCanvas_MouseDown(Canvas *sender, int x, int y);
    void SpectrumCheckBoxA_Action(QCheckBox *sender);
    void DetailsCheckBoxA_Action(QCheckBox *sender);
    void SpectrumCheckBoxB_Action(QCheckBox *sender);
    void DetailsCheckBoxB_Action(QCheckBox *sender);
    void RadiationBudgetCanvas_Paint(Canvas *sender, Graphics &g);
    void BudgetCyclePopupMenu_Change(QComboBox *sender);
    void CommonMaterialsPopupMenu_Change(QComboBox *sender);
    bool BrisquelCanvasC_MouseDown(Canvas *sender, int x, int y);
    bool BrisquelCanvas0_MouseDown(Canvas *sender, int x, int y);
    void GroundTemperatureCheckBox_Action(QCheckBox *sender);
    void IntroductionCanvas_Paint(Canvas *sender, Graphics &g);
    void IntroductionPopupMenu_Change(QComboBox *sender);
    void AboutCanvas_Paint(Canvas *sender, Graphics &g);
    void ChallengePopupMenuA_Change(QComboBox *sender);
    void ChallengePopupMenuB_Change(QComboBox *sender);
    void ChallengePopupMenuC_Change(QComboBox *sender);
    void IncomingRadiationCheckBox_Action(QCheckBox *sender);
    void OutgoingRadiationCheckBox_Action(QCheckBox *sender);

    // Menu actions; true when the command was handled.
    bool _KeyTermsOpenKeyTerms_Action();
    bool _FileSaveGraph_Action();

    // What the graphs read of their tab's controls, at drawing time.
    struct ExploreControls CurrentExploreControls() const;
    struct SunControls CurrentSunControls() const;
    struct BudgetControls CurrentBudgetControls() const;

    // The graph of page on g, with its side effects; nothing on a page without a graph.
    // The graph canvases' paints and Save Graph all draw through it.
    void DrawTabGraph(TabPage page, Graphics &g);
    // The budget graph on g: runs the chosen experiment for the chosen material, then draws it.
    void DrawRadiationBudgetGraph(Graphics &g);
    // The two runs: each writes the material's Density, SpecificHeat and Albedo and the two value
    // labels, then steps its balance. row is a row of that run's materials table.
    BudgetSeries CalculateNightDayBudget(int row);
    BudgetSeries CalculateFabricBudget(int row);

    // How many handlers have run (tests check that building the window runs none).
    int HandlerRuns() const { return handlerRuns_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class Content;
    void Layout();
    void CreateControls();
    // The controls are created in their rows' order in two runs: the first kFirstCreationRun rows,
    // then the rest. The split only keeps each run short; the order is the same either way.
    static constexpr int kFirstCreationRun = 30;
    void _CreateControls0();
    void _CreateControls1();
    void CreateControl(int index);

    // Wiring: each handled event of a control reaches its handler with the sending control, and
    // counts in HandlerRuns(). Each tab's handler file wires its own controls with these.
    void ConnectHandlers();
    void OnChange(QComboBox *popup, void (TevraWindow::*handler)(QComboBox *));
    void OnAction(QCheckBox *box, void (TevraWindow::*handler)(QCheckBox *));
    void OnValueChanged(QScrollBar *bar, void (TevraWindow::*handler)(QScrollBar *));
    void OnPaint(Canvas *canvas, void (TevraWindow::*handler)(Canvas *, Graphics &));
    void OnMouseDown(Canvas *canvas, bool (TevraWindow::*handler)(Canvas *, int, int));
    void ConnectTabPanel();
    void ConnectExploreControls();
    void ConnectSunControls();
    void ConnectBudgetControls();
    void ConnectGuideControls();
    void AddMenuHandlers();
    void UpdatePages();
    void SetFocusOrder();
    void ShowSunTime();
    void SetBudgetMaterialShown(const BudgetMaterial &m);
    // The budget tab's challenge set for the experiment chosen now; nullptr when none is.
    const ChallengeSet *BudgetChallengeSet() const;
    void Event_Close();
    int MenuBarHeight() const;
    void PlaceContentAt(QPoint contentTopLeft);

    Content *content_ = nullptr;
    QHash<QString, QWidget *> controls_;
    int handlerRuns_ = 0;
};

namespace instance {
// The one main window: built, opened and shown on first use.
tevra::TevraWindow *TevraWindow();
// The window if it exists, without creating it.
tevra::TevraWindow *ExistingTevraWindow();
}

} // namespace tevra
