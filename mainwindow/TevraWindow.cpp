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

#include <algorithm>
#include <cmath>

namespace tevra {

// The content area: the window's background colour, and the edge locks of every control followed
// from the designed bounds whenever its size changes.
class TevraWindow::Content : public QWidget {
public:
    explicit Content(TevraWindow *window) : QWidget(window), window_(window) {}

protected:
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

TevraWindow::TevraWindow()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

TevraWindow::~TevraWindow() = default;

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
    resize(p.Width, p.Height + MenuBarHeight());
}

int TevraWindow::MenuBarHeight() const
{
    const QMenuBar *bar = menuBar();
    return bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
}

int TevraWindow::ContentWidth() const { return width(); }
int TevraWindow::ContentHeight() const { return height() - MenuBarHeight(); }
int TevraWindow::MinContentHeight() const { return kTevraWindowProps.MinHeight; }

void TevraWindow::SetContentHeight(int h)
{
    resize(width(), h + MenuBarHeight());
    if (QLayout *l = layout())
        l->activate();
}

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
    controls_.insert(QString::fromLatin1(p.Name), w);
    if (IsLogoCanvas(p.Name))
        static_cast<Canvas *>(w)->SetBackdrop(_x_Brisquelsmall());
}

// Shows the current page's controls and hides the others'. A hidden control keeps no keyboard
// focus: Qt moves the focus off a hidden widget only while its window is active, so otherwise the
// window would give it back on activation and a key would change a tab that is not shown.
void TevraWindow::UpdatePages()
{
    const int page = ZelTabPanel()->currentIndex() + 1;
    QWidget *focus = focusWidget();
    bool focusHidden = false;
    for (const ControlProps &p : kTevraControls)
        if (p.TabPanelIndex > 0) {
            QWidget *w = ControlByName(QString::fromLatin1(p.Name));
            const bool shown = p.TabPanelIndex == page;
            w->setVisible(shown);
            if (!shown && focus && (w == focus || w->isAncestorOf(focus)))
                focusHidden = true;
        }
    const QWidget *now = focusWidget();
    if (focusHidden || (now && !now->isVisibleTo(this)))
        ZelTabPanel()->setFocus(Qt::OtherFocusReason);
}

void TevraWindow::SetFocusOrder()
{
    for (int page = 1; page <= 5; ++page) {
        std::vector<const ControlProps *> onPage;
        for (const ControlProps &p : kTevraControls)
            if (p.TabPanelIndex == page && ControlByName(QString::fromLatin1(p.Name))->focusPolicy() != Qt::NoFocus)
                onPage.push_back(&p);
        std::stable_sort(onPage.begin(), onPage.end(),
                         [](const ControlProps *a, const ControlProps *b) { return a->TabIndex < b->TabIndex; });
        for (std::size_t i = 1; i < onPage.size(); ++i)
            setTabOrder(ControlByName(QString::fromLatin1(onPage[i - 1]->Name)),
                        ControlByName(QString::fromLatin1(onPage[i]->Name)));
    }
}

