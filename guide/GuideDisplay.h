#pragma once
// Putting the guide's texts on screen: a challenge area's text, and the Big Ideas window's.

#include <QString>

class QTextEdit;

namespace tevra {

// Replaces the area's text: 16-pixel Helvetica over all of it, nothing bold.
void SetChallengeText(QTextEdit *area, const QString &text);

// Puts answer + bigIdeas into the one Big Ideas window, 20-pixel Helvetica with its first nine
// characters bold ("Answer k)" or "Big Ideas"), and shows the window in front.
void ShowBigIdeas(const QString &answer, const QString &bigIdeas);

} // namespace tevra
