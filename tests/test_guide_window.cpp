// The learning guide in the real window: the challenge menus fill their areas, the logos fill and
// show the Big Ideas window, the Overview and About canvases paint their pages, and the program's
// own writing leaves nothing to undo.
#include "GuideExpected.h"
#include "WindowFixture.h"

#include "guide/GuideText.h"
#include "mainwindow/Pictures.h"
#include "platform/RecordingGraphics.h"

#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

using namespace tevra;
using namespace tevra::test;

namespace {

// The characters of an area (paragraph breaks left out) with their format checked: `size`-pixel
// Helvetica everywhere, bold exactly over the first `bold` characters of the text.
void VerifyStyle(QTextEdit *area, int size, int bold)
{
    QTextDocument *doc = area->document();
    int checked = 0, bolds = 0;
    for (int pos = 0; pos < doc->characterCount() - 1; ++pos) {
        if (doc->characterAt(pos) == QChar::ParagraphSeparator)
            continue;
        QTextCursor cursor(doc);
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat f = cursor.charFormat();
        QCOMPARE(f.font().pixelSize(), size);
        QCOMPARE(f.font().family(), QString("Helvetica"));
        const bool isBold = f.fontWeight() >= QFont::Bold;
        QVERIFY2(isBold == (pos < bold), qPrintable(QStringLiteral("character %1").arg(pos)));
        bolds += isBold;
        ++checked;
    }
    QVERIFY(checked > 0);
    QCOMPARE(bolds, bold);
}

} // namespace

class TestGuideWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseWindows(); }

    // The designed challenge menus hold the guide's rows.
    void popupRowsAreTheGuideRows()
    {
        TevraWindow *w = OpenWindow();
        auto rows = [](QComboBox *popup) {
            QStringList r;
            for (int i = 0; i < popup->count(); ++i)
                r << popup->itemText(i);
            return r;
        };
        QCOMPARE(rows(w->ChallengePopupMenuA()), ChallengeRows(ExploreGuide().sets.at(0)));
        QCOMPARE(rows(w->ChallengePopupMenuB()), ChallengeRows(SunGuide().sets.at(0)));
        QCOMPARE(rows(w->ChallengePopupMenuC()), ChallengeRows(BudgetGuide().sets.at(0)));
        w->BudgetCyclePopupMenu()->setCurrentIndex(1);
        QCOMPARE(rows(w->ChallengePopupMenuC()), ChallengeRows(BudgetGuide().sets.at(1)));
    }

    // Each row's text in the tab's area, 16-pixel Helvetica, nothing bold; row 0 again restores the
    // introduction over what the learner typed.
    void challengeMenus_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("experiment");
        QTest::addColumn<QString>("introduction"); // as written out, where the test holds one
        QTest::newRow("Explore") << 0 << 0 << kExploreRow0;
        QTest::newRow("Sun") << 1 << 0 << kSunRow0;
        QTest::newRow("night/day") << 2 << 0 << kNightDayRow0;
        QTest::newRow("fabric") << 2 << 1 << QString();
    }
    void challengeMenus()
    {
        QFETCH(int, tab);
        QFETCH(int, experiment);
        QFETCH(QString, introduction);
        TevraWindow *w = OpenWindow();
        QComboBox *popups[] = {w->ChallengePopupMenuA(), w->ChallengePopupMenuB(), w->ChallengePopupMenuC()};
        QTextEdit *areas[] = {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(), w->ChallengeTextAreaC()};
        const GuideTab *tabs[] = {&ExploreGuide(), &SunGuide(), &BudgetGuide()};
        QComboBox *popup = popups[tab];
        QTextEdit *area = areas[tab];
        w->BudgetCyclePopupMenu()->setCurrentIndex(experiment);
        const ChallengeSet *set = SetOf(*tabs[tab], experiment);
        QVERIFY(set);
        QCOMPARE(area->toPlainText(), Plain(ChallengeIntro(*set)));
        for (int row = 1; row < popup->count(); ++row) {
            popup->setCurrentIndex(row);
            QCOMPARE(area->toPlainText(), Plain(set->challenges.at(std::size_t(row - 1)).question));
            VerifyStyle(area, 16, 0);
        }
        area->setPlainText("typed by the learner");
        popup->setCurrentIndex(0);
        QCOMPARE(area->toPlainText(), Plain(ChallengeIntro(*set)));
        QVERIFY(area->toPlainText().endsWith("\n\n" + kKeyTermsLine));
        if (!introduction.isEmpty())
            QCOMPARE(area->toPlainText(), Plain(introduction));
        VerifyStyle(area, 16, 0);
        popup->setCurrentIndex(-1);
        QVERIFY(area->toPlainText().isEmpty());
    }

    // The budget tab's texts follow the experiment chosen when the event comes.
    void budgetFollowsTheExperiment()
    {
        TevraWindow *w = OpenWindow();
        QTextEdit *area = w->ChallengeTextAreaC();
        const QString nightDay = Plain(ChallengeIntro(BudgetGuide().sets.at(0)));
        QCOMPARE(area->toPlainText(), nightDay);
        QCOMPARE(area->toPlainText().split("\n\n").size(), 2); // one single break inside the introduction
        w->ChallengePopupMenuC()->setCurrentIndex(3);
        w->BudgetCyclePopupMenu()->setCurrentIndex(1);
        QCOMPARE(w->ChallengePopupMenuC()->currentIndex(), 0);
        QCOMPARE(area->toPlainText(), Plain(ChallengeIntro(BudgetGuide().sets.at(1))));
        w->ChallengePopupMenuC()->setCurrentIndex(2);
        QVERIFY(!w->BrisquelCanvasC()->MouseDown(1, 1));
        QVERIFY(instance::BigIdeasWindow()->BigIdeasTextArea()->toPlainText().startsWith("Answer 2) Look at the photographs"));
        w->BudgetCyclePopupMenu()->setCurrentIndex(0);
        QCOMPARE(area->toPlainText(), nightDay);
        QVERIFY(!w->BrisquelCanvasC()->MouseDown(1, 1));
        QVERIFY(instance::BigIdeasWindow()->BigIdeasTextArea()->toPlainText().startsWith("Big Ideas\n\nAlbedo"));
    }

    // A logo click: answer and big ideas, nine bold characters, 20-pixel Helvetica, window shown.
    void logos_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<int>("experiment");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("pieces");
        QTest::newRow("Explore 1") << "BrisquelCanvasA" << "ChallengePopupMenuA" << 0 << 1
                                   << "Answer 1) Peak Wavelength: What is the peak" << 13;
        QTest::newRow("Explore 0") << "BrisquelCanvasA" << "ChallengePopupMenuA" << 0 << 0 << "Big Ideas\n\nThermal radiation" << 10;
        QTest::newRow("Sun 5") << "BrisquelCanvasB" << "ChallengePopupMenuB" << 0 << 5
                               << QString::fromUtf8("Answer 5) Sun\u2019s Temperature: How has the temperature") << 10;
        QTest::newRow("Sun 3") << "BrisquelCanvasB" << "ChallengePopupMenuB" << 0 << 3 << "Answer 3) UV: " << 12;
        QTest::newRow("night/day 3") << "BrisquelCanvasC" << "ChallengePopupMenuC" << 0 << 3 << "Answer 3) Range: What affects" << 15;
        QTest::newRow("fabric 2") << "BrisquelCanvasC" << "ChallengePopupMenuC" << 1 << 2 << "Answer 2) Look at" << 14;
        QTest::newRow("fabric none") << "BrisquelCanvasC" << "ChallengePopupMenuC" << 1 << -1 << "Big Ideas\n\nAlbedo" << 10;
        QTest::newRow("Overview") << "BrisquelCanvas0" << "IntroductionPopupMenu" << 0 << 4 << "Big Ideas\n\nWhat we see" << 12;
    }
    void logos()
    {
        QFETCH(QString, logo);
        QFETCH(QString, popup);
        QFETCH(int, experiment);
        QFETCH(int, row);
        QFETCH(QString, start);
        QFETCH(int, pieces);
        TevraWindow *w = OpenWindow();
        auto *canvas = qobject_cast<Canvas *>(w->ControlByName(logo));
        auto *menu = qobject_cast<QComboBox *>(w->ControlByName(popup));
        QVERIFY(canvas && menu);
        w->BudgetCyclePopupMenu()->setCurrentIndex(experiment);
        menu->setCurrentIndex(row);
        QVERIFY(!instance::BigIdeasWindow()->isVisible());
        QVERIFY(!canvas->MouseDown(5, 5));
        BigIdeasWindow *big = instance::BigIdeasWindow();
        QVERIFY(big->isVisible());
        const QString text = big->BigIdeasTextArea()->toPlainText();
        QVERIFY2(text.startsWith(start), qPrintable(text.left(100)));
        QCOMPARE(text.split("\n\n").size(), pieces);
        QVERIFY(!text.endsWith('\n'));
        VerifyStyle(big->BigIdeasTextArea(), 20, 9);
        QVERIFY(!big->BigIdeasTextArea()->document()->isUndoAvailable());

        // A second click on another logo with no challenge leaves only "Big Ideas" bold.
        w->ChallengePopupMenuB()->setCurrentIndex(0);
        QVERIFY(!w->BrisquelCanvasB()->MouseDown(0, 0));
        QCOMPARE(instance::BigIdeasWindow(), big);
        QCOMPARE(big->BigIdeasTextArea()->toPlainText(), Plain(BigIdeasText(SunGuide())));
        VerifyStyle(big->BigIdeasTextArea(), 20, 9);
    }

    // Every direction to a menu that a learner can read in the window (challenge areas on every row,
    // the Big Ideas window after every logo click, the Overview and About pages, tooltips, labels,
    // popup rows) names a menu of the menu bar, and a direction to the key terms names the menu that
    // holds "Open Key Terms". None sends the learner to the File menu for them.
    void directionsToMenusNameTheMenuThatHoldsTheItem()
    {
        TevraWindow *w = OpenWindow();
        QMap<QString, QStringList> menus; // title without its mnemonic mark -> item texts
        for (QAction *title : w->menuBar()->actions()) {
            QVERIFY(title->menu());
            QStringList items;
            for (QAction *item : title->menu()->actions())
                items << item->text().remove('&');
            menus.insert(title->text().remove('&'), items);
        }
        QVERIFY(menus.contains("File") && menus.contains("Key Terms"));

        QStringList texts;
        QComboBox *popups[] = {w->ChallengePopupMenuA(), w->ChallengePopupMenuB(), w->ChallengePopupMenuC()};
        QTextEdit *areas[] = {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(), w->ChallengeTextAreaC()};
        Canvas *logos[] = {w->BrisquelCanvasA(), w->BrisquelCanvasB(), w->BrisquelCanvasC()};
        for (int experiment : {0, 1}) {
            w->BudgetCyclePopupMenu()->setCurrentIndex(experiment);
            for (int tab = 0; tab < 3; ++tab)
                for (int row = 0; row < popups[tab]->count(); ++row) {
                    popups[tab]->setCurrentIndex(row);
                    texts << areas[tab]->toPlainText();
                    QVERIFY(!logos[tab]->MouseDown(1, 1));
                    texts << instance::BigIdeasWindow()->BigIdeasTextArea()->toPlainText();
                }
        }
        QVERIFY(!w->BrisquelCanvas0()->MouseDown(1, 1));
        texts << instance::BigIdeasWindow()->BigIdeasTextArea()->toPlainText();
        RecordingGraphics overview(923, 561), about(984, 684);
        w->IntroductionCanvas_Paint(w->IntroductionCanvas(), overview);
        w->AboutCanvas_Paint(w->AboutCanvas(), about);
        for (const RecordingGraphics *page : {&overview, &about})
            for (const DrawOp *op : page->Texts())
                texts << op->text;
        for (QWidget *widget : w->findChildren<QWidget *>()) {
            texts << widget->toolTip();
            if (auto *label = qobject_cast<QLabel *>(widget))
                texts << label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts << button->text();
            if (auto *popup = qobject_cast<QComboBox *>(widget))
                for (int i = 0; i < popup->count(); ++i)
                    texts << popup->itemText(i);
        }

        const QRegularExpression direction(QStringLiteral("in the ([A-Za-z ]+?) Menu"), QRegularExpression::CaseInsensitiveOption);
        int keyTermDirections = 0;
        for (const QString &text : texts) {
            const bool aboutKeyTerms = text.contains("key terms", Qt::CaseInsensitive);
            QVERIFY2(!(aboutKeyTerms && text.contains("file menu", Qt::CaseInsensitive)), qPrintable(text));
            for (auto m = direction.globalMatch(text); m.hasNext();) {
                const QString menu = m.next().captured(1);
                QVERIFY2(menus.contains(menu), qPrintable(menu + " in: " + text));
                if (aboutKeyTerms) {
                    QVERIFY2(menus.value(menu).contains("Open Key Terms"), qPrintable(text));
                    ++keyTermDirections;
                }
            }
        }
        QVERIFY(keyTermDirections >= 5); // the four row-0 texts and the Overview page
    }

    // Opening writes the introductions; undo finds nothing of the program's own writing.
    void nothingToUndoAfterOpening()
    {
        TevraWindow *w = OpenWindow();
        for (QTextEdit *area : {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(), w->ChallengeTextAreaC()}) {
            const QString before = area->toPlainText();
            QVERIFY(!area->document()->isUndoAvailable());
            area->undo();
            QCOMPARE(area->toPlainText(), before);
            VerifyStyle(area, 16, 0);
        }
        w->ChallengePopupMenuA()->setCurrentIndex(2);
        QVERIFY(!w->ChallengeTextAreaA()->document()->isUndoAvailable());
    }

    // The Overview canvas paints each popup row's picture over its whole size; the About canvas
    // its page with the logo, by the canvas's height.
    void overviewCanvas_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row <= 7; ++row)
            QTest::addRow("row %d", row) << row;
    }
    void overviewCanvas()
    {
        QFETCH(int, row);
        TevraWindow *w = OpenWindow();
        const QImage pictures[] = {QImage(), _x_OpeningPicVisOs(), _x_OpeningPicRedOs(), _x_OpeningPicGreenOs(),
                                   _x_OpeningPicBlueOs(), _x_OpeningPicNIRs(), _x_BlackFabricsVISs(), _x_BlackFabricsNIRsm()};
        w->IntroductionPopupMenu()->setCurrentIndex(row);
        Canvas *canvas = w->IntroductionCanvas();
        QCOMPARE(canvas->size(), QSize(923, 561));
        RecordingGraphics g(canvas->width(), canvas->height());
        w->IntroductionCanvas_Paint(canvas, g);
        if (row == 0) {
            QCOMPARE(int(g.Texts().size()), 15);
            QCOMPARE(g.FindText("Explore")->y1, 250.0); // the tall layout at the designed height
            return;
        }
        QVERIFY(!pictures[row].isNull());
        QCOMPARE(int(g.ops.size()), 1);
        QCOMPARE(g.ops[0].pictureKey, pictures[row].cacheKey());
        QCOMPARE(QRectF(g.ops[0].x1, g.ops[0].y1, g.ops[0].x2, g.ops[0].y2), QRectF(0, 0, 923, 561));
    }

    void aboutCanvas_data()
    {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<double>("logoTop");
        QTest::newRow("designed") << 768 << 520.0;
        QTest::newRow("small") << 700 << 440.0;
    }
    void aboutCanvas()
    {
        QFETCH(int, contentHeight);
        QFETCH(double, logoTop);
        TevraWindow *w = OpenWindow();
        ResizeContent(w, 1024, contentHeight);
        Canvas *canvas = w->AboutCanvas();
        RecordingGraphics g(canvas->width(), canvas->height());
        w->AboutCanvas_Paint(canvas, g);
        QCOMPARE(int(g.Texts().size()), 16);
        const auto logos = g.OfKind(DrawOp::Picture);
        QCOMPARE(int(logos.size()), 1);
        QCOMPARE(logos[0]->pictureKey, _x_Brisquelsmall().cacheKey());
        QCOMPARE(QRectF(logos[0]->x1, logos[0]->y1, logos[0]->x2, logos[0]->y2), QRectF(250, logoTop, 150, 55));
    }
};

QTEST_MAIN(TestGuideWindow)
#include "test_guide_window.moc"