// Every handled event reaches its handler with the sending control; the designed values were all
// set before, so building the window runs none of them.
void TevraWindow::ConnectHandlers()
{
    auto count = [this] { ++handlerRuns_; };
    auto change = [&](QComboBox *popup, void (TevraWindow::*handler)(QComboBox *)) {
        connect(popup, &QComboBox::currentIndexChanged, this, [this, popup, handler, count] { count(); (this->*handler)(popup); });
    };
    auto action = [&](QCheckBox *box, void (TevraWindow::*handler)(QCheckBox *)) {
        connect(box, &QCheckBox::toggled, this, [this, box, handler, count] { count(); (this->*handler)(box); });
    };
    auto valueChanged = [&](QScrollBar *bar, void (TevraWindow::*handler)(QScrollBar *)) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar, handler, count] { count(); (this->*handler)(bar); });
    };
    auto paint = [&](Canvas *canvas, void (TevraWindow::*handler)(Canvas *, Graphics &)) {
        canvas->Paint = [this, canvas, handler](Graphics &g) { ++handlerRuns_; (this->*handler)(canvas, g); };
    };
    auto mouseDown = [&](Canvas *canvas, bool (TevraWindow::*handler)(Canvas *, int, int)) {
        canvas->MouseDown = [this, canvas, handler](int x, int y) { ++handlerRuns_; return (this->*handler)(canvas, x, y); };
    };

    connect(ZelTabPanel(), &QTabWidget::currentChanged, this, [this] { UpdatePages(); });
    connect(ZelTabPanel(), &QTabWidget::currentChanged, this, [this, count] { count(); ZelTabPanel_Change(ZelTabPanel()); });
    valueChanged(TemperatureScrollBar(), &TevraWindow::TemperatureScrollBar_ValueChanged);
    change(ScalePopupMenuA(), &TevraWindow::ScalePopupMenuA_Change);
    mouseDown(BrisquelCanvasA(), &TevraWindow::BrisquelCanvasA_MouseDown);
    paint(TevraCanvas(), &TevraWindow::TevraCanvas_Paint);
    change(CompareToPopupMenu(), &TevraWindow::CompareToPopupMenu_Change);
    paint(SunCanvas(), &TevraWindow::SunCanvas_Paint);
    paint(DecreaseTemperature1Canvas(), &TevraWindow::DecreaseTemperature1Canvas_Paint);
    mouseDown(DecreaseTemperature1Canvas(), &TevraWindow::DecreaseTemperature1Canvas_MouseDown);
    paint(IncreaseTemperature1Canvas(), &TevraWindow::IncreaseTemperature1Canvas_Paint);
    mouseDown(IncreaseTemperature1Canvas(), &TevraWindow::IncreaseTemperature1Canvas_MouseDown);
    paint(DecreaseTemperature100Canvas(), &TevraWindow::DecreaseTemperature100Canvas_Paint);
    mouseDown(DecreaseTemperature100Canvas(), &TevraWindow::DecreaseTemperature100Canvas_MouseDown);
    paint(IncreaseTemperature100Canvas(), &TevraWindow::IncreaseTemperature100Canvas_Paint);
    mouseDown(IncreaseTemperature100Canvas(), &TevraWindow::IncreaseTemperature100Canvas_MouseDown);
    mouseDown(BrisquelCanvasB(), &TevraWindow::BrisquelCanvasB_MouseDown);
    change(ScalePopupMenuB(), &TevraWindow::ScalePopupMenuB_Change);
    action(CurrentSunCheckBox(), &TevraWindow::CurrentSunCheckBox_Action);
    valueChanged(TimeFromNowScrollBar(), &TevraWindow::TimeFromNowScrollBar_ValueChanged);
    paint(DecreaseTimeCanvas(), &TevraWindow::DecreaseTimeCanvas_Paint);
    mouseDown(DecreaseTimeCanvas(), &TevraWindow::DecreaseTimeCanvas_MouseDown);
    paint(IncreaseTimeCanvas(), &TevraWindow::IncreaseTimeCanvas_Paint);
    mouseDown(IncreaseTimeCanvas(), &TevraWindow::IncreaseTimeCanvas_MouseDown);
    action(SpectrumCheckBoxA(), &TevraWindow::SpectrumCheckBoxA_Action);
    action(DetailsCheckBoxA(), &TevraWindow::DetailsCheckBoxA_Action);
    action(SpectrumCheckBoxB(), &TevraWindow::SpectrumCheckBoxB_Action);
    action(DetailsCheckBoxB(), &TevraWindow::DetailsCheckBoxB_Action);
    paint(RadiationBudgetCanvas(), &TevraWindow::RadiationBudgetCanvas_Paint);
    change(BudgetCyclePopupMenu(), &TevraWindow::BudgetCyclePopupMenu_Change);
    change(CommonMaterialsPopupMenu(), &TevraWindow::CommonMaterialsPopupMenu_Change);
    mouseDown(BrisquelCanvasC(), &TevraWindow::BrisquelCanvasC_MouseDown);
    mouseDown(BrisquelCanvas0(), &TevraWindow::BrisquelCanvas0_MouseDown);
    action(GroundTemperatureCheckBox(), &TevraWindow::GroundTemperatureCheckBox_Action);
    paint(IntroductionCanvas(), &TevraWindow::IntroductionCanvas_Paint);
    change(IntroductionPopupMenu(), &TevraWindow::IntroductionPopupMenu_Change);
    paint(AboutCanvas(), &TevraWindow::AboutCanvas_Paint);
    change(ChallengePopupMenuA(), &TevraWindow::ChallengePopupMenuA_Change);
    change(ChallengePopupMenuB(), &TevraWindow::ChallengePopupMenuB_Change);
    change(ChallengePopupMenuC(), &TevraWindow::ChallengePopupMenuC_Change);
    action(IncomingRadiationCheckBox(), &TevraWindow::IncomingRadiationCheckBox_Action);
    action(OutgoingRadiationCheckBox(), &TevraWindow::OutgoingRadiationCheckBox_Action);
}

void TevraWindow::AddMenuHandlers()
{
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
    if (screen.height() < MinContentHeight() + 20) {
        SetContentHeight(MinContentHeight());
        instance::BigIdeasWindow()->SetContentHeight(MinContentHeight());
    }
    const int top = static_cast<int>(20 + (screen.height() - ContentHeight()) * 0.5);
    const int left = static_cast<int>((screen.width() - ContentWidth()) * 0.5);
    PlaceContentAt(QPoint(left, top));
    instance::BigIdeasWindow()->SetContentHeight(ContentHeight());
    instance::BigIdeasWindow()->hide();

    TimeFromNowScrollBar()->setValue(kSunTimePresent);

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
    setGeometry(QRect(contentTopLeft - QPoint(0, MenuBarHeight()), size()));
}

void TevraWindow::Event_Close()
{
    QCoreApplication::quit();
}

void TevraWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Event_Close();
}

bool TevraWindow::_KeyTermsOpenKeyTerms_Action()
{
    // Only docs/ beside the executable counts, and only a regular file in it.
    const QDir docs(QDir(TheSeams().ApplicationFolder()).filePath(QStringLiteral("docs")));
    const QFileInfo file(docs.filePath(QStringLiteral("RadiationKeyTerms.pdf")));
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
    static QPointer<tevra::TevraWindow> window;
    return window;
}
} // namespace

tevra::TevraWindow *TevraWindow()
{
    QPointer<tevra::TevraWindow> &window = Slot();
    if (!window) {
        // Registered before its open event, so the event finds this same window.
        window = new tevra::TevraWindow;
        window->Event_Open();
        window->show();
    }
    return window;
}

tevra::TevraWindow *ExistingTevraWindow()
{
    return Slot();
}

} // namespace instance

} // namespace tevra
