#include "platform/StyledText.h"

#include "platform/Graphics.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace tevra {

void SetStyledText(QTextEdit *area, const QString &text, int size, int boldStart, int boldLength)
{
    // One character of the document for each character of the text: a CR becomes the separator of
    // two paragraphs.
    QString plain = text;
    plain.replace(CR, QChar::ParagraphSeparator);
    area->setPlainText(plain);

    // The whole document's format is set, not merged: setPlainText carries over the format the
    // cursor had last, bold included.
    QTextCharFormat format;
    format.setFont(ProgramFont(QStringLiteral("Helvetica"), size, false));
    QTextCursor all(area->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(format);

    const int length = int(plain.size());
    const int from = std::clamp(boldStart, 0, length);
    const int to = std::clamp(boldStart + std::max(boldLength, 0), from, length);
    if (to > from) {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        QTextCursor range(area->document());
        range.setPosition(from);
        range.setPosition(to, QTextCursor::KeepAnchor);
        range.mergeCharFormat(bold);
    }

    // New typing continues in the plain style, from the start of the text.
    QTextCursor start(area->document());
    area->setTextCursor(start);
    area->setCurrentCharFormat(format);
    area->document()->clearUndoRedoStacks();
}

} // namespace tevra
