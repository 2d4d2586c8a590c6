// Popup menus show their text whole at their designed 20-pixel height: the letters' ink, from the
// tops of the capitals to the bottoms of the descenders, lies inside the popup's frame.
#include "WindowFixture.h"

#include <QPainter>
#include <QtTest>

using namespace tevra;
using namespace tevra::test;

namespace {

// The first and last rows of img, within columns [x0, x1) and rows [y0, y1), that hold ink (dark
// pixels); {-1, -1} when there is none.
std::pair<int, int> InkRows(const QImage &img, int x0, int x1, int y0, int y1)
{
    int first = -1, last = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The ink rows of text drawn freely in font on the line between rows 39 and 40.
std::pair<int, int> FreeInkRows(const QString &text, const QFont &font)
{
    QImage img(400, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 40), text);
    }
    return InkRows(img, 0, img.width(), 0, img.height());
}

} // namespace

class TestPopups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OpenWindow(); }
    void cleanupTestCase() { CloseWindows(); }

    void textIsWhole_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("row");
        QTest::newRow("scale") << "ScalePopupMenuA" << "Adjusting Linear Scale";
        QTest::newRow("compare") << "CompareToPopupMenu" << "Compare to";
        QTest::newRow("challenges A") << "ChallengePopupMenuA" << "Challenges";
        QTest::newRow("challenges C") << "ChallengePopupMenuC" << "Challenges";
        QTest::newRow("cycle") << "BudgetCyclePopupMenu" << "Night/Day Cycle";
        QTest::newRow("introduction") << "IntroductionPopupMenu" << "Overview of Blackbody Radiation";
    }
    void textIsWhole()
    {
        QFETCH(QString, popup);
        QFETCH(QString, row);
        TevraWindow *w = instance::TevraWindow();
        auto *box = qobject_cast<QComboBox *>(w->ControlByName(popup));
        QVERIFY(box);
        QCOMPARE(box->size(), QSize(box->width(), 20));
        QCOMPARE(box->currentText(), row);
        QCOMPARE(box->font().pixelSize(), 16);

        const auto [freeTop, freeBottom] = FreeInkRows(row, box->font());
        QVERIFY(freeTop >= 0);
        const int descenderRows = freeBottom - 39; // rows 40 and below hang under the line
        QVERIFY2(descenderRows >= 3, "the row has letters reaching below the line");

        // The text lies left of the arrow; the frame is the outermost pixel all round.
        const QImage img = box->grab().toImage();
        const auto [top, bottom] = InkRows(img, 3, box->width() - 30, 1, img.height() - 1);
        QVERIFY(top >= 1);
        QVERIFY(bottom <= img.height() - 2);
        // As tall as the freely drawn text: nothing of the descenders (or of the capitals) is cut.
        QCOMPARE(bottom - top, freeBottom - freeTop);
    }
};

QTEST_MAIN(TestPopups)
#include "test_popups.moc"
