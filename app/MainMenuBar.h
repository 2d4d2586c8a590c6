#pragma once
// The one menu bar: File (Save Graph, Quit), Edit (the standard editing items, acting on the focused
// text area) and Key Terms (Open Key Terms). Items are QActions whose objectName is the item's name.

#include <QEvent>
#include <QMenuBar>
#include <QPointer>

class QTextEdit;

namespace tevra {

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    MainMenuBar();
    // Stops watching the application before the bar's children go, so that nothing reaches a
    // half-destroyed bar.
    ~MainMenuBar() override;

    // The item (or menu title) of this name, or nullptr.
    QAction *Item(const QString &name) const;

    // The text area the Edit items act on: the focused text area of the active window. When the
    // learner went from another window of the program straight to this bar's window, with no press
    // or key in it since (clicking the menu bar activates its window), the text area that had the
    // focus in that other window. nullptr when there is none.
    QTextEdit *EditTarget() const;
    // Enables each Edit item exactly when it can act on EditTarget(). Runs by itself when the Edit
    // menu opens, the focus moves, the clipboard changes or the target's text, selection or undo
    // state changes.
    void UpdateEditItems();

private:
    // Builds the File menu: Save Graph, Quit.
    void Untitled0();
    // Builds the Edit menu: Undo, Cut, Copy, Paste, Delete, Select All.
    void Untitled1();
    // Builds the Key Terms menu: Open Key Terms.
    void Untitled2();
    void FocusChanged(QWidget *old, QWidget *now);
    void InputTo(QObject *receiver, QEvent::Type type);
    void Watch(QTextEdit *area);

    QPointer<QTextEdit> carried_; // focused in another window when the learner came to this one
    QPointer<QTextEdit> watched_; // whose signals keep the Edit items up to date
    QList<QMetaObject::Connection> watching_;
    QObject *inputWatcher_ = nullptr; // the application-wide event filter
    QList<QMetaObject::Connection> applicationWatches_;
};

namespace instance {
// The one menu bar, built on first use.
tevra::MainMenuBar *MainMenuBar();
}

} // namespace tevra
