#pragma once
// The one menu bar: File (Save Graph, Quit), Edit (the standard editing items, acting on the focused
// text area) and Key Terms (Open Key Terms). Items are QActions whose objectName is the item's name.

#include <QMenuBar>

namespace tevra {

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    MainMenuBar();

    // The item (or menu title) of this name, or nullptr.
    QAction *Item(const QString &name) const;

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
};

namespace instance {
// The one menu bar, built on first use.
tevra::MainMenuBar *MainMenuBar();
}

} // namespace tevra
