#pragma once
// Off-screen pictures of the graphs and their files: a scoped render that hands back the finished
// image, the save dialog for a picture, and the one function that writes a picture file.

#include "platform/Graphics.h"

#include <QImage>
#include <QString>

#include <functional>

class QFileDialog;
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

// Sets up a save dialog for a picture: Qt's own (non-native) dialog in save mode, PNG (the
// default), JPEG and BMP, a default suffix that follows the chosen format, the dialog's own
// overwrite confirmation, starting in the user's pictures folder (home if there is none).
void SetUpPictureDialog(QFileDialog &dialog);

// The folder the dialog starts in.
QString PictureDialogFolder();

// The picture-export dialog: asks for a file name and format and writes picture there; true only
// when it was written. A cancelled dialog is false.
bool ExportPictureWithDialog(QWidget *parent, const QImage &picture);

} // namespace tevra
