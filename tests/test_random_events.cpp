// A seeded stream of random learner actions on the real main window, with the window's invariants
// checked after every one. TEVRA_EVENTS sets the count (kEvents by default), TEVRA_SEED the seed.
// Without TEVRA_SEED the seed is TEVRA_TREE_SEED, which CTest sets from the source tree so that every
// run of one commit sends the same actions, or else a fresh one (make soak). The seed is printed, and
// the same seed replays the same actions.
#include "WindowFixture.h"
#include "random_events_support.h"

#include "app/MainMenuBar.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

using namespace tevra;
using namespace tevra::test;

namespace {

int EnvInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// Events of a run in make test. Sized by how many of the stream's kinds of action a run reaches (a
// kind: an action on a control, a popup row, a key, a tab): over 16 seeds, 85 % of them after 2,000
// events, 91 % after 3,000, 97 % after 5,000; each commit's seed reaches another part of the rest.
constexpr int kEvents = 3000;

// A run of at least kReachRun events must reach what the stream is meant to: every tab and both ends
// of both scroll bars. The last of them, mostly an end of the Sun's time scroll bar, came after a
// median of 1,200 events over 248 seeds, after more than 3,000 for 3 % of them, 4,365 at most; so
// such a run goes on past its count until it has reached them, and fails when kReachBudget did not.
constexpr int kReachRun = 2000;
constexpr int kReachBudget = 10000;

// A run this long is measured for leaks: the heap's level after the warm-up (a tenth of the run, at
// least 5,000 events, in which the allocator and Qt's caches settle) against its level at the end,
// each the mean over kLevelSpan events.
constexpr int kMeasuredRun = 20000;
constexpr int kLevelSpan = 1000;

// The seed, and where it came from.
std::pair<unsigned, const char *> ChooseSeed()
{
    bool ok = false;
    if (const int seed = qEnvironmentVariableIntValue("TEVRA_SEED", &ok); ok)
        return {unsigned(seed), "TEVRA_SEED"};
    if (const int seed = qEnvironmentVariableIntValue("TEVRA_TREE_SEED", &ok); ok)
        return {unsigned(seed), "the source tree"};
    return {unsigned(std::random_device{}() & 0x7fffffff), "a fresh draw"};
}

} // namespace

class TestRandomEvents : public QObject {
    Q_OBJECT

    std::mt19937 rng_;
    TevraWindow *w_ = nullptr;
    QString appFolder_;
    QTemporaryDir emptyFolder_;
    int exports_ = 0;
    int messages_ = 0; // message boxes and opened documents, counted: a long run keeps no list of them
    int opened_ = 0;
    QStringList trail_; // the latest actions, for the failure message

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    template <typename T> T PickOf(std::initializer_list<T> items) { return items.begin()[Pick(0, int(items.size()) - 1)]; }
    void Note(const QString &what)
    {
        trail_ << what;
        if (trail_.size() > 12)
            trail_.removeFirst();
    }

    // The page's controls a learner can reach: shown, of the current page.
    QList<QWidget *> ShownControls() const
    {
        QList<QWidget *> out;
        for (const ControlProps &p : kTevraControls)
            if (QWidget *c = w_->ControlByName(QString::fromLatin1(p.Name)); c && c->isVisibleTo(w_) && p.Page)
                if (!qobject_cast<QLabel *>(c))
                    out << c;
        return out;
    }

