// The guide's texts and pages without widgets: what each challenge row and logo click assembles, the
// numbers the answers state against the model, and the Overview and About pages on a recording.
#include "GuideExpected.h"

#include "guide/GuidePages.h"
#include "guide/GuideText.h"
#include "mainwindow/TabPage.h"
#include "model/Blackbody.h"
#include "model/SunModel.h"
#include "platform/Format.h"
#include "platform/RecordingGraphics.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace tevra;
using namespace tevra::test;

namespace {

const QString kCR2 = QStringLiteral("\r\r");

// The guide of a page; the About page has none.
const GuideTab *GuideOf(TabPage page)
{
    // GuideOf gives a pointer to the guide object each accessor hands back; only About has none,
    // so callers check for null before using it.
    switch (page) {
    case TabPage::Overview: return &OverviewGuide();
    case TabPage::Explore: return &ExploreGuide();
    case TabPage::Sun: return &SunGuide();
    case TabPage::Budgets: return &BudgetGuide();
    case TabPage::About: return nullptr;
    }
    // Reached only for a value outside the listed enumerators, which also gets no guide.
    return nullptr;
}

// "m.d × 10^e" with `decimals` decimals, as the answers write a number the tab shows as "#.#E#".
QString Sci(double x, int decimals = 1)
{
    // The exponent is the floor of the base-10 log, so the mantissa falls in [1, 10): 3.5e7 gives
    // e = 7 and m = 3.5, printed "3.5 × 10^7"; 5.67e-8 gives log10 ≈ -7.25, floor -8 and m = 5.67.
    const int e = int(std::floor(std::log10(std::abs(x))));
    double m = x / std::pow(10.0, e);
    // The mask is "0." followed by `decimals` zeros: "0.0" for the default one decimal, "0.00" for
    // the two the Sigma rule and the Sun 6 totals need.
    QString mask = QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
    return Format(m, mask.toLatin1().constData()) + QStringLiteral(" × 10^") + Str(e);
}

// Band shares are already percentages, so only the sign is appended: the answers print "12%" with
// "##" and "0.13%" with "##.00".
QString Percent(double share, const char *mask) { return Format(share, mask) + QStringLiteral("%"); }

// One temperature as a tab shows it. The band row e holds percentages of the total, which is why
// the Sun rows divide a band by 100 before multiplying by total. The rows below use bands 2 to 4
// as UV, 5 to 10 as visible, 11 as near infrared and 11 to 13 as the whole infrared.
struct Shown {
    double T, peak, total;
    // Starts at all zeros before CalculateSpectrumEnergy fills it.
    BandRow e{};
    double Band(int b) const { return e[b]; }
    // UV is bands 2 to 4; the Sun 3 answer also quotes band 2 as UV-C and band 3 as UV-B on their
    // own.
    double UV() const { return e[2] + e[3] + e[4]; }
    // Visible light is bands 5 to 10, the same range the bulb's visible share sums in the Explore
    // 5 row.
    double Visible() const { return e[5] + e[6] + e[7] + e[8] + e[9] + e[10]; }
};

// What the Explore or Sun tab shows for temperature T.
Shown At(double T)
{
    // Each call uses a new state, so nothing computed for an earlier temperature carries into this
    // one; the tables are filled before the temperature is set and the spectrum computed.
    TevraState s;
    s.FillTables();
    s.TemperatureK = T;
    CalculateSpectrum(s);
    // Peak and total are read straight after CalculateSpectrum; the band shares are then worked
    // out from the state's Vu and SpectrumF arrays into r.e.
    Shown r{T, s.PeakWavelength, s.TotalEnergy};
    CalculateSpectrumEnergy(s.Vu.data(), r.e, s.SpectrumF);
    return r;
}

// Rounds to the nearest thousand before grouping: 31,234 becomes 31,000 and prints "31,000", the
// form of the "about" figures in the Sun 3 answer.
QString Thousands(double x) { return Format(std::round(x / 1000) * 1000, "#,###"); }

} // namespace

// Checks guide data and the drawn Overview and About pages without any widgets. Each _data slot
// supplies rows that QtTest feeds to the slot of the same name, one row per run.
class TestGuide : public QObject {
    Q_OBJECT
private slots:
    void challengeRows_data()
    {
        // A row gives a page, the index of its challenge set, and the list the challenge menu
        // shows, with the header "Challenges" first.
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("rows");
        // Explore and Sun titles carry their number ("1) ..."); neither Budgets set numbers its
        // titles.
        QTest::newRow("Explore") << TabPage::Explore << 0
            << QStringList{"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) Energy Per Wavelength",
                           "4) Power Spectrum", "5) Power Spectrum", "6) Humans", "7) Ice Cube"};
        QTest::newRow("Sun") << TabPage::Sun << 0
            << QStringList{"Challenges", "1) Peak Wavelength", "2) Total Energy", "3) UV", "4) Visible Light",
                           QString::fromUtf8("5) Sun\u2019s Temperature"), "6) Future Sun"};
        // The Budgets tab holds two sets: index 0 is the night/day set and index 1 the fabric set.
        QTest::newRow("night/day") << TabPage::Budgets << 0
            << QStringList{"Challenges", "Coldest", "Warmest", "Range", "Seasons", "Diurnal Heating", "Poles"};
        QTest::newRow("fabric") << TabPage::Budgets << 1
            << QStringList{"Challenges", "Range", "Reflectance", "Balance", "Rates", "Comparison"};
    }
    void challengeRows()
    {
        QFETCH(TabPage, page);
        // GuideOf returns null only for About, so this QVERIFY guards every dereference below.
        const GuideTab *guide = GuideOf(page);
        QVERIFY(guide);
        QFETCH(int, set);
        QFETCH(QStringList, rows);
        const ChallengeSet *s = SetOf(*guide, set);
        QVERIFY(s);
        QCOMPARE(ChallengeRows(*s), rows);
        // For Budgets, the free function that picks rows by set index must give exactly the set's
        // own list.
        if (page == TabPage::Budgets)
            QCOMPARE(BudgetChallengeRows(set), rows);
    }

