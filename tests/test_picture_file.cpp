// Off-screen pictures and their files: the scoped render, the one writer on real files in a
// temporary folder, and the save dialog's set-up.
#include "platform/PictureFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace tevra;

namespace {

QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A graph-like picture: white with a black frame and a blue line.
QImage Graph()
{
    return RenderPicture(800, 700, [](Graphics &g) {
        g.DrawLine(80, 70, 760, 70);
        g.SetForeColor({0, 0, 255});
        g.SetPenWidth(2);
        g.DrawLine(100, 500, 700, 200);
    });
}

// The entries of a folder, hidden ones included (a save leaves no temporary file behind).
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    // --- The scoped render ---------------------------------------------------------------------

    void renderIsWhiteUntilDrawnOn()
    {
        const QImage img = RenderPicture(800, 700, [](Graphics &) {});
        QCOMPARE(img.size(), QSize(800, 700));
        QCOMPARE(img.devicePixelRatio(), 1.0);
        QCOMPARE(img.depth(), 32);
        int notWhite = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                notWhite += img.pixel(x, y) != qRgb(255, 255, 255);
        QCOMPARE(notWhite, 0);
    }

    // The surface batches lines and flushes them only when it ends: the lines drawn last, with
    // nothing after them to flush them, are in the picture handed back.
    void renderHoldsTheLastCurveDrawn()
    {
        const QImage img = RenderPicture(800, 700, [](Graphics &g) {
            g.SetForeColor({255, 0, 0});
            g.SetPenWidth(2);
            for (int x = 100; x < 700; ++x)
                g.DrawLine(x, 300, x + 1, 300);
        });
        QCOMPARE(img.pixel(400, 300), qRgb(255, 0, 0));
        QCOMPARE(img.pixel(400, 310), qRgb(255, 255, 255));
    }

    // --- The writer ------------------------------------------------------------------------------

    void writesEachFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "graph.png" << QByteArray("png");
        QTest::newRow("jpg") << "graph.jpg" << QByteArray("jpeg");
        QTest::newRow("jpeg") << "graph.jpeg" << QByteArray("jpeg");
        QTest::newRow("bmp") << "graph.bmp" << QByteArray("bmp");
        QTest::newRow("upper-case suffix") << "Graph.PNG" << QByteArray("png");
        // The name is a path and nothing more: nothing in it is interpreted.
        QTest::newRow("spaces and percent") << "my graph %1 %s.png" << QByteArray("png");
        QTest::newRow("quotes and semicolon") << "a'b\";c $(x).bmp" << QByteArray("bmp");
        QTest::newRow("non-ASCII") << u8"Spektrum für Kälte º.jpg" << QByteArray("jpeg");
        QTest::newRow("leading dash") << "-graph.png" << QByteArray("png");
    }
    void writesEachFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        QVERIFY(WritePictureFile(Graph(), path));
        QCOMPARE(Entries(dir.path()), QStringList{name});
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage back = reader.read();
        QCOMPARE(back.size(), QSize(800, 700));
        if (format != "jpeg") { // lossless
            QCOMPARE(back.pixel(400, 70), qRgb(0, 0, 0));
            QCOMPARE(back.pixel(5, 5), qRgb(255, 255, 255));
        }
    }

    void replacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("graph.png");
        QVERIFY(Write(path, "an older file"));
        QVERIFY(WritePictureFile(Graph(), path));
        QCOMPARE(QImage(path).size(), QSize(800, 700));
        QCOMPARE(Entries(dir.path()), QStringList{"graph.png"});
    }

    // Whatever fails, the answer is false and a file of that name stays byte for byte as it was.
    void failureLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nullImage");
        QTest::newRow("unknown suffix") << "graph.xyz" << false;
        QTest::newRow("no suffix") << "graph" << false;
        QTest::newRow("text suffix") << "graph.txt" << false;
        QTest::newRow("suffix only a dot") << "graph." << false;
        QTest::newRow("nothing to write") << "graph.png" << true;
    }
    void failureLeavesTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, nullImage);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray old("the learner's earlier graph\n");
        QVERIFY(Write(path, old));
        QVERIFY(!WritePictureFile(nullImage ? QImage() : Graph(), path));
        QCOMPARE(Contents(path), old);
        QCOMPARE(Entries(dir.path()), QStringList{name});
    }

    void unwritableTargets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("under a missing folder") << "missing/graph.png";
        QTest::newRow("a folder") << "folder.png";
        QTest::newRow("empty") << "";
    }
    void unwritableTargets()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        QVERIFY(!WritePictureFile(Graph(), name.isEmpty() ? QString() : dir.filePath(name)));
        QCOMPARE(Entries(dir.path()), QStringList{"folder.png"});
        QVERIFY(QFileInfo(dir.filePath("folder.png")).isDir());
    }

#ifdef Q_OS_UNIX
    // A write that fails part way (here the file-size limit stops it after 200 bytes) is not a
    // save, and the earlier file stays whole.
    void failedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "graph.png";
        QTest::newRow("bmp") << "graph.bmp";
    }
    void failedWriteLeavesTheOldFile()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray old(150, 'x');
        QVERIFY(Write(path, old));
        const QImage graph = Graph();

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 200;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = WritePictureFile(graph, path);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(Contents(path), old);
        QCOMPARE(Entries(dir.path()), QStringList{name});
    }
#endif

    // --- The dialog's set-up ------------------------------------------------------------------------

    void dialogSetUp()
    {
        QFileDialog dialog;
        SetUpPictureDialog(dialog);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog.nameFilters(), (QStringList{"PNG (*.png)", "JPEG (*.jpg *.jpeg)", "BMP (*.bmp)"}));
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("PNG (*.png)"));
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("png"));
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(PictureDialogFolder()).canonicalPath());
    }

    void dialogSuffixFollowsTheFormat_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("JPEG") << "JPEG (*.jpg *.jpeg)" << "jpg";
        QTest::newRow("BMP") << "BMP (*.bmp)" << "bmp";
        QTest::newRow("PNG again") << "PNG (*.png)" << "png";
    }
    void dialogSuffixFollowsTheFormat()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFileDialog dialog;
        SetUpPictureDialog(dialog);
        // As the learner does it: a choice in the dialog's format box.
        auto *formats = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(formats);
        for (const QString &f : {QStringLiteral("BMP (*.bmp)"), filter}) {
            const int row = formats->findText(f);
            QVERIFY(row >= 0);
            formats->setCurrentIndex(row);
            emit formats->activated(row); // what the box says when the learner picks a row
            emit formats->textActivated(f);
        }
        QCOMPARE(dialog.selectedNameFilter(), filter);
        QCOMPARE(dialog.defaultSuffix(), suffix);
    }

    void dialogStartsInPicturesOrHome()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME"), oldXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
        const QString without = PictureDialogFolder();
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QDir(home.path()).mkpath(pictures);
        const QString with = PictureDialogFolder();
        qputenv("HOME", oldHome);
        if (oldXdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldXdg);
        QCOMPARE(without, home.path());
        QVERIFY(pictures.startsWith(home.path() + '/'));
        QCOMPARE(with, pictures);
    }
};

QTEST_MAIN(TestPictureFile)
#include "test_picture_file.moc"
