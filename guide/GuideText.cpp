/*
 * Builds the strings the challenge areas and the Big Ideas window show from a GuideTab's tables:
 * SetOf picks a tab's set, ChallengeRows lists its popup captions, and ChallengeText or
 * ChallengeAnswer turn popup row k into text from challenge k - 1 of the vector.
 */
#include "guide/GuideText.h"

#include "platform/StyledText.h"

namespace tevra {

QString JoinParagraphs(const QStringList &paragraphs)
{
    // An empty list gives an empty string; a single paragraph comes back unchanged.
    return paragraphs.join(QString(CR) + CR);
}

QStringList ChallengeRows(const ChallengeSet &set)
{
    QStringList rows{QStringLiteral("Challenges")};
    for (std::size_t k = 1; k <= set.challenges.size(); ++k) {
        const QString &label = set.challenges[k - 1].label;
        rows << (set.numberedRows ? QString::number(k) + QStringLiteral(") ") + label : label);
    }
    return rows;
}

const ChallengeSet *SetOf(const GuideTab &tab, int experiment)
{
    // Negatives are rejected before the cast to size_t, which would turn -1 into a huge index.
    if (experiment < 0 || std::size_t(experiment) >= tab.sets.size())
        return nullptr;
    return &tab.sets[std::size_t(experiment)];
}

QStringList BudgetChallengeRows(int experiment)
{
    const ChallengeSet *set = SetOf(BudgetGuide(), experiment);
    return set ? ChallengeRows(*set) : QStringList();
}

namespace {
const Challenge *ChallengeAt(const ChallengeSet &set, int row)
{
    if (row < 1 || std::size_t(row) > set.challenges.size())
        return nullptr;
    return &set.challenges[std::size_t(row) - 1];
}
} // namespace

QString ChallengeIntro(const ChallengeSet &set)
{
    return set.introduction + CR + CR + QStringLiteral("Key terms are in the Key Terms Menu.");
}

QString ChallengeText(const ChallengeSet &set, int row)
{
    if (row == 0)
        return ChallengeIntro(set);
    const Challenge *c = ChallengeAt(set, row);
    return c ? c->question : QString();
}

QString ChallengeAnswer(const ChallengeSet &set, int row)
{
    const Challenge *c = ChallengeAt(set, row);
    if (!c)
        return QString();
    // For row 3 of the Explore set this gives "Answer 3) Energy Per Wavelength: " before the
    // question.
    QString heading = QStringLiteral("Answer ") + QString::number(row) + QStringLiteral(") ");
    if (set.labelInHeading)
        heading += c->label + QStringLiteral(": ");
    return heading + c->question + CR + CR + JoinParagraphs(c->answer) + CR + CR;
}

QString BigIdeasText(const GuideTab &tab)
{
    return QStringLiteral("Big Ideas") + CR + CR + JoinParagraphs(tab.bigIdeas);
}

} // namespace tevra
