// File > Save Graph in the real window, with the export dialog answered by a fake that keeps the
// picture: the picture of each tab, its plot frame whatever the window's size, the side effects of
// the drawing, and the one message.
#include "WindowFixture.h"

#include "app/MainMenuBar.h"
#include "model/Blackbody.h"
#include "platform/Format.h"
#include "platform/RecordingGraphics.h"

#include <QTabWidget>
#include <QtTest>

using namespace tevra;
using namespace tevra::test;

namespace {

const QString kSaved = QStringLiteral("Picture was saved");
const QString kNotSaved = QStringLiteral("Picture was not saved\r\rIf using PC and image not saved, check that have a "
                                         "recent version of QuickTime.  If not, save as BMP file.");

struct Exported {
    QList<QImage> pictures;
    QList<QWidget *> parents;
};

// The export dialog answers `answer` and keeps what it was given.
Exported &AnswerExport(bool answer)
{
    static Exported kept;
    kept = Exported{};
    TheSeams().ExportPicture = [answer](QWidget *parent, const QImage &picture) {
        kept.pictures << picture;
        kept.parents << parent;
        return answer;
    };
    return kept;
}

bool Black(QRgb p) { return p == qRgb(0, 0, 0); }
bool Ink(QRgb p) { return p != qRgb(255, 255, 255); }

// How many pixels of column x from y0 to y1, or of row y from x0 to x1, are of a kind.
int InColumn(const QImage &img, bool (*kind)(QRgb), int x, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        n += kind(img.pixel(x, y));
    return n;
}
int InRow(const QImage &img, bool (*kind)(QRgb), int y, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += kind(img.pixel(x, y));
    return n;
}

int NotWhite(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

QString Describe(const DrawOp &op)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 (%7,%8,%9) w%10 %11")
        .arg(int(op.kind))
        .arg(op.x1)
        .arg(op.y1)
        .arg(op.x2)
        .arg(op.y2)
        .arg(op.text)
        .arg(op.color.r)
        .arg(op.color.g)
        .arg(op.color.b)
        .arg(op.penWidth)
        .arg(op.size);
}

QStringList Described(const RecordingGraphics &g)
{
    QStringList out;
    for (const DrawOp &op : g.ops)
        out << Describe(op);
    return out;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseWindows(); }

    // On every tab: one export of an 800 x 700 picture, then exactly one message, and true.
    void oneExportOneMessage_data()
    {
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("message");
        for (TabPage page : kTabPages) {
            QTest::addRow("%s saved", PageName(page)) << page << true << kSaved;
            QTest::addRow("%s not saved", PageName(page)) << page << false << kNotSaved;
        }
    }
    void oneExportOneMessage()
    {
        QFETCH(TabPage, page);
        QFETCH(bool, answer);
        QFETCH(QString, message);
        TevraWindow *w = OpenWindow();
        w->ShowPage(page);
        const Exported &kept = AnswerExport(answer);
        QVERIFY(w->_FileSaveGraph_Action());
        QCOMPARE(kept.pictures.size(), 1);
        QCOMPARE(kept.parents.first(), static_cast<QWidget *>(w));
        const QImage &picture = kept.pictures.first();
        QCOMPARE(picture.size(), QSize(800, 700));
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        QCOMPARE(picture.depth(), 32);
        QCOMPARE(Outside().messages, QStringList{message});
        if (page == TabPage::Overview || page == TabPage::About)
            QCOMPARE(NotWhite(picture), 0); // a clean white page, never leftover memory
        else
            QVERIFY(NotWhite(picture) > 1000);
    }

    // File > Save Graph and its shortcut reach the same action on every tab, the Overview and
    // About included.
    void menuItemAndShortcut()
    {
        TevraWindow *w = OpenWindow();
        QAction *item = instance::MainMenuBar()->Item(QStringLiteral("FileSaveGraph"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        for (TabPage page : kTabPages) {
            w->ShowPage(page);
            const Exported &kept = AnswerExport(true);
            QVERIFY(item->isEnabled());
            item->trigger();
            QCOMPARE(kept.pictures.size(), 1);
            QCOMPARE(Outside().messages, QStringList{kSaved});
            Outside().messages.clear();
        }
    }

    // The curve drawn last (the surface temperature, after both radiation curves) is in the file:
    // the picture is taken only after its surface has flushed its lines.
    void lastCurveIsSaved()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Budgets);
        w->GroundTemperatureCheckBox()->setChecked(true);
        const Exported &kept = AnswerExport(true);
        QVERIFY(w->_FileSaveGraph_Action());
        QCOMPARE(kept.pictures.size(), 1);
        const QImage &picture = kept.pictures.first();
        int green = 0;
        for (int y = 70; y < 595; ++y)
            for (int x = 81; x < 720; ++x)
                green += picture.pixel(x, y) == qRgb(0, 175, 0);
        QVERIFY2(green > 500, qPrintable(QString::number(green)));
    }