    Qt::MouseButton AnyButton() { return PickOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}); }

    void ActOnScrollBar(QScrollBar *bar)
    {
        const int choice = Pick(0, 4);
        if (choice == 0) { // drag the handle to anywhere, past both ends included
            QStyleOptionSlider opt;
            opt.initFrom(bar);
            opt.orientation = bar->orientation();
            opt.minimum = bar->minimum();
            opt.maximum = bar->maximum();
            opt.sliderPosition = bar->sliderPosition();
            opt.sliderValue = bar->value();
            opt.singleStep = bar->singleStep();
            opt.pageStep = bar->pageStep();
            const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
            const QPoint from = handle.center();
            const QPoint to(Pick(-60, bar->width() + 60), from.y() + Pick(-5, 5));
            Note(QStringLiteral("drag %1 from %2 to %3").arg(bar->objectName()).arg(from.x()).arg(to.x()));
            QTest::mousePress(bar, Qt::LeftButton, {}, from);
            QTest::mouseMove(bar, QPoint((from.x() + to.x()) / 2, to.y()));
            QTest::mouseMove(bar, to);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
        } else if (choice == 1) { // a click on the arrows or the trough: line and page steps
            const QPoint at(Pick(0, bar->width() - 1), Pick(0, bar->height() - 1));
            Note(QStringLiteral("click %1 at %2,%3").arg(bar->objectName()).arg(at.x()).arg(at.y()));
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        } else if (choice == 2) {
            const Qt::Key key = PickOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
            Note(QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(bar->objectName()));
            QTest::keyClick(bar, key);
        } else {
            const auto action = PickOf({QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                                        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
                                        QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum});
            Note(QStringLiteral("action %1 on %2").arg(int(action)).arg(bar->objectName()));
            bar->triggerAction(action);
        }
    }

    void ActOnPopup(QComboBox *popup)
    {
        if (Pick(0, 3) == 0) {
            const Qt::Key key = PickOf({Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End});
            Note(QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(popup->objectName()));
            QTest::keyClick(popup, key);
            return;
        }
        const int row = Pick(-1, popup->count() - 1); // every row, and none
        Note(QStringLiteral("row %1 of %2").arg(row).arg(popup->objectName()));
        popup->setCurrentIndex(row);
    }

    void ActOnTextArea(QTextEdit *area)
    {
        QApplication::setActiveWindow(w_);
        area->setFocus();
        if (Pick(0, 1) == 0) {
            QString text;
            const QString letters = QStringLiteral("abc XYZ 0.5,\u2019\u00ba\n\t");
            for (int i = Pick(1, 12); i > 0; --i)
                text += letters[Pick(0, int(letters.size()) - 1)];
            Note(QStringLiteral("type %1 chars into %2").arg(text.size()).arg(area->objectName()));
            for (QChar ch : text)
                if (ch == u'\n')
                    QTest::keyClick(area, Qt::Key_Return);
                else if (ch == u'\t')
                    QTest::keyClick(area, Qt::Key_Tab);
                else if (ch.unicode() < 128)
                    QTest::keyClick(area, char(ch.unicode()));
                else
                    QTest::sendKeyEvent(QTest::Click, area, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        } else {
            const char *item = PickOf({"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"});
            Note(QStringLiteral("%1 on %2").arg(item, area->objectName()));
            Trigger(item);
        }
    }

    void ActOnControl(QWidget *c)
    {
        if (auto *bar = qobject_cast<QScrollBar *>(c))
            return ActOnScrollBar(bar);
        if (auto *popup = qobject_cast<QComboBox *>(c))
            return ActOnPopup(popup);
        if (auto *area = qobject_cast<QTextEdit *>(c))
            return ActOnTextArea(area);
        if (auto *box = qobject_cast<QCheckBox *>(c)) {
            Note(QStringLiteral("toggle %1").arg(box->objectName()));
            return Pick(0, 1) ? QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2))
                              : QTest::keyClick(box, Qt::Key_Space);
        }
        // A canvas: step buttons, logos, graphs, with any mouse button.
        const Qt::MouseButton button = AnyButton();
        const QPoint at(Pick(0, c->width() - 1), Pick(0, c->height() - 1));
        Note(QStringLiteral("press %1 on %2 at %3,%4").arg(int(button)).arg(c->objectName()).arg(at.x()).arg(at.y()));
        QTest::mouseClick(c, button, {}, at);
    }

    void Trigger(const char *item)
    {
        QAction *action = instance::MainMenuBar()->Item(QString::fromLatin1(item));
        QVERIFY2(action, item);
        action->trigger();
    }

    void SwitchTab()
    {
        QTabWidget *tabs = w_->ZelTabPanel();
        if (Pick(0, 1) == 0) {
            QTabBar *bar = tabs->tabBar();
            const TabPage page = kTabPages[std::size_t(Pick(0, int(kTabPages.size()) - 1))];
            Note(QStringLiteral("click tab %1").arg(PageName(page)));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(PanelIndex(page)).center());
        } else {
            const bool back = Pick(0, 1);
            Note(QStringLiteral("Ctrl+%1Tab").arg(back ? "Shift+" : ""));
            QTest::keyClick(tabs, Qt::Key_Tab, back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        }
    }

    void OpenKeyTerms()
    {
        const bool present = Pick(0, 1);
        const QString folder = present ? appFolder_ : emptyFolder_.path();
        TheSeams().ApplicationFolder = [folder] { return folder; };
        const int opened = opened_;
        const int messages = messages_;
        Note(QStringLiteral("Open Key Terms, document %1").arg(present ? "present" : "missing"));
        Trigger("KeyTermsOpenKeyTerms");
        QCOMPARE(opened_, opened + (present ? 1 : 0));
        QCOMPARE(messages_, messages + (present ? 0 : 1));
    }

    void BigIdeas()
    {
        BigIdeasWindow *ideas = instance::BigIdeasWindow();
        if (Pick(0, 1) == 0) {
            Note(QStringLiteral("Big Ideas Close button"));
            QTest::mouseClick(ideas->BigIdeasClosePushButton(), Qt::LeftButton);
        } else {
            Note(QStringLiteral("Big Ideas close box"));
            ideas->close();
        }
        QVERIFY(instance::ExistingBigIdeasWindow() == ideas);
        QVERIFY(!ideas->isVisible());
    }

    void Resize()
    {
        const bool extreme = Pick(0, 3) == 0;
        const int width = extreme ? PickOf({1024, 2000}) : Pick(1024, 2000);
        const int height = extreme ? PickOf({700, 1400}) : Pick(700, 1400);
        Note(QStringLiteral("resize content to %1 x %2").arg(width).arg(height));
        ResizeContent(w_, width, height);
    }

    void OneEvent()
    {
        const int kind = Pick(0, 99);
        if (kind < 60) {
            const QList<QWidget *> shown = ShownControls();
            if (!shown.isEmpty())
                ActOnControl(shown[Pick(0, int(shown.size()) - 1)]);
        } else if (kind < 75) {
            SwitchTab();
        } else if (kind < 80) {
            Resize();
        } else if (kind < 85) {
            Note(QStringLiteral("Save Graph"));
            Trigger("FileSaveGraph");
        } else if (kind < 89) {
            OpenKeyTerms();
        } else if (kind < 93) {
            BigIdeas();
        } else {
            const char *logo = PickOf({"BrisquelCanvas0", "BrisquelCanvasA", "BrisquelCanvasB", "BrisquelCanvasC"});
            if (QWidget *c = w_->ControlByName(QString::fromLatin1(logo)); c && c->isVisibleTo(w_)) {
                Note(QStringLiteral("logo %1").arg(logo));
                QTest::mouseClick(c, AnyButton(), {}, QPoint(Pick(0, c->width() - 1), Pick(0, c->height() - 1)));
            }
        }
        // As the event loop would between two actions: the asked repaints, and the objects Qt let
        // go with deleteLater() (a finished animation of each resize), which outside a running
        // event loop only go on request.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(emptyFolder_.isValid());
        appFolder_ = QCoreApplication::applicationDirPath();
        QVERIFY2(QFileInfo::exists(appFolder_ + "/docs/RadiationKeyTerms.pdf"), "the build puts docs/ beside the tests");
        CollectWarnings();
    }

    void randomEvents()
    {
        const int events = EnvInt("TEVRA_EVENTS", kEvents);
        const auto [seed, source] = ChooseSeed();
        qInfo("random events: %d, seed %u from %s (TEVRA_SEED=%u replays them)", events, seed, source, seed);
        rng_.seed(seed);

        w_ = OpenWindow(QSize(2560, 1600), appFolder_);
        TheSeams().Message = [this](QWidget *, const QString &) { ++messages_; };
        TheSeams().OpenDocument = [this](const QString &) {
            ++opened_;
            return true;
        };
        TheSeams().ExportPicture = [this](QWidget *, const QImage &picture) {
            if (picture.isNull() || picture.width() <= 0)
                Note(QStringLiteral("export of an empty picture"));
            return ++exports_ % 2 == 1; // the dialog answered yes, then no, in turn
        };
        QApplication::setActiveWindow(w_);
        QCoreApplication::processEvents();
        // The stream opens with every tab painted at the largest and the smallest size, so that the
        // warm-up holds the largest pictures.
        for (QSize size : {QSize(2000, 1400), QSize(1024, 700), QSize(2000, 1400)})
            for (TabPage page : kTabPages) {
                ResizeContent(w_, size.width(), size.height());
                w_->ShowPage(page);
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }

        const bool measured = events >= kMeasuredRun;
        const int settled = std::max(5000, events / 10);
        HeapLevel afterWarmUp;
        HeapLevel atEnd;
        std::set<std::optional<TabPage>> pagesSeen;
        QSet<QString> endsReached;
        const auto reachedAll = [&] {
            return pagesSeen.size() == kTabPages.size() && endsReached.size() == 4;
        };
        const int budget = events >= kReachRun ? std::max(events, kReachBudget) : events;
        int i = 0;
        for (; i < events || (i < budget && !reachedAll()); ++i) {
            OneEvent();
            const QString broken = QTest::currentTestFailed() ? QStringLiteral("an action's own check failed")
                                                              : BrokenInvariant(w_);
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlatest actions:\n  %4")
                                     .arg(seed).arg(i).arg(broken, trail_.join(QStringLiteral("\n  ")))));
            if (measured && i >= settled - kLevelSpan && i < settled)
                afterWarmUp.Sample(w_);
            if (measured && i >= events - kLevelSpan)
                atEnd.Sample(w_);
            pagesSeen.insert(w_->CurrentPage());
            for (QScrollBar *bar : {w_->TemperatureScrollBar(), w_->TimeFromNowScrollBar()}) {
                if (bar->value() == bar->minimum())
                    endsReached.insert(bar->objectName() + QStringLiteral(" minimum"));
                if (bar->value() == bar->maximum())
                    endsReached.insert(bar->objectName() + QStringLiteral(" maximum"));
            }
        }
        const int sent = i;
        qInfo("%d events sent, %d handler runs, %d pictures offered for export; text areas hold %d, %d and %d characters",
              sent, w_->HandlerRuns(), exports_, int(w_->ChallengeTextAreaA()->toPlainText().size()),
              int(w_->ChallengeTextAreaB()->toPlainText().size()), int(w_->ChallengeTextAreaC()->toPlainText().size()));
        // The stream reaches what it is meant to: every tab, both ends of both scroll bars, the handlers.
        if (events >= kReachRun) {
            QCOMPARE(pagesSeen.size(), kTabPages.size());
            QCOMPARE(endsReached.size(), qsizetype(4));
            QVERIFY(w_->HandlerRuns() > sent / 4);
        }
