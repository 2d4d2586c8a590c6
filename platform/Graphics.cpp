#include "platform/Graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace tevra {

namespace {
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
}

QFont ProgramFont(const QString &family, double size, bool bold)
{
    QFont f(family);
    f.setStyleHint(QFont::Helvetica);
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    return f;
}

PainterGraphics::PainterGraphics(QPainter &painter, double width, double height)
    : painter_(painter), width_(width), height_(height)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

PainterGraphics::~PainterGraphics()
{
    Flush();
}

void PainterGraphics::Flush()
{
    if (lines_.isEmpty())
        return;
    QPen pen(ToQColor(linesColor_));
    pen.setWidthF(linesWidth_);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLines(lines_);
    lines_.clear();
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!lines_.isEmpty() && (linesColor_ != ForeColor() || linesWidth_ != PenWidth()))
        Flush();
    linesColor_ = ForeColor();
    linesWidth_ = PenWidth();
    lines_.append(QLineF(x1, y1, x2, y2));
}

void PainterGraphics::FillRect(double x, double y, double w, double h)
{
    Flush();
    painter_.fillRect(QRectF(x, y, w, h), ToQColor(ForeColor()));
}

void PainterGraphics::DrawString(const QString &text, double x, double y)
{
    Flush();
    painter_.setPen(ToQColor(ForeColor()));
    painter_.setFont(ProgramFont(TextFont(), TextSize(), Bold()));
    painter_.drawText(QPointF(x, y), text);
}

void PainterGraphics::DrawObject(const StringShape &shape, double x, double y)
{
    Flush();
    const QFont font = ProgramFont(shape.TextFont, shape.TextSize, shape.Bold);
    const double advance = QFontMetricsF(font).horizontalAdvance(shape.Text);
    painter_.save();
    painter_.setPen(ToQColor(shape.FillColor));
    painter_.setFont(font);
    painter_.translate(x, y);
    painter_.rotate(qRadiansToDegrees(shape.Rotation));
    painter_.drawText(QPointF(-advance / 2, 0), shape.Text);
    painter_.restore();
}

void PainterGraphics::DrawPicture(const QImage &picture, double x, double y, double w, double h)
{
    Flush();
    if (picture.isNull())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRectF(x, y, w, h), picture);
    painter_.restore();
}

Picture::Picture(int width, int height)
    : image_(qMax(1, width), qMax(1, height), QImage::Format_RGB32)
{
    image_.setDevicePixelRatio(1);
    image_.fill(Qt::white);
}

PictureGraphics::PictureGraphics(Picture &picture)
    : PictureGraphics(picture, std::make_unique<QPainter>(&picture.Image()))
{
}

PictureGraphics::PictureGraphics(Picture &picture, std::unique_ptr<QPainter> painter)
    : PainterGraphics(*painter, picture.Width(), picture.Height()), ownedPainter_(std::move(painter))
{
}

PictureGraphics::~PictureGraphics()
{
    Flush();
    ownedPainter_->end();
}

} // namespace tevra
