#pragma once
// Off-screen pictures of the graphs and their files: a scoped render that hands back the finished
// image, the save dialog for a picture, and the one function that writes a picture file.

#include "platform/Graphics.h"

#include <QFileDialog>
#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace tevra {

// A new white w x h picture (device pixel ratio 1) with draw run on its surface. The surface
// batches lines and flushes them when it ends, so the image is taken only after it has ended.
QImage RenderPicture(int width, int height, const std::function<void(Graphics &)> &draw);

// Writes image to path in the format its suffix names (case aside): PNG (.png), JPEG (.jpg,
// .jpeg) or BMP (.bmp), the formats the dialog offers. The file is replaced atomically: true only when both the write and the
// commit succeed; otherwise a file that was there before is left exactly as it was. The path is
// handed to Qt's file classes as it stands.
bool WritePictureFile(const QImage &image, const QString &path);

// Makes a write past the file-size limit (ulimit -f) fail instead of ending the program: the save
// then says it was not saved, and the learner's graph and typed answers stay. Run once at start-up.
void IgnoreFileSizeSignal();

// Sets up a save dialog for a picture: Qt's own (non-native) dialog in save mode, PNG (the
// default), JPEG and BMP, a default suffix that follows the chosen format, an overwrite question,
// starting in the user's pictures folder (home if there is none). A change of format changes the
// typed name as NameForPictureFormat says. The dialog itself is a
// PictureDialog, which reads the typed name and asks that question itself.
void SetUpPictureDialog(QFileDialog &dialog);

// The file that a name typed into the save dialog stands for. Spaces at the name's ends are dropped;
// a relative name belongs to `folder`, the folder the dialog shows (never the working directory),
// and "~" and "~/…" to the home folder ("~user" is not expanded). Unless the name already ends in
// an offered suffix (.png, .jpg, .jpeg, .bmp, in any case), `suffix` is added: "Sun 4.5 b.y. ago"
// becomes "Sun 4.5 b.y. ago.png", "graph.xyz" "graph.xyz.png", "graph." "graph.png". The path of an
// existing folder comes back as it is; a name that ends in a separator keeps it, so that it never
// becomes a picture file. An empty name gives an empty path.
QString TypedPicturePath(const QString &typed, const QString &folder, const QString &suffix);

// The name in the save dialog's name box once the learner chooses the format whose suffix is
// `suffix`: an offered suffix (.png, .jpg, .jpeg, .bmp, in any case) at the end of the name becomes
// the new one ("graph.png" becomes "graph.bmp"); any other name stays as typed ("Sun 4.5 b.y. ago",
// "v1.2"), and gets its suffix when it is saved.
QString NameForPictureFormat(const QString &typed, const QString &suffix);

// The save dialog for a picture, set up as SetUpPictureDialog says. Its Save takes the name box's
// text whole, as TypedPicturePath reads it: an existing folder is entered; with one folder selected
// in the list (its button then reads "Open") that folder is entered and the typed name stays; an
// existing file is replaced only when the learner says so to the question, which names the file
// really written; otherwise that file is the chosen one and the dialog accepts. Entering a folder
// closes the name box's completion list.
class PictureDialog : public QFileDialog {
public:
    explicit PictureDialog(QWidget *parent = nullptr);
    void accept() override;
    // The file to write once the dialog has accepted; empty before.
    QString ChosenFile() const;

private:
    // The one folder selected in the list, or empty.
    QString SelectedFolder() const;
    void EnterFolder(const QString &folder);

    QString chosen_;
};

// The folder the dialog starts in.
QString PictureDialogFolder();

// The picture-export dialog: asks for a file name and format and writes picture there; true only
// when it was written. A cancelled dialog is false.
bool ExportPictureWithDialog(QWidget *parent, const QImage &picture);

} // namespace tevra
