// The main window: placement on opening, the state right after opening, the controls and their
// edge locks, the menus, Key Terms, the pictures, tab switching and the Big Ideas window.
#include "GuideExpected.h"
#include "WindowFixture.h"

#include "app/MainMenuBar.h"
#include "mainwindow/Pictures.h"
#include "guide/GuideText.h"
#include "platform/Controls.h"

#include <QPushButton>

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tevra;
using namespace tevra::test;

namespace {

// Every character of the area is Helvetica at `size` pixels and none is bold.
void VerifyChallengeStyle(QTextEdit *area, int size)
{
    QTextCursor cursor(area->document());
    // characterCount includes the closing paragraph separator that every QTextDocument holds, so
    // subtracting one stops the loop before it.
    const int length = area->document()->characterCount() - 1;
    // QTextCursor::charFormat gives the format of the character just before the cursor, so
    // positions run from 1 and position pos tests the character at pos − 1.
    for (int pos = 1; pos <= length; ++pos) {
        cursor.setPosition(pos);
        const QTextCharFormat f = cursor.charFormat();
        // Paragraph separators inside the text are skipped, so only the characters between them
        // must match the style.
        if (area->document()->characterAt(pos - 1) == QChar::ParagraphSeparator)
            continue;
        QCOMPARE(f.font().pixelSize(), size);
        QCOMPARE(f.font().family(), QString("Helvetica"));
        // Any weight up to Normal passes, so light text is accepted and only bold or heavier
        // fails.
        QVERIFY(f.fontWeight() <= QFont::Normal);
    }
}

} // namespace

