#pragma once
// Writing styled text into a text area. CR, the line break of the program's texts, becomes a
// paragraph break there.

#include <QChar>
#include <QString>

class QTextEdit;

namespace tevra {

// The program's one line break.
inline constexpr QChar CR = u'\r';

// Replaces the whole text of area and styles it: `size`-pixel Helvetica over all of it, bold over
// the boldLength characters from boldStart and nowhere else. Ranges count characters of text.
// This writing is the program's own, not the learner's: it leaves nothing to undo.
void SetStyledText(QTextEdit *area, const QString &text, int size, int boldStart = 0, int boldLength = 0);

} // namespace tevra
