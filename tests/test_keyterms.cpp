// The key-terms document states the program's own numbers: the Sun's temperature, peak and total
// as the tabs show them, every reference object's temperature and peak, and every albedo of the
// Radiation Budgets tab.
#include "model/Blackbody.h"
#include "model/Budget.h"
#include "model/TevraState.h"
#include "platform/Format.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace tevra;

namespace {

QString Document()
{
    QFile f(QStringLiteral(TEVRA_SOURCE_DIR "/docs/RadiationKeyTerms.html"));
    // Line breaks and runs of spaces as single spaces, so the texts read as the learner reads them.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).simplified() : QString();
}

// The table rows of the document as lists of cell texts.
QList<QStringList> Rows(const QString &html)
{
    QList<QStringList> rows;
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"));
    for (auto r = tr.globalMatch(html); r.hasNext();) {
        QStringList cells;
        const QString row = r.next().captured(1);
        for (auto c = td.globalMatch(row); c.hasNext();)
            cells << c.next().captured(1);
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

bool HasRow(const QList<QStringList> &rows, const QStringList &start)
{
    for (const QStringList &r : rows)
        if (r.mid(0, start.size()) == start)
            return true;
    return false;
}

} // namespace

class TestKeyTerms : public QObject {
    Q_OBJECT
private slots:
    void sunAsTheProgramShowsIt()
    {
        const QString html = Document();
        QVERIFY(!html.isEmpty());
        TevraState s;
        s.FillTables();
        CalculateCommonSpectrum(s);
        const double sun = s.Tcommon[0];
        QCOMPARE(Str(sun), QString("5700"));
        QVERIFY(html.contains("the surface of the Sun today is " + Str(sun) + " K"));
        QVERIFY(html.contains("the Sun's surface at " + Str(sun) + " K"));
        // The Details box's forms, and the whole numbers they round.
        const QString peak = Format(s.PeakWavelengthCommon[0], "#.###E#");
        QCOMPARE(peak, QString("5.084E2"));
        QVERIFY(html.contains(peak + " nm for the Sun"));
        const QString total = Format(double(s.TotalEnergyCommon[0]), "#.#E#");
        QCOMPARE(total, QString("6E7"));
        QVERIFY(html.contains("shows it as " + total + " W/m^2"));
        QVERIFY(html.contains("about 60,000,000 W/m&sup2;"));
        for (const char *stale : {"5,800", "64,000,000", "about 500 nm", "165,000"})
            QVERIFY2(!html.contains(stale), stale);
    }

    void referenceObjects()
    {
        const QList<QStringList> rows = Rows(Document());
        TevraState s;
        s.FillTables();
        CalculateCommonSpectrum(s);
        const QStringList names = {"Sun", "Incandescent Light Bulb", "Hot oven", "Boiling Water", "Human", "Ice Cube"};
        for (int i = 0; i < kObjects; ++i) {
            const QStringList row = {names[i], Str(s.Tcommon[i]) + " K",
                                     "about " + Format(std::round(s.PeakWavelengthCommon[i]), "##,###") + " nm"};
            QVERIFY2(HasRow(rows, row), qPrintable(row.join(" | ")));
        }
    }

    void albedos()
    {
        const QList<QStringList> rows = Rows(Document());
        std::vector<BudgetMaterial> all(kSurfaces.begin(), kSurfaces.end());
        all.insert(all.end(), kFabrics.begin(), kFabrics.end());
        for (const BudgetMaterial &m : all) {
            const QStringList row = {QString::fromUtf8(m.name), Str(m.albedo)};
            QVERIFY2(HasRow(rows, row), qPrintable(row.join(" | ")));
        }
        QVERIFY(HasRow(rows, {"Grass", "0.8"}));
        QVERIFY(HasRow(rows, {"Pavement", "0.2"}));
    }

    // The document sends nobody to a menu: it is itself what the Key Terms menu opens.
    void namesNoMenuForTheKeyTerms()
    {
        const QString html = Document();
        QVERIFY(!html.isEmpty());
        QVERIFY(!html.contains("file menu", Qt::CaseInsensitive));
        static const QRegularExpression direction(QStringLiteral("in the [A-Za-z ]+ menu"), QRegularExpression::CaseInsensitiveOption);
        QVERIFY(!direction.match(html).hasMatch());
    }
};

QTEST_MAIN(TestKeyTerms)
#include "test_keyterms.moc"
