// The save dialog for a picture: its set-up, and the real dialog answered from the event loop.
#include "picture_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace picturetest;

namespace {

// Answers the modal windows the code under test opens, one step for each window as it comes up
// (run from the event loop, so a step may open the next window). Whatever is still open when the
// steps are spent is rejected: no test waits on a dialog. A window still open 60 s after it came up
// (longer than all the waits of any step) is closed too, and the test fails: its step did not
// close it.
class ModalAnswers : public QObject {
public:
    explicit ModalAnswers(QList<std::function<void(QWidget *)>> steps) : steps_(std::move(steps))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(20);
    }
    int answered = 0;

private:
    static constexpr int kLimitMs = 60000;

    void Tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == last_) {
            if (open_.elapsed() > kLimitMs) {
                QTest::qFail(qPrintable(QStringLiteral("%1 was still open %2 s after it came up: closed")
                                            .arg(QString::fromLatin1(modal->metaObject()->className()))
                                            .arg(kLimitMs / 1000)),
                             __FILE__, __LINE__);
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
                else
                    modal->close();
                open_.restart();
            }
            return;
        }
        last_ = modal;
        open_.start();
        if (answered < steps_.size()) {
            auto step = steps_[answered++];
            QTimer::singleShot(0, modal, [step, modal] { step(modal); });
        } else if (auto *d = qobject_cast<QDialog *>(modal)) {
            QTimer::singleShot(0, d, &QDialog::reject);
        }
    }
    QList<std::function<void(QWidget *)>> steps_;
    QTimer timer_;
    QPointer<QWidget> last_;
    QElapsedTimer open_;
};

// The dialog's step: go to `folder` (if any), choose the format row `filter` (if any), type `path`
// and save.
std::function<void(QWidget *)> SaveAs(const QString &path, const QString &filter = QString(),
                                      const QString &folder = QString())
{
    return [path, filter, folder](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return;
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        if (auto *formats = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")); formats && !filter.isEmpty()) {
            formats->setCurrentIndex(formats->findText(filter));
            emit formats->activated(formats->currentIndex());
            emit formats->textActivated(filter);
        }
        // Typed into the file name box, as the learner does.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // as its Save button does
    };
}

// A message box's step: note its text in `text` (if given) and press its button `button`.
std::function<void(QWidget *)> Press(QMessageBox::StandardButton button, QString *text = nullptr)
{
    return [button, text](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && text)
            *text = box->text();
        if (box && box->button(button))
            box->button(button)->click();
    };
}

// Keys as the X server hands them on: to the open popup (the name box's completion list) if there is
// one, else to the widget with the keyboard focus.
void Keys(const QString &text)
{
    for (const QChar c : text) {
        QWidget *to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QVERIFY(to);
        QTest::keyClick(to, c.toLatin1());
    }
}
void Key(Qt::Key key)
{
    QWidget *to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QVERIFY(to);
    QTest::keyClick(to, key);
}

QLineEdit *NameBox(QWidget *dialog) { return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }

// The dialog's Save button, which reads "Open" while one folder is selected in the list.
QPushButton *AcceptButton(QWidget *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!buttons)
        return nullptr;
    for (QAbstractButton *b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// Focus on the dialog's name box, as when it opens on a desktop.
bool FocusNameBox(QWidget *dialog)
{
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog) || !NameBox(dialog))
        return false;
    NameBox(dialog)->setFocus();
    return QTest::qWaitFor([dialog] { return NameBox(dialog)->hasFocus(); });
}

// The open dialog `w`, showing `folder`, with the focus in its name box; null if it is not ready.
QFileDialog *ReadyIn(QWidget *w, const QString &folder)
{
    auto *dialog = qobject_cast<QFileDialog *>(w);
    if (!dialog)
        return nullptr;
    dialog->setDirectory(folder);
    return FocusNameBox(dialog) ? dialog : nullptr;
}

// Another window becomes the active one while it lives, so that the dialog's name box has no focus.
struct AnotherWindowActive {
    AnotherWindowActive()
    {
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }
    QWidget window;
    bool active = false;
};

