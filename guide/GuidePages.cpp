/*
 * Draws the Overview tab's introduction page or one of its pictures, and the About page, onto a
 * Graphics surface. Each page is a static table of PageLine entries with two baselines; the
 * caller's canvas height picks the short or tall set, and DrawLines writes each entry at its x and
 * chosen baseline. Both text pages paint the surface white first and only then switch the
 * foreground to black.
 */
#include "guide/GuidePages.h"

namespace tevra {

namespace {
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Leaves the foreground white, so callers must set a text colour afterwards.
void WhitePage(Graphics &g)
{
    g.SetForeColor(kWhite);
    g.FillRect(0, 0, g.Width(), g.Height());
}

// With setBold false no line changes the weight, so every line keeps whatever weight g already has
// and its bold field is not read.
void DrawLines(Graphics &g, const std::vector<PageLine> &lines, bool tall, bool setBold)
{
    for (const PageLine &line : lines) {
        if (setBold)
            g.SetBold(line.bold);
        g.DrawString(line.text, line.x, tall ? line.yTall : line.yShort);
    }
}
} // namespace

const std::vector<PageLine> &OverviewPageLines()
{
    // The tall layout keeps the first seven lines in place and pushes each later heading and its
    // lines down another 10: "Explore" from 240 to 250, "Past/Future Sun" from 300 to 320,
    // "Radiation Budgets" from 420 to 450.
    static const std::vector<PageLine> lines{
        {QStringLiteral("Tevra"), 40, 30, 30, true},
        {QStringLiteral("Blackbody radiation is the electromagnetic energy released by objects above absolute zero"), 40, 60, 60, false},
        {QStringLiteral("(0 K = -273.15ºC = -459.67ºF). Its broad spectrum of wavelengths plays a critical role"), 40, 90, 90, false},
        {QStringLiteral("in Earth's surface processes, where it transfers energy to solids,"), 40, 120, 120, false},
        {QStringLiteral("liquids and gases. Challenges are in the lower right corner of each tab."), 40, 150, 150, false},
        {QStringLiteral("Click the Brisquel logo for a summary of 'Big Ideas' and answers."), 40, 180, 180, false},
        {QStringLiteral("Key terms (PDF) are in the Key Terms Menu; support materials are at www.brisquel.example"), 40, 210, 210, false},
        {QStringLiteral("Explore"), 40, 240, 250, true},
        {QStringLiteral("- compare the spectrum emitted from objects with changing temperatre to common objects."), 60, 270, 280, false},
        {QStringLiteral("Past/Future Sun"), 40, 300, 320, true},
        {QStringLiteral("- see how the Sun's blackbody radiation has changed since the Sun formed and how it"), 60, 330, 350, false},
        {QStringLiteral("will change in the future. The Sun's energy drives Earth's surface processes and so"), 60, 360, 380, false},
        {QStringLiteral("supports complex life: explore how our world will change as the Sun changes."), 60, 390, 410, false},
        {QStringLiteral("Radiation Budgets"), 40, 420, 450, true},
        {QStringLiteral("- see how surface properties affect the temperature of objects absorbing light over time."), 60, 450, 480, false},
    };
    return lines;
}

const std::vector<PageLine> &AboutPageLines()
{
    static const std::vector<PageLine> lines{
        {QStringLiteral("Tevra supports a number of Brisquel's courses about the Earth and its environment."), 20, 30, 30, false},
        {QStringLiteral("Thermal radiation is energy that comes from the Sun through space and heats the Earth;"), 20, 60, 60, false},
        {QStringLiteral("the heated Earth gives it off again, and with the greenhouse gases it warms the climate."), 20, 90, 90, false},
        {QStringLiteral("It is also used in many technologies: medicine, communication, energy production,"), 20, 120, 120, false},
        {QStringLiteral("the arts and sports!"), 20, 150, 150, false},
        {QStringLiteral("Brisquel (www.brisquel.example) makes self-paced courses in Earth and environmental"), 20, 190, 210, false},
        {QStringLiteral("science. Learners work through them at their own speed, with simulations like this one,"), 20, 220, 240, false},
        {QStringLiteral("short readings and challenges. Teachers can use the courses in class or set them as"), 20, 250, 270, false},
        {QStringLiteral("homework. Every course comes with notes for teachers and a list of key terms, and"), 20, 280, 300, false},
        {QStringLiteral("learners can take a course again as often as they like."), 20, 310, 330, false},
        {QStringLiteral("Suggestions for improving Tevra are welcome; please send them to feedback@brisquel.example"), 20, 350, 390, false},
        {QStringLiteral("Tevra is free to use, copy and share for teaching and learning, as long as it is not sold"), 20, 390, 450, false},
        {QStringLiteral("and this page stays with it. It comes as it is, without any warranty."), 20, 420, 480, false},
        {QStringLiteral("Happy exploring,"), 20, 460, 540, false},
        {QStringLiteral("Dovrane"), 20, 490, 570, false},
        {QStringLiteral("© Brisquel. Some rights reserved."), 20, 530, 630, false},
    };
    return lines;
}

// For example a canvas 600 high is at least kOverviewTallFrom (560) and takes the tall baselines;
// 559 takes the short ones.
void DrawOverviewPage(Graphics &g, int row, double canvasHeight, const OverviewPictures &pictures)
{
    if (row == 0) {
        WhitePage(g);
        g.SetTextSize(20);
        g.SetTextFont(QStringLiteral("Helvetica"));
        g.SetForeColor(kBlack);
        DrawLines(g, OverviewPageLines(), canvasHeight >= kOverviewTallFrom, true);
        return;
    }
    // Rows outside 1 to the picture count return without touching the surface, leaving whatever
    // was drawn there.
    if (row < 1 || row > int(pictures.size()))
        return;
    // Popup row k reads picture k - 1: row 1 is index 0, row 7 index 6.
    const QImage &picture = pictures[std::size_t(row - 1)];
    // A picture that failed to load still clears the surface, so the previous row's picture is not
    // left showing.
    if (picture.isNull())
        WhitePage(g);
    else
        g.DrawPicture(picture, 0, 0, g.Width(), g.Height());
}

void DrawAboutPage(Graphics &g, double canvasHeight, const QImage &logo)
{
    WhitePage(g);
    g.SetForeColor(kBlack);
    g.SetTextSize(20);
    g.SetTextFont(QStringLiteral("Helvetica"));
    const bool tall = canvasHeight >= kAboutTallFrom;
    DrawLines(g, AboutPageLines(), tall, false);
    // The logo's top follows the layout, 520 tall or 440 short, keeping it beside the closing
    // lines, whose baselines move between 540 and 460.
    if (!logo.isNull())
        g.DrawPicture(logo, 250, tall ? 520 : 440, 150, 55);
}

} // namespace tevra
