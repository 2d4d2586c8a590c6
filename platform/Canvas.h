#pragma once
// A canvas control: the program draws it through a paint callback onto a Graphics of the widget's
// size, and handles presses of any mouse button through a mouse-down callback. An optional
// backdrop picture is drawn unscaled at (0, 0) before the paint callback. The canvas fills no
// background of its own.

#include "platform/Graphics.h"

#include <QWidget>

#include <functional>

namespace tevra {

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    std::function<void(Graphics &)> Paint;
    std::function<bool(int x, int y)> MouseDown;

    void SetBackdrop(const QImage &picture);
    const QImage &Backdrop() const { return backdrop_; }

    // Asks for a repaint; never paints at once.
    void Refresh() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage backdrop_;
};

} // namespace tevra
