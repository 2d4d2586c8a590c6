// Number-to-text conversions: every mask the program uses, zero, small values, ties, carries.
#include "platform/Format.h"

#include <QtTest>

#include <clocale>

using namespace tevra;

namespace {

// One Format case: the value, the mask, and the exact text Format must return for them.
struct FormatRow {
    double v;
    const char *mask;
    const char *out;
};
// The rows cover ties, which go away from zero (0.005 gives 0.01, -2.5 gives -3), and values that
// round to zero, which lose their sign (-0.4 gives 0). They also cover carries into a new digit or
// exponent: 99.96 with ##.0 gives 100.0, and 9960 with #.#E# gives 1E4, dropping the zero digit.
const FormatRow kFormatRows[] = {
    {5000, "##,###", "5,000"}, {273, "##,###", "273"}, {999, "##,###", "999"},
    {1000, "##,###", "1,000"}, {10000, "##,###", "10,000"}, {0, "##,###", "0"},
    {0.0321, "##.00", "0.03"}, {50.7033, "##.00", "50.70"}, {0, "##.00", "0.00"},
    {0.005, "##.00", "0.01"}, {0.0049, "##.00", "0.00"}, {100, "##.00", "100.00"},
    {-0.001, "##.00", "0.00"}, {1.005, "##.00", "1.01"},
    {0.075, "##.0", "0.1"}, {0.04, "##.0", "0.0"}, {99.96, "##.0", "100.0"},
    {42.6613, "##.#", "42.7"}, {5, "##.#", "5"}, {0.04, "##.#", "0"}, {0.05, "##.#", "0.1"},
    {0.4, "##", "0"}, {55.66, "##", "56"}, {0.5, "##", "1"}, {2.5, "##", "3"}, {-2.5, "##", "-3"},
    {-0.4, "##", "0"}, {123456, "##", "123456"},
    {5338.14, "###", "5338"}, {5700, "###", "5700"},
    {1250, "#.#E#", "1.3E3"}, {9960, "#.#E#", "1E4"}, {0, "#.#E#", "0"}, {2909.5, "#.#E#", "2.9E3"},
    {5819, "#.#E#", "5.8E3"}, {35437500, "#.#E#", "3.5E7"}, {0.001, "#.#E#", "1E-3"},
    {0.00125, "#.#E#", "1.3E-3"}, {100000, "#.#E#", "1E5"}, {-1250, "#.#E#", "-1.3E3"},
    {100, "#E#", "1E2"}, {0.001, "#E#", "1E-3"}, {1e7, "#E#", "1E7"}, {95, "#E#", "1E2"}, {0, "#E#", "0"},
    {579.5538, "#.###E#", "5.796E2"}, {508.3805, "#.###E#", "5.084E2"}, {10614.53, "#.###E#", "1.061E4"},
    {9999.6, "#.###E#", "1E4"}, {1000, "#.###E#", "1E3"},
};

// One Str case: name becomes the data row's tag, value is the input, and out is the exact expected
// text.
struct StrRow {
    const char *name;
    double value;
    const char *out;
};
const StrRow kStrRows[] = {
    {"integral", 5000.0, "5000"},
    {"integral 5700", 5700.0, "5700"},
    {"zero", 0.0, "0"},
    {"minus zero", -0.0, "0"},
    {"-4.5", -4.5, "-4.5"},
    {"0.1", 0.1, "0.1"},
    {"0.05", 0.05, "0.05"},
    {"44/10-4.5", (44 / 10.0 - 4.5), "-0.1"},
    {"46/10-4.5", (46 / 10.0 - 4.5), "0.1"},
    {"third", 1.0 / 3, "0.3333333"},
    {"negative integral", -25.0, "-25"},
    {"tenth of a digit", 508.38049, "508.3805"},
    {"small", 0.0001234, "0.0001234"},
    {"half", -0.5, "-0.5"},
};

} // namespace

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        // Each row is tagged by its mask and by its value as %g prints it, such as "##.00 0.005".
        for (const FormatRow &r : kFormatRows)
            QTest::addRow("%s %g", r.mask, r.v) << r.v << QString(r.mask) << QString(r.out);
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        // Format takes a C string, so the mask goes back through Latin-1; every mask in the table
        // is ASCII.
        QCOMPARE(Format(value, mask.toLatin1().constData()), expected);
    }

    void str_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        for (const StrRow &r : kStrRows)
            QTest::newRow(r.name) << r.value << QString(r.out);
    }
    void str()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(Str(value), expected);
    }

    // The application object sets the C library's locale from the environment (setlocale(LC_ALL,
    // "")); a German one has a decimal comma. Every text stays the same.
    void sameTextsUnderGermanLocale()
    {
        // setlocale returns null when the locale is not installed, so the test fails with the
        // reason instead of silently running under C.
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "locale de_DE.UTF-8 is missing (make test generates it)");
        // Confirms the switch took effect, so the comparisons below really run with a decimal
        // comma.
        QCOMPARE(std::localeconv()->decimal_point, ",");
        // Both tables are reused unchanged: every expected decimal separator stays a point.
        for (const StrRow &r : kStrRows)
            QCOMPARE(Str(r.value), QString(r.out));
        for (const FormatRow &r : kFormatRows)
            QCOMPARE(Format(r.v, r.mask), QString(r.out));
        // Text joined onto Str's result, as a label would show it, keeps the point too.
        QCOMPARE(Str(44 / 10.0 - 4.5) + " b.y.", "-0.1 b.y.");
    }

    // Runs after each test function, so the German locale cannot leak into later ones.
    void cleanup() { std::setlocale(LC_ALL, "C"); }
};

// No application object is made, so nothing sets the locale from the environment, and the tests
// start in the C locale.
QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