    void noSetOutsideTheTable()
    {
        // Budgets has only sets 0 and 1 and Explore only set 0. Indexes on either side give null,
        // and the budget row list comes back empty rather than falling back to a valid set.
        QVERIFY(!SetOf(BudgetGuide(), -1));
        QVERIFY(!SetOf(BudgetGuide(), 2));
        QVERIFY(!SetOf(ExploreGuide(), 1));
        QVERIFY(BudgetChallengeRows(-1).isEmpty());
        QVERIFY(BudgetChallengeRows(2).isEmpty());
    }

    // Row 0 the introduction and the key-terms line; row k its question alone; any other row nothing.
    void challengeText_data()
    {
        // n is the number of challenges. introParagraphs counts the pieces between "\r\r"
        // separators, and introSingleBreaks counts the lone '\r' left after two per separator are
        // taken away.
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("introParagraphs");
        QTest::addColumn<int>("introSingleBreaks");
        QTest::newRow("Explore") << TabPage::Explore << 0 << 7 << 1 << 0;
        QTest::newRow("Sun") << TabPage::Sun << 0 << 6 << 1 << 0;
        QTest::newRow("night/day") << TabPage::Budgets << 0 << 6 << 1 << 1;
        // The fabric introduction has two paragraphs and no single breaks: its one "\r\r" uses
        // both carriage returns, 2 - 2 × (2 - 1) = 0.
        QTest::newRow("fabric") << TabPage::Budgets << 1 << 5 << 2 << 0;
    }
    void challengeText()
    {
        QFETCH(TabPage, page);
        const GuideTab *guide = GuideOf(page);
        QVERIFY(guide);
        QFETCH(int, set);
        QFETCH(int, n);
        QFETCH(int, introParagraphs);
        QFETCH(int, introSingleBreaks);
        const ChallengeSet *s = SetOf(*guide, set);
        QVERIFY(s);
        QCOMPARE(int(s->challenges.size()), n);
        const QString row0 = ChallengeText(*s, 0);
        // Row 0 joins the introduction and the key-terms line with a paragraph break, and
        // ChallengeIntro must return that same text.
        QCOMPARE(row0, s->introduction + kCR2 + kKeyTermsLine);
        QCOMPARE(ChallengeIntro(*s), row0);
        QCOMPARE(s->introduction.split(kCR2).size(), introParagraphs);
        // Worked through for night/day: one paragraph and one '\r' give 1 - 2 × 0 = 1 single
        // break.
        QCOMPARE(s->introduction.count('\r') - 2 * (introParagraphs - 1), introSingleBreaks);
        // Rows 1 to n map to challenges[k - 1]. A question is a single line with no break, and it
        // never starts with an answer heading.
        for (int k = 1; k <= n; ++k) {
            const QString q = ChallengeText(*s, k);
            QCOMPARE(q, s->challenges[k - 1].question);
            QVERIFY(!q.isEmpty());
            QVERIFY(!q.contains('\r'));
            QVERIFY(!q.startsWith("Answer"));
        }
        // Negative rows, the row one past the end and a far-off row all give an empty string; none
        // is clamped to a valid row.
        for (int row : {-1, n + 1, 99})
            QVERIFY(ChallengeText(*s, row).isEmpty());
    }

    // The three introductions, as the learner reads them at row 0: character for character, with the
    // night/day text's single line break, its two spaces after "conduction," and between "useful" and
    // "to", and its sentence about the model having no air.
    void introductionsAsWritten_data()
    {
        // The expected row-0 texts come from GuideExpected.h. The fabric set is not listed here;
        // only the opening of its introduction is pinned, in quotedTextsBesideTheQuestions.
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<QString>("row0");
        QTest::newRow("Explore") << TabPage::Explore << kExploreRow0;
        QTest::newRow("Sun") << TabPage::Sun << kSunRow0;
        QTest::newRow("night/day") << TabPage::Budgets << kNightDayRow0;
    }
    void introductionsAsWritten()
    {
        QFETCH(TabPage, page);
        QFETCH(QString, row0);
        // These three pages all have a guide, so GuideOf is dereferenced without a check.
        const ChallengeSet *s = SetOf(*GuideOf(page), 0);
        QVERIFY(s);
        QCOMPARE(ChallengeText(*s, 0), row0);
        QCOMPARE(ChallengeIntro(*s), row0);
    }

    // Questions written word for word.
    void questionsAsWritten_data()
    {
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("question");
        // The row is 1-based, as ChallengeText counts questions; row 0 would be the introduction.
        QTest::newRow("Explore 5") << TabPage::Explore << 0 << 5
            << "How much of the blackbody radiation of an incandescent light bulb is visible light? Such a bulb uses a "
               "wire inside the glass bulb to heat the gases to very high temperatures.";
        QTest::newRow("Explore 7") << TabPage::Explore << 0 << 7 << "Does an ice cube release energy to its surrounding?";
        QTest::newRow("Sun 5") << TabPage::Sun << 0 << 5 << "How has the temperature of the Sun changed over the past 4.5 billion years?";
        QTest::newRow("night/day 1") << TabPage::Budgets << 0 << 1 << "When is the coldest time of day? Why?";
        QTest::newRow("night/day 3") << TabPage::Budgets << 0 << 3 << "What affects the range of diurnal heating (maximum - minimum temperature)?";
        QTest::newRow("fabric 1") << TabPage::Budgets << 1 << 1
            << "What accounts for the ranges of temperature for black fabrics under an intense light bulb?";
        QTest::newRow("fabric 4") << TabPage::Budgets << 1 << 4 << "Why did Fabric #1 heat up and cool down so quickly compared to the other fabrics?";
        QTest::newRow("fabric 5") << TabPage::Budgets << 1 << 5
            << "Why do daytime surface conditions not reach a long-term balance like the black fabrics did?";
    }
    void questionsAsWritten()
    {
        QFETCH(TabPage, page);
        QFETCH(int, set);
        QFETCH(int, row);
        QFETCH(QString, question);
        const ChallengeSet *s = SetOf(*GuideOf(page), set);
        QVERIFY(s);
        QCOMPARE(ChallengeText(*s, row), question);
    }

