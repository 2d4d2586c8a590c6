#pragma once
// The program's editable text area: a QTextEdit that survives any paste and gives the program's
// own menu shortcuts precedence over its editing keys.

#include <QKeySequence>
#include <QList>
#include <QTextEdit>

class QMimeData;

namespace tevra {

class TextArea : public QTextEdit {
public:
    explicit TextArea(QWidget *parent = nullptr);

    // A paste, middle click or drop of data with no format at all is nothing to insert. Qt 6.4's X11
    // clipboard hands such data over when nothing has been copied yet, and the stock control reads
    // its first format without looking.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

    // Key sequences that belong to the program's menus from every window (Save Graph, Quit, Open
    // Key Terms). A text area lets them through instead of taking them as editing keys: on X11,
    // Ctrl+K would otherwise delete to the end of the line.
    static void SetMenuShortcuts(const QList<QKeySequence> &shortcuts);
    static QList<QKeySequence> MenuShortcuts();

protected:
    bool event(QEvent *e) override;
};

} // namespace tevra
