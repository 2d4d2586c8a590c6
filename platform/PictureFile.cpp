#include "platform/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

#include <csignal>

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
    // The picture is encoded in memory first: a file that cannot take it then fails in our write,
    // not inside the encoder (Qt's PNG writer loses memory when libpng gives up on a write error).
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The last buffered bytes are written out here, where a failure shows: commit() flushes them
    // itself but does not count a failure of that flush, and would keep a cut-off file.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
#endif
}

QString TypedPicturePath(const QString &typed, const QString &folder, const QString &suffix)
{
    QString name = typed.trimmed();
    if (name.isEmpty())
        return QString();
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        name = QDir::homePath() + name.mid(1);
    const QString path = QDir::cleanPath(QDir(folder).filePath(name)); // an absolute name stays itself
    if (name.endsWith(QLatin1Char('/')))
        return path + QLatin1Char('/'); // a folder, never a picture file
    if (QFileInfo(path).isDir())
        return path;
    if (IsPictureFormat(QFileInfo(path).suffix().toLower().toLatin1()))
        return path;
    return name.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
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

PictureDialog::PictureDialog(QWidget *parent) : QFileDialog(parent) { SetUpPictureDialog(*this); }

void PictureDialog::accept()
{
    // The typed name is read here, whole. Qt's own accept would split it at double quotes, resolve a
    // bare name against the working directory when it asks whether it is a folder, and prefer a row
    // selected in its list.
    auto *box = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); // Qt's own dialog always has it
    if (!box)
        return;
    const QString path = TypedPicturePath(box->text(), directory().absolutePath(), defaultSuffix());
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    if (file.isDir()) { // the learner goes into the folder
        setDirectory(path);
        box->clear();
        return;
    }
    if (file.exists() && !testOption(QFileDialog::DontConfirmOverwrite)
        && QMessageBox::warning(this, windowTitle(),
                                QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    chosen_ = path;
    QDialog::accept();
}

QString PictureDialog::ChosenFile() const { return chosen_; }

bool ExportPictureWithDialog(QWidget *parent, const QImage &picture)
{
    PictureDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return WritePictureFile(picture, dialog.ChosenFile());
}

} // namespace tevra
