// The learning guide's wiring and handlers: the challenge menus, the logo buttons and the Overview
// and About pages. The texts come from the guide's tables; the rows are read when the event comes.
#include "mainwindow/TevraWindow.h"

#include "guide/GuideDisplay.h"
#include "guide/GuidePages.h"
#include "guide/GuideText.h"
#include "mainwindow/Pictures.h"

#include <QComboBox>

namespace tevra {

namespace {

// A null set gives an empty text instead of a call on it.
QString ChallengeTextOf(const ChallengeSet *set, int row)
{
    return set ? ChallengeText(*set, row) : QString();
}

// Used by the logo buttons. A null set gives an empty answer, and ShowBigIdeas then gets only the
// big ideas text.
QString AnswerOf(const ChallengeSet *set, int row)
{
    return set ? ChallengeAnswer(*set, row) : QString();
}

} // namespace

// Logos A, B and C belong to the three experiment tabs and logo 0 to the Overview. The
// Introduction menu and the About canvas belong to the guide pages.
void TevraWindow::ConnectGuideControls()
{
    OnMouseDown(BrisquelCanvasA(), &TevraWindow::BrisquelCanvasA_MouseDown);
    OnMouseDown(BrisquelCanvasB(), &TevraWindow::BrisquelCanvasB_MouseDown);
    OnMouseDown(BrisquelCanvasC(), &TevraWindow::BrisquelCanvasC_MouseDown);
    OnMouseDown(BrisquelCanvas0(), &TevraWindow::BrisquelCanvas0_MouseDown);
    OnPaint(IntroductionCanvas(), &TevraWindow::IntroductionCanvas_Paint);
    OnChange(IntroductionPopupMenu(), &TevraWindow::IntroductionPopupMenu_Change);
    OnPaint(AboutCanvas(), &TevraWindow::AboutCanvas_Paint);
    OnChange(ChallengePopupMenuA(), &TevraWindow::ChallengePopupMenuA_Change);
    OnChange(ChallengePopupMenuB(), &TevraWindow::ChallengePopupMenuB_Change);
    OnChange(ChallengePopupMenuC(), &TevraWindow::ChallengePopupMenuC_Change);
}

// The budget tab has one challenge set per experiment, chosen by the cycle menu's current index.
// The Explore and Sun tabs always use set 0.
const ChallengeSet *TevraWindow::BudgetChallengeSet() const
{
    return SetOf(BudgetGuide(), BudgetCyclePopupMenu()->currentIndex());
}

// The row is the sender's own current index, so the text follows whichever row the menu has just
// moved to.
void TevraWindow::ChallengePopupMenuA_Change(QComboBox *sender)
{
    SetChallengeText(ChallengeTextAreaA(), ChallengeTextOf(SetOf(ExploreGuide(), 0), sender->currentIndex()));
}

void TevraWindow::ChallengePopupMenuB_Change(QComboBox *sender)
{
    SetChallengeText(ChallengeTextAreaB(), ChallengeTextOf(SetOf(SunGuide(), 0), sender->currentIndex()));
}

// During BudgetCyclePopupMenu_Change this runs twice. First it runs with row −1 after the clear.
// Then it runs with row 0 after the refill. By then BudgetChallengeSet already reads the new cycle
// index, so the second call shows the new experiment's first text.
void TevraWindow::ChallengePopupMenuC_Change(QComboBox *sender)
{
    SetChallengeText(ChallengeTextAreaC(), ChallengeTextOf(BudgetChallengeSet(), sender->currentIndex()));
}

// Shows the answer for the row now chosen in menu A, with the Explore guide's big ideas. Returns
// false, so the press is not claimed.
bool TevraWindow::BrisquelCanvasA_MouseDown(Canvas *, int, int)
{
    ShowBigIdeas(AnswerOf(SetOf(ExploreGuide(), 0), ChallengePopupMenuA()->currentIndex()), BigIdeasText(ExploreGuide()));
    return false;
}

bool TevraWindow::BrisquelCanvasB_MouseDown(Canvas *, int, int)
{
    ShowBigIdeas(AnswerOf(SetOf(SunGuide(), 0), ChallengePopupMenuB()->currentIndex()), BigIdeasText(SunGuide()));
    return false;
}

bool TevraWindow::BrisquelCanvasC_MouseDown(Canvas *, int, int)
{
    ShowBigIdeas(AnswerOf(BudgetChallengeSet(), ChallengePopupMenuC()->currentIndex()), BigIdeasText(BudgetGuide()));
    return false;
}

// The Overview has no challenge menu, so only its big ideas are shown, with an empty answer.
bool TevraWindow::BrisquelCanvas0_MouseDown(Canvas *, int, int)
{
    ShowBigIdeas(QString(), BigIdeasText(OverviewGuide()));
    return false;
}

// Row 0 loads no picture. Row k, from 1 to the size of pictures, loads accessors[k − 1] into slot
// k − 1 and leaves the other slots default-constructed. For example, row 5 puts _x_OpeningPicNIRs
// into pictures[4]. Repeated paints of the same row reuse the cached image.
void TevraWindow::IntroductionCanvas_Paint(Canvas *sender, Graphics &g)
{
    // Only the chosen row's picture is loaded.
    using Accessor = QImage (*)();
    // Indexed by row − 1 in the Introduction menu's row order.
    static constexpr Accessor accessors[] = {_x_OpeningPicVisOs, _x_OpeningPicRedOs, _x_OpeningPicGreenOs,
                                             _x_OpeningPicBlueOs, _x_OpeningPicNIRs, _x_BlackFabricsVISs,
                                             _x_BlackFabricsNIRsm};
    const int row = IntroductionPopupMenu()->currentIndex();
    OverviewPictures pictures;
    // Keeps both the slot index and the accessor index in range for rows the array holds.
    if (row >= 1 && row <= int(pictures.size()))
        pictures[std::size_t(row - 1)] = accessors[row - 1]();
    DrawOverviewPage(g, row, sender->height(), pictures);
}

// Only repaints; the paint reads the new row and loads its picture.
void TevraWindow::IntroductionPopupMenu_Change(QComboBox *) { IntroductionCanvas()->Refresh(); }

// The logo is drawn from the cached picture, the same image the logo canvases use as their
// backdrop.
void TevraWindow::AboutCanvas_Paint(Canvas *sender, Graphics &g)
{
    DrawAboutPage(g, sender->height(), _x_Brisquelsmall());
}

} // namespace tevra
