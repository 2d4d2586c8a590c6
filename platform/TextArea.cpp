#include "platform/TextArea.h"

#include <QKeyEvent>
#include <QMimeData>

namespace tevra {

namespace {

QList<QKeySequence> &Shortcuts()
{
    static QList<QKeySequence> shortcuts;
    return shortcuts;
}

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

void TextArea::SetMenuShortcuts(const QList<QKeySequence> &shortcuts) { Shortcuts() = shortcuts; }

QList<QKeySequence> TextArea::MenuShortcuts() { return Shortcuts(); }

bool TextArea::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence &shortcut : std::as_const(Shortcuts()))
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                e->ignore(); // not ours: the shortcut goes to its menu item
                return false;
            }
    }
    return QTextEdit::event(e);
}

} // namespace tevra
