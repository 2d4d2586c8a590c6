#pragma once
// The Overview tab's introduction page and pictures, and the About page, drawn onto any Graphics.
// The pictures come in as arguments; a null picture is one that could not be loaded.

#include "platform/Graphics.h"

#include <QStringList>

#include <array>
#include <vector>

namespace tevra {

// One line of a page: its text, where its baseline starts in each layout, and its weight.
struct PageLine {
    QString text;
    double x, yShort, yTall;
    bool bold;
};

// The introduction page's fifteen lines, and the About page's sixteen.
const std::vector<PageLine> &OverviewPageLines();
const std::vector<PageLine> &AboutPageLines();

// A canvas lower than this takes the short layout of its page.
constexpr double kOverviewTallFrom = 560;
constexpr double kAboutTallFrom = 684;

// The pictures of the Overview's popup rows 1 to 7, in row order.
using OverviewPictures = std::array<QImage, 7>;

// Row 0: the white introduction page, laid out by canvasHeight. Rows 1 to 7: that row's picture
// stretched over the whole surface, or a white surface when the picture is missing. Any other
// row draws nothing.
void DrawOverviewPage(Graphics &g, int row, double canvasHeight, const OverviewPictures &pictures);

// The white About page laid out by canvasHeight, with the logo 150 x 55 beside the greeting; without
// a logo, the text alone.
void DrawAboutPage(Graphics &g, double canvasHeight, const QImage &logo);

} // namespace tevra