    void quotedTextsBesideTheQuestions()
    {
        // The fabric introduction must open with this sentence followed straight away by a
        // paragraph break.
        QVERIFY(BudgetGuide().sets[1].introduction.startsWith(
            "Black fabrics absorb visible light, but what happens in other parts of the electromagnetic spectrum?\r\r"));
        const QStringList overview = OverviewGuide().bigIdeas;
        // The Overview guide has eleven big ideas; the last three are the heading of the image
        // challenges and their two questions.
        QCOMPARE(overview.size(), 11);
        QCOMPARE(overview.mid(8), (QStringList{"Challenges for the following images:",
                                               "What color(s) of light are being reflected and absorbed by leaves?",
                                               "What color(s) of light are being scattered most by the gases and "
                                               "suspended solids in the sky?"}));
    }

    // The answers and big ideas whose figures were corrected to what the program shows, and those
    // that hold no more than what they are to say, word for word. (The figures themselves are
    // computed from the model in answersStateWhatTheProgramShows.)
    void answersAsWritten_data()
    {
        // Row 0 compares the tab's big ideas at indexes 4 and 5 (mid(4, 2)). Any other row
        // compares the answer list of challenges[row - 1], one string per paragraph.
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("row"); // 0: the tab's big ideas
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("Explore 1") << TabPage::Explore << 0 << 1 << QStringList{
            "At 5000 K the peak wavelength is 579.6 nm, and at 5100 K it is 568.2 nm: a decrease of 11.4 nm over "
            "100 K. At 5200 K it is 557.3 nm, a decrease of 10.9 nm from 5100 K. So the peak wavelength decreases "
            "at a slower rate as the temperature increases.",
            "Carry on and you find the rule: peak wavelength (nm) = 2,897,769 / T, with T in K. That is about "
            "2,900,000 / T."};
        // The second step is the difference of the unrounded totals. The answer names the Details
        // box's rounded figures as well, because they alone would give a different difference.
        QTest::newRow("Explore 2") << TabPage::Explore << 0 << 2 << QStringList{
            "An object at 5000 K emits 3.5 × 10^7 W/m² and one at 6000 K emits 7.3 × 10^7 W/m², an increase of "
            "3.8 × 10^7 W/m². From 6000 K to 7000 K the increase is 6.3 × 10^7 W/m² (worked out before rounding: "
            "the Details box shows 7.3E7 and 1.4E8).",
            "Carry on and you find the rule: total energy (W/m²) = 5.67 × 10^-8 × T^4, with T in K."};
        QTest::newRow("Explore 3") << TabPage::Explore << 0 << 3 << QStringList{
            "On the logarithmic scale 1000 nm is marked 1E3 nm. At 1000 nm an object at 5000 K emits 2.2 × 10^4 "
            "W/m² per nm, and one at 6000 K emits 3.7 × 10^4 W/m² per nm, an increase of 1.5 × 10^4 W/m² per nm. "
            "From 6000 K to 7000 K it increases by 1.8 × 10^4 W/m² per nm.",
            "Carry on and you find that the energy emitted at one wavelength increases exponentially as the "
            "temperature increases."};
        QTest::newRow("Explore 4") << TabPage::Explore << 0 << 4 << QStringList{
            "The UV share rises from 5% at 5000 K to 12% at 6000 K and 20% at 7000 K. Carry on and you find that it "
            "rises at an increasing rate as the temperature increases."};
        QTest::newRow("Explore 6") << TabPage::Explore << 0 << 6 << QStringList{
            "No. A human is far too cool to emit visible light and does not even emit near infrared."};
        QTest::newRow("Explore 7") << TabPage::Explore << 0 << 7 << QStringList{
            "Yes. An ice cube feels cold, but it is above absolute zero, so it emits thermal radiation, which may "
            "interact with its surroundings."};
        // Each figure here is checked against the model in the Sun 3 rows of
        // answersStateWhatTheProgramShows.
        QTest::newRow("Sun 3") << TabPage::Sun << 0 << 3 << QStringList{
            "Over the past 4.5 billion years the UV share of the Sun's radiation has increased from 7% to 9%.",
            "In more detail, because UV affects the stratosphere and life on Earth: UV-C increased from 0.07% to "
            "0.13% and UV-B from 2.66% to 3.82%. Multiplied by the total radiation at each time (worked out from the "
            "unrounded shares and totals), UV-C increased from about 31,000 to 78,000 W/m² (more than doubled) and "
            "UV-B from about 1,224,000 to 2,285,000 W/m² (almost doubled).",
            "UV-C creates the stratosphere: it breaks diatomic oxygen apart, which leads to ozone, and ozone absorbs "
            "UV-B. More UV-C and UV-B make a warmer and lower stratosphere, which caps the troposphere, the layer "
            "where the weather occurs."};
        // The answer's 2.9 is the ratio of UV power: 15.73 × 1.03e8 over 9.47 × 5.99e7 is about
        // 2.86, which rounds to 2.9.
        QTest::newRow("Sun 6") << TabPage::Sun << 0 << 6 << QStringList{
            "In 4.5 billion years the Sun will be 829 K warmer and will emit 72% more blackbody radiation. Its peak "
            "wavelength will be 444 nm (violet), and it will emit about 2.9 times as much UV as today: 15.73% of "
            "1.03 × 10^8 W/m², against 9.47% of 5.99 × 10^7 W/m² now (the Details box rounds these totals to 1E8 "
            "and 6E7). That much UV would be deadly to life, and conditions on Earth will be deadly, harsh and hot."};
        QTest::newRow("fabric 1") << TabPage::Budgets << 1 << 1 << QStringList{
            "Each fabric's albedo for the bulb's spectrum. An incandescent bulb at 3045 K emits about 72% of its "
            "radiation in the near infrared (88% in the infrared overall), as the Explore tab shows. So #1 absorbs "
            "the most near infrared (NIR), and #3 reflects the most.",
            "The same matters for clothing: about 43% of the Sun's radiation is near infrared."};
        QTest::newRow("fabric 2") << TabPage::Budgets << 1 << 2 << QStringList{
            "#1 heated the most, so it absorbs the most NIR, the band in which the bulb emits most, as the Explore "
            "tab shows. It is fabric A in the photographs.",
            "#3 changed the least. It is fabric B.", "#2 changed a moderate amount. It is fabric C."};
        // Big ideas five and six counted from one; answersAsWritten reads them with mid(4, 2).
        QTest::newRow("Explore big ideas 5 and 6") << TabPage::Explore << 0 << 0 << QStringList{
            "A hotter object emits more energy at every wavelength. Non-contact thermal infrared thermometers rely "
            "on this: they measure the intensity at one wavelength, which goes up with the object's temperature.",
            "Emitting (giving off) a photon lowers an object's energy level."};
    }
    void answersAsWritten()
    {
        QFETCH(TabPage, page);
        QFETCH(int, set);
        QFETCH(int, row);
        QFETCH(QStringList, paragraphs);
        const ChallengeSet *s = SetOf(*GuideOf(page), set);
        QVERIFY(s);
        // Only the Explore row uses 0 here, and it reads the guide's big ideas rather than the
        // set's answers.
        if (row == 0)
            QCOMPARE(GuideOf(page)->bigIdeas.mid(4, 2), paragraphs);
        else
            QCOMPARE(s->challenges.at(std::size_t(row - 1)).answer, paragraphs);
    }