#ifndef TEVRA_SANITIZED
        // Under the sanitizers the heap is the sanitizer's own; only the plain build is measured. The
        // level moves by about 1 MiB with the window's sizes (its pictures), and Qt's pixmap cache
        // fills on towards its limit (10 MiB) by under 1 MiB in 100,000 events; a leak of 1 KiB per
        // event raises it by about 90 MiB over a soak run.
        if (measured && afterWarmUp.MiB() > 0) {
            qInfo("heap in use less the learner's text: %.1f MiB over events %d to %d, %.1f MiB over the last %d of %d",
                  afterWarmUp.MiB(), settled - kLevelSpan + 1, settled, atEnd.MiB(), kLevelSpan, events);
            QVERIFY2(atEnd.MiB() <= afterWarmUp.MiB() * 1.1, "the heap in use grew by more than 10 % after the warm-up");
        }
#endif
    }

    void cleanupTestCase() { CloseWindows(); }
};

int main(int argc, char **argv)
{
    // A screen large enough that the window at its largest lies on it, so every click lands.
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("screen.json"));
    QFile json(file);
    if (!json.open(QIODevice::WriteOnly))
        return 1;
    json.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96, "dpr": 1}]})");
    json.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + file.toLocal8Bit());
    QApplication app(argc, argv);
    TestRandomEvents test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_random_events.moc"
