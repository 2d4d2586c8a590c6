#include "graph/StepButton.h"

namespace tevra {

namespace {

// The sign of a button and where its baseline starts, relative to the middle of the button.
struct StepButtonLook {
    bool decrease;
    double textSize;
    const char *sign;
    double dx, dy;
};

StepButtonLook LookOf(StepButtonKind kind)
{
    switch (kind) {
    case StepButtonKind::Decrease1:
        return {true, 14, "-", -1, 5};
    case StepButtonKind::Increase1:
        return {false, 14, "+", -6, 5};
    case StepButtonKind::Decrease100:
        return {true, 18, "-", -2, 6};
    case StepButtonKind::Increase100:
        break;
    }
    return {false, 18, "+", -8, 6};
}

} // namespace

// A grey arrow outline pointing away from the scroll bar, with a black sign inside. The two slanted
// edges end one pixel apart (at W − 1 on the left arrow, from H − 1 on the right one).
void DrawStepButton(Graphics &g, StepButtonKind kind)
{
    const StepButtonLook look = LookOf(kind);
    const double W = g.Width();
    const double H = g.Height();
    g.SetForeColor({100, 100, 100});
    g.SetPenWidth(2);
    if (look.decrease) {
        g.DrawLine(0, H / 2, W - 2, 0);
        g.DrawLine(0, H / 2, W - 1, H);
        g.DrawLine(W - 2, 0, W - 2, H);
    } else {
        g.DrawLine(0, H - 1, W - 2, H / 2);
        g.DrawLine(0, 0, W - 2, H / 2);
        g.DrawLine(0, 0, 0, H);
    }
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(look.textSize);
    g.SetBold(false);
    g.SetForeColor({0, 0, 0});
    g.DrawString(QString::fromLatin1(look.sign), W / 2 + look.dx, H / 2 + look.dy);
}

} // namespace tevra