    // The graph is laid out for 800 x 700 whatever the window's size: the plot frame's sides are
    // exactly these rows and columns.
    void frameOfTheSavedGraph_data()
    {
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<QSize>("content");
        QTest::addColumn<int>("right");
        const QSize design(1024, 768), large(1600, 1000);
        QTest::newRow("Explore") << TabPage::Explore << design << 760;
        QTest::newRow("Explore, large window") << TabPage::Explore << large << 760;
        QTest::newRow("Sun") << TabPage::Sun << design << 760;
        QTest::newRow("Sun, large window") << TabPage::Sun << large << 760;
        QTest::newRow("Budgets") << TabPage::Budgets << design << 720;
        QTest::newRow("Budgets, large window") << TabPage::Budgets << large << 720;
    }
    void frameOfTheSavedGraph()
    {
        QFETCH(TabPage, page);
        QFETCH(QSize, content);
        QFETCH(int, right);
        TevraWindow *w = OpenWindow(QSize(1920, 1200));
        w->ShowPage(page);
        ResizeContent(w, content.width(), content.height());
        QCOMPARE(w->ContentWidth(), content.width());
        const Exported &kept = AnswerExport(true);
        QVERIFY(w->_FileSaveGraph_Action());
        QCOMPARE(kept.pictures.size(), 1);
        const QImage &img = kept.pictures.first();
        QCOMPARE(img.size(), QSize(800, 700));
        // Each side of the frame is inked along its whole length, black but where a curve runs on
        // it; the line beside it outside is blank, the line beside it inside not black.
        const int tall = 595 - 70 + 1, wide = right - 80 + 1;
        for (int x : {80, right}) {
            QVERIFY2(InColumn(img, Ink, x, 70, 595) >= tall - 2, qPrintable(QString::number(x)));
            QVERIFY2(InColumn(img, Black, x, 70, 595) >= tall / 5, qPrintable(QString::number(x)));
        }
        for (int y : {70, 595}) {
            QVERIFY2(InRow(img, Ink, y, 80, right) >= wide - 2, qPrintable(QString::number(y)));
            QVERIFY2(InRow(img, Black, y, 80, right) >= wide / 5, qPrintable(QString::number(y)));
        }
        for (int x : {79, right + 1})
            QVERIFY2(InColumn(img, Ink, x, 70, 595) < tall / 2, qPrintable(QString::number(x)));
        for (int y : {69, 596})
            QVERIFY2(InRow(img, Ink, y, 80, right) < wide / 2, qPrintable(QString::number(y)));
        for (int x : {81, right - 1})
            QVERIFY2(InColumn(img, Black, x, 70, 595) < tall / 2, qPrintable(QString::number(x)));
        for (int y : {71, 594})
            QVERIFY2(InRow(img, Black, y, 80, right) < wide / 2, qPrintable(QString::number(y)));
        QCOMPARE(img.pixel(790, 10), qRgb(255, 255, 255));
    }

    // Saving on a spectrum tab leaves the band percentages of the current spectrum.
    void spectrumTabsLeaveTheirBandPercentages_data()
    {
        QTest::addColumn<TabPage>("page");
        QTest::newRow("Explore") << TabPage::Explore;
        QTest::newRow("Sun") << TabPage::Sun;
    }
    void spectrumTabsLeaveTheirBandPercentages()
    {
        QFETCH(TabPage, page);
        TevraWindow *w = OpenWindow();
        w->TemperatureScrollBar()->setValue(3210);
        w->TimeFromNowScrollBar()->setValue(80);
        w->ShowPage(page);
        BandRow expected{};
        CalculateSpectrumEnergy(w->State.Vu.data(), expected, w->State.SpectrumF);
        QVERIFY(expected[11] > 1); // a real spectrum, not zeros
        w->State.SpectrumEnergy.fill(-1);
        AnswerExport(true);
        QVERIFY(w->_FileSaveGraph_Action());
        QCOMPARE(w->State.SpectrumEnergy[0], -1.0); // element 0 is not a band
        for (int k = 1; k <= kBands; ++k)
            QCOMPARE(w->State.SpectrumEnergy[k], expected[k]);
    }

