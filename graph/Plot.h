#pragma once
// The plotting layer under every graph of the program: a plot frame laid out from fractions of the
// surface, its four sides, titles, ticks with their labels, rotated axis titles, grid lines and
// legend lines. Each graph works out where its ticks fall (and how they are truncated) itself and
// hands the positions to these primitives; they only draw, in the surface's current pen width.

#include "platform/Graphics.h"

#include <QString>

namespace tevra {

constexpr double kTickLength = 5;    // tick marks stick out of the frame by this many pixels
constexpr double kUpward = -1.57;    // rotation of vertical texts: they read from bottom to top

// A plot area as fractions of a surface's width and height.
struct PlotFractions {
    double left, right, top, bottom;
};

// The plot area of one surface, in pixels, never rounded.
struct PlotFrame {
    double W = 0, H = 0, L = 0, R = 0, T = 0, B = 0;
    static PlotFrame Of(const Graphics &g, const PlotFractions &fractions);
};

// The four sides in the current colour: bottom, left, top, right.
void DrawFrameLines(Graphics &g, const PlotFrame &f);

// text at (x, y) in colour, at size points; the surface keeps both afterwards.
void DrawTitle(Graphics &g, const QString &text, double x, double y, Rgb colour, double size);

// A tick under the bottom side at x with its label's baseline starting at (labelX, labelY): the
// label first, then the mark down from the frame. Current colour and size.
void DrawBottomTick(Graphics &g, const PlotFrame &f, double x, const QString &label, double labelX, double labelY);

// A tick left of the left side at y with its label starting labelInset left of the side, its
// baseline a tick length below y (an empty label is not drawn). Current colour and size.
void DrawLeftTick(Graphics &g, const PlotFrame &f, double y, const QString &label, double labelInset);

// A tick right of the right side at y, unlabelled. Current colour and pen width.
void DrawRightTick(Graphics &g, const PlotFrame &f, double y);

// A vertical grid line at x inside the frame, one pixel clear of its top and bottom sides.
void DrawVerticalGridLine(Graphics &g, const PlotFrame &f, double x, Rgb colour);

// shape, given the surface's current colour, font, size and bold, the text and the upward
// rotation, centred on (x, y).
void DrawAxisTitle(Graphics &g, StringShape &shape, const QString &text, double x, double y);

// One legend line: text in colour at (x, y), at size points.
void DrawLegendLine(Graphics &g, const QString &text, Rgb colour, double x, double y, double size = 16);

} // namespace tevra
