// The tab panel's pages: which controls are shown, the focus order on each page, the tab switch,
// and the choice of graph by page that the graph canvases and Save Graph share.
#include "mainwindow/TevraWindow.h"

#include "explore/ExploreGraph.h"
#include "mainwindow/TevraWindowDesign.h"
#include "model/Blackbody.h"
#include "platform/Format.h"
#include "sun/SunGraph.h"

#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace tevra {

std::optional<TabPage> TevraWindow::CurrentPage() const
{
    return PageAtPanelIndex(ZelTabPanel()->currentIndex());
}

void TevraWindow::ShowPage(TabPage page)
{
    ZelTabPanel()->setCurrentIndex(PanelIndex(page));
}

// Shows the current page's controls and hides the others'. A hidden control keeps no keyboard
// focus: Qt moves the focus off a hidden widget only while its window is active, so otherwise the
// window would give it back on activation and a key would change a tab that is not shown.
void TevraWindow::UpdatePages()
{
    const std::optional<TabPage> page = CurrentPage();
    QWidget *focus = focusWidget();
    bool focusHidden = false;
    for (const ControlProps &p : kTevraControls)
        if (p.Page) {
            QWidget *w = ControlByName(QString::fromLatin1(p.Name));
            const bool shown = p.Page == page;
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
    for (TabPage page : kTabPages) {
        std::vector<const ControlProps *> onPage;
        for (const ControlProps &p : kTevraControls)
            if (p.Page == page && ControlByName(QString::fromLatin1(p.Name))->focusPolicy() != Qt::NoFocus)
                onPage.push_back(&p);
        std::stable_sort(onPage.begin(), onPage.end(),
                         [](const ControlProps *a, const ControlProps *b) { return a->TabIndex < b->TabIndex; });
        for (std::size_t i = 1; i < onPage.size(); ++i)
            setTabOrder(ControlByName(QString::fromLatin1(onPage[i - 1]->Name)),
                        ControlByName(QString::fromLatin1(onPage[i]->Name)));
    }
}

// The pages' controls follow the page first; then the tab switch's handler runs.
void TevraWindow::ConnectTabPanel()
{
    connect(ZelTabPanel(), &QTabWidget::currentChanged, this, [this] { UpdatePages(); });
    connect(ZelTabPanel(), &QTabWidget::currentChanged, this, [this] { ++handlerRuns_; ZelTabPanel_Change(ZelTabPanel()); });
}

void TevraWindow::ZelTabPanel_Change(QTabWidget *)
{
    const std::optional<TabPage> page = CurrentPage();
    if (!page)
        return;
    switch (*page) {
    case TabPage::Explore: // its own temperature's spectrum, before the page is drawn
        State.TemperatureK = TemperatureScrollBar()->value();
        TemperatureOutLabel()->setText(Str(TemperatureScrollBar()->value()) + QStringLiteral(" K"));
        CalculateSpectrum(State);
        break;
    case TabPage::Sun: // the Sun of the time scroll bar's value
        ShowSunTime();
        break;
    case TabPage::Overview:
    case TabPage::Budgets:
    case TabPage::About:
        break;
    }
}

void TevraWindow::DrawTabGraph(TabPage page, Graphics &g)
{
    switch (page) {
    case TabPage::Explore:
        DrawExploreGraph(g, State, CurrentExploreControls());
        break;
    case TabPage::Sun:
        DrawSunGraph(g, State, CurrentSunControls());
        break;
    case TabPage::Budgets:
        DrawRadiationBudgetGraph(g);
        break;
    case TabPage::Overview: // no graph
    case TabPage::About:
        break;
    }
}

} // namespace tevra
