/*
 * Implements the plotting primitives. PlotFrame::Of scales the fraction rectangle by the surface
 * size, and each draw function sets only what it names. Everything else comes from the surface's
 * current state.
 */
#include "graph/Plot.h"

namespace tevra {

PlotFrame PlotFrame::Of(const Graphics &g, const PlotFractions &fractions)
{
    PlotFrame f;
    f.W = g.Width();
    f.H = g.Height();
    // For example, left = 0.1 on width 800 gives L = 80, left unrounded.
    f.L = fractions.left * f.W;
    f.R = fractions.right * f.W;
    f.T = fractions.top * f.H;
    f.B = fractions.bottom * f.H;
    return f;
}

void DrawFrameLines(Graphics &g, const PlotFrame &f)
{
    g.DrawLine(f.L, f.B, f.R, f.B);
    g.DrawLine(f.L, f.T, f.L, f.B);
    g.DrawLine(f.L, f.T, f.R, f.T);
    g.DrawLine(f.R, f.T, f.R, f.B);
}

void DrawTitle(Graphics &g, const QString &text, double x, double y, Rgb colour, double size)
{
    g.SetForeColor(colour);
    g.SetTextSize(size);
    g.DrawString(text, x, y);
}

void DrawBottomTick(Graphics &g, const PlotFrame &f, double x, const QString &label, double labelX, double labelY)
{
    g.DrawString(label, labelX, labelY);
    g.DrawLine(x, f.B, x, f.B + kTickLength);
}

void DrawLeftTick(Graphics &g, const PlotFrame &f, double y, const QString &label, double labelInset)
{
    if (!label.isEmpty())
        g.DrawString(label, f.L - labelInset, y + kTickLength);
    g.DrawLine(f.L, y, f.L - kTickLength, y);
}

void DrawRightTick(Graphics &g, const PlotFrame &f, double y)
{
    g.DrawLine(f.R, y, f.R + kTickLength, y);
}

void DrawVerticalGridLine(Graphics &g, const PlotFrame &f, double x, Rgb colour)
{
    g.SetForeColor(colour);
    g.DrawLine(x, f.T + 1, x, f.B - 1);
}

void DrawAxisTitle(Graphics &g, StringShape &shape, const QString &text, double x, double y)
{
    // Every field is rewritten on each call because one shape is reused for several titles.
    shape.FillColor = g.ForeColor();
    shape.TextFont = g.TextFont();
    shape.TextSize = g.TextSize();
    shape.Bold = g.Bold();
    shape.Text = text;
    shape.Rotation = kUpward;
    g.DrawObject(shape, x, y);
}

void DrawLegendLine(Graphics &g, const QString &text, Rgb colour, double x, double y, double size)
{
    g.SetForeColor(colour);
    g.SetTextSize(size);
    g.DrawString(text, x, y);
}

} // namespace tevra
