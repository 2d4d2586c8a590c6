// The Radiation Budgets tab in the real window: the experiment menu refills the materials and
// challenge menus, the other options only repaint, and a drawing writes the material's values.
#include "WindowFixture.h"

#include "platform/Format.h"
#include "platform/RecordingGraphics.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tevra;
using namespace tevra::test;

namespace {

QStringList Rows(const QComboBox *box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

// Draws the budget graph as its paint would, onto a recording of the canvas's designed size.
RecordingGraphics Drawn(TevraWindow *w)
{
    RecordingGraphics g(778, 700);
    w->DrawRadiationBudgetGraph(g);
    return g;
}

const QStringList kSurfaceRows = {"Dry Soil", "Grass", "Pavement", "Sand", "Water", "Snow"};
const QStringList kNightDayChallenges = {"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"};
const QStringList kFabricRows = {"Black Fabric 1", "Black Fabric 2", "Black Fabric 3"};
const QStringList kFabricChallenges = {"Challenges", "Range", "Reflectance", "Balance", "Rates", "Comparison"};

} // namespace

class TestBudgetTab : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseWindows(); }

    void startState()
    {
        TevraWindow *w = OpenWindow();
        QCOMPARE(w->BudgetCyclePopupMenu()->currentIndex(), 0);
        QCOMPARE(Rows(w->CommonMaterialsPopupMenu()), kSurfaceRows);
        QCOMPARE(w->CommonMaterialsPopupMenu()->currentIndex(), 0);
        QCOMPARE(Rows(w->ChallengePopupMenuC()), kNightDayChallenges);
        QCOMPARE(w->ChallengePopupMenuC()->currentIndex(), 0);
        QVERIFY(w->IncomingRadiationCheckBox()->isChecked());
        QVERIFY(w->OutgoingRadiationCheckBox()->isChecked());
        QVERIFY(!w->GroundTemperatureCheckBox()->isChecked());
        // Before the first drawing the labels keep their designed texts.
        QCOMPARE(w->SpecificHeatOutLabel()->text(), QString("2000 J/kg*K"));
        QCOMPARE(w->AlbedoOutLabel()->text(), QString("0.5"));
        QCOMPARE(w->State.Density, 0.0);
    }

    // Each curve box's tooltip names the curve that box puts on the graph: ticked alone, the box adds
    // one legend (a name of two or more words; the temperature axis also adds "Min" and "Max"), and
    // every word of that legend is in its tooltip.
    void curveBoxTooltipsNameTheirCurve_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("absorbed") << "IncomingRadiationCheckBox" << "Graph absorbed radiation";
        QTest::newRow("emitted") << "OutgoingRadiationCheckBox" << "Graph emitted radiation";
        QTest::newRow("surface temperature") << "GroundTemperatureCheckBox" << "Graph surface temperature";
    }
    void curveBoxTooltipsNameTheirCurve()
    {
        QFETCH(QString, box);
        QFETCH(QString, tooltip);
        TevraWindow *w = OpenWindow();
        QCheckBox *boxes[] = {w->IncomingRadiationCheckBox(), w->OutgoingRadiationCheckBox(), w->GroundTemperatureCheckBox()};
        QCheckBox *own = w->findChild<QCheckBox *>(box);
        QVERIFY(own);
        QCOMPARE(own->toolTip(), tooltip);

        const QRegularExpression wordsOnly(QStringLiteral("^[A-Za-z]+( [A-Za-z]+)+$"));
        auto legendNames = [&](bool ownTicked) {
            for (QCheckBox *b : boxes)
                b->setChecked(ownTicked && b == own);
            const RecordingGraphics g = Drawn(w);
            QStringList names;
            for (const DrawOp *op : g.Texts())
                if (wordsOnly.match(op->text).hasMatch())
                    names << op->text;
            return names;
        };
        const QStringList without = legendNames(false);
        QStringList added;
        for (const QString &name : legendNames(true))
            if (!without.contains(name))
                added << name;
        QCOMPARE(added.size(), 1);
        const QStringList tipWords = tooltip.toLower().split(' ');
        for (const QString &word : added.front().toLower().split(' '))
            QVERIFY2(tipWords.contains(word), qPrintable(added.front() + " / " + tooltip));
        for (QCheckBox *other : boxes)
            if (other != own)
                QVERIFY(other->toolTip() != tooltip);
    }

    void experimentMenuRefillsTheMenus()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Budgets);
        w->CommonMaterialsPopupMenu()->setCurrentIndex(4);
        w->ChallengePopupMenuC()->setCurrentIndex(5);
        QSignalSpy challenge(w->ChallengePopupMenuC(), &QComboBox::currentIndexChanged);

        w->BudgetCyclePopupMenu()->setCurrentIndex(1);
        QCOMPARE(Rows(w->CommonMaterialsPopupMenu()), kFabricRows);
        QCOMPARE(w->CommonMaterialsPopupMenu()->currentIndex(), 0);
        QCOMPARE(Rows(w->ChallengePopupMenuC()), kFabricChallenges);
        QCOMPARE(w->ChallengePopupMenuC()->currentIndex(), 0);
        // The challenge menu's own change ran (with no row while emptied, then row 0).
        QVERIFY(!challenge.isEmpty());
        QCOMPARE(challenge.last().at(0).toInt(), 0);
        RecordingGraphics g = Drawn(w);
        QVERIFY(g.FindText("Radiation Absorbed and Emitted by Black Fabrics"));
        QVERIFY(g.FindText("Black Fabric 1"));

        w->CommonMaterialsPopupMenu()->setCurrentIndex(2);
        w->BudgetCyclePopupMenu()->setCurrentIndex(0);
        QCOMPARE(Rows(w->CommonMaterialsPopupMenu()), kSurfaceRows);
        QCOMPARE(w->CommonMaterialsPopupMenu()->currentIndex(), 0);
        QCOMPARE(Rows(w->ChallengePopupMenuC()), kNightDayChallenges);
        QCOMPARE(w->ChallengePopupMenuC()->currentIndex(), 0);
        g = Drawn(w);
        QVERIFY(g.FindText("Dry Soil"));
    }

    // A drawing writes the chosen material's values and labels; the boxes change only the drawing.
    void drawingWritesTheMaterial_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("albedo");
        QTest::addColumn<double>("density");
        QTest::newRow("Dry Soil") << 0 << 0 << "800 J/kg*K" << "0.4" << 2530.0;
        QTest::newRow("Grass") << 0 << 1 << "3000 J/kg*K" << "0.8" << 1800.0;
        QTest::newRow("Pavement") << 0 << 2 << "880 J/kg*K" << "0.2" << 2530.0;
        QTest::newRow("Sand") << 0 << 3 << "830 J/kg*K" << "0.4" << 2530.0;
        QTest::newRow("Water") << 0 << 4 << "4182 J/kg*K" << "0.05" << 1000.0;
        QTest::newRow("Snow") << 0 << 5 << "2090 J/kg*K" << "0.85" << 2530.0;
        QTest::newRow("Black Fabric 1") << 1 << 0 << "250 J/kg*K" << "0.05" << 500.0;
        QTest::newRow("Black Fabric 2") << 1 << 1 << "250 J/kg*K" << "0.25" << 500.0;
        QTest::newRow("Black Fabric 3") << 1 << 2 << "250 J/kg*K" << "0.5" << 500.0;
    }
    void drawingWritesTheMaterial()
    {
        QFETCH(int, cycle);
        QFETCH(int, row);
        QFETCH(QString, heat);
        QFETCH(QString, albedo);
        QFETCH(double, density);
        TevraWindow *w = OpenWindow();
        w->BudgetCyclePopupMenu()->setCurrentIndex(cycle);
        w->CommonMaterialsPopupMenu()->setCurrentIndex(row);
        Drawn(w);
        QCOMPARE(w->SpecificHeatOutLabel()->text(), heat);
        QCOMPARE(w->AlbedoOutLabel()->text(), albedo);
        QCOMPARE(w->State.Density, density);
        QCOMPARE(w->AlbedoOutLabel()->text(), Str(w->State.Albedo));

        // Unticking and ticking the boxes leaves the menus and the material as they are.
        for (QCheckBox *box : {w->IncomingRadiationCheckBox(), w->OutgoingRadiationCheckBox(), w->GroundTemperatureCheckBox()})
            box->toggle();
        const RecordingGraphics g = Drawn(w);
        QCOMPARE(w->BudgetCyclePopupMenu()->currentIndex(), cycle);
        QCOMPARE(w->CommonMaterialsPopupMenu()->currentIndex(), row);
        QCOMPARE(w->SpecificHeatOutLabel()->text(), heat);
        QVERIFY(!g.FindText("Radiation Absorbed"));
        QVERIFY(g.FindText("Surface Temperature"));
    }

    // The materials menu, the boxes and the experiment menu ask for a repaint of the graph; the
    // paint draws on the canvas and writes the labels.
    void optionsRepaintTheGraph()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Budgets);
        QCoreApplication::processEvents();
        QCOMPARE(w->SpecificHeatOutLabel()->text(), QString("800 J/kg*K"));
        int paints = 0;
        const auto paint = w->RadiationBudgetCanvas()->Paint;
        w->RadiationBudgetCanvas()->Paint = [&](Graphics &g) {
            ++paints;
            paint(g);
        };
        auto repainted = [&](auto change) {
            paints = 0;
            change();
            QCoreApplication::processEvents();
            return paints >= 1;
        };
        QVERIFY(repainted([&] { w->CommonMaterialsPopupMenu()->setCurrentIndex(4); }));
        QCOMPARE(w->SpecificHeatOutLabel()->text(), QString("4182 J/kg*K"));
        QVERIFY(repainted([&] { w->IncomingRadiationCheckBox()->toggle(); }));
        QVERIFY(repainted([&] { w->OutgoingRadiationCheckBox()->toggle(); }));
        QVERIFY(repainted([&] { w->GroundTemperatureCheckBox()->toggle(); }));
        QVERIFY(repainted([&] { w->BudgetCyclePopupMenu()->setCurrentIndex(1); }));
        QCOMPARE(w->SpecificHeatOutLabel()->text(), QString("250 J/kg*K"));
        QCOMPARE(w->AlbedoOutLabel()->text(), QString("0.05"));
    }

    // While the materials menu is emptied, a drawing reads no material and draws nothing.
    void emptyMaterialsMenuDrawsNothing()
    {
        TevraWindow *w = OpenWindow();
        Drawn(w);
        {
            QSignalBlocker block(w->CommonMaterialsPopupMenu());
            w->CommonMaterialsPopupMenu()->clear();
        }
        const RecordingGraphics g = Drawn(w);
        QVERIFY(g.ops.empty());
        QCOMPARE(w->SpecificHeatOutLabel()->text(), QString("800 J/kg*K"));
    }
};

QTEST_MAIN(TestBudgetTab)
#include "test_budget_tab.moc"
