#include "app/MainMenuBar.h"

#include <QApplication>
#include <QPointer>
#include <QTextEdit>

namespace tevra {

namespace {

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

QMenu *AddMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The text area that has the keyboard focus, if any.
QTextEdit *FocusedTextArea()
{
    return qobject_cast<QTextEdit *>(QApplication::focusWidget());
}

template <typename F> void OnFocusedTextArea(QAction *action, F f)
{
    QObject::connect(action, &QAction::triggered, action, [f] {
        if (QTextEdit *area = FocusedTextArea())
            f(area);
    });
}

} // namespace

MainMenuBar::MainMenuBar() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    Untitled1();
    Untitled2();
}

void MainMenuBar::Untitled0()
{
    QMenu *file = AddMenu(this, "FileMenu", QStringLiteral("&File"));
    AddItem(file, "FileSaveGraph", QStringLiteral("Save Graph"), "Ctrl+S");
    QAction *quit = AddItem(file, "FileQuit", QStringLiteral("&Quit"), "Ctrl+Q");
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainMenuBar::Untitled1()
{
    QMenu *edit = AddMenu(this, "EditMenu", QStringLiteral("&Edit"));
    OnFocusedTextArea(AddItem(edit, "EditUndo", QStringLiteral("&Undo"), "Ctrl+Z"), [](QTextEdit *a) { a->undo(); });
    AddSeparator(edit, "EditSeparator1");
    OnFocusedTextArea(AddItem(edit, "EditCut", QStringLiteral("Cu&t"), "Ctrl+X"), [](QTextEdit *a) { a->cut(); });
    OnFocusedTextArea(AddItem(edit, "EditCopy", QStringLiteral("&Copy"), "Ctrl+C"), [](QTextEdit *a) { a->copy(); });
    OnFocusedTextArea(AddItem(edit, "EditPaste", QStringLiteral("&Paste"), "Ctrl+V"), [](QTextEdit *a) { a->paste(); });
    OnFocusedTextArea(AddItem(edit, "EditClear", QStringLiteral("&Delete"), ""),
                      [](QTextEdit *a) { a->textCursor().removeSelectedText(); });
    AddSeparator(edit, "EditSeparator2");
    OnFocusedTextArea(AddItem(edit, "EditSelectAll", QStringLiteral("Select &All"), "Ctrl+A"),
                      [](QTextEdit *a) { a->selectAll(); });
}

void MainMenuBar::Untitled2()
{
    QMenu *keyTerms = AddMenu(this, "KeyTermsMenu", QStringLiteral("Key Terms"));
    AddItem(keyTerms, "KeyTermsOpenKeyTerms", QStringLiteral("Open Key Terms"), "Ctrl+K");
}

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
    static QPointer<tevra::MainMenuBar> bar;
    if (!bar)
        bar = new tevra::MainMenuBar;
    return bar;
}

} // namespace instance

} // namespace tevra
