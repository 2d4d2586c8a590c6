#pragma once
// The program's editable text area: a QTextEdit that survives any paste.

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
};

} // namespace tevra
