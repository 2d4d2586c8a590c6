#include "platform/PictureFile.h"

#include <QBuffer>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageWriter>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <csignal>
#include <iterator>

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

QString NameForPictureFormat(const QString &typed, const QString &suffix)
{
    static const QRegularExpression offered(QStringLiteral("\\.(png|jpe?g|bmp)(\\s*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString name = typed;
    const QRegularExpressionMatch m = offered.match(name);
    if (m.hasMatch())
        name.replace(m.capturedStart(), m.capturedLength(), QLatin1Char('.') + suffix + m.captured(2));
    return name;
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
    dialog.selectNameFilter(filters.first());
    dialog.setDefaultSuffix(QString::fromLatin1(kDialogFormats[0].suffix));
    // A choice in the type box. Qt's own handling replaces whatever follows the last dot of the name
    // ("Sun 4.5 b.y. ago" would become "Sun 4.5 b.y.jpg"), so it is taken over here: the list shows
    // the chosen format's files as before, and the name keeps everything the learner typed but an
    // offered suffix at its end.
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!types || !box)
        return;
    // As the learner types, Qt selects the list's row for the typed name (with the default suffix
    // added) and, when the name box does not have the focus, writes the selected row's bare name
    // back into the box. Keys reach the box before the dialog has become the active window on a
    // busy machine, and "<folder>/explore" became "explore.png" in the dialog's folder. The list
    // follows the box only while the box has the focus.
    QObject::disconnect(box, SIGNAL(textChanged(QString)), &dialog, SLOT(_q_autoCompleteFileName(QString)));
    QObject::connect(box, &QLineEdit::textChanged, &dialog, [&dialog, box](const QString &text) {
        if (box->hasFocus())
            QMetaObject::invokeMethod(&dialog, "_q_autoCompleteFileName", Q_ARG(QString, text));
    });
    QObject::disconnect(types, SIGNAL(activated(int)), &dialog, SLOT(_q_useNameFilter(int)));
    QObject::connect(types, &QComboBox::activated, &dialog, [&dialog, box](int row) {
        if (row < 0 || row >= int(std::size(kDialogFormats)))
            return;
        const QString typed = box->text();
        const QString suffix = QString::fromLatin1(kDialogFormats[row].suffix);
        {
            const QSignalBlocker quiet(box); // Qt's rewritten name is never looked up in the list
            dialog.selectNameFilter(QString::fromLatin1(kDialogFormats[row].filter));
        }
        dialog.setDefaultSuffix(suffix);
        const QString name = NameForPictureFormat(typed, suffix);
        if (box->text() != name)
            box->setText(name);
    });
}

PictureDialog::PictureDialog(QWidget *parent) : QFileDialog(parent) { SetUpPictureDialog(*this); }

void PictureDialog::accept()
{
    // The typed name is read here, whole. Qt's own accept would split it at double quotes, resolve a
    // bare name against the working directory when it asks whether it is a folder, and prefer a row
    // selected in its list to a name that names a folder.
    auto *box = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); // Qt's own dialog always has it
    if (!box)
        return;
    const QString path = TypedPicturePath(box->text(), directory().absolutePath(), defaultSuffix());
    const QString selected = SelectedFolder();
    // A folder named in the box, or one folder selected in the list (the button then reads "Open"),
    // is entered. A name typed for the picture stays in the box; the name of the folder entered does
    // not.
    if (!path.isEmpty() && QFileInfo(path).isDir()
        && (selected.isEmpty() || QFileInfo(path) == QFileInfo(selected))) {
        EnterFolder(path);
        box->clear();
        return;
    }
    if (!selected.isEmpty()) {
        EnterFolder(selected);
        return;
    }
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    if (file.exists() && !testOption(QFileDialog::DontConfirmOverwrite)
        && QMessageBox::warning(this, windowTitle(),
                                QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    chosen_ = path;
    QDialog::accept();
}

QString PictureDialog::SelectedFolder() const
{
    auto *list = findChild<QListView *>(QStringLiteral("listView")); // shares its selection with the detail view
    if (!list || !list->selectionModel())
        return QString();
    // Qt also selects the row of a typed path, in any folder; only a row the list shows counts.
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    if (rows.size() != 1 || rows.first().parent() != list->rootIndex())
        return QString();
    const QString path = rows.first().data(QFileSystemModel::FilePathRole).toString();
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

void PictureDialog::EnterFolder(const QString &folder)
{
    setDirectory(folder);
    // The name box's completion list belongs to the folder left behind: closed, so that one Escape
    // cancels the dialog.
    if (auto *box = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        if (QCompleter *completer = box->completer(); completer && completer->popup())
            completer->popup()->hide();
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
