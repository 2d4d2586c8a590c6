/*
 * Filters the text area's paste and drop. Both the check and the insert require HasData, meaning a
 * non-null source with at least one format, before deferring to QTextEdit.
 */
#include "platform/TextArea.h"

#include <QMimeData>

namespace tevra {

namespace {

bool HasData(const QMimeData *source) { return source && !source->formats().isEmpty(); }

} // namespace

TextArea::TextArea(QWidget *parent) : QTextEdit(parent) {}

bool TextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return HasData(source) && QTextEdit::canInsertFromMimeData(source);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (HasData(source))
        QTextEdit::insertFromMimeData(source);
}

} // namespace tevra
