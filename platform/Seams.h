#pragma once
// The program's few contacts with the outside: message boxes, opening a
// document in the system's viewer, the application's folder, the screen's size and the pictures. Each goes through
// a replaceable function so that tests can answer it without a real dialog or viewer.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace tevra {

struct Seams {
    // A modal message box with one OK button.
    std::function<void(QWidget *parent, const QString &text)> Message;
    // Opens a file in the system's default viewer; false when nothing could open it.
    std::function<bool(const QString &absolutePath)> OpenDocument;
    // The folder that holds the executable (docs/ lies beside it).
    std::function<QString()> ApplicationFolder;
    // The size of the main screen.
    std::function<QSize()> ScreenSize;
    // Loads a picture from the application's resources by name; a null image when there is none.
    std::function<QImage(const QString &name)> LoadPicture;
    // The picture-export dialog: asks for a file name and format and writes picture there; true
    // only when the picture was written.
    std::function<bool(QWidget *parent, const QImage &picture)> ExportPicture;
};

// The seams in force; the defaults talk to Qt.
Seams &TheSeams();
// Restores the defaults.
void ResetSeams();

} // namespace tevra