    // The logo's text: the answer block (heading, answer paragraphs) and the big ideas, split on
    // blank lines, and the first nine characters that are bold.
    void logoText_data()
    {
        // heading is a prefix the assembled text must start with, pieces is the count after
        // splitting on kCR2, and bold is the first kBigIdeasBoldLength characters.
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("bold");
        // Row 0 has no answer, so the text is the big ideas alone: the heading plus nine
        // paragraphs gives 10 pieces.
        QTest::newRow("Explore 0") << TabPage::Explore << 0 << 0 << "Big Ideas" << 10 << "Big Ideas";
        // Answer 1 gives a heading piece plus two paragraphs, 3 pieces; with Explore's 10
        // big-ideas pieces that is 13.
        QTest::newRow("Explore 1") << TabPage::Explore << 0 << 1 << "Answer 1) Peak Wavelength: What is the peak wavelength" << 13 << "Answer 1)";
        QTest::newRow("Explore 2") << TabPage::Explore << 0 << 2 << "Answer 2) Total Energy: What is the total energy emitted by an object at 5000 K?" << 13 << "Answer 2)";
        QTest::newRow("Explore 7") << TabPage::Explore << 0 << 7 << "Answer 7) Ice Cube: Does an ice cube release energy to its surrounding?\r\rYes." << 12 << "Answer 7)";
        // Row 8 is past Explore's seven challenges, so the answer is empty and the text is the big
        // ideas alone.
        QTest::newRow("Explore 8") << TabPage::Explore << 0 << 8 << "Big Ideas\r\r" << 10 << "Big Ideas";
        QTest::newRow("Sun 3") << TabPage::Sun << 0 << 3 << "Answer 3) UV: How has the percentage of UV" << 12 << "Answer 3)";
        QTest::newRow("Sun 5") << TabPage::Sun << 0 << 5
            << QString::fromUtf8("Answer 5) Sun\u2019s Temperature: How has the temperature of the Sun changed over the past 4.5 billion years?\r\r")
            << 10 << "Answer 5)";
        // Row -1 likewise gives no answer: Sun's seven big ideas plus the heading make 8 pieces.
        QTest::newRow("Sun -1") << TabPage::Sun << 0 << -1 << "Big Ideas" << 8 << "Big Ideas";
        QTest::newRow("night/day 3") << TabPage::Budgets << 0 << 3
            << "Answer 3) Range: What affects the range of diurnal heating (maximum - minimum temperature)?\r\r" << 15 << "Answer 3)";
        QTest::newRow("night/day 5") << TabPage::Budgets << 0 << 5 << "Answer 5) Diurnal Heating: Why do temperatures not stay constant" << 12 << "Answer 5)";
        // Fabric headings run from the number straight into the question with no title, unlike
        // night/day's "Answer 3) Range:".
        QTest::newRow("fabric 2") << TabPage::Budgets << 1 << 2 << "Answer 2) Look at the photographs" << 14 << "Answer 2)";
        QTest::newRow("fabric 4") << TabPage::Budgets << 1 << 4
            << "Answer 4) Why did Fabric #1 heat up and cool down so quickly compared to the other fabrics?\r\r" << 13 << "Answer 4)";
        QTest::newRow("fabric 6") << TabPage::Budgets << 1 << 6 << "Big Ideas" << 10 << "Big Ideas";
        // For Overview, SetOf with -1 gives null, the answer stays empty, and eleven big ideas
        // plus the heading make 12 pieces.
        QTest::newRow("Overview") << TabPage::Overview << -1 << 0 << "Big Ideas\r\rWhat we see" << 12 << "Big Ideas";
    }
    void logoText()
    {
        QFETCH(TabPage, page);
        const GuideTab *guide = GuideOf(page);
        QVERIFY(guide);
        QFETCH(int, set);
        QFETCH(int, row);
        QFETCH(QString, heading);
        QFETCH(int, pieces);
        QFETCH(QString, bold);
        const ChallengeSet *s = SetOf(*guide, set);
        // A null set is allowed here (the Overview row) and leaves the answer empty instead of
        // failing the test.
        const QString answer = s ? ChallengeAnswer(*s, row) : QString();
        // A non-empty answer must end in a paragraph break so that "Big Ideas" starts its own
        // piece; without it the last answer paragraph and the heading would merge, and the piece
        // count and heading index would both be off.
        if (!answer.isEmpty())
            QVERIFY(answer.endsWith(kCR2));
        const QString text = answer + BigIdeasText(*guide);
        QVERIFY2(text.startsWith(heading), qPrintable(text.left(120)));
        // Every piece must be non-empty and free of '\r', so the logo text holds no single line
        // breaks and no extra blank paragraphs.
        const QStringList split = text.split(kCR2);
        QCOMPARE(split.size(), pieces);
        for (const QString &piece : split)
            QVERIFY(!piece.isEmpty() && !piece.contains('\r'));
        // The big-ideas heading comes just before its paragraphs, so its index is pieces minus
        // (big ideas + 1): for Explore 1, 13 - 10 = 3.
        QCOMPARE(split.at(pieces - (guide->bigIdeas.size() + 1)), QString("Big Ideas"));
        // "Big Ideas" and "Answer N)" are both nine characters long, so one bold length fits
        // either opening while N stays a single digit.
        QCOMPARE(text.left(kBigIdeasBoldLength), bold);
        // The text ends on the last big idea, with no trailing break.
        QVERIFY(!text.endsWith('\r'));
    }