// The list (or detail) view the dialog shows, and the centre of the row named `name` in its
// viewport, once the folder has been read.
QAbstractItemView *ShownList(QWidget *dialog)
{
    for (auto *view : dialog->findChildren<QAbstractItemView *>())
        if ((view->objectName() == "listView" || view->objectName() == "treeView") && view->isVisible())
            return view;
    return nullptr;
}
QPoint RowCentre(QAbstractItemView *view, const QString &name)
{
    QModelIndex found;
    const bool read = QTest::qWaitFor([&] {
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            if (view->model()->index(r, 0, root).data().toString() == name)
                found = view->model()->index(r, 0, root);
        return found.isValid();
    });
    return read ? view->visualRect(found).center() : QPoint(-1, -1);
}

// Runs the test's body in the working directory `folder`, and returns to the old one.
struct WorkingDirectory {
    explicit WorkingDirectory(const QString &folder) : old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingDirectory() { QDir::setCurrent(old); }
    QString old;
};

} // namespace

class TestPictureDialog : public QObject {
    Q_OBJECT
private slots:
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

    // --- A change of file type ------------------------------------------------------------------------

    void nameForPictureFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("dots in the name") << "Sun 4.5 b.y. ago" << "jpg" << "Sun 4.5 b.y. ago";
        QTest::newRow("a number") << "v1.2" << "bmp" << "v1.2";
        QTest::newRow("offered suffix") << "graph.png" << "bmp" << "graph.bmp";
        QTest::newRow("capital suffix") << "graph.JPEG" << "png" << "graph.png";
        QTest::newRow("jpeg to jpg") << "graph.jpeg" << "jpg" << "graph.jpg";
        QTest::newRow("spaces after it") << "graph.bmp  " << "png" << "graph.png  ";
        QTest::newRow("suffix inside the name") << "graph.png copy" << "bmp" << "graph.png copy";
        QTest::newRow("unknown suffix") << "graph.xyz" << "png" << "graph.xyz";
        QTest::newRow("in a folder") << "/tmp/a.png/graph.png" << "jpg" << "/tmp/a.png/graph.jpg";
        QTest::newRow("empty") << "" << "png" << "";
    }
    void nameForPictureFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        QCOMPARE(NameForPictureFormat(typed, suffix), name);
    }

    // The learner types a name, then chooses a format in the type box with the keyboard: the box keeps
    // the name as typed but for an offered suffix, and the file saved has the chosen format.
    void typeChangeKeepsTheTypedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row"); // 0 PNG, 1 JPEG, 2 BMP
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("Sun 4.5 b.y. ago, JPEG") << "Sun 4.5 b.y. ago" << 1 << "Sun 4.5 b.y. ago" << "Sun 4.5 b.y. ago.jpg" << QByteArray("jpeg");
        QTest::newRow("graph.png, BMP") << "graph.png" << 2 << "graph.bmp" << "graph.bmp" << QByteArray("bmp");
        QTest::newRow("v1.2, BMP") << "v1.2" << 2 << "v1.2" << "v1.2.bmp" << QByteArray("bmp");
    }
    void typeChangeKeepsTheTypedName()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QString inBox;
        ModalAnswers answers({[&](QWidget *w) {
            QFileDialog *dialog = ReadyIn(w, dir.path());
            QVERIFY(dialog);
            Keys(typed);
            QCOMPARE(NameBox(dialog)->text(), typed);
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setFocus();
            for (int i = 0; i < row; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(types->currentIndex(), row);
            inBox = NameBox(dialog)->text();
            QVERIFY(AcceptButton(dialog));
            AcceptButton(dialog)->click();
        }});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(inBox, shown);
        QCOMPARE(Entries(dir.path()), QStringList{file});
        QImageReader reader(dir.filePath(file));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(800, 700));
    }

    // --- Folders in the list --------------------------------------------------------------------------

    // A mouse click on a folder row of the list turns Save into Open; Open enters that folder and keeps
    // a name typed before; Save then writes into it.
    void openEntersTheSelectedFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("name box empty") << "";
        QTest::newRow("name typed first") << "graph";
    }
    void openEntersTheSelectedFolder()
    {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("class"));
        QString button, entered, kept;
        ModalAnswers answers({[&](QWidget *w) {
            QFileDialog *dialog = ReadyIn(w, dir.path());
            QVERIFY(dialog);
            Keys(typed);
            QAbstractItemView *list = ShownList(dialog);
            QVERIFY(list);
            const QPoint row = RowCentre(list, "class");
            QVERIFY(row.x() >= 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
            QPushButton *accept = AcceptButton(dialog);
            QVERIFY(accept && accept->isEnabled());
            button = accept->text();
            QTest::mouseClick(accept, Qt::LeftButton);
            entered = dialog->directory().absolutePath();
            kept = NameBox(dialog)->text();
            if (typed.isEmpty()) {
                QVERIFY(FocusNameBox(dialog));
                Keys("graph");
            }
            QVERIFY(accept->isEnabled());
            QTest::mouseClick(accept, Qt::LeftButton);
        }});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(button.remove('&'), QStringLiteral("Open"));
        QCOMPARE(entered, QDir(dir.filePath("class")).absolutePath());
        QCOMPARE(kept, typed);
        QCOMPARE(Entries(dir.path()), QStringList{"class"});
        QCOMPARE(Entries(dir.filePath("class")), QStringList{"graph.png"});
    }

    // Qt selects the row of a typed folder wherever it lies ("<folder>/saved" as the learner types
    // on to "<folder>/saved/explore graph"). Were the box to lose the focus before the name is
    // finished, that row would stay selected; a row the list does not show is never the folder to
    // enter, and Save writes the typed name.
    void aRowOutsideTheListIsNotEntered()
    {
        QTemporaryDir dir, work;
        QVERIFY(QDir(work.path()).mkdir("saved"));
        const QString typed = work.filePath("saved/explore graph");
        ModalAnswers answers({[&](QWidget *w) {
            QFileDialog *dialog = ReadyIn(w, dir.path());
            QVERIFY(dialog);
            Keys(work.filePath("saved"));
            auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
            QVERIFY(list);
            QCOMPARE(list->selectionModel()->selectedRows().size(), 1); // Qt selected the typed folder
            AnotherWindowActive elsewhere;
            QVERIFY(elsewhere.active);
            QTest::keyClicks(NameBox(dialog), QStringLiteral("/explore graph")); // straight to the box
            QCOMPARE(NameBox(dialog)->text(), typed);
            AcceptButton(dialog)->click();
        }});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(Entries(work.filePath("saved")), QStringList{"explore graph.png"});
        QCOMPARE(Entries(dir.path()), QStringList{});
    }

    // A folder's name typed and Enter enter it, close the completion list, and one Escape then
    // cancels the dialog.
    void oneEscapeAfterEnteringATypedFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sun"));
        bool listShown = false, listShownAfter = true;
        QString entered;
        ModalAnswers answers({[&](QWidget *w) {
            QFileDialog *dialog = ReadyIn(w, dir.path());
            QVERIFY(dialog);
            QVERIFY(RowCentre(ShownList(dialog), "sun").x() >= 0); // the folder has been read
            Keys("sun");
            QCompleter *completer = NameBox(dialog)->completer();
            QVERIFY(completer && completer->popup());
            listShown = QTest::qWaitFor([&] { return completer->popup()->isVisible(); }, 2000);
            Key(Qt::Key_Return);
            entered = dialog->directory().absolutePath();
            listShownAfter = completer->popup()->isVisible();
            Key(Qt::Key_Escape);
        }});
        QVERIFY(!ExportPictureWithDialog(nullptr, Graph()));
        QVERIFY(listShown); // the completion list was open under the typed name
        QCOMPARE(entered, QDir(dir.filePath("sun")).absolutePath());
        QVERIFY(!listShownAfter);
        QCOMPARE(answers.answered, 1);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Entries(dir.filePath("sun")), QStringList{});
    }



    // Keys can reach the name box before the dialog has become the active window (on a busy
    // machine, right after it opens). They stay as typed: the list's row for the typed name, once
    // the default suffix is added, never replaces the name with its own ("explore.png graph" in the
    // dialog's folder instead of "<folder>/explore graph").
    void keysBeforeTheDialogIsActiveStayAsTyped()
    {
        QTemporaryDir dir, shots;
        QVERIFY(Write(shots.filePath("explore.png"), "a screenshot"));
        const QString typed = shots.filePath("explore graph");
        QString inBox;
        ModalAnswers answers({[&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            dialog->setDirectory(dir.path());
            AnotherWindowActive elsewhere;
            QVERIFY(elsewhere.active);
            QVERIFY(!NameBox(dialog)->hasFocus());
            QTest::keyClicks(NameBox(dialog), typed); // straight to the box, which has no focus
            inBox = NameBox(dialog)->text();
            QVERIFY(AcceptButton(dialog));
            AcceptButton(dialog)->click();
        }});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(inBox, typed);
        QCOMPARE(Entries(shots.path()), (QStringList{"explore graph.png", "explore.png"}));
        QCOMPARE(Entries(dir.path()), QStringList{});
    }

    // --- The real dialog, answered from the event loop -----------------------------------------------

    // Names typed into the dialog's folder, or as a whole path: the file that is written.
    void dialogSaves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("wholePath");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        const QString png = "PNG (*.png)", jpeg = "JPEG (*.jpg *.jpeg)", bmp = "BMP (*.bmp)";
        QTest::newRow("default format") << "graph" << false << "" << "graph.png" << QByteArray("png");
        QTest::newRow("JPEG chosen") << "graph" << false << jpeg << "graph.jpg" << QByteArray("jpeg");
        QTest::newRow("BMP chosen") << "graph" << false << bmp << "graph.bmp" << QByteArray("bmp");
        QTest::newRow("suffix typed") << "graph.bmp" << false << "" << "graph.bmp" << QByteArray("bmp");
        QTest::newRow("whole path typed") << "graph" << true << "" << "graph.png" << QByteArray("png");
        QTest::newRow("dots in the name") << "Sun 4.5 b.y. ago" << false << png << "Sun 4.5 b.y. ago.png" << QByteArray("png");
        QTest::newRow("dots in a whole path") << "Sun 4.5 b.y. ago" << true << png << "Sun 4.5 b.y. ago.png" << QByteArray("png");
        QTest::newRow("unknown suffix, PNG") << "graph.xyz" << false << png << "graph.xyz.png" << QByteArray("png");
        QTest::newRow("unknown suffix, BMP") << "graph.xyz" << false << bmp << "graph.xyz.bmp" << QByteArray("bmp");
        QTest::newRow("capital suffix") << "graph.JPG" << false << png << "graph.JPG" << QByteArray("jpeg");
        QTest::newRow("jpeg suffix") << "graph.jpeg" << false << bmp << "graph.jpeg" << QByteArray("jpeg");
        QTest::newRow("spaces at the ends") << "  graph.png " << false << jpeg << "graph.png" << QByteArray("png");
        QTest::newRow("ends in a dot") << "graph." << false << png << "graph.png" << QByteArray("png");
        QTest::newRow("double quotes") << "My \"best\" graph" << false << png << "My \"best\" graph.png" << QByteArray("png");
        QTest::newRow("double quotes, whole path") << "a\"b" << true << bmp << "a\"b.bmp" << QByteArray("bmp");
    }
    void dialogSaves()
    {
        QFETCH(QString, typed);
        QFETCH(bool, wholePath);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        ModalAnswers answers({wholePath ? SaveAs(dir.filePath(typed), filter) : SaveAs(typed, filter, dir.path())});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(answers.answered, 1);
        QCOMPARE(Entries(dir.path()), QStringList{file});
        QImageReader reader(dir.filePath(file));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(800, 700));
    }

    // A bare name that a folder of the working directory bears still names a file in the folder the
    // dialog shows; a folder of the dialog's own folder is entered, not written over.
    void dialogIgnoresTheWorkingDirectory()
    {
        QTemporaryDir cwd, dir;
        QVERIFY(QDir(cwd.path()).mkdir("sun"));
        WorkingDirectory here(cwd.path());
        ModalAnswers answers({SaveAs("sun", QString(), dir.path())});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(Entries(dir.path()), QStringList{"sun.png"});
        QCOMPARE(QImage(dir.filePath("sun.png")).size(), QSize(800, 700));
        QCOMPARE(Entries(cwd.path() + "/sun"), QStringList{});
    }

    void dialogEntersAFolderOfItsOwn()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sun"));
        QString entered;
        ModalAnswers answers({[&](QWidget *w) {
            SaveAs("sun", QString(), dir.path())(w);
            if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
                entered = dialog->directory().absolutePath();
                SaveAs("graph")(w);
            }
        }});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(entered, QDir(dir.filePath("sun")).absolutePath());
        QCOMPARE(Entries(dir.path()), QStringList{"sun"});
        QCOMPARE(Entries(dir.filePath("sun")), QStringList{"graph.png"});
    }

    // A double quote in the folder's name is part of the name.
    void dialogFolderWithQuotes()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("My \"Pics\"");
        QVERIFY(QDir().mkpath(folder));
        ModalAnswers answers({SaveAs("graph", QString(), folder)});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(Entries(folder), QStringList{"graph.png"});
    }

    // The overwrite question comes after the suffix is added, so it names the file really written.
    void overwriteQuestionNamesTheRealFile()
    {
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath("graph.png"), "older"));
        QString question;
        ModalAnswers answers({SaveAs("graph", QString(), dir.path()), Press(QMessageBox::Yes, &question)});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(answers.answered, 2);
        QVERIFY2(question.startsWith("graph.png already exists."), qPrintable(question));
        QCOMPARE(Entries(dir.path()), QStringList{"graph.png"});
        QCOMPARE(QImage(dir.filePath("graph.png")).size(), QSize(800, 700));
    }

    void dialogDoesNotSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing"); // a file that is there before
        QTest::addColumn<int>("button");       // the answer to the overwrite question, if asked
        QTest::newRow("cancelled") << "" << "" << 0;
        QTest::newRow("replace refused") << "graph.png" << "graph.png" << int(QMessageBox::No);
        QTest::newRow("replace refused, suffix added") << "graph" << "graph.png" << int(QMessageBox::No);
        QTest::newRow("a folder that is not there") << "newdir/" << "" << 0;
        QTest::newRow("too long with its suffix") << QString(253, 'a') << "" << 0;
    }
    void dialogDoesNotSave()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(int, button);
        QTemporaryDir dir;
        const QByteArray old("the learner's earlier graph\n");
        if (!existing.isEmpty())
            QVERIFY(Write(dir.filePath(existing), old));
        QList<std::function<void(QWidget *)>> steps;
        if (!typed.isEmpty())
            steps << SaveAs(dir.filePath(typed));
        if (button)
            steps << Press(QMessageBox::StandardButton(button));
        ModalAnswers answers(steps);
        QVERIFY(!ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(answers.answered, steps.size());
        QCOMPARE(Entries(dir.path()), existing.isEmpty() ? QStringList{} : QStringList{existing});
        if (!existing.isEmpty())
            QCOMPARE(Contents(dir.filePath(existing)), old);
    }

    void dialogReplacesWhenConfirmed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("graph.png");
        QVERIFY(Write(path, "older"));
        ModalAnswers answers({SaveAs(path), Press(QMessageBox::Yes)});
        QVERIFY(ExportPictureWithDialog(nullptr, Graph()));
        QCOMPARE(answers.answered, 2);
        QCOMPARE(QImage(path).size(), QSize(800, 700));
    }
};

QTEST_MAIN(TestPictureDialog)
#include "test_picture_dialog.moc"
