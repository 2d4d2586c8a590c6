// Off-screen pictures and their files: the scoped render and the one writer, on real files in a
// temporary folder.
#include "picture_test_support.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace picturetest;

// Tests for the off-screen render and for WritePictureFile; each case works on real files in its
// own QTemporaryDir, so no case sees another's files.
class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    // --- The scoped render ---------------------------------------------------------------------

    void renderIsWhiteUntilDrawnOn()
    {
        // The draw function does nothing, so the picture is exactly what the render starts from:
        // the asked size, a device pixel ratio of 1 and 32 bits per pixel, whatever the screen's
        // scaling.
        const QImage img = RenderPicture(800, 700, [](Graphics &) {});
        QCOMPARE(img.size(), QSize(800, 700));
        QCOMPARE(img.devicePixelRatio(), 1.0);
        QCOMPARE(img.depth(), 32);
        // Each pixel that is not pure white adds 1, since the bool counts as 0 or 1; a single
        // stray pixel makes the count 1 and the compare fails.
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
            // 600 one-pixel segments along y = 300, for x from 100 to 699; the last of them have
            // nothing drawn after them, so only the flush at the end of the render puts them in
            // the picture.
            for (int x = 100; x < 700; ++x)
                g.DrawLine(x, 300, x + 1, 300);
        });
        // (400, 300) lies on the line and must be red; (400, 310) is 10 pixels below it, well past
        // a 2-pixel pen, so it must still be white.
        QCOMPARE(img.pixel(400, 300), qRgb(255, 0, 0));
        QCOMPARE(img.pixel(400, 310), qRgb(255, 255, 255));
    }

    // --- The writer ------------------------------------------------------------------------------

    void writesEachFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "graph.png" << QByteArray("png");
        // The format is what QImageReader finds in the file's bytes, not the suffix: .jpg and
        // .jpeg both read back as "jpeg".
        QTest::newRow("jpg") << "graph.jpg" << QByteArray("jpeg");
        QTest::newRow("jpeg") << "graph.jpeg" << QByteArray("jpeg");
        QTest::newRow("bmp") << "graph.bmp" << QByteArray("bmp");
        QTest::newRow("upper-case suffix") << "Graph.PNG" << QByteArray("png");
        // The name is a path and nothing more: nothing in it is interpreted.
        QTest::newRow("spaces and percent") << "my graph %1 %s.png" << QByteArray("png");
        // Quotes, a semicolon and $( ) would mean something only to a shell; the file must still
        // be written under exactly this name.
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
        // Exactly one entry in the folder: no temporary or partial file is left beside the
        // picture.
        QCOMPARE(Entries(dir.path()), QStringList{name});
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage back = reader.read();
        QCOMPARE(back.size(), QSize(800, 700));
        // JPEG is lossy, so exact pixel values are checked only for PNG and BMP: (400, 70) is
        // black in Graph() and the corner (5, 5) is white.
        if (format != "jpeg") { // lossless
            QCOMPARE(back.pixel(400, 70), qRgb(0, 0, 0));
            QCOMPARE(back.pixel(5, 5), qRgb(255, 255, 255));
        }
    }

    void replacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("graph.png");
        // The older file is not a picture at all; after the write it must read back as the 800 by
        // 700 graph and be the folder's only entry.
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
        // These suffixes name formats that would change the graph, so the writer must answer
        // false, just as for an unknown suffix.
        QTest::newRow("icon (shrinks the graph)") << "graph.ico" << false;
        QTest::newRow("cursor (shrinks the graph)") << "graph.cur" << false;
        QTest::newRow("one-bit (drops its colours)") << "graph.xbm" << false;
        QTest::newRow("portable bitmap") << "graph.pbm" << false;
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
        // With nullImage the suffix is a good one, so the failure comes from the empty QImage
        // alone.
        QVERIFY(!WritePictureFile(nullImage ? QImage() : Graph(), path));
        QCOMPARE(Contents(path), old);
        // A single entry also shows that no temporary file was left beside the old one.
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
        // The "a folder" row aims at this folder named folder.png; after the failed write it must
        // still be there and still be a folder.
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        // The empty row passes a null QString, not dir.filePath(""), which would name the
        // temporary folder itself.
        QVERIFY(!WritePictureFile(Graph(), name.isEmpty() ? QString() : dir.filePath(name)));
        QCOMPARE(Entries(dir.path()), QStringList{"folder.png"});
        QVERIFY(QFileInfo(dir.filePath("folder.png")).isDir());
    }

