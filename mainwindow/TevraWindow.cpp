/*
 * Builds the main window from the designed control table. Layout makes the content area and sizes
 * the window. CreateControls builds each control into it, keeps it by name, wires the handlers,
 * then sets page visibility and focus order. Content re-places every control from its designed
 * bounds and edge locks whenever it is resized. instance::TevraWindow creates the single window
 * and runs Event_Open before showing it; Event_Open places the window and fills the tables and
 * opening texts, and closing the window quits the application.
 */
#include "mainwindow/TevraWindow.h"

#include "app/MainMenuBar.h"
#include "guide/BigIdeasWindow.h"
#include "guide/GuideDisplay.h"
#include "guide/GuideText.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/TevraWindowDesign.h"
#include "model/Blackbody.h"
#include "model/SunModel.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tevra {

// The content area: the window's background colour, and the edge locks of every control followed
// from the designed bounds whenever its size changes.
class TevraWindow::Content : public QWidget {
public:
    explicit Content(TevraWindow *window) : QWidget(window), window_(window) {}

protected:
    // dx and dy are the growth over the designed size; for example, content 40 pixels wider than
    // kTevraWindowProps.Width gives dx = 40. Each control gets its designed rectangle and locks
    // with those deltas, and a name with no control is skipped.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const int dx = width() - kTevraWindowProps.Width;
        const int dy = height() - kTevraWindowProps.Height;
        for (const ControlProps &p : kTevraControls)
            if (QWidget *w = window_->ControlByName(QString::fromLatin1(p.Name)))
                w->setGeometry(LockedBounds(QRect(p.Left, p.Top, p.Width, p.Height), p.Locks, dx, dy));
    }

private:
    TevraWindow *window_;
};

// Layout must come first, because CreateControl parents every control to content_.
TevraWindow::TevraWindow()
{
    // Closing does not delete the window; closeEvent quits the application instead.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

TevraWindow::~TevraWindow() = default;

// The menu bar is set first so that MenuBarHeight counts it in the final resize.
void TevraWindow::Layout()
{
    setMenuBar(instance::MainMenuBar());
    const WindowProps &p = kTevraWindowProps;
    setObjectName(QStringLiteral("TevraWindow"));
    setWindowTitle(QString::fromUtf8(p.Title));
    content_ = new Content(this);
    content_->setObjectName(QStringLiteral("TevraWindowContent"));
    content_->setMinimumSize(p.MinWidth, p.MinHeight);
    content_->setMaximumSize(p.MaxWidth, p.MaxHeight);
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, QColor(p.BackColor.r, p.BackColor.g, p.BackColor.b));
    content_->setPalette(pal);
    content_->setAutoFillBackground(true);
    content_->resize(p.Width, p.Height);
    setCentralWidget(content_);
    // The window is the content plus a non-native menu bar. For example, a designed height of 600
    // with a 24-pixel bar gives 624.
    resize(p.Width, p.Height + MenuBarHeight());
}

int TevraWindow::MenuBarHeight() const
{
    const QMenuBar *bar = menuBar();
    // A native menu bar sits outside the window, so it adds no height.
    return bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
}

int TevraWindow::ContentWidth() const { return width(); }
int TevraWindow::ContentHeight() const { return height() - MenuBarHeight(); }
int TevraWindow::MinContentHeight() const { return kTevraWindowProps.MinHeight; }

void TevraWindow::SetContentHeight(int h)
{
    // Keeps the content at h by adding the menu bar, and activates any layout so the children
    // follow at once.
    resize(width(), h + MenuBarHeight());
    if (QLayout *l = layout())
        l->activate();
}

// Every control must exist before ConnectHandlers and UpdatePages look them up by name.
// SetFocusOrder comes last because it reads each created control's focus policy.
void TevraWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    ConnectHandlers();
    UpdatePages();
    SetFocusOrder();
}

void TevraWindow::_CreateControls0()
{
    // The two runs split at kFirstCreationRun and together create each table index exactly once,
    // in table order.
    for (int i = 0; i < kFirstCreationRun; ++i)
        CreateControl(i);
}

void TevraWindow::_CreateControls1()
{
    for (int i = kFirstCreationRun; i < int(kTevraControls.size()); ++i)
        CreateControl(i);
}

void TevraWindow::CreateControl(int index)
{
    const ControlProps &p = kTevraControls[index];
    QWidget *w = tevra::CreateControl(p, content_);
    // The key is the designed name, and ControlByName lookups depend on it.
    controls_.insert(QString::fromLatin1(p.Name), w);
    if (IsLogoCanvas(p.Name))
        static_cast<Canvas *>(w)->SetBackdrop(_x_Brisquelsmall());
}

// The designed values were all set before, so building the window runs no handler.
void TevraWindow::ConnectHandlers()
{
    ConnectTabPanel();
    ConnectExploreControls();
    ConnectSunControls();
    ConnectBudgetControls();
    ConnectGuideControls();
}

void TevraWindow::OnChange(QComboBox *popup, void (TevraWindow::*handler)(QComboBox *))
{
    // Every signal wrapper counts the run before calling the member handler with the sender it
    // captured.
    connect(popup, &QComboBox::currentIndexChanged, this, [this, popup, handler] { ++handlerRuns_; (this->*handler)(popup); });
}

