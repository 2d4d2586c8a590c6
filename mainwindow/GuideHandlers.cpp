// The learning guide's handlers: the challenge menus, the logo buttons and the Overview and About
// pages.
#include "mainwindow/TevraWindow.h"

#include <QComboBox>

namespace tevra {

bool TevraWindow::BrisquelCanvasA_MouseDown(Canvas *, int, int) { return false; }
bool TevraWindow::BrisquelCanvasB_MouseDown(Canvas *, int, int) { return false; }
bool TevraWindow::BrisquelCanvasC_MouseDown(Canvas *, int, int) { return false; }
bool TevraWindow::BrisquelCanvas0_MouseDown(Canvas *, int, int) { return false; }
void TevraWindow::IntroductionCanvas_Paint(Canvas *, Graphics &) {}
void TevraWindow::IntroductionPopupMenu_Change(QComboBox *) {}
void TevraWindow::AboutCanvas_Paint(Canvas *, Graphics &) {}
void TevraWindow::ChallengePopupMenuA_Change(QComboBox *) {}
void TevraWindow::ChallengePopupMenuB_Change(QComboBox *) {}
void TevraWindow::ChallengePopupMenuC_Change(QComboBox *) {}

} // namespace tevra
