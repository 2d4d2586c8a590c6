/*
 * Builds the program's one menu bar with its File, Edit and Key Terms menus. Every menu title,
 * item and separator gets an object name, and Item() finds actions by that name. The Edit items
 * act on EditTarget(): the focused text area of the active window, or a text area "carried" over
 * from another window. FocusChanged sets or clears that carried area, and InputTo, fed by an
 * application-wide event filter, clears it. UpdateEditItems recomputes which Edit items are
 * enabled and, through Watch, listens to the current target's signals so its state stays current
 * between focus changes. The constructor makes the application-wide connections and the filter,
 * and the destructor removes them before the bar's children are destroyed.
 */
#include "app/MainMenuBar.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTextEdit>

#include <functional>

namespace tevra {

namespace {

// The object name is what Item() looks the action up by. A null or empty shortcut leaves the item
// with no shortcut, as with Delete.
QAction *AddItem(QMenu *menu, const char *name, const QString &text, const char *shortcut)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(true);
    if (shortcut && *shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

QAction *AddSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

// An item that answers its shortcut from every window of the program, as one global menu bar
// would: the Big Ideas window, which covers most of the main window, has no menus of its own.
QAction *ProgramWide(QAction *action)
{
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

// The menu and its title action share the name, so Item() can return the title, which it finds
// among the bar's own actions.
QMenu *AddMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Shows every event of the application to a function; passes them all on.
class InputWatcher : public QObject {
public:
    InputWatcher(QObject *parent, std::function<void(QObject *, QEvent *)> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        f_(watched, event);
        // Returning false lets every event go on to its receiver; the filter only observes.
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> f_;
};

// The target is looked up when the item fires, not when the menu is built, and nothing happens
// without one. The states are refreshed afterwards in either case.
template <typename F> void OnEditTarget(MainMenuBar *bar, QAction *action, F f)
{
    QObject::connect(action, &QAction::triggered, bar, [bar, f] {
        if (QTextEdit *area = bar->EditTarget())
            f(area);
        bar->UpdateEditItems();
    });
}

} // namespace

MainMenuBar::MainMenuBar() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // The menus must exist before the UpdateEditItems() call below, which finds its items by name
    // and skips any it cannot find.
    Untitled0();
    Untitled1();
    Untitled2();
    applicationWatches_ << connect(qApp, &QApplication::focusChanged, this, &MainMenuBar::FocusChanged)
                        << connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                                   &MainMenuBar::UpdateEditItems);
    inputWatcher_ = new InputWatcher(this, [this](QObject *o, QEvent *e) { InputTo(o, e->type()); });
    // Installed on the application object, so it sees events sent to every object in every window.
    qApp->installEventFilter(inputWatcher_);
    UpdateEditItems();
}

MainMenuBar::~MainMenuBar()
{
    for (const QMetaObject::Connection &c : std::as_const(applicationWatches_))
        disconnect(c);
    for (const QMetaObject::Connection &c : std::as_const(watching_))
        disconnect(c);
    delete inputWatcher_; // also removes it from the application's event filters
}

void MainMenuBar::Untitled0()
{
    QMenu *file = AddMenu(this, "FileMenu", QStringLiteral("&File"));
    ProgramWide(AddItem(file, "FileSaveGraph", QStringLiteral("Save Graph"), "Ctrl+S"));
    QAction *quit = ProgramWide(AddItem(file, "FileQuit", QStringLiteral("&Quit"), "Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    // Queued, so quitting starts from the event loop after the trigger has been handled, not
    // inside the action's signal.
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainMenuBar::Untitled1()
{
    QMenu *edit = AddMenu(this, "EditMenu", QStringLiteral("&Edit"));
    // Refreshing here makes the items right at the moment the menu opens, even if no watched
    // signal fired.
    connect(edit, &QMenu::aboutToShow, this, &MainMenuBar::UpdateEditItems);
    OnEditTarget(this, AddItem(edit, "EditUndo", QStringLiteral("&Undo"), "Ctrl+Z"), [](QTextEdit *a) { a->undo(); });
    AddSeparator(edit, "EditSeparator1");
    OnEditTarget(this, AddItem(edit, "EditCut", QStringLiteral("Cu&t"), "Ctrl+X"), [](QTextEdit *a) { a->cut(); });
    OnEditTarget(this, AddItem(edit, "EditCopy", QStringLiteral("&Copy"), "Ctrl+C"), [](QTextEdit *a) { a->copy(); });
    OnEditTarget(this, AddItem(edit, "EditPaste", QStringLiteral("&Paste"), "Ctrl+V"), [](QTextEdit *a) { a->paste(); });
    // The cursor returned is a copy, but it edits the same document, so this removes the selected
    // text from the area.
    OnEditTarget(this, AddItem(edit, "EditClear", QStringLiteral("&Delete"), ""),
                 [](QTextEdit *a) { a->textCursor().removeSelectedText(); });
    AddSeparator(edit, "EditSeparator2");
    OnEditTarget(this, AddItem(edit, "EditSelectAll", QStringLiteral("Select &All"), "Ctrl+A"),
                 [](QTextEdit *a) { a->selectAll(); });
}

// Example: the learner types in the Big Ideas window and then clicks the main window's menu bar.
// The active window is now this bar's window, so the carried area is returned, provided it is
// still visible and enabled. Otherwise only a focused QTextEdit inside the active window counts.
QTextEdit *MainMenuBar::EditTarget() const
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return nullptr;
    if (carried_ && active == window() && carried_->isVisible() && carried_->isEnabled())
        return carried_;
    auto *area = qobject_cast<QTextEdit *>(QApplication::focusWidget());
    return area && area->window() == active ? area : nullptr;
}

void MainMenuBar::UpdateEditItems()
{
    QTextEdit *area = EditTarget();
    // Watching first means later changes in this target trigger further updates.
    Watch(area);
    const bool editable = area && !area->isReadOnly();
    const bool selection = area && area->textCursor().hasSelection();
    const auto enable = [this](const char *name, bool on) {
        if (QAction *item = Item(QString::fromLatin1(name)))
            item->setEnabled(on);
    };
    enable("EditUndo", editable && area->isUndoRedoEnabled() && area->document()->isUndoAvailable());
    enable("EditCut", editable && selection);
    enable("EditCopy", selection);
    // canPaste depends on the clipboard, which is why clipboard changes also call this method.
    enable("EditPaste", editable && area->canPaste());
    enable("EditClear", editable && selection);
    // Select All needs only a target, so it stays enabled for read-only areas.
    enable("EditSelectAll", area != nullptr);
}

// Follows the target's changes, so that the items' state is right for their shortcuts too.
void MainMenuBar::Watch(QTextEdit *area)
{
    // This runs on every update, so an unchanged target keeps its connections instead of
    // reconnecting.
    if (area == watched_)
        return;
    for (const QMetaObject::Connection &c : std::as_const(watching_))
        disconnect(c);
    watching_.clear();
    watched_ = area;
    if (!area)
        return;
    watching_ << connect(area, &QTextEdit::selectionChanged, this, &MainMenuBar::UpdateEditItems)
              << connect(area, &QTextEdit::undoAvailable, this, &MainMenuBar::UpdateEditItems)
              << connect(area, &QTextEdit::textChanged, this, &MainMenuBar::UpdateEditItems)
              << connect(area, &QObject::destroyed, this, &MainMenuBar::UpdateEditItems);
}

void MainMenuBar::FocusChanged(QWidget *old, QWidget *now)
{
    // The focus left a text area of another window for this bar's window, or for none on the way
    // there: that area stays the target until the learner presses or types in this window.
    auto *area = qobject_cast<QTextEdit *>(old);
    // EditTarget() uses a carried area only while this bar's window is active, so a carry set on
    // the way to some other window has no effect there. A move from a non-text widget across
    // windows leaves the current carry as it is.
    if (area && area->window() != window() && (!now || now->window() != area->window()))
        carried_ = area;
    else if (now && old && now->window() == old->window())
        carried_ = nullptr;
    UpdateEditItems();
}

// A press or a key in this bar's window, other than on the bar, ends the carried target.
void MainMenuBar::InputTo(QObject *receiver, QEvent::Type type)
{
    // ShortcutOverride counts as a key, so a shortcut typed in this window also ends the carry.
    if (!carried_ || (type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return;
    auto *widget = qobject_cast<QWidget *>(receiver);
    // Presses on the bar or its child widgets are excluded, so clicking the bar to reach the Edit
    // menu keeps the carried target.
    if (widget && widget->window() == window() && widget != this && !isAncestorOf(widget)) {
        carried_ = nullptr;
        UpdateEditItems();
    }
}

void MainMenuBar::Untitled2()
{
    QMenu *keyTerms = AddMenu(this, "KeyTermsMenu", QStringLiteral("Key Terms"));
    ProgramWide(AddItem(keyTerms, "KeyTermsOpenKeyTerms", QStringLiteral("Open Key Terms"), "Ctrl+K"));
}

// The search covers the bar's top-level actions and one level of their menus. A title is checked
// before its items, and the first match wins.
QAction *MainMenuBar::Item(const QString &name) const
{
    for (QAction *title : actions()) {
        if (title->objectName() == name)
            return title;
        if (QMenu *menu = title->menu())
            for (QAction *item : menu->actions())
                if (item->objectName() == name)
                    return item;
    }
    return nullptr;
}

namespace instance {

tevra::MainMenuBar *MainMenuBar()
{
    // A QPointer, so if the bar is deleted the next call builds a new one.
    static QPointer<tevra::MainMenuBar> bar;
    if (!bar)
        bar = new tevra::MainMenuBar;
    return bar;
}

} // namespace instance

} // namespace tevra
