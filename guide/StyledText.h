#pragma once
// Putting the guide's texts into styled text areas. CR ("\r") in a text is a paragraph break.

#include <QString>

class QTextEdit;

namespace tevra {

// Replaces the whole text of area with `size`-pixel Helvetica over all of it, nothing bold.
void SetStyledText(QTextEdit *area, const QString &text, int size);

// A challenge text: 16-pixel Helvetica over the whole text, nothing bold.
void SetChallengeText(QTextEdit *area, const QString &text);

// The introductions shown in the challenge areas (their rows 0), with CR line breaks.
QString ExploreIntroduction();
QString SunIntroduction();
QString BudgetNightDayIntroduction();

} // namespace tevra