    // Saving on the budget tab leaves the selected material's values in the window and its labels.
    void budgetTabLeavesItsMaterial_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("density");
        QTest::addColumn<QString>("specificHeat");
        QTest::addColumn<QString>("albedo");
        for (int row : {0, 3, 5}) {
            const BudgetMaterial &m = kSurfaces.at(std::size_t(row));
            QTest::addRow("%s", m.name) << 0 << row << m.density << Str(m.specificHeat) + " J/kg*K" << Str(m.albedo);
        }
        for (int row : {0, 2}) {
            const BudgetMaterial &m = kFabrics.at(std::size_t(row));
            QTest::addRow("%s", m.name) << 1 << row << m.density << Str(m.specificHeat) + " J/kg*K" << Str(m.albedo);
        }
    }
    void budgetTabLeavesItsMaterial()
    {
        QFETCH(int, cycle);
        QFETCH(int, row);
        QFETCH(double, density);
        QFETCH(QString, specificHeat);
        QFETCH(QString, albedo);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Budgets);
        w->BudgetCyclePopupMenu()->setCurrentIndex(cycle);
        w->CommonMaterialsPopupMenu()->setCurrentIndex(row);
        w->State.Density = w->State.SpecificHeat = w->State.Albedo = -1;
        w->SpecificHeatOutLabel()->setText("?");
        w->AlbedoOutLabel()->setText("?");
        AnswerExport(true);
        QVERIFY(w->_FileSaveGraph_Action());
        const BudgetMaterial &m = (cycle == 0 ? kSurfaces.at(std::size_t(row)) : kFabrics.at(std::size_t(row)));
        QCOMPARE(w->State.Density, density);
        QCOMPARE(w->State.SpecificHeat, m.specificHeat);
        QCOMPARE(w->State.Albedo, m.albedo);
        QCOMPARE(w->SpecificHeatOutLabel()->text(), specificHeat);
        QCOMPARE(w->AlbedoOutLabel()->text(), albedo);
    }

    // The canvases draw through the same choice of graph as Save Graph; pages without a graph draw
    // nothing.
    void canvasesAndSaveGraphDrawAlike_data()
    {
        QTest::addColumn<std::optional<TabPage>>("page");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("Overview") << std::optional(TabPage::Overview) << false;
        QTest::newRow("Explore") << std::optional(TabPage::Explore) << true;
        QTest::newRow("Sun") << std::optional(TabPage::Sun) << true;
        QTest::newRow("Budgets") << std::optional(TabPage::Budgets) << true;
        QTest::newRow("About") << std::optional(TabPage::About) << false;
    }
    void canvasesAndSaveGraphDrawAlike()
    {
        QFETCH(std::optional<TabPage>, page);
        QFETCH(bool, drawn);
        TevraWindow *w = OpenWindow();
        if (page)
            w->ShowPage(*page);
        w->CompareToPopupMenu()->setCurrentIndex(2);
        w->CurrentSunCheckBox()->setChecked(true);
        RecordingGraphics chosen(778, 700);
        if (page)
            w->DrawTabGraph(*page, chosen);
        QCOMPARE(!chosen.ops.empty(), drawn);
        if (!drawn)
            return;
        RecordingGraphics painted(778, 700);
        switch (*page) {
        case TabPage::Explore: w->TevraCanvas_Paint(w->TevraCanvas(), painted); break;
        case TabPage::Sun: w->SunCanvas_Paint(w->SunCanvas(), painted); break;
        case TabPage::Budgets: w->RadiationBudgetCanvas_Paint(w->RadiationBudgetCanvas(), painted); break;
        case TabPage::Overview:
        case TabPage::About: QFAIL("a page without a graph drew one"); break;
        }
        QCOMPARE(Described(painted), Described(chosen));
    }

    // Save Graph while the tab panel shows no page of the program (a tab after About, or no tab at
    // all), reached as File > Save Graph reaches it: one export of a white 800 x 700 picture and the
    // saved message, where the Explore graph would have been drawn a moment before.
    void saveGraphWithNoPage_data()
    {
        QTest::addColumn<bool>("noTabs");
        QTest::newRow("a tab after About") << false;
        QTest::newRow("no tab") << true;
    }
    void saveGraphWithNoPage()
    {
        QFETCH(bool, noTabs);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        QTabWidget *panel = w->ZelTabPanel();
        QWidget extra;
        if (noTabs)
            panel->clear();
        else
            panel->setCurrentIndex(panel->addTab(&extra, QStringLiteral("More")));
        QCOMPARE(panel->currentIndex(), noTabs ? -1 : PanelIndex(TabPage::About) + 1);
        QVERIFY(!w->CurrentPage());
        QAction *item = instance::MainMenuBar()->Item(QStringLiteral("FileSaveGraph"));
        QVERIFY(item);
        const Exported &kept = AnswerExport(true);
        item->trigger();
        QCOMPARE(kept.pictures.size(), 1);
        QCOMPARE(kept.pictures.first().size(), QSize(800, 700));
        QCOMPARE(NotWhite(kept.pictures.first()), 0);
        QCOMPARE(Outside().messages, QStringList{kSaved});
        if (!noTabs)
            panel->removeTab(panel->indexOf(&extra));
    }
};

QTEST_MAIN(TestExport)
#include "test_export.moc"