void TevraWindow::OnAction(QCheckBox *box, void (TevraWindow::*handler)(QCheckBox *))
{
    connect(box, &QCheckBox::toggled, this, [this, box, handler] { ++handlerRuns_; (this->*handler)(box); });
}

void TevraWindow::OnValueChanged(QScrollBar *bar, void (TevraWindow::*handler)(QScrollBar *))
{
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, handler] { ++handlerRuns_; (this->*handler)(bar); });
}

void TevraWindow::OnPaint(Canvas *canvas, void (TevraWindow::*handler)(Canvas *, Graphics &))
{
    // Paint and MouseDown are single hooks that are assigned, so a second call replaces the first,
    // whereas connect adds a slot.
    canvas->Paint = [this, canvas, handler](Graphics &g) { ++handlerRuns_; (this->*handler)(canvas, g); };
}

void TevraWindow::OnMouseDown(Canvas *canvas, bool (TevraWindow::*handler)(Canvas *, int, int))
{
    canvas->MouseDown = [this, canvas, handler](int x, int y) { ++handlerRuns_; return (this->*handler)(canvas, x, y); };
}

void TevraWindow::AddMenuHandlers()
{
    // A menu item that is not found is skipped, and the actions' bool results are ignored.
    auto bind = [this](const char *name, bool (TevraWindow::*handler)()) {
        if (QAction *item = instance::MainMenuBar()->Item(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    bind("KeyTermsOpenKeyTerms", &TevraWindow::_KeyTermsOpenKeyTerms_Action);
    bind("FileSaveGraph", &TevraWindow::_FileSaveGraph_Action);
}

void TevraWindow::Event_Open()
{
    const QSize screen = TheSeams().ScreenSize();
    // On a screen shorter than the minimum content height plus 20, both windows shrink to that
    // minimum.
    if (screen.height() < MinContentHeight() + 20) {
        SetContentHeight(MinContentHeight());
        instance::BigIdeasWindow()->SetContentHeight(MinContentHeight());
    }
    // The window is centred with 20 pixels added at the top. For example, a 1080 screen and 700
    // content give top = 20 + 190 = 210.
    const int top = static_cast<int>(20 + (screen.height() - ContentHeight()) * 0.5);
    const int left = static_cast<int>((screen.width() - ContentWidth()) * 0.5);
    PlaceContentAt(QPoint(left, top));
    // The Big Ideas window takes the final content height and starts hidden.
    instance::BigIdeasWindow()->SetContentHeight(ContentHeight());
    instance::BigIdeasWindow()->hide();

    // If this changes the value, the Sun handler runs and shows the present time.
    TimeFromNowScrollBar()->setValue(kSunTimePresent);

    // The tables are filled before the common spectrum is computed from State.
    State.FillTables();
    CalculateCommonSpectrum(State);

    // The same row-0 texts as the challenge menus give; the budget tab opens on the night/day cycle.
    SetChallengeText(ChallengeTextAreaA(), ChallengeIntro(ExploreGuide().sets.at(0)));
    SetChallengeText(ChallengeTextAreaB(), ChallengeIntro(SunGuide().sets.at(0)));
    SetChallengeText(ChallengeTextAreaC(), ChallengeIntro(BudgetGuide().sets.at(0)));
}

// Top and Left place the content area, below the menu bar. setGeometry places the window's own
// area, not its frame, so a window manager puts its decorations around it.
void TevraWindow::PlaceContentAt(QPoint contentTopLeft)
{
    // Lifts the window by the menu bar's height so that the content's top-left corner lands on the
    // point.
    setGeometry(QRect(contentTopLeft - QPoint(0, MenuBarHeight()), size()));
}

void TevraWindow::Event_Close()
{
    QCoreApplication::quit();
}

void TevraWindow::closeEvent(QCloseEvent *event)
{
    // Accepting the event and then quitting ends the run instead of only hiding the window.
    event->accept();
    Event_Close();
}

bool TevraWindow::_KeyTermsOpenKeyTerms_Action()
{
    // Only docs/ beside the executable counts, and only a regular file in it.
    const QDir docs(QDir(TheSeams().ApplicationFolder()).filePath(QStringLiteral("docs")));
    const QFileInfo file(docs.filePath(QStringLiteral("RadiationKeyTerms.pdf")));
    // A missing folder or a path that is not a regular file gets the same message. Either way the
    // action returns true.
    if (!docs.exists() || !file.isFile())
        TheSeams().Message(this, QStringLiteral("Key Terms file is not present. Please check application files."));
    else
        TheSeams().OpenDocument(file.absoluteFilePath());
    return true;
}

namespace instance {

namespace {
QPointer<tevra::TevraWindow> &Slot()
{
    // QPointer becomes null when the window is destroyed, so TevraWindow() then builds a new one.
    static QPointer<tevra::TevraWindow> window;
    return window;
}
} // namespace

tevra::TevraWindow *TevraWindow()
{
    QPointer<tevra::TevraWindow> &window = Slot();
    // Only the first call, or a call after the window is destroyed, creates the window, opens it
    // and shows it.
    if (!window) {
        // Registered before its open event, so the event finds this same window.
        window = new tevra::TevraWindow;
        window->Event_Open();
        window->show();
    }
    return window;
}

// Returns the window if one exists, or null, and never creates one.
tevra::TevraWindow *ExistingTevraWindow()
{
    return Slot();
}

} // namespace instance

} // namespace tevra
