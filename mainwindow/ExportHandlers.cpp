// File > Save Graph.
#include "mainwindow/TevraWindow.h"

namespace tevra {

bool TevraWindow::_FileSaveGraph_Action() { return true; }

} // namespace tevra