// Each slot opens the window through the fixture's OpenWindow and reads it through accessors, and
// each data function feeds its rows one at a time to the slot of the same name.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls cleanup after every test function and every data row, so each one starts again
    // from a fresh OpenWindow.
    void cleanup() { CloseWindows(); }

    // The rows fit three rules. Content height is 768 from a screen height of 720 up, and 700
    // below. Left is (screen width − 1024) / 2. Top is (screen height − content height) / 2 + 20,
    // with C++ division truncating toward zero. For 1280x721: (721 − 768) / 2 = −23, plus 20 gives
    // −3. For 800x600: (600 − 700) / 2 + 20 = −30, and (800 − 1024) / 2 = −112.
    void placement_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::newRow("1440x900") << QSize(1440, 900) << 768 << 86 << 208;
        QTest::newRow("1280x719") << QSize(1280, 719) << 700 << 29 << 128;
        QTest::newRow("1280x720") << QSize(1280, 720) << 768 << -4 << 128;
        QTest::newRow("1280x721") << QSize(1280, 721) << 768 << -3 << 128;
        QTest::newRow("800x600") << QSize(800, 600) << 700 << -30 << -112;
        QTest::newRow("1366x768") << QSize(1366, 768) << 768 << 20 << 171;
    }
    void placement()
    {
        QFETCH(QSize, screen);
        QFETCH(int, height);
        QFETCH(int, top);
        QFETCH(int, left);
        // OpenWindow is given the size of the screen the window is placed on.
        TevraWindow *w = OpenWindow(screen);
        QCOMPARE(w->ContentHeight(), height);
        QCOMPARE(w->ContentWidth(), 1024);
        // Top and Left are those of the content area, below the menu bar.
        QVERIFY(w->menuBar()->height() > 0);
        // The check reads the global position of the central widget's origin, not the window
        // frame's.
        QCOMPARE(w->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(left, top));
        // The Big Ideas window takes the content area's height but keeps its own width of 1000.
        QCOMPARE(instance::BigIdeasWindow()->height(), height);
        QCOMPARE(instance::BigIdeasWindow()->width(), 1000);
        QCOMPARE(w->windowTitle(), QString("Tevra"));
        // The minimum of 1024 x 700 equals the smallest content size in the rows above.
        QCOMPARE(w->centralWidget()->minimumSize(), QSize(1024, 700));
        QCOMPARE(w->centralWidget()->maximumSize(), QSize(32000, 32000));
    }

    // Each accessor must return the same object on every call, and the menu bar accessor must
    // return the window's own bar.
    void accessorReturnsTheOneWindow()
    {
        TevraWindow *w = OpenWindow();
        QCOMPARE(instance::TevraWindow(), w);
        QCOMPARE(w->TevraCanvas(), w->TevraCanvas());
        QCOMPARE(instance::MainMenuBar(), instance::MainMenuBar());
        // The cast lets the MainMenuBar pointer be compared with the QMenuBar pointer that the
        // window's menuBar returns.
        QCOMPARE(w->menuBar(), static_cast<QMenuBar *>(instance::MainMenuBar()));
    }

    // HandlerRuns must be 0 both before and after all the reads below, so neither opening the
    // window nor reading its controls may raise it.
    void stateRightAfterOpening()
    {
        TevraWindow *w = OpenWindow();
        QCOMPARE(w->HandlerRuns(), 0);
        const TevraState &s = w->State;
        // Right after opening, the working spectrum is empty: temperature, Emax and every Vu entry
        // are 0. The reference object tables are already filled.
        QCOMPARE(s.TemperatureK, 0.0);
        QCOMPARE(s.Emax, 0.0);
        QVERIFY(std::all_of(s.Vu.begin(), s.Vu.end(), [](double v) { return v == 0; }));
        // 9999 is the last odd wavelength below 10000, which lies on the model's grid, so each
        // reference table must hold a value there.
        for (int i = 0; i < kObjects; ++i)
            QVERIFY(s.EmaxCommon[i] > 0 && s.Vucommon(i, 9999) > 0);
        // This is the same total the model tests expect for the first reference object.
        QCOMPARE(s.TotalEnergyCommon[0], std::int64_t(59852525));

        QVERIFY(w->CurrentPage() == TabPage::Overview);
        QCOMPARE(w->ZelTabPanel()->count(), int(kTabPages.size()));
        QCOMPARE(w->ZelTabPanel()->tabText(PanelIndex(TabPage::Sun)), QString("Past/Future Sun"));
        // The bar already stands at 5000 within 273 to 10000, yet the label reads "5,000 K" with a
        // group separator. After the Explore tab is chosen it reads "5000 K" (see
        // tabSwitchToExplore).
        QCOMPARE(w->TemperatureScrollBar()->value(), 5000);
        QCOMPARE(w->TemperatureScrollBar()->minimum(), 273);
        QCOMPARE(w->TemperatureScrollBar()->maximum(), 10000);
        QCOMPARE(w->TemperatureScrollBar()->pageStep(), 1000);
        // Value 45 out of 0 to 90 maps to 0 b.y. in the Sun rows. At opening the label reads "0.0
        // b.y."; after the Sun tab is chosen it reads "0 b.y.".
        QCOMPARE(w->TimeFromNowScrollBar()->value(), 45);
        QCOMPARE(w->TimeFromNowScrollBar()->maximum(), 90);
        QCOMPARE(w->TemperatureOutLabel()->text(), QString("5,000 K"));
        QCOMPARE(w->TimeFromNowOutLabel()->text(), QString("0.0 b.y."));

        // Each popup is paired with the text its first row must show. Both scale popups share
        // their first row, and so do the three challenge popups.
        const std::pair<QComboBox *, const char *> popups[] = {
            {w->ScalePopupMenuA(), "Adjusting Linear Scale"}, {w->ScalePopupMenuB(), "Adjusting Linear Scale"},
            {w->CompareToPopupMenu(), "Compare to"}, {w->BudgetCyclePopupMenu(), "Night/Day Cycle"},
            {w->CommonMaterialsPopupMenu(), "Dry Soil"}, {w->IntroductionPopupMenu(), "Overview of Blackbody Radiation"},
            {w->ChallengePopupMenuA(), "Challenges"}, {w->ChallengePopupMenuB(), "Challenges"},
            {w->ChallengePopupMenuC(), "Challenges"}};
        for (auto [popup, row0] : popups) {
            QCOMPARE(popup->currentIndex(), 0);
            QCOMPARE(popup->currentText(), QString(row0));
        }
        QCOMPARE(w->CompareToPopupMenu()->count(), 7);
        QCOMPARE(w->CompareToPopupMenu()->itemText(2), QString("Incandescent Light Bulb"));
        QCOMPARE(w->ChallengePopupMenuC()->count(), 7);
        // The stored rows end with a CR: six challenges and no empty row after them.
        QCOMPARE(w->ChallengePopupMenuB()->count(), 7);
        // Size 20 is the length of "5) Sun’s Temperature", with the right single quote counted as
        // one character, so no carriage return is left on the row.
        QCOMPARE(w->ChallengePopupMenuB()->itemText(5), QString::fromUtf8("5) Sun\u2019s Temperature"));
        QCOMPARE(w->ChallengePopupMenuB()->itemText(5).size(), 20);

        // findChildren searches all descendants, so exactly eight check boxes may exist anywhere
        // in the window. Only the two radiation boxes start checked.
        const QList<QCheckBox *> boxes = w->findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 8);
        for (QCheckBox *box : boxes)
            QCOMPARE(box->isChecked(), box == w->IncomingRadiationCheckBox() || box == w->OutgoingRadiationCheckBox());
        QCOMPARE(w->IncomingRadiationCheckBox()->text(), QString("Absorbed Radiation"));
        // The two details boxes are kept at different heights, 22 and 20.
        QCOMPARE(w->DetailsCheckBoxA()->height(), 22);
        QCOMPARE(w->DetailsCheckBoxB()->height(), 20);

        // Each challenge area must show the introduction of its guide's first challenge set, as
        // plain text.
        QCOMPARE(w->ChallengeTextAreaA()->toPlainText(), Plain(ChallengeIntro(ExploreGuide().sets.at(0))));
        QCOMPARE(w->ChallengeTextAreaB()->toPlainText(), Plain(ChallengeIntro(SunGuide().sets.at(0))));
        const QString budget = w->ChallengeTextAreaC()->toPlainText();
        QCOMPARE(budget, Plain(ChallengeIntro(BudgetGuide().sets.at(0))));
        // The three line breaks are one inside the text before "The black fabric" and the two
        // before the Key Terms sentence.
        QCOMPARE(budget.count('\n'), 3);
        // Doubled spaces such as "useful  to" and "(conduction,  convection" must survive, so the
        // text must not be normalised on its way into the area.
        QVERIFY(budget.contains("equinox. " + kNoAirSentence + "\nThe black fabric experiments are useful  to relate"));
        QVERIFY(budget.contains("(conduction,  convection"));
        QVERIFY(budget.endsWith("cycles.\n\nKey terms are in the Key Terms Menu."));
        QVERIFY(w->ChallengeTextAreaA()->toPlainText().startsWith("Explore the blackbody radiation emitted"));
        // The three introductions as the learner must read them.
        QCOMPARE(w->ChallengeTextAreaA()->toPlainText(), Plain(kExploreRow0));
        QCOMPARE(w->ChallengeTextAreaB()->toPlainText(), Plain(kSunRow0));
        QCOMPARE(budget, Plain(kNightDayRow0));
        // The characters are held to 16 px even though each area's widget font is 18 px (see
        // controlsAndPages), so the size must come from the text's own character format.
        for (QTextEdit *area : {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(), w->ChallengeTextAreaC()})
            VerifyChallengeStyle(area, 16);

        // The Big Ideas window already exists after opening, even before BigIdeasWindow is first
        // called in this test, and it stays hidden.
        QVERIFY(instance::ExistingBigIdeasWindow());
        QVERIFY(!instance::BigIdeasWindow()->isVisible());
        QCOMPARE(w->HandlerRuns(), 0);
    }

    void controlsAndPages()
    {
        TevraWindow *w = OpenWindow();
        // Forty-nine is a floor. Only widgets directly under the central widget count, not their
        // descendants.
        QCOMPARE(w->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size() >= 49, true);
        // These geometries are at the designed 1024 x 768 content size; edgeLocks checks controls
        // at other sizes.
        QCOMPARE(w->TemperatureScrollBar()->geometry(), QRect(846, 176, 120, 16));
        QCOMPARE(w->ZelTabPanel()->geometry(), QRect(0, 10, 1024, 758));
        QCOMPARE(w->IntroductionCanvas()->geometry(), QRect(51, 86, 923, 561));
        QCOMPARE(w->DecreaseTemperature100Canvas()->toolTip(), QString("Decrease 100 K"));
        QCOMPARE(w->BrisquelCanvasA()->toolTip(), QString("Click for Big Ideas of Tab"));
        QCOMPARE(w->TemperatureLabel()->font().pixelSize(), 16);
        QCOMPARE(w->PastLabel()->font().pixelSize(), 12);
        QVERIFY(w->PastLabel()->font().italic());
        QCOMPARE(w->ZelTabPanel()->font().pixelSize(), 18);
        QCOMPARE(w->ChallengeTextAreaA()->font().pixelSize(), 18);
        // The logo canvases share the one logo picture as backdrop.
        QVERIFY(!w->BrisquelCanvasA()->Backdrop().isNull());
        // The logo is 150 x 55, the size the logo canvases keep in edgeLocks. Equal cacheKeys mean
        // both canvases hold the same image data.
        QCOMPARE(w->BrisquelCanvasA()->Backdrop().size(), QSize(150, 55));
        QCOMPARE(w->BrisquelCanvasC()->Backdrop().cacheKey(), w->BrisquelCanvas0()->Backdrop().cacheKey());

        // Only the current page's controls are shown.
        QVERIFY(w->IntroductionCanvas()->isVisible());
        QVERIFY(!w->TevraCanvas()->isVisible());
        // After ShowPage, Explore's canvas and scroll bar are shown, and the Overview and Sun
        // canvases are hidden.
        w->ShowPage(TabPage::Explore);
        QVERIFY(w->TevraCanvas()->isVisible());
        QVERIFY(w->TemperatureScrollBar()->isVisible());
        QVERIFY(!w->IntroductionCanvas()->isVisible());
        QVERIFY(!w->SunCanvas()->isVisible());

        // The ivory background above the tab panel.
        const QImage shot = w->centralWidget()->grab().toImage();
        // Pixel (900, 4) lies above the tab panel, whose top edge is at y = 10.
        QCOMPARE(QColor(shot.pixel(900, 4)), QColor(255, 255, 240));
    }

    // big is 200 wider and 100 taller than the designed 1024 x 768; small keeps the width and is
    // 68 shorter. The rows show each lock. The scroll bar keeps its size and moves from x 846 to
    // 1046, held to the right edge. The tab panel grows from 1024 x 758 to 1224 x 858, held to all
    // edges. The introduction canvas keeps its width of 923 while its height shrinks from 561 to
    // 493.
    void edgeLocks_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("bounds");
        const QSize big(1224, 868), small(1024, 700);
        QTest::newRow("big canvas") << big << "TevraCanvas" << QRect(20, 50, 978, 800);
        QTest::newRow("big tab panel") << big << "ZelTabPanel" << QRect(0, 10, 1224, 858);
        QTest::newRow("big scroll bar") << big << "TemperatureScrollBar" << QRect(1046, 176, 120, 16);
        QTest::newRow("big logo") << big << "BrisquelCanvasA" << QRect(1035, 793, 150, 55);
        QTest::newRow("big intro popup") << big << "IntroductionPopupMenu" << QRect(352, 793, 600, 20);
        QTest::newRow("big challenge area") << big << "ChallengeTextAreaA" << QRect(1010, 306, 200, 474);
        QTest::newRow("small canvas") << small << "TevraCanvas" << QRect(20, 50, 778, 632);
        QTest::newRow("small intro canvas") << small << "IntroductionCanvas" << QRect(51, 86, 923, 493);
        QTest::newRow("small about") << small << "AboutCanvas" << QRect(20, 50, 984, 616);
        QTest::newRow("small logo") << small << "BrisquelCanvas0" << QRect(854, 625, 150, 55);
        QTest::newRow("small intro popup") << small << "IntroductionPopupMenu" << QRect(352, 625, 400, 20);
        QTest::newRow("small challenge area") << small << "ChallengeTextAreaC" << QRect(810, 306, 200, 307);
        QTest::newRow("small side label") << small << "TemperatureOutLabel" << QRect(857, 150, 100, 20);
    }
    void edgeLocks()
    {
        QFETCH(QSize, content);
        QFETCH(QString, control);
        QFETCH(QRect, bounds);
        TevraWindow *w = OpenWindow();
        // ResizeContent sets the content area's size, and the next check confirms the size took
        // effect before any control is measured.
        ResizeContent(w, content.width(), content.height());
        QCOMPARE(w->centralWidget()->size(), content);
        QCOMPARE(w->ControlByName(control)->geometry(), bounds);
        // Back to the designed size: always from the designed bounds.
        ResizeContent(w, 1024, 768);
        const QRect designed = w->ControlByName(control)->geometry();
        // A second trip out and back must reproduce the first return to the pixel. It would fail
        // if each resize started from the previous geometry and rounding built up.
        ResizeContent(w, content.width(), content.height());
        ResizeContent(w, 1024, 768);
        QCOMPARE(w->ControlByName(control)->geometry(), designed);
    }

    void menus()
    {
        OpenWindow();
        MainMenuBar *bar = instance::MainMenuBar();
        QStringList titles;
        for (QAction *a : bar->actions())
            titles << a->text();
        // Menu titles keep their ampersand mnemonics in text().
        QCOMPARE(titles, QStringList({"&File", "&Edit", "Key Terms"}));

        // Separator rows carry an empty text and an empty shortcut.
        struct Item { const char *name, *text, *shortcut; };
        const QList<QList<Item>> expected = {
            {{"FileSaveGraph", "Save Graph", "Ctrl+S"}, {"FileQuit", "&Quit", "Ctrl+Q"}},
            {{"EditUndo", "&Undo", "Ctrl+Z"}, {"EditSeparator1", "", ""}, {"EditCut", "Cu&t", "Ctrl+X"},
             {"EditCopy", "&Copy", "Ctrl+C"}, {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
             {"EditSeparator2", "", ""}, {"EditSelectAll", "Select &All", "Ctrl+A"}},
            {{"KeyTermsOpenKeyTerms", "Open Key Terms", "Ctrl+K"}}};
        for (int m = 0; m < 3; ++m) {
            const QList<QAction *> items = bar->actions()[m]->menu()->actions();
            QCOMPARE(items.size(), expected[m].size());
            for (int i = 0; i < items.size(); ++i) {
                const Item &e = expected[m][i];
                QCOMPARE(items[i]->objectName(), QString(e.name));
                // A row is a separator exactly when its object name contains "Separator".
                QCOMPARE(items[i]->isSeparator(), QString(e.name).contains("Separator"));
                QCOMPARE(items[i]->text(), QString(e.text));
                // An empty shortcut string gives an empty QKeySequence, so Delete has no shortcut.
                QCOMPARE(items[i]->shortcut(), QKeySequence(QString(e.shortcut)));
                // Item looks an action up by object name and must return the very action shown in
                // the menu.
                QCOMPARE(bar->Item(e.name), items[i]);
            }
        }
    }

    void editItemsActOnFocusedTextArea()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        // setFocus is called both before and after the window is made active. If the area still
        // lacks keyboard focus, the test is skipped rather than failed.
        w->activateWindow();
        QTextEdit *area = w->ChallengeTextAreaA();
        area->setFocus();
        QApplication::setActiveWindow(w);
        area->setFocus();
        if (QApplication::focusWidget() != area)
            QSKIP("no keyboard focus on this platform");
        // Select All must cover the whole text, Delete must remove it, and Undo must bring the
        // introduction back, so the Edit items act on the focused area and its undo history.
        instance::MainMenuBar()->Item("EditSelectAll")->trigger();
        QCOMPARE(area->textCursor().selectedText().size(), area->toPlainText().size());
        instance::MainMenuBar()->Item("EditClear")->trigger();
        QVERIFY(area->toPlainText().isEmpty());
        instance::MainMenuBar()->Item("EditUndo")->trigger();
        QCOMPARE(area->toPlainText(), Plain(ChallengeIntro(ExploreGuide().sets.at(0))));
    }

    // The four layouts of the application folder are: the file present, a docs folder without the
    // file, no docs folder, and a folder with the file's name.
    void keyTerms_data()
    {
        QTest::addColumn<bool>("makeFolder");
        QTest::addColumn<bool>("makeFile");
        QTest::addColumn<bool>("fileIsFolder");
        QTest::newRow("present") << true << true << false;
        QTest::newRow("file missing") << true << false << false;
        QTest::newRow("folder missing") << false << false << false;
        QTest::newRow("a folder of that name") << true << false << true;
    }
    void keyTerms()
    {
        QFETCH(bool, makeFolder);
        QFETCH(bool, makeFile);
        QFETCH(bool, fileIsFolder);
        // The temporary directory is passed to OpenWindow as the application folder, and the
        // document is expected under its docs folder.
        QTemporaryDir app;
        QDir dir(app.path());
        if (makeFolder)
            dir.mkdir("docs");
        const QString pdf = dir.filePath("docs/RadiationKeyTerms.pdf");
        if (makeFile) {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Only the file's existence matters, so it gets just a one-line PDF header.
            f.write("%PDF-1.4\n");
        }
        if (fileIsFolder)
            dir.mkpath("docs/RadiationKeyTerms.pdf");
        // A document in the current folder does not count.
        const QString before = QDir::currentPath();
        // The current folder moves into a second temporary directory holding an empty decoy at the
        // same relative path. It is restored right after the trigger.
        QTemporaryDir cwd;
        QDir(cwd.path()).mkpath("docs");
        QFile decoy(QDir(cwd.path()).filePath("docs/RadiationKeyTerms.pdf"));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.close();
        QDir::setCurrent(cwd.path());

        TevraWindow *w = OpenWindow(QSize(1440, 900), app.path());
        instance::MainMenuBar()->Item("KeyTermsOpenKeyTerms")->trigger();
        QDir::setCurrent(before);
        // The menu item is triggered once and the action handler is called once more directly,
        // returning true, so each outcome below appears twice.
        QVERIFY(w->_KeyTermsOpenKeyTerms_Action());
        if (makeFile) {
            QCOMPARE(Outside().messages, QStringList());
            // Both openings use the absolute path inside the application folder, never the decoy.
            QCOMPARE(Outside().opened, QStringList({QFileInfo(pdf).absoluteFilePath(), QFileInfo(pdf).absoluteFilePath()}));
        } else {
            const QString text = "Key Terms file is not present. Please check application files.";
            // Without the file, both attempts show the same message and nothing is opened. This
            // also holds when a folder bears the file's name.
            QCOMPARE(Outside().messages, QStringList({text, text}));
            QVERIFY(Outside().opened.isEmpty());
        }
    }

    void picturesLoadOnceAndRetryWhenMissing()
    {
        AnswerOutside();
        ForgetPictures();
        int loads = 0;
        bool available = false;
        // The loader seam is replaced by one that counts calls. It returns an empty image until
        // available is set, then a 10 x 10 image, white for OpeningPicNIRs.
        TheSeams().LoadPicture = [&](const QString &name) {
            ++loads;
            if (!available)
                return QImage();
            QImage img(10, 10, QImage::Format_RGB32);
            img.fill(name == "OpeningPicNIRs" ? Qt::white : Qt::black);
            return img;
        };
        // A null result is not kept, so each of the two calls loads again, giving 2 loads.
        QVERIFY(_x_OpeningPicNIRs().isNull());
        QVERIFY(_x_OpeningPicNIRs().isNull());
        QCOMPARE(loads, 2);
        available = true;
        // Once a load succeeds, the image is kept: the second call loads nothing, the count stays
        // at 3, and both copies share one cacheKey.
        const QImage first = _x_OpeningPicNIRs();
        const QImage second = _x_OpeningPicNIRs();
        QCOMPARE(loads, 3);
        QVERIFY(!first.isNull());
        QCOMPARE(first.cacheKey(), second.cacheKey());
        // Forgetting the pictures again keeps the 10 x 10 test image out of later tests.
        ForgetPictures();

        // The shipped resources: all eight load, with the logo at 150 x 55.
        ResetSeams();
        QCOMPARE(_x_Brisquelsmall().size(), QSize(150, 55));
        // These seven accessors plus the logo above make the eight shipped pictures.
        for (QImage (*accessor)() : {_x_BlackFabricsNIRsm, _x_BlackFabricsVISs, _x_OpeningPicBlueOs,
                                     _x_OpeningPicGreenOs, _x_OpeningPicNIRs, _x_OpeningPicRedOs, _x_OpeningPicVisOs})
            QVERIFY(!accessor().isNull());
    }

    void missingLogoStillMakesCanvases()
    {
        AnswerOutside();
        ForgetPictures();
        // Every picture load fails from here on.
        TheSeams().LoadPicture = [](const QString &) { return QImage(); };
        TevraWindow *w = instance::TevraWindow();
        // The logo canvas still exists with a null backdrop, and a mouse press at (3, 3) on it
        // returns false.
        QVERIFY(w->BrisquelCanvasA()->Backdrop().isNull());
        QVERIFY(!w->BrisquelCanvasA()->MouseDown(3, 3));
        // The pictures are forgotten again so that the failed loads are not kept for later tests.
        ForgetPictures();
    }

    void tabSwitchToExplore()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        // Choosing Explore takes the temperature from the bar's 5000, and the label now shows it
        // without a group separator.
        QCOMPARE(w->State.TemperatureK, 5000.0);
        QCOMPARE(w->TemperatureOutLabel()->text(), QString("5000 K"));
        // 2897769 is Wien's displacement constant in nm·K, so 5000 K peaks at 2897769 / 5000 =
        // 579.5538 nm; the second check pins that decimal value.
        QCOMPARE(w->State.PeakWavelength, 2897769 / 5000.0);
        QVERIFY(qAbs(w->State.PeakWavelength - 579.5538) < 1e-9);
    }

    // Bar value v is (v − 45) / 10 billion years, so 0 gives −4.5, 20 gives −2.5 and 90 gives 4.5.
    // The kelvins are given to two decimals, hence the 0.005 tolerance below.
    void tabSwitchToSun_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << 0 << 5338.14 << "-4.5 b.y.";
        QTest::newRow("20") << 20 << 5507.81 << "-2.5 b.y.";
        QTest::newRow("45") << 45 << 5700.0 << "0 b.y.";
        QTest::newRow("90") << 90 << 6529.25 << "4.5 b.y.";
    }
    void tabSwitchToSun()
    {
        QFETCH(int, v);
        QFETCH(double, kelvin);
        QFETCH(QString, label);
        TevraWindow *w = OpenWindow();
        // Set the time without its handler, as if the last scroll happened before the Explore tab
        // took the spectrum over.
        w->TimeFromNowScrollBar()->blockSignals(true);
        // blockSignals keeps the scroll handler from running, so only the later tab switches can
        // update the state and the label.
        w->TimeFromNowScrollBar()->setValue(v);
        w->TimeFromNowScrollBar()->blockSignals(false);
        w->ShowPage(TabPage::Explore);
        // Going through Explore first makes the switch to Sun a real change, which must read the
        // bar's value again.
        w->ShowPage(TabPage::Sun);
        QVERIFY(qAbs(w->State.TemperatureK - kelvin) < 0.005);
        QCOMPARE(w->TimeFromNowOutLabel()->text(), label);
        // The peak again follows Wien's constant, now at the Sun's temperature.
        QCOMPARE(w->State.PeakWavelength, 2897769 / w->State.TemperatureK);
    }

    // Each page is its tab: its caption at its panel index, the panel's current page once its tab is
    // chosen, and its own controls shown then. No index outside the panel is a page.
    void pagesAreTheTabs_data()
    {
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        QTest::newRow("Overview") << TabPage::Overview << "Overview" << "IntroductionCanvas";
        QTest::newRow("Explore") << TabPage::Explore << "Explore" << "TevraCanvas";
        QTest::newRow("Sun") << TabPage::Sun << "Past/Future Sun" << "SunCanvas";
        QTest::newRow("Budgets") << TabPage::Budgets << "Radiation Budgets" << "RadiationBudgetCanvas";
        QTest::newRow("About") << TabPage::About << "About" << "AboutCanvas";
    }
    void pagesAreTheTabs()
    {
        QFETCH(TabPage, page);
        QFETCH(QString, caption);
        QFETCH(QString, control);
        TevraWindow *w = OpenWindow();
        QCOMPARE(w->ZelTabPanel()->tabText(PanelIndex(page)), caption);
        QVERIFY(PageAtPanelIndex(PanelIndex(page)) == page);
        // A different page is shown first, About in place of Overview because Overview is the page
        // at opening, so ShowPage(page) is always a real switch.
        w->ShowPage(page == TabPage::Overview ? TabPage::About : TabPage::Overview);
        w->ShowPage(page);
        QVERIFY(w->CurrentPage() == page);
        // ControlByName finds the page's own control by name; it must exist and be visible.
        QWidget *shown = w->ControlByName(control);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(!PageAtPanelIndex(-1));
        QVERIFY(!PageAtPanelIndex(w->ZelTabPanel()->count()));
    }

    void otherTabsLeaveTheModel()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        const double emax = w->State.Emax;
        // Sun is left out because choosing it sets the temperature from the time bar (see
        // tabSwitchToSun). The other three pages must leave Explore's 5000 K and its Emax
        // untouched.
        for (TabPage page : {TabPage::Overview, TabPage::Budgets, TabPage::About}) {
            w->ShowPage(page);
            QCOMPARE(w->State.TemperatureK, 5000.0);
            QCOMPARE(w->State.Emax, emax);
        }
    }

    void bigIdeasWindowHidesAndLives()
    {
        OpenWindow();
        BigIdeasWindow *big = instance::BigIdeasWindow();
        QCOMPARE(big->windowTitle(), QString("Big Ideas"));
        // Both controls sit 20 px inside the 1000-wide window: the text area spans x 20 to 980,
        // and the Close button also ends at 980.
        QCOMPARE(big->BigIdeasTextArea()->geometry(), QRect(20, 20, 960, 688));
        QCOMPARE(big->BigIdeasClosePushButton()->geometry(), QRect(900, 720, 80, 20));
        QCOMPARE(big->BigIdeasClosePushButton()->text(), QString("Close"));
        QVERIFY(big->BigIdeasClosePushButton()->isDefault());
        // The text area is editable. The "kept" text set here later shows whether the window
        // survives hiding and closing.
        QVERIFY(!big->BigIdeasTextArea()->isReadOnly());
        big->BigIdeasTextArea()->setPlainText("kept");
        big->show();
        QVERIFY(big->isVisible());
        // Clicking Close only hides the window.
        QTest::mouseClick(big->BigIdeasClosePushButton(), Qt::LeftButton);
        QVERIFY(!big->isVisible());
        big->show();
        QVERIFY(big->close()); // accepted, so that quitting is never refused
        QVERIFY(!big->isVisible());
        // Closing leaves the same window object in place, with its text still in it.
        QCOMPARE(instance::BigIdeasWindow(), big);
        QCOMPARE(big->BigIdeasTextArea()->toPlainText(), QString("kept"));
        // With WA_QuitOnClose off, Qt ignores this window when it decides whether the last window
        // has closed, so the window cannot keep the program running.
        QVERIFY(!big->testAttribute(Qt::WA_QuitOnClose));
    }

    // Closing the main window and the Quit item end the program, also while the Big Ideas window,
    // which only hides when it is closed, is shown; whichever window is active.
    void closingTheMainWindowQuits_data()
    {
        QTest::addColumn<bool>("quitItem");
        QTest::addColumn<bool>("bigIdeasActive");
        QTest::newRow("close box") << false << false;
        QTest::newRow("close box, Big Ideas active") << false << true;
        QTest::newRow("Quit") << true << false;
        QTest::newRow("Quit, Big Ideas active") << true << true;
    }
    void closingTheMainWindowQuits()
    {
        QFETCH(bool, quitItem);
        QFETCH(bool, bigIdeasActive);
        TevraWindow *w = OpenWindow();
        w->show();
        BigIdeasWindow *big = instance::BigIdeasWindow();
        big->show();
        // setActiveWindow chooses, per row, which of the two windows is active when the quit
        // comes.
        QApplication::setActiveWindow(bigIdeasActive ? static_cast<QWidget *>(big) : w);
        // The close or Quit is queued on a zero timer, so it runs only once exec below has started
        // the event loop.
        QTimer::singleShot(0, w, [w, quitItem] {
            if (quitItem)
                instance::MainMenuBar()->Item("FileQuit")->trigger();
            else
                w->close();
        });
        // If the program has not ended after 5 s, exec is ended with 7, so the comparison fails
        // instead of hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

// QTEST_MAIN supplies a main with a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
