#include "platform/PictureFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace tevra {

namespace {

struct PictureFormat {
    const char *filter;
    const char *suffix;
};

// The formats the dialog offers, the first being the default.
constexpr PictureFormat kDialogFormats[] = {
    {"PNG (*.png)", "png"},
    {"JPEG (*.jpg *.jpeg)", "jpg"},
    {"BMP (*.bmp)", "bmp"},
};

// Only the offered formats keep the whole graph: others Qt can write shrink it (icons) or drop
// its colours (one-bit formats).
bool IsPictureFormat(const QByteArray &suffix)
{
    if (suffix == "jpeg")
        return true;
    for (const PictureFormat &f : kDialogFormats)
        if (suffix == f.suffix)
            return true;
    return false;
}

} // namespace

QImage RenderPicture(int width, int height, const std::function<void(Graphics &)> &draw)
{
    Picture picture(width, height);
    {
        PictureGraphics g(picture);
        if (draw)
            draw(g);
    } // the surface ends here and flushes its last lines
    return picture.Image();
}

bool WritePictureFile(const QImage &image, const QString &path)
{
    if (image.isNull() || path.isEmpty())
        return false;
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!IsPictureFormat(format) || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    if (QFileInfo(path).isDir())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    // The last buffered bytes are written out here, where a failure shows: commit() flushes them
    // itself but does not count a failure of that flush, and would keep a cut-off file.
    if (!writer.write(image) || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString PictureDialogFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void SetUpPictureDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(QStringLiteral("Save Graph"));
    QStringList filters;
    for (const PictureFormat &f : kDialogFormats)
        filters << QString::fromLatin1(f.filter);
    dialog.setNameFilters(filters);
    dialog.setDirectory(PictureDialogFolder());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        for (const PictureFormat &f : kDialogFormats)
            if (filter == QLatin1String(f.filter))
                dialog.setDefaultSuffix(QString::fromLatin1(f.suffix));
    });
    dialog.selectNameFilter(filters.first());
    dialog.setDefaultSuffix(QString::fromLatin1(kDialogFormats[0].suffix));
}

bool ExportPictureWithDialog(QWidget *parent, const QImage &picture)
{
    QFileDialog dialog(parent);
    SetUpPictureDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    return files.size() == 1 && WritePictureFile(picture, files.first());
}

} // namespace tevra
