#pragma once
// The guide's texts as data, one table per tab, and the pure functions that assemble what the
// challenge areas and the Big Ideas window show. Texts join their paragraphs with CR + CR.

#include <QString>
#include <QStringList>

#include <vector>

namespace tevra {

struct Challenge {
    QString label;            // the popup row's caption without its number
    QString question;         // one or more sentences
    QStringList answer;       // the answer's paragraphs
};

struct ChallengeSet {
    QString introduction;     // its paragraphs already joined
    std::vector<Challenge> challenges;
    bool numberedRows = true; // popup rows read "k) label"
    bool labelInHeading = true; // answer headings read "Answer k) label: question"
};

struct GuideTab {
    std::vector<ChallengeSet> sets; // the budget tab has one per experiment, the others one
    QStringList bigIdeas;           // the big-idea paragraphs
};

const GuideTab &ExploreGuide();
const GuideTab &SunGuide();
const GuideTab &BudgetGuide();  // set 0 night/day, set 1 black fabric
const GuideTab &OverviewGuide(); // big ideas only

// Paragraphs joined by CR + CR.
QString JoinParagraphs(const QStringList &paragraphs);

// The popup rows of a set: "Challenges", then one per challenge.
QStringList ChallengeRows(const ChallengeSet &set);
// The rows of the budget tab's challenge menu for an experiment (0 night/day, 1 fabric); none for
// any other row.
QStringList BudgetChallengeRows(int experiment);

// The set a tab uses for an experiment row (0 for tabs with one set); nullptr for a row without one.
const ChallengeSet *SetOf(const GuideTab &tab, int experiment);

// Row 0: the introduction, a blank line and "Key terms are in the Key Terms Menu.", the menu that
// holds Open Key Terms.
QString ChallengeIntro(const ChallengeSet &set);
// What a challenge area shows for popup row r: the introduction (0), the question of challenge r
// alone, or nothing for any other row.
QString ChallengeText(const ChallengeSet &set, int row);
// "Answer k) label: question", CR + CR, the answer's paragraphs, CR + CR; empty for a row that is
// not a challenge.
QString ChallengeAnswer(const ChallengeSet &set, int row);
// "Big Ideas", CR + CR, the paragraphs joined by CR + CR.
QString BigIdeasText(const GuideTab &tab);

// How many characters of a Big Ideas window text are bold: "Answer k)" or "Big Ideas".
constexpr int kBigIdeasBoldLength = 9;

} // namespace tevra
