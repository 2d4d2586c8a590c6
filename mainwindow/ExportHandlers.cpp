// The choice of graph by tab page, which the graph canvases and Save Graph share, and
// File > Save Graph.
#include "mainwindow/TevraWindow.h"

#include "explore/ExploreGraph.h"
#include "platform/PictureFile.h"
#include "platform/Seams.h"
#include "sun/SunGraph.h"

#include <QTabWidget>

namespace tevra {

namespace {
// The size of a saved graph, whatever the size of the window.
constexpr int kSavedGraphWidth = 800;
constexpr int kSavedGraphHeight = 700;
} // namespace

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

// Draws the current tab's graph on a new white picture laid out for 800 x 700, hands it to the
// export dialog and says whether it was saved: always exactly one message.
bool TevraWindow::_FileSaveGraph_Action()
{
    const QImage picture = RenderPicture(kSavedGraphWidth, kSavedGraphHeight,
                                         [this](Graphics &g) { DrawTabGraph(ZelTabPanel()->currentIndex(), g); });
    if (TheSeams().ExportPicture(this, picture))
        TheSeams().Message(this, QStringLiteral("Picture was saved"));
    else
        TheSeams().Message(this, QStringLiteral("Picture was not saved") + CR + CR
                                     + QStringLiteral("If using PC and image not saved, check that have a recent "
                                                      "version of QuickTime.  If not, save as BMP file."));
    return true;
}

} // namespace tevra