    // Every answer and the big ideas have the paragraph counts they are written with.
    void paragraphCounts_data()
    {
        // answers lists the paragraph count of each challenge's answer in order; bigIdeas is the
        // count of the tab's big-ideas paragraphs.
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<int>("set");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("bigIdeas");
        QTest::newRow("Explore") << TabPage::Explore << 0 << QList<int>{2, 2, 2, 1, 1, 1, 1} << 9;
        QTest::newRow("Sun") << TabPage::Sun << 0 << QList<int>{1, 1, 3, 1, 1, 1} << 7;
        QTest::newRow("night/day") << TabPage::Budgets << 0 << QList<int>{1, 2, 4, 1, 1, 1} << 9;
        QTest::newRow("fabric") << TabPage::Budgets << 1 << QList<int>{2, 3, 1, 2, 1} << 9;
    }
    void paragraphCounts()
    {
        QFETCH(TabPage, page);
        const GuideTab *guide = GuideOf(page);
        QVERIFY(guide);
        QFETCH(int, set);
        QFETCH(QList<int>, answers);
        QFETCH(int, bigIdeas);
        const ChallengeSet *s = SetOf(*guide, set);
        QVERIFY(s);
        QCOMPARE(int(s->challenges.size()), int(answers.size()));
        for (int k = 1; k <= int(answers.size()); ++k)
            QCOMPARE(ChallengeAnswer(*s, k).split(kCR2, Qt::SkipEmptyParts).size(), 1 + answers[k - 1]);
        QCOMPARE(int(guide->bigIdeas.size()), bigIdeas);
        // Each big idea is one paragraph with no line break inside it.
        for (const QString &p : guide->bigIdeas)
            QVERIFY(!p.isEmpty() && !p.contains('\r'));
    }

