// The Edit menu behaves like a platform Edit menu: each item is enabled exactly when it can act on
// the focused text area of the active window, also the Big Ideas window's.
#include "WindowFixture.h"

#include "app/MainMenuBar.h"
#include "export/SaveGraph.h"
#include "platform/TextArea.h"

#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace tevra;
using namespace tevra::test;

namespace {

const QStringList kEditItems = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};

// The Edit items that are enabled, in menu order.
QStringList Enabled()
{
    QStringList on;
    for (const QString &name : kEditItems) {
        QAction *item = instance::MainMenuBar()->Item(name);
        if (item && item->isEnabled())
            on << name;
    }
    return on;
}

void Trigger(const char *name)
{
    QAction *item = instance::MainMenuBar()->Item(QString::fromLatin1(name));
    QVERIFY(item);
    item->trigger();
}

// Makes window the active window with the focus on widget; false when the platform will not.
bool FocusIn(QWidget *window, QWidget *widget)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    widget->setFocus();
    return QApplication::activeWindow() == window && QApplication::focusWidget() == widget;
}

} // namespace

class TestEditMenu : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseWindows(); }

    void noTextAreaFocused()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        QGuiApplication::clipboard()->setText("on the clipboard");
        if (!FocusIn(w, w->TemperatureScrollBar()))
            QSKIP("no keyboard focus on this platform");
        QCOMPARE(Enabled(), QStringList());
        instance::MainMenuBar()->UpdateEditItems();
        QCOMPARE(Enabled(), QStringList());
    }

    // The program's own writing of the introduction is nothing to undo: right after opening, Undo
    // is off in a challenge area, and Ctrl+Z leaves the introduction's 16-pixel Helvetica.
    void nothingToUndoAfterOpening()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        QTextEdit *area = w->ChallengeTextAreaA();
        if (!FocusIn(w, area))
            QSKIP("no keyboard focus on this platform");
        instance::MainMenuBar()->UpdateEditItems();
        QVERIFY(!instance::MainMenuBar()->Item("EditUndo")->isEnabled());
        const QString before = area->toPlainText();
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), before);
        QTextCursor cursor(area->document());
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().font().pixelSize(), 16);
        QCOMPARE(cursor.charFormat().font().family(), QString("Helvetica"));
    }

    void enabledExactlyWhenTheyCanAct_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("focused only") << "" << false << "" << QStringList{"EditSelectAll"};
        QTest::newRow("clipboard text") << "watts" << false << "" << QStringList{"EditPaste", "EditSelectAll"};
        QTest::newRow("selection") << "" << true << ""
                                   << QStringList{"EditCut", "EditCopy", "EditClear", "EditSelectAll"};
        QTest::newRow("typed") << "" << false << "K" << QStringList{"EditUndo", "EditSelectAll"};
        QTest::newRow("typed over a selection, clipboard text")
            << "watts" << true << "K" << QStringList{"EditUndo", "EditPaste", "EditSelectAll"};
    }
    void enabledExactlyWhenTheyCanAct()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, select);
        QFETCH(QString, typed);
        QFETCH(QStringList, enabled);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        QTextEdit *area = w->ChallengeTextAreaA();
        area->document()->clearUndoRedoStacks();
        QGuiApplication::clipboard()->clear();
        if (!clipboard.isEmpty())
            QGuiApplication::clipboard()->setText(clipboard);
        if (!FocusIn(w, area))
            QSKIP("no keyboard focus on this platform");
        if (select)
            Trigger("EditSelectAll");
        if (!typed.isEmpty())
            QTest::keyClicks(area, typed);
        // Kept up to date as things happen, and the same when the menu opens.
        QCOMPARE(Enabled(), enabled);
        emit instance::MainMenuBar()->Item("EditMenu")->menu()->aboutToShow();
        QCOMPARE(Enabled(), enabled);
    }

    void itemsAct()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Budgets);
        QTextEdit *area = w->ChallengeTextAreaC();
        area->setPlainText("albedo");
        area->document()->clearUndoRedoStacks();
        QGuiApplication::clipboard()->clear();
        if (!FocusIn(w, area))
            QSKIP("no keyboard focus on this platform");
        Trigger("EditSelectAll");
        Trigger("EditCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("albedo"));
        Trigger("EditCut");
        QCOMPARE(area->toPlainText(), QString());
        QCOMPARE(Enabled(), QStringList({"EditUndo", "EditPaste", "EditSelectAll"}));
        Trigger("EditPaste");
        Trigger("EditPaste");
        QCOMPARE(area->toPlainText(), QString("albedoalbedo"));
        Trigger("EditUndo");
        QCOMPARE(area->toPlainText(), QString("albedo"));
    }

    void actsOnTheBigIdeasWindow()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        QTextEdit *mainArea = w->ChallengeTextAreaA();
        const QString intro = mainArea->toPlainText();
        BigIdeasWindow *big = instance::BigIdeasWindow();
        QTextEdit *bigArea = big->BigIdeasTextArea();
        bigArea->setPlainText("Hotter objects peak at shorter wavelengths.");
        bigArea->document()->clearUndoRedoStacks();
        QGuiApplication::clipboard()->clear();
        if (!FocusIn(w, mainArea) || !FocusIn(big, bigArea))
            QSKIP("no keyboard focus on this platform");

        QCOMPARE(instance::MainMenuBar()->EditTarget(), bigArea);
        QCOMPARE(Enabled(), QStringList({"EditSelectAll"}));
        Trigger("EditSelectAll");
        QCOMPARE(Enabled(), QStringList({"EditCut", "EditCopy", "EditClear", "EditSelectAll"}));
        Trigger("EditCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Hotter objects peak at shorter wavelengths."));

        // Clicking the menu bar activates the main window; the menu still reaches the Big Ideas text.
        QApplication::setActiveWindow(w);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
        QCOMPARE(instance::MainMenuBar()->EditTarget(), bigArea);
        QTest::mousePress(instance::MainMenuBar(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
        QTest::mouseRelease(instance::MainMenuBar(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
        QCOMPARE(Enabled(), QStringList({"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}));
        Trigger("EditClear");
        QCOMPARE(bigArea->toPlainText(), QString());
        QCOMPARE(mainArea->toPlainText(), intro);

        // A press in the main window makes its own text area the target again.
        QTest::mouseClick(mainArea->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(instance::MainMenuBar()->EditTarget(), mainArea);
        Trigger("EditSelectAll");
        QCOMPARE(mainArea->textCursor().selectedText().size(), intro.size());
        QCOMPARE(bigArea->toPlainText(), QString());
    }

    void hiddenBigIdeasWindowIsNoTarget()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        BigIdeasWindow *big = instance::BigIdeasWindow();
        if (!FocusIn(big, big->BigIdeasTextArea()))
            QSKIP("no keyboard focus on this platform");
        QTest::mouseClick(big->BigIdeasClosePushButton(), Qt::LeftButton);
        QApplication::setActiveWindow(w);
        w->TemperatureScrollBar()->setFocus();
        QCOMPARE(instance::MainMenuBar()->EditTarget(), static_cast<QTextEdit *>(nullptr));
        QCOMPARE(Enabled(), QStringList());
    }

    // A paste with nothing to paste (data with no format at all, as X11 hands over before anything
    // was copied) changes nothing in any of the four text areas, by the area's own paste, the menu
    // and the shortcut alike.
    void pasteOfNoFormatIsNothing()
    {
        TevraWindow *w = OpenWindow();
        BigIdeasWindow *big = instance::BigIdeasWindow();
        big->BigIdeasTextArea()->setPlainText("Hotter objects peak at shorter wavelengths.");
        const QList<QTextEdit *> areas = {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(), w->ChallengeTextAreaC(),
                                          big->BigIdeasTextArea()};
        QMimeData nothing;
        QVERIFY(nothing.formats().isEmpty());
        for (QTextEdit *area : areas) {
            auto *textArea = dynamic_cast<TextArea *>(area);
            QVERIFY2(textArea, qPrintable(area->objectName()));
            const QString before = area->toPlainText();
            QVERIFY(!textArea->canInsertFromMimeData(&nothing));
            textArea->insertFromMimeData(&nothing);
            QCOMPARE(area->toPlainText(), before);
        }

        // Through the clipboard: Ctrl+V in the area and the Edit menu's Paste, which stays off.
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        w->ShowPage(TabPage::Explore);
        QTextEdit *area = w->ChallengeTextAreaA();
        const QString before = area->toPlainText();
        if (!FocusIn(w, area))
            QSKIP("no keyboard focus on this platform");
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), before);
        QVERIFY(!Enabled().contains("EditPaste"));
        QGuiApplication::clipboard()->setText("watts");
        QVERIFY(Enabled().contains("EditPaste"));
    }

    // Save Graph, Open Key Terms and Quit answer their shortcuts while the Big Ideas window is the
    // active window, also with the focus in its text area, and act for the main window.
    void programShortcutsFromTheBigIdeasWindow()
    {
        QTemporaryDir noDocs; // an application folder without docs/
        TevraWindow *w = OpenWindow(QSize(1440, 900), noDocs.path());
        QStringList exported;
        TheSeams().ExportPicture = [&exported](QWidget *parent, const QImage &picture) {
            exported << QStringLiteral("%1 %2x%3").arg(parent ? parent->objectName() : QString("none"))
                            .arg(picture.width()).arg(picture.height());
            return false;
        };
        w->show();
        BigIdeasWindow *big = instance::BigIdeasWindow();
        QTextEdit *bigArea = big->BigIdeasTextArea();
        const QString text = "Hotter objects peak at shorter wavelengths.";
        bigArea->setPlainText(text);
        if (!FocusIn(big, bigArea))
            QSKIP("no keyboard focus on this platform");
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(big));

        QTest::keyClick(bigArea, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(exported, QStringList{w->objectName() + " 800x700"});
        QCOMPARE(Outside().messages, QStringList{NotSavedMessage(QString(CR))});

        QTest::keyClick(bigArea, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(Outside().messages.size(), 2);
        QCOMPARE(Outside().messages.last(), QString("Key Terms file is not present. Please check application files."));
        QCOMPARE(bigArea->toPlainText(), text);

        // Quit's own effect is cut off here (it would end the test); the smoke test sees it end the
        // program.
        QAction *quit = instance::MainMenuBar()->Item("FileQuit");
        QVERIFY(quit);
        QObject::disconnect(quit, &QAction::triggered, qApp, nullptr);
        QSignalSpy quitting(quit, &QAction::triggered);
        big->BigIdeasClosePushButton()->setFocus();
        QTest::keyClick(big->BigIdeasClosePushButton(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quitting.count(), 1);
        QObject::connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    // In a challenge area of the main window too, Ctrl+K opens the key terms and leaves the text.
    void keyTermsShortcutInAChallengeArea()
    {
        QTemporaryDir noDocs;
        TevraWindow *w = OpenWindow(QSize(1440, 900), noDocs.path());
        w->ShowPage(TabPage::Explore);
        QTextEdit *area = w->ChallengeTextAreaA();
        const QString before = area->toPlainText();
        if (!FocusIn(w, area))
            QSKIP("no keyboard focus on this platform");
        QTest::keyClick(area, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(Outside().messages, QStringList{"Key Terms file is not present. Please check application files."});
        QCOMPARE(area->toPlainText(), before);
    }
};

QTEST_MAIN(TestEditMenu)
#include "test_editmenu.moc"