#ifdef Q_OS_UNIX
    // --- The typed name ---------------------------------------------------------------------------

    void typedPicturePath_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path"); // with F for the folder, H for home
        QTest::newRow("bare name") << "graph" << "F/graph.png";
        QTest::newRow("offered suffix") << "graph.jpeg" << "F/graph.jpeg";
        QTest::newRow("offered suffix, capitals") << "Graph.BMP" << "F/Graph.BMP";
        QTest::newRow("dots") << "Sun 4.5 b.y. ago" << "F/Sun 4.5 b.y. ago.png";
        QTest::newRow("other suffix") << "graph.xyz" << "F/graph.xyz.png";
        QTest::newRow("ends in a dot") << "graph." << "F/graph.png";
        QTest::newRow("suffix and a dot") << "graph.png." << "F/graph.png.png";
        QTest::newRow("spaces at the ends") << "  graph.png \t" << "F/graph.png";
        QTest::newRow("double quotes") << "a\"b" << "F/a\"b.png";
        QTest::newRow("subfolder") << "old/graph" << "F/old/graph.png";
        QTest::newRow("up") << "../graph" << "F/../graph.png";
        QTest::newRow("absolute") << "/tmp/graph" << "/tmp/graph.png";
        QTest::newRow("home") << "~/graph" << "H/graph.png";
        QTest::newRow("home alone") << "~" << "H";
        QTest::newRow("other user") << "~user/graph" << "F/~user/graph.png";
        QTest::newRow("existing folder") << "sub" << "F/sub";
        QTest::newRow("dot") << "." << "F";
        QTest::newRow("folder not there") << "newdir/" << "F/newdir/";
        QTest::newRow("empty") << "  " << "";
    }
    void typedPicturePath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QDir parent(dir.path());
        parent.cdUp();
        QString expected = path;
        // "F/.." is tested before "F", so the path is built from the real parent: with the folder
        // /tmp/x, "F/../graph.png" becomes /tmp + "/graph.png".
        if (expected.startsWith("F/.."))
            expected = parent.path() + expected.mid(4);
        else if (expected.startsWith('F'))
            expected = dir.path() + expected.mid(1);
        else if (expected.startsWith('H'))
            expected = QDir::homePath() + expected.mid(1);
        // "png" is the default suffix. Only "~" and "~/" expand to home ("~user" stays a relative
        // name), an existing folder gets no suffix, and a name of blanks gives an empty path.
        QCOMPARE(TypedPicturePath(typed, dir.path(), "png"), expected);
    }

    // A write that fails part way (here the file-size limit stops it after 200 bytes) is not a
    // save, and the earlier file stays whole. Past the limit the write fails: the program ignores
    // the signal that would otherwise end it.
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

        // The file-size limit holds for the whole test process, so the current one is kept here
        // and put back as soon as the write is done.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is reset to its default first, so that only IgnoreFileSizeSignal can make it
        // ignored; the handler that std::signal hands back is checked further down.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL); // as a new process has it
        IgnoreFileSizeSignal();                                 // as start-up does
        rlimit small = saved;
        // 200 bytes is above the 150-byte old file, so the limit only cuts into the new picture's
        // write.
        small.rlim_cur = 200;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = WritePictureFile(graph, path);
        // The limit is restored before any check, so a failing QVERIFY cannot leave the tests that
        // follow with a 200-byte limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        const auto handler = std::signal(SIGXFSZ, oldHandler);

        // The handler handed back is the one in force during the write: SIG_IGN shows that
        // IgnoreFileSizeSignal set it.
        QVERIFY(handler == SIG_IGN);
        QVERIFY(!written);
        QCOMPARE(Contents(path), old);
        QCOMPARE(Entries(dir.path()), QStringList{name});
    }
#endif
};

QTEST_MAIN(TestPictureFile)
#include "test_picture_file.moc"
