/*
 * Supplies the Qt-backed defaults for the program's outside contacts and holds the one shared set
 * of them. TheSeams builds that set from Defaults on its first call and returns a reference that
 * callers may overwrite member by member. ResetSeams reassigns every member from a fresh Defaults.
 */
#include "platform/Seams.h"

#include "platform/StyledText.h"
#include "platform/PictureFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace tevra {

namespace {

Seams Defaults()
{
    Seams s;
    s.Message = [](QWidget *parent, const QString &text) {
        QString shown = text;
        // CR is the program's line break, but the message box breaks lines on '\n'.
        shown.replace(CR, QLatin1Char('\n'));
        QMessageBox box(parent);
        box.setWindowTitle(QStringLiteral("Tevra"));
        box.setText(shown);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    };
    s.OpenDocument = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    s.ApplicationFolder = [] { return QCoreApplication::applicationDirPath(); };
    s.ScreenSize = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a primary screen, the size falls back to 1024 x 768.
        return screen ? screen->geometry().size() : QSize(1024, 768);
    };
    s.LoadPicture = [](const QString &name) { return QImage(QStringLiteral(":/") + name); };
    s.ExportPicture = ExportPictureWithDialog;
    return s;
}

} // namespace

Seams &TheSeams()
{
    static Seams seams = Defaults();
    return seams;
}

void ResetSeams()
{
    TheSeams() = Defaults();
}

} // namespace tevra
