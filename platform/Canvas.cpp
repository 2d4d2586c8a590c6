/*
 * Paints the optional backdrop, then hands a Graphics of the widget's size to the program's paint
 * callback. Mouse presses go to the mouse-down callback, whose answer decides whether the press is
 * consumed.
 */
#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tevra {

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    // Together with the next line, this keeps the canvas from filling a background of its own.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(const QImage &picture)
{
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!backdrop_.isNull())
        painter.drawImage(QPointF(0, 0), backdrop_);
    if (Paint) {
        PainterGraphics g(painter, width(), height());
        Paint(g);
    }
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    // A press of any button counts.
    if (MouseDown) {
        const QPoint p = event->position().toPoint();
        // True consumes the press; false passes it on to QWidget's default handling.
        if (MouseDown(p.x(), p.y()))
            return event->accept();
    }
    QWidget::mousePressEvent(event);
}

} // namespace tevra
