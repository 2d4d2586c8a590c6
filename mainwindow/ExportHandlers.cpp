// The choice of graph by tab page, which the graph canvases and Save Graph share, and
// File > Save Graph.
#include "mainwindow/TevraWindow.h"

#include "explore/ExploreGraph.h"
#include "export/SaveGraph.h"
#include "sun/SunGraph.h"

#include <QTabWidget>

namespace tevra {

void TevraWindow::DrawTabGraph(int tab, Graphics &g)
{
    switch (tab) {
    case ExplorePage:
        DrawExploreGraph(g, State, CurrentExploreControls());
        break;
    case SunPage:
        DrawSunGraph(g, State, CurrentSunControls());
        break;
    case BudgetPage:
        DrawRadiationBudgetGraph(g);
        break;
    default: // Overview, About: no graph
        break;
    }
}

// The current tab's graph as a picture file (nothing drawn on the Overview and About tabs).
bool TevraWindow::_FileSaveGraph_Action()
{
    SaveGraph(this, [this](Graphics &g) { DrawTabGraph(ZelTabPanel()->currentIndex(), g); }, CR);
    return true;
}

} // namespace tevra
