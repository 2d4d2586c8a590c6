// Number-to-text conversions: every mask the program uses, zero, small values, ties, carries.
#include "platform/Format.h"

#include <QtTest>

using namespace tevra;

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        struct Row { double v; const char *mask; const char *out; };
        const Row rows[] = {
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
        for (const Row &r : rows)
            QTest::addRow("%s %g", r.mask, r.v) << r.v << QString(r.mask) << QString(r.out);
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        QCOMPARE(Format(value, mask.toLatin1().constData()), expected);
    }

    void str_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integral") << 5000.0 << "5000";
        QTest::newRow("integral 5700") << 5700.0 << "5700";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("-4.5") << -4.5 << "-4.5";
        QTest::newRow("0.1") << 0.1 << "0.1";
        QTest::newRow("0.05") << 0.05 << "0.05";
        QTest::newRow("44/10-4.5") << (44 / 10.0 - 4.5) << "-0.1";
        QTest::newRow("46/10-4.5") << (46 / 10.0 - 4.5) << "0.1";
        QTest::newRow("third") << 1.0 / 3 << "0.3333333";
        QTest::newRow("negative integral") << -25.0 << "-25";
    }
    void str()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(Str(value), expected);
    }
};

QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
