#pragma once
// Opening the real main window for a test, with the outside answered by recorders: the screen's size,
// message boxes, the document opener and the application folder.

#include "guide/BigIdeasWindow.h"
#include "mainwindow/TevraWindow.h"
#include "platform/Seams.h"

#include <QLayout>
#include <QStringList>

namespace tevra::test {

struct Recorded {
    QStringList messages;
    QStringList opened;
};

inline Recorded &Outside()
{
    static Recorded r;
    return r;
}

// Seams that record instead of showing; the screen is `screen`, the application folder `folder`.
inline void AnswerOutside(QSize screen = QSize(1440, 900), const QString &folder = QString())
{
    ResetSeams();
    Outside() = Recorded{};
    TheSeams().ScreenSize = [screen] { return screen; };
    TheSeams().Message = [](QWidget *, const QString &text) { Outside().messages << text; };
    TheSeams().OpenDocument = [](const QString &path) {
        Outside().opened << path;
        return true;
    };
    if (!folder.isNull())
        TheSeams().ApplicationFolder = [folder] { return folder; };
}

inline TevraWindow *OpenWindow(QSize screen = QSize(1440, 900), const QString &folder = QString())
{
    AnswerOutside(screen, folder);
    return instance::TevraWindow();
}

inline void CloseWindows()
{
    delete instance::ExistingTevraWindow();
    delete instance::ExistingBigIdeasWindow();
    ResetSeams();
}

// A page's name, for test rows and messages.
inline const char *PageName(TabPage page)
{
    switch (page) {
    case TabPage::Overview: return "Overview";
    case TabPage::Explore: return "Explore";
    case TabPage::Sun: return "Sun";
    case TabPage::Budgets: return "Budgets";
    case TabPage::About: return "About";
    }
    return "";
}

// Resizes the window so that its content area is w x h.
inline void ResizeContent(TevraWindow *window, int w, int h)
{
    const int extra = window->height() - window->ContentHeight();
    window->resize(w, h + extra);
    window->layout()->activate();
}

} // namespace tevra::test