    // Each number an answer states is what the program shows, computed here from the model.
    void answersStateWhatTheProgramShows_data()
    {
        // shown is a fragment that must appear word for word in the answer, built from the model
        // with the formats the tabs use.
        QTest::addColumn<TabPage>("page");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");

        // Computed once here and shared by every Explore row, each through At as the tab would
        // compute it.
        const Shown t5000 = At(5000), t5100 = At(5100), t5200 = At(5200), t6000 = At(6000), t7000 = At(7000);
        const QString nm = QStringLiteral(" nm");
        // One decimal, as the answer's "579.6 nm" at 5000 K.
        auto peak = [](const Shown &s) { return Format(s.peak, "#.#"); };
        QTest::newRow("Explore 1: 5000 K") << TabPage::Explore << 0 << 1 << "At 5000 K the peak wavelength is " + peak(t5000) + nm;
        QTest::newRow("Explore 1: 5100 K") << TabPage::Explore << 0 << 1 << peak(t5100) + nm;
        QTest::newRow("Explore 1: 5200 K") << TabPage::Explore << 0 << 1 << peak(t5200) + nm;
        // The step is the difference of the unrounded peaks, rounded once, so it can differ by 0.1
        // from the difference of the two printed peaks.
        QTest::newRow("Explore 1: first step") << TabPage::Explore << 0 << 1 << "decrease of " + Format(t5000.peak - t5100.peak, "#.#") + nm;
        QTest::newRow("Explore 1: second step") << TabPage::Explore << 0 << 1 << "decrease of " + Format(t5100.peak - t5200.peak, "#.#") + nm;
        // The constant is printed with thousands grouping, which the answer shows as "2,897,769 /
        // T".
        QTest::newRow("Explore 1: rule") << TabPage::Explore << 0 << 1 << Format(bb::Wien, "#,###") + " / T";
        QTest::newRow("Explore 2: 5000 K") << TabPage::Explore << 0 << 2 << Sci(t5000.total) + " W/m²";
        QTest::newRow("Explore 2: 6000 K") << TabPage::Explore << 0 << 2 << Sci(t6000.total) + " W/m²";
        QTest::newRow("Explore 2: first step") << TabPage::Explore << 0 << 2 << "increase of " + Sci(t6000.total - t5000.total);
        QTest::newRow("Explore 2: second step") << TabPage::Explore << 0 << 2 << "the increase is " + Sci(t7000.total - t6000.total);
        // The Details box's own "#.#E#" format, which the answer quotes beside its unrounded step,
        // as "7.3E7" and "1.4E8".
        QTest::newRow("Explore 2: the Details box's rounded totals") << TabPage::Explore << 0 << 2
            << "the Details box shows " + Format(t6000.total, "#.#E#") + " and " + Format(t7000.total, "#.#E#") + ").";
        // Two decimals keep three significant figures of Sigma: "5.67 × 10^-8 × T^4".
        QTest::newRow("Explore 2: rule") << TabPage::Explore << 0 << 2 << Sci(bb::Sigma, 2) + " × T^4";
        // The axis label format "#E#" turns 1000 into "1E3".
        QTest::newRow("Explore 3: axis") << TabPage::Explore << 0 << 3 << Format(1000, "#E#") + nm;
        // These rows use PlanckReference at 1000 nm for each temperature, not the band shares from
        // At.
        QTest::newRow("Explore 3: 5000 K") << TabPage::Explore << 0 << 3 << Sci(PlanckReference(1000, 5000)) + " W/m² per nm";
        QTest::newRow("Explore 3: 6000 K") << TabPage::Explore << 0 << 3 << Sci(PlanckReference(1000, 6000)) + " W/m² per nm";
        QTest::newRow("Explore 3: first step") << TabPage::Explore << 0 << 3
            << "increase of " + Sci(PlanckReference(1000, 6000) - PlanckReference(1000, 5000)) + " W/m² per nm";
        QTest::newRow("Explore 3: second step") << TabPage::Explore << 0 << 3
            << "increases by " + Sci(PlanckReference(1000, 7000) - PlanckReference(1000, 6000)) + " W/m² per nm";
        // UV shares as whole percents, which the answer gives as 5%, 12% and 20%.
        QTest::newRow("Explore 4") << TabPage::Explore << 0 << 4
            << Percent(t5000.UV(), "##") + " at 5000 K to " + Percent(t6000.UV(), "##") + " at 6000 K and "
                   + Percent(t7000.UV(), "##") + " at 7000 K";

        // A separate state for the common objects' spectra. Entry 1 is the bulb that the Explore 5
        // and fabric 1 answers describe at 3045 K, and entry 0 is the one the fabric 1 answer
        // calls the Sun's radiation.
        TevraState s;
        s.FillTables();
        CalculateCommonSpectrum(s);
        const BandRow &bulb = s.CommonSpectrumEnergy[1];
        double bulbVisible = 0;
        // Bands 5 to 10, the same visible range as Shown::Visible.
        for (int b = 5; b <= 10; ++b)
            bulbVisible += bulb[b];
        QTest::newRow("Explore 5") << TabPage::Explore << 0 << 5
            << "3045 K gives only " + Percent(bulbVisible, "##") + " of its radiation as visible light; the other "
                   + Percent(100 - bulbVisible, "##");

        // Sun temperatures 4.5 before, at and 4.5 after the present (billion years in the
        // answers), each put through At as the Sun tab shows them.
        const Shown past = At(SunTemperatureAt(-4.5)), now = At(SunTemperatureAt(0)), future = At(SunTemperatureAt(4.5));
        QTest::newRow("Sun 1") << TabPage::Sun << 0 << 1
            << "from " + Format(past.T, "###") + " K to " + Format(now.T, "###") + " K, and its peak wavelength has decreased from "
                   + Format(past.peak, "###") + " nm (yellowish green) to " + Format(now.peak, "###") + " nm";
        QTest::newRow("Sun 2: totals") << TabPage::Sun << 0 << 2 << "from " + Sci(past.total) + " to " + Sci(now.total) + " W/m²";
        // Both shares come from one ratio of the past total to the present total, each rounded on
        // its own with "##".
        QTest::newRow("Sun 2: dimmer") << TabPage::Sun << 0 << 2
            << Percent(100 - 100 * past.total / now.total, "##") + " dimmer (" + Percent(100 * past.total / now.total, "##");
        QTest::newRow("Sun 3: UV") << TabPage::Sun << 0 << 3 << "from " + Percent(past.UV(), "##") + " to " + Percent(now.UV(), "##");
        QTest::newRow("Sun 3: shares") << TabPage::Sun << 0 << 3
            << "UV-C increased from " + Percent(past.Band(2), "##.00") + " to " + Percent(now.Band(2), "##.00")
                   + " and UV-B from " + Percent(past.Band(3), "##.00") + " to " + Percent(now.Band(3), "##.00");
        // A band share is a percentage, so it is divided by 100 before multiplying by the total to
        // give W/m², then rounded to thousands.
        QTest::newRow("Sun 3: UV-C power") << TabPage::Sun << 0 << 3
            << "UV-C increased from about " + Thousands(past.Band(2) / 100 * past.total) + " to "
                   + Thousands(now.Band(2) / 100 * now.total) + " W/m²";
        QTest::newRow("Sun 3: UV-B power") << TabPage::Sun << 0 << 3
            << "UV-B from about " + Thousands(past.Band(3) / 100 * past.total) + " to "
                   + Thousands(now.Band(3) / 100 * now.total) + " W/m²";
        // Visible light as a share with two decimals, and as power: the share over 100 times the
        // total.
        QTest::newRow("Sun 4: then") << TabPage::Sun << 0 << 4
            << Percent(past.Visible(), "##.00") + " of " + Sci(past.total) + " W/m² as visible light, which is "
                   + Sci(past.Visible() / 100 * past.total) + " W/m²";
        QTest::newRow("Sun 4: now") << TabPage::Sun << 0 << 4
            << Percent(now.Visible(), "##.00") + " of " + Sci(now.total) + " W/m², which is "
                   + Sci(now.Visible() / 100 * now.total) + " W/m²";
        QTest::newRow("Sun 5") << TabPage::Sun << 0 << 5 << "from " + Format(past.T, "###") + " K to " + Format(now.T, "###") + " K.";
        // The temperature gain is rounded to whole kelvin (829 in the answer); the extra emission
        // is the ratio of totals in percent less 100 (72).
        QTest::newRow("Sun 6: warmer") << TabPage::Sun << 0 << 6
            << Format(future.T - now.T, "###") + " K warmer and will emit " + Percent(100 * future.total / now.total - 100, "##") + " more";
        QTest::newRow("Sun 6: peak") << TabPage::Sun << 0 << 6 << Format(future.peak, "###") + " nm (violet)";
        // The ratio of UV power, future over now; shares and totals cancel their percent scale,
        // giving about 2.86, printed "2.9".
        QTest::newRow("Sun 6: UV ratio") << TabPage::Sun << 0 << 6
            << "about " + Format(future.UV() * future.total / (now.UV() * now.total), "#.#") + " times as much UV";
        // Two decimals here, so the totals print as "1.03 × 10^8" and "5.99 × 10^7" while the
        // Details box shows "1E8" and "6E7".
        QTest::newRow("Sun 6: UV figures") << TabPage::Sun << 0 << 6
            << Percent(future.UV(), "##.00") + " of " + Sci(future.total, 2) + " W/m², against " + Percent(now.UV(), "##.00")
                   + " of " + Sci(now.total, 2) + " W/m²";
        QTest::newRow("Sun 6: the Details box's rounded totals") << TabPage::Sun << 0 << 6
            << "rounds these totals to " + Format(future.total, "#.#E#") + " and " + Format(now.total, "#.#E#") + ").";
        // Band 11 alone is the near infrared; bands 11 to 13 together are the infrared overall.
        QTest::newRow("fabric 1: bulb") << TabPage::Budgets << 1 << 1
            << "3045 K emits about " + Percent(bulb[11], "##") + " of its radiation in the near infrared ("
                   + Percent(bulb[11] + bulb[12] + bulb[13], "##") + " in the infrared overall)";
        QTest::newRow("fabric 1: Sun") << TabPage::Budgets << 1 << 1
            << "about " + Percent(s.CommonSpectrumEnergy[0][11], "##") + " of the Sun's radiation is near infrared";
    }
    void answersStateWhatTheProgramShows()
    {
        QFETCH(TabPage, page);
        const GuideTab *guide = GuideOf(page);
        QVERIFY(guide);
        QFETCH(int, set);
        QFETCH(int, row);
        QFETCH(QString, shown);
        const ChallengeSet *s = SetOf(*guide, set);
        QVERIFY(s);
        // Only the fragment's presence is checked, anywhere in the answer including its heading;
        // on failure the message prints the fragment and the whole answer.
        const QString answer = ChallengeAnswer(*s, row);
        QVERIFY2(answer.contains(shown), qPrintable(shown + QStringLiteral("\n  not in: ") + answer));
    }
    // The introduction page: white over the whole surface, then fifteen lines of 20-pixel Helvetica
    // at their places in the layout the canvas's height chooses, headings bold.
    void overviewPage_data()
    {
        // The height chooses the layout; tall says which column of expected y values applies.
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("tall");
        // 559 and 560 sit on either side of the switch: 560 already takes the tall layout.
        QTest::newRow("559 short") << 559.0 << false;
        QTest::newRow("560 tall") << 560.0 << true;
        QTest::newRow("designed 561 tall") << 561.0 << true;
        QTest::newRow("493 short") << 493.0 << false;
    }
    void overviewPage()
    {
        QFETCH(double, height);
        QFETCH(bool, tall);
        // 923 wide, the same width pageLinesFitAndAddressesArePlaceholders uses to check that the
        // overview lines fit.
        RecordingGraphics g(923, height);
        // Bold is switched on before drawing, so the plain lines show the page setting the weight
        // on each line instead of keeping the state it was handed.
        g.SetBold(true);
        // Row 0 is the text page, so no pictures are needed.
        DrawOverviewPage(g, 0, height, OverviewPictures{});
        QVERIFY(!g.ops.empty());
        const DrawOp &fill = g.ops.front();
        QCOMPARE(fill.kind, DrawOp::Rect);
        QCOMPARE(fill.color, (Rgb{255, 255, 255}));
        // The rect's x2 and y2 are compared as width and height: the fill covers the whole canvas
        // whatever its height.
        QCOMPARE(QRectF(fill.x1, fill.y1, fill.x2, fill.y2), QRectF(0, 0, 923, height));
        const auto texts = g.Texts();
        QCOMPARE(int(texts.size()), 15);
        // A null text means only the line's place, weight and style are checked; some of those
        // lines have their openings checked below.
        struct Line { const char *text; double x, yShort, yTall; bool bold; };
        // The tall layout adds 10 from "Explore", 20 from "Past/Future Sun" and 30 from "Radiation
        // Budgets": 240 to 250, 300 to 320, 420 to 450.
        const Line expected[] = {
            {"Tevra", 40, 30, 30, true}, {nullptr, 40, 60, 60, false}, {nullptr, 40, 90, 90, false},
            {nullptr, 40, 120, 120, false}, {nullptr, 40, 150, 150, false}, {nullptr, 40, 180, 180, false},
            {nullptr, 40, 210, 210, false}, {"Explore", 40, 240, 250, true},
            {"- compare the spectrum emitted from objects with changing temperatre to common objects.", 60, 270, 280, false},
            {"Past/Future Sun", 40, 300, 320, true}, {nullptr, 60, 330, 350, false}, {nullptr, 60, 360, 380, false},
            {nullptr, 60, 390, 410, false}, {"Radiation Budgets", 40, 420, 450, true},
            {"- see how surface properties affect the temperature of objects absorbing light over time.", 60, 450, 480, false}};
        for (int i = 0; i < 15; ++i) {
            const DrawOp &op = *texts[std::size_t(i)];
            if (expected[i].text)
                QCOMPARE(op.text, QString::fromUtf8(expected[i].text));
            QCOMPARE(op.x1, expected[i].x);
            QCOMPARE(op.y1, tall ? expected[i].yTall : expected[i].yShort);
            QCOMPARE(op.bold, expected[i].bold);
            QCOMPARE(op.size, 20.0);
            QCOMPARE(op.font, QString("Helvetica"));
            QCOMPARE(op.color, (Rgb{0, 0, 0}));
        }
        // Prefix and substring checks for lines whose full text is not pinned.
        QVERIFY(texts[2]->text.startsWith(QString::fromUtf8("(0 K = -273.15\u00BAC = -459.67\u00BAF)")));
        QVERIFY(texts[4]->text.startsWith("liquids"));
        QVERIFY(texts[5]->text.contains("Brisquel logo"));
        QVERIFY(texts[6]->text.endsWith("www.brisquel.example"));
        QVERIFY(texts[6]->text.startsWith("Key terms (PDF) are in the Key Terms Menu;"));
        QVERIFY(texts[10]->text.startsWith("- "));
    }

