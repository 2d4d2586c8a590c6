#pragma once
// The five pages of the main window's tab panel. A page has this one name everywhere: in the
// designed rows, the tab switch, the focus order, the graph dispatcher and the tests. Switches over
// it list every page and have no default, so the compiler names a page that one forgets.
//
// Qt numbers the panel's tabs from 0 in the order below; PanelIndex and PageAtPanelIndex are the
// only conversions between that number and a page.

#include <array>
#include <optional>

namespace tevra {

enum class TabPage { Overview, Explore, Sun, Budgets, About };

// Every page, in the tab panel's order.
inline constexpr std::array<TabPage, 5> kTabPages = {TabPage::Overview, TabPage::Explore, TabPage::Sun,
                                                     TabPage::Budgets, TabPage::About};

// The tab panel's index of a page.
constexpr int PanelIndex(TabPage page)
{
    return static_cast<int>(page);
}

// The page at a tab panel index; none for an index of no page (-1 when the panel shows none).
constexpr std::optional<TabPage> PageAtPanelIndex(int index)
{
    for (TabPage page : kTabPages)
        if (PanelIndex(page) == index)
            return page;
    return std::nullopt;
}

} // namespace tevra
