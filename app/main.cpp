// Tevra: a simulator of thermal (blackbody) radiation for the classroom.
#include "app/MainMenuBar.h"
#include "mainwindow/TevraWindow.h"
#include "platform/PictureFile.h"

#include <QApplication>

namespace {

// The application object: nothing of its own beyond Qt's.
class Tevra : public QApplication {
public:
    Tevra(int &argc, char **argv) : QApplication(argc, argv) {}
};

} // namespace

int main(int argc, char **argv)
{
    tevra::IgnoreFileSizeSignal();
    Tevra app(argc, argv);
    Tevra::setApplicationName(QStringLiteral("Tevra"));
    Tevra::setQuitOnLastWindowClosed(false); // closing the main window quits, the Big Ideas window does not
    tevra::instance::MainMenuBar(); // the menu bar exists before any window
    tevra::instance::TevraWindow();
    return app.exec();
}