    // Rows 1 to 7: that row's picture stretched over the surface; a missing one leaves it white.
    void overviewPictures_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 1; row <= 7; ++row)
            QTest::addRow("row %d", row) << row;
    }
    void overviewPictures()
    {
        QFETCH(int, row);
        // Each picture differs in width and colour, so both its cache key and its pixels show
        // which one a row drew.
        OverviewPictures pictures;
        for (int i = 0; i < 7; ++i) {
            pictures[std::size_t(i)] = QImage(10 + i, 20, QImage::Format_RGB32);
            pictures[std::size_t(i)].fill(QColor(30 * i, 100, 200));
        }
        RecordingGraphics g(923, 561);
        DrawOverviewPage(g, row, 561, pictures);
        // A picture row draws exactly one op: the picture alone, with no white fill under it.
        QCOMPARE(int(g.ops.size()), 1);
        QCOMPARE(g.ops[0].kind, DrawOp::Picture);
        QCOMPARE(g.ops[0].pictureKey, pictures[std::size_t(row - 1)].cacheKey());
        QCOMPARE(QRectF(g.ops[0].x1, g.ops[0].y1, g.ops[0].x2, g.ops[0].y2), QRectF(0, 0, 923, 561));

        // A real 300 × 200 raster filled black, so any pixel the stretched picture misses stays
        // black and fails the colour check.
        Picture picture(300, 200);
        picture.Image().fill(Qt::black);
        {
            // pg lives in its own scope and is destroyed at the closing brace, before the pixels
            // are sampled.
            PictureGraphics pg(picture);
            DrawOverviewPage(pg, row, 200, pictures);
        }
        // Two opposite corners and the centre all take row - 1's colour, so the
        // 10-to-16-pixel-wide picture is stretched over the whole 300 × 200 surface.
        for (QPoint p : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199)})
            QCOMPARE(picture.Image().pixelColor(p), QColor(30 * (row - 1), 100, 200));

        // A null image for this row: the page must draw a single white rect instead.
        pictures[std::size_t(row - 1)] = QImage();
        RecordingGraphics missing(923, 561);
        DrawOverviewPage(missing, row, 561, pictures);
        QCOMPARE(int(missing.ops.size()), 1);
        QCOMPARE(missing.ops[0].kind, DrawOp::Rect);
        QCOMPARE(missing.ops[0].color, (Rgb{255, 255, 255}));
        QCOMPARE(QRectF(missing.ops[0].x1, missing.ops[0].y1, missing.ops[0].x2, missing.ops[0].y2), QRectF(0, 0, 923, 561));
    }

    void overviewOtherRowsDrawNothing()
    {
        // Rows outside 0 to 7 draw nothing at all, not even the white fill.
        for (int row : {-1, 8, 50}) {
            RecordingGraphics g(923, 561);
            DrawOverviewPage(g, row, 561, OverviewPictures{});
            QVERIFY(g.ops.empty());
        }
    }

    // The About page: white, sixteen plain lines at x 20, the logo 150 x 55 beside the greeting.
    void aboutPage_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("tall");
        QTest::addColumn<bool>("withLogo");
        // 683 and 684 sit on either side of the About page's switch to the tall layout.
        QTest::newRow("683 short") << 683.0 << false << true;
        QTest::newRow("684 tall") << 684.0 << true << true;
        QTest::newRow("616 short") << 616.0 << false << true;
        QTest::newRow("tall, no logo") << 784.0 << true << false;
    }
    void aboutPage()
    {
        QFETCH(double, height);
        QFETCH(bool, tall);
        QFETCH(bool, withLogo);
        // A 400 × 100 logo, which the page must draw at 150 × 55.
        QImage logo(400, 100, QImage::Format_RGB32);
        logo.fill(Qt::red);
        RecordingGraphics g(984, height);
        DrawAboutPage(g, height, withLogo ? logo : QImage());
        QCOMPARE(g.ops.front().kind, DrawOp::Rect);
        QCOMPARE(g.ops.front().color, (Rgb{255, 255, 255}));
        QCOMPARE(QRectF(g.ops.front().x1, g.ops.front().y1, g.ops.front().x2, g.ops.front().y2), QRectF(0, 0, 984, height));
        // The first five lines keep 30-pixel steps in both layouts; each 40-pixel gap of the short
        // layout becomes 60 in the tall one (150 to 190 against 150 to 210).
        const double yShort[] = {30, 60, 90, 120, 150, 190, 220, 250, 280, 310, 350, 390, 420, 460, 490, 530};
        const double yTall[] = {30, 60, 90, 120, 150, 210, 240, 270, 300, 330, 390, 450, 480, 540, 570, 630};
        const auto texts = g.Texts();
        QCOMPARE(int(texts.size()), 16);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(texts[std::size_t(i)]->x1, 20.0);
            QCOMPARE(texts[std::size_t(i)]->y1, tall ? yTall[i] : yShort[i]);
            QCOMPARE(texts[std::size_t(i)]->size, 20.0);
            QCOMPARE(texts[std::size_t(i)]->font, QString("Helvetica"));
            QCOMPARE(texts[std::size_t(i)]->color, (Rgb{0, 0, 0}));
            QVERIFY(!texts[std::size_t(i)]->bold);
        }
        QVERIFY(texts[0]->text.contains("Tevra"));
        QVERIFY(texts[4]->text.endsWith("!"));
        QVERIFY(texts[5]->text.startsWith("Brisquel (www.brisquel.example)"));
        QVERIFY(texts[10]->text.endsWith("feedback@brisquel.example"));
        QCOMPARE(texts[13]->text, QString("Happy exploring,"));
        QCOMPARE(texts[14]->text, QString("Dovrane"));
        // The rights line agrees with the terms of free use above it.
        QVERIFY(texts[11]->text.startsWith("Tevra is free to use, copy and share"));
        QCOMPARE(texts[15]->text, QString::fromUtf8("\u00A9 Brisquel. Some rights reserved."));
        // With no logo the page draws no picture op and leaves the text layout unchanged.
        const auto pictures = g.OfKind(DrawOp::Picture);
        QCOMPARE(int(pictures.size()), withLogo ? 1 : 0);
        if (withLogo) {
            // The logo is the last op, drawn after every line of text.
            QCOMPARE(&g.ops.back(), pictures[0]);
            // The logo sits at x 250, y 440 in the short layout and 520 in the tall one, always
            // 150 × 55.
            QCOMPARE(QRectF(pictures[0]->x1, pictures[0]->y1, pictures[0]->x2, pictures[0]->y2),
                     QRectF(250, tall ? 520 : 440, 150, 55));
        }
    }

    // Every line of both pages fits its designed canvas at 20 pixels, and every address is a
    // placeholder.
    void pageLinesFitAndAddressesArePlaceholders()
    {
        // Each page's lines are paired with the canvas width they are drawn on in the tests above.
        const std::pair<const std::vector<PageLine> *, double> pages[] = {{&OverviewPageLines(), 923}, {&AboutPageLines(), 984}};
        const QRegularExpression address(QStringLiteral("(www\\.|@|https?://)[^ ),;]*"));
        for (auto [lines, width] : pages)
            for (const PageLine &line : *lines) {
                // The metrics use the program's font at 20 pixels, bold only where the line is.
                const QFontMetricsF metrics(QFont(ProgramFont(QStringLiteral("Helvetica"), 20, line.bold)));
                // The line's right edge must stay more than 10 pixels inside the canvas width.
                QVERIFY2(line.x + metrics.horizontalAdvance(line.text) < width - 10, qPrintable(line.text));
                for (auto m = address.globalMatch(line.text); m.hasNext();)
                    QVERIFY2(m.next().captured().endsWith(".example"), qPrintable(line.text));
            }
    }
};

// Generates main, which runs each private slot of TestGuide, a _data slot's rows feeding its
// namesake.
QTEST_MAIN(TestGuide)
#include "test_guide.moc"
