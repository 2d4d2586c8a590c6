// The Explore and Past/Future Sun tabs' controls in the real window: the scroll bars' handlers,
// the step buttons at and near the ends of their ranges, and the options that only repaint.
#include "WindowFixture.h"

#include "model/Blackbody.h"
#include "model/SunModel.h"

#include <QtTest>

#include <cmath>

using namespace tevra;
using namespace tevra::test;

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // Installs itself as the widget's event filter, so each event sent to the widget passes
    // eventFilter first. Qt drops the filter when this object is destroyed at the end of the test.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint event go on to the widget; the counter only observes it.
        return false;
    }
};

// Sets a scroll bar's value without running its handler.
void Quietly(QScrollBar *bar, int v)
{
    // The blocker holds back valueChanged until it leaves scope, so the window's state and labels
    // keep whatever they held before.
    QSignalBlocker block(bar);
    bar->setValue(v);
}

} // namespace

// Each private slot is a test. A slot ending in _data supplies rows for the slot of the same name,
// which runs once per row, and cleanup runs after each run.
class TestTabs : public QObject {
    Q_OBJECT
private slots:
    // Closing the windows after each run means every row starts from a fresh window from
    // OpenWindow.
    void cleanup() { CloseWindows(); }

    void temperatureValueChanged_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("273") << 273 << "273 K";
        QTest::newRow("999") << 999 << "999 K";
        // The thousands separator starts at 1000: 999 shows as "999 K", 1000 as "1,000 K".
        QTest::newRow("1000") << 1000 << "1,000 K";
        QTest::newRow("5000") << 5000 << "5,000 K";
        QTest::newRow("10000") << 10000 << "10,000 K";
    }
    void temperatureValueChanged()
    {
        QFETCH(int, value);
        QFETCH(QString, label);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        // QScrollBar emits valueChanged only when the value really changes, so the bar is first
        // moved quietly to a different value. For the 5000 row that value is 6000, and the
        // setValue below then always runs the handler.
        Quietly(w->TemperatureScrollBar(), value == 5000 ? 6000 : 5000);
        PaintCounter paints(w->TevraCanvas());
        QCoreApplication::processEvents();
        // Pending events are handled and the count reset, so only paints caused by the setValue
        // are counted.
        paints.paints = 0;
        w->TemperatureScrollBar()->setValue(value);
        QCOMPARE(w->TemperatureOutLabel()->text(), label);
        QCOMPARE(w->State.TemperatureK, double(value));
        // The peak is 2897769 divided by the temperature; for 5000 that is 579.5538.
        QCOMPARE(w->State.PeakWavelength, 2897769.0 / value);
        QCOMPARE(w->State.TotalEnergy, CalculateTevraOut(value));
        QCOMPARE(paints.paints, 0); // a repaint is asked for, not done at once
        QCoreApplication::processEvents();
        QVERIFY(paints.paints >= 1);
    }

    void temperatureStepButtons_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        // The rows probe the 273 to 10000 range at and near its ends. 300 minus 100 clamps to 273,
        // 374 minus 100 gives 274, 9900 plus 100 reaches 10000, and 10000 plus 1 stays at 10000.
        const struct { int start; const char *button; int expected; } rows[] = {
            {273, "Decrease1", 273},   {273, "Decrease100", 273}, {273, "Increase1", 274}, {273, "Increase100", 373},
            {274, "Decrease1", 273},   {274, "Decrease100", 273}, {300, "Decrease100", 273}, {373, "Decrease100", 273},
            {374, "Decrease100", 274}, {9899, "Increase100", 9999}, {9900, "Increase100", 10000},
            {9999, "Increase1", 10000}, {9999, "Increase100", 10000}, {10000, "Increase1", 10000},
            {10000, "Increase100", 10000}, {10000, "Decrease1", 9999}, {10000, "Decrease100", 9900},
        };
        for (const auto &r : rows)
            QTest::addRow("%d %s", r.start, r.button) << r.start << QString(r.button) << r.expected;
    }
    void temperatureStepButtons()
    {
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(int, expected);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        Quietly(w->TemperatureScrollBar(), start);
        // The bar is set quietly, so the state is set by hand and its spectrum recomputed, giving
        // the press a consistent starting point.
        w->State.TemperatureK = start;
        CalculateSpectrum(w->State);
        const QString name = button.left(8) + "Temperature" + button.mid(8) + "Canvas"; // "Decrease" + … + "1"
        // static_cast does no type check; QVERIFY only catches a name that finds no control.
        auto *canvas = static_cast<Canvas *>(w->ControlByName(name));
        QVERIFY(canvas);
        QVERIFY(!canvas->MouseDown(5, 5));
        QCOMPARE(w->TemperatureScrollBar()->value(), expected);
        QCOMPARE(w->State.TemperatureK, double(expected));
        if (expected != start)
            QCOMPARE(w->TemperatureOutLabel()->text(),
                     (expected < 1000 ? QString::number(expected)
                                      : QString("%1,%2").arg(expected / 1000).arg(expected % 1000, 3, 10, QChar('0')))
                         + " K");
    }

    // A real press of any mouse button on a step arrow steps the value, as the left button does.
    void stepArrowsTakeAnyButton_data()
    {
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("time");
        // Starting from 5000 K and time 45, each press moves only its own bar by one step. "later
        // right" takes time to 46 and leaves the temperature at 5000.
        QTest::newRow("+1 K left") << "IncreaseTemperature1Canvas" << Qt::LeftButton << 5001 << 45;
        QTest::newRow("+1 K right") << "IncreaseTemperature1Canvas" << Qt::RightButton << 5001 << 45;
        QTest::newRow("+1 K middle") << "IncreaseTemperature1Canvas" << Qt::MiddleButton << 5001 << 45;
        QTest::newRow("-100 K right") << "DecreaseTemperature100Canvas" << Qt::RightButton << 4900 << 45;
        QTest::newRow("later right") << "IncreaseTimeCanvas" << Qt::RightButton << 5000 << 46;
    }
    void stepArrowsTakeAnyButton()
    {
        QFETCH(QString, canvas);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, temperature);
        QFETCH(int, time);
        TevraWindow *w = OpenWindow();
        // qobject_cast returns null if the named control is not a Canvas, which fails the QVERIFY.
        auto *arrow = qobject_cast<Canvas *>(w->ControlByName(canvas));
        QVERIFY(arrow);
        // Names containing "Time" select the Sun page; all other names select the Explore page.
        w->ShowPage(canvas.contains("Time") ? TabPage::Sun : TabPage::Explore);
        QTest::mousePress(arrow, button, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(arrow, button, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(w->TemperatureScrollBar()->value(), temperature);
        // Both bars are checked, so a press that also moved the other bar would fail.
        QCOMPARE(w->TimeFromNowScrollBar()->value(), time);
    }

    void exploreOptionsOnlyRepaint()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        // This goes through the handler, so the state holds a spectrum for 4321 K rather than the
        // start-up one.
        w->TemperatureScrollBar()->setValue(4321);
        const TevraState before = w->State;
        const QString label = w->TemperatureOutLabel()->text();
        PaintCounter paints(w->TevraCanvas());
        QCoreApplication::processEvents();
        // The run count is read after setup; each of the four option changes below must add
        // exactly one run.
        const int runs = w->HandlerRuns();
        w->ScalePopupMenuA()->setCurrentIndex(1);
        w->CompareToPopupMenu()->setCurrentIndex(3);
        w->SpectrumCheckBoxA()->setChecked(true);
        w->DetailsCheckBoxA()->setChecked(true);
        QCOMPARE(w->HandlerRuns(), runs + 4);
        // Temperature, Emax, Vu and the label staying the same shows the option handlers do not
        // recompute the spectrum.
        QCOMPARE(w->State.TemperatureK, before.TemperatureK);
        QCOMPARE(w->State.Emax, before.Emax);
        QVERIFY(w->State.Vu == before.Vu);
        QCOMPARE(w->TemperatureOutLabel()->text(), label);
        // The count is reset after the changes, so the events processed next must paint the canvas
        // at least once.
        paints.paints = 0;
        QCoreApplication::processEvents();
        QVERIFY(paints.paints >= 1);
    }

    void exploreCanvasDrawsTheGraph()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        // grab renders the canvas off screen at its own size, 778 by 700.
        const QImage shot = w->TevraCanvas()->grab().toImage();
        QCOMPARE(shot.size(), QSize(778, 700));
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::white));
        int blue = 0;
        // Counts pixels that are exactly (0, 0, 255); a slightly different shade is not counted.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                blue += QColor(shot.pixel(x, y)) == QColor(0, 0, 255);
        QVERIFY(blue > 200);
        // Drawing rewrote the band shares of the current spectrum.
        QVERIFY(std::abs(w->State.SpectrumEnergy[11] - 50.70) < 0.005);
        // The step buttons draw their arrows over the page.
        const QImage arrow = w->DecreaseTemperature100Canvas()->grab().toImage();
        QCOMPARE(arrow.size(), QSize(20, 50));
    }

    void sunTime_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("kelvin");
        // The bar value v stands for v / 10 - 4.5 billion years: 0 is -4.5, 45 is "0 b.y." with no
        // decimal, and 90 is 4.5.
        QTest::newRow("0") << 0 << "-4.5 b.y." << 5338.14;
        QTest::newRow("1") << 1 << "-4.4 b.y." << std::pow(1.0556001e15 * (1 - 0.05128 * 4.4), 0.25);
        QTest::newRow("44") << 44 << "-0.1 b.y." << 5692.68;
        QTest::newRow("45") << 45 << "0 b.y." << 5700.0;
        QTest::newRow("46") << 46 << "0.1 b.y." << 5714.36;
        QTest::newRow("89") << 89 << "4.4 b.y." << SunTemperatureAt(89 / 10.0 - 4.5);
        QTest::newRow("90") << 90 << "4.5 b.y." << 6529.25;
    }
    void sunTime()
    {
        QFETCH(int, v);
        QFETCH(QString, label);
        QFETCH(double, kelvin);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Sun);
        // Same trick as in the temperature test: the bar moves quietly to 44 when v is 45,
        // otherwise to 45, so setValue always emits valueChanged.
        Quietly(w->TimeFromNowScrollBar(), v == 45 ? 44 : 45);
        w->TimeFromNowScrollBar()->setValue(v);
        QCOMPARE(w->TimeFromNowOutLabel()->text(), label);
        QVERIFY(std::abs(w->State.TemperatureK - kelvin) < 0.005);
        // The tolerance check above ties the result to fixed numbers. This exact comparison ties
        // it to SunTemperatureAt with the same value-to-years mapping.
        QCOMPARE(w->State.TemperatureK, SunTemperatureAt(v / 10.0 - 4.5));
        QCOMPARE(w->State.PeakWavelength, 2897769 / w->State.TemperatureK);
    }

    void sunStepButtons_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<int>("expected");
        // The time range is 0 to 90. A step past either end leaves the value where it was.
        QTest::newRow("0 down") << 0 << false << 0;
        QTest::newRow("1 down") << 1 << false << 0;
        QTest::newRow("0 up") << 0 << true << 1;
        QTest::newRow("45 up") << 45 << true << 46;
        QTest::newRow("89 up") << 89 << true << 90;
        QTest::newRow("90 up") << 90 << true << 90;
        QTest::newRow("90 down") << 90 << false << 89;
    }
    void sunStepButtons()
    {
        QFETCH(int, start);
        QFETCH(bool, increase);
        QFETCH(int, expected);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Sun);
        Quietly(w->TimeFromNowScrollBar(), start);
        const int runs = w->HandlerRuns();
        Canvas *button = increase ? w->IncreaseTimeCanvas() : w->DecreaseTimeCanvas();
        // MouseDown is called directly at (1, 1), with no mouse event involved.
        QVERIFY(!button->MouseDown(1, 1));
        QCOMPARE(w->TimeFromNowScrollBar()->value(), expected);
        // The press, and the value-changed handler only when the value moved.
        QCOMPARE(w->HandlerRuns(), runs + (expected != start ? 2 : 1));
        if (expected != start)
            QCOMPARE(w->State.TemperatureK, SunTemperatureAt(expected / 10.0 - 4.5));
    }

    void sunOptionsOnlyRepaint()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Sun);
        // 30 maps to 30 / 10 - 4.5 = -1.5, which gives the label checked at the end.
        w->TimeFromNowScrollBar()->setValue(30);
        const TevraState before = w->State;
        w->ScalePopupMenuB()->setCurrentIndex(1);
        w->CurrentSunCheckBox()->setChecked(true);
        w->SpectrumCheckBoxB()->setChecked(true);
        w->DetailsCheckBoxB()->setChecked(true);
        QCOMPARE(w->State.TemperatureK, before.TemperatureK);
        QVERIFY(w->State.Vu == before.Vu);
        QCOMPARE(w->TimeFromNowOutLabel()->text(), QString("-1.5 b.y."));
    }

    void sunTabComesBackToItsOwnTime()
    {
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Sun);
        w->TimeFromNowScrollBar()->setValue(20);
        // A copy of the Sun spectrum is taken before the switch, for comparison after coming back.
        const std::vector<double> sun = w->State.Vu;
        w->ShowPage(TabPage::Explore);
        // The Explore page restores its own temperature, 5000, and its own spectrum.
        QCOMPARE(w->State.TemperatureK, 5000.0);
        QVERIFY(w->State.Vu != sun);
        w->ShowPage(TabPage::Sun);
        // Value 20 maps to -2.5 b.y., so the Sun page got back its time, its temperature and the
        // same Vu values.
        QCOMPARE(w->TimeFromNowOutLabel()->text(), QString("-2.5 b.y."));
        QVERIFY(std::abs(w->State.TemperatureK - 5507.81) < 0.005);
        QVERIFY(w->State.Vu == sun);
        const QImage shot = w->SunCanvas()->grab().toImage();
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::white));
    }

    // A tab switch moves the keyboard focus off the controls it hides, also while another window is
    // active: when the main window is active again, keys reach no control of a hidden page.
    void hiddenPageKeepsNoFocus_data()
    {
        QTest::addColumn<bool>("otherWindowActive");
        QTest::newRow("main window active") << false;
        QTest::newRow("another window active") << true;
    }
    void hiddenPageKeepsNoFocus()
    {
        QFETCH(bool, otherWindowActive);
        TevraWindow *w = OpenWindow();
        w->ShowPage(TabPage::Explore);
        // Tests can run without a window manager, so activation is set directly rather than left
        // to the platform.
        QApplication::setActiveWindow(w);
        QWidget other;
        if (otherWindowActive) {
            other.show();
            QApplication::setActiveWindow(&other);
        }
        w->TemperatureScrollBar()->setFocus();
        QCOMPARE(w->focusWidget(), w->TemperatureScrollBar());
        // The Sun page hides the focused temperature bar, so the window's focus widget must move
        // to something that can still be seen.
        w->ShowPage(TabPage::Sun);
        QVERIFY(w->focusWidget());
        QVERIFY(w->focusWidget()->isVisible());
        // Activating the main window again hands keyboard focus back to the window's focus widget,
        // which must be visible.
        QApplication::setActiveWindow(w);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY(focus->isVisible());
        const double sunK = w->State.TemperatureK;
        // Right, PageUp and End would each move a focused scroll bar.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_End})
            QTest::keyClick(focus, key);
        QCOMPARE(w->TemperatureScrollBar()->value(), 5000);
        // The handler formats 5000 as "5,000 K", so the unchanged start-up text "5000 K" shows the
        // temperature handler never ran.
        QCOMPARE(w->TemperatureOutLabel()->text(), QString("5000 K"));
        // The state's temperature is compared with the Sun value only while the Sun page is still
        // current.
        if (w->CurrentPage() == TabPage::Sun)
            QCOMPARE(w->State.TemperatureK, sunK);
    }
};

QTEST_MAIN(TestTabs)
#include "test_tabs.moc"
