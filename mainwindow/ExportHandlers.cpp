// File > Save Graph.
#include "mainwindow/TevraWindow.h"

#include "export/SaveGraph.h"

namespace tevra {

// The current page's graph as a picture file: nothing drawn on the Overview and About pages, nor
// when the tab panel shows no page.
bool TevraWindow::_FileSaveGraph_Action()
{
    SaveGraph(
        this,
        [this](Graphics &g) {
            if (const std::optional<TabPage> page = CurrentPage())
                DrawTabGraph(*page, g);
        },
        CR);
    return true;
}

} // namespace tevra
