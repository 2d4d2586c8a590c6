#include "platform/Graphics.h"

#include "model/VectorState.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tevra {

namespace {
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// How far (in pixels) a vertex of a chain of lines may lie from the line that replaces it.
constexpr double kMergeTolerance = 0.02;

double Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

// Exactly the same point (QPointF's == is fuzzy).
bool SamePoint(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }

// Replaces each chain of connected lines (one's end is the next one's start) by as few lines as keep
// every vertex within kMergeTolerance of them: a curve of thousands of segments a pixel or less
// long costs the stroker a fraction of the time and looks the same. Each replacing line starts and
// ends on vertices of the chain. Seen from its start, the directions that still pass close enough to
// every vertex so far form a cone between lo and hi; a vertex at d needs d within the cone and
// narrows it to d turned by ±asin(tolerance/|d|), here scaled by |d| to need a single square root.
QVector<QLineF> MergeChains(const QVector<QLineF> &lines)
{
    constexpr double tol2 = kMergeTolerance * kMergeTolerance;
    QVector<QLineF> out;
    out.reserve(lines.size());
    const int n = int(lines.size());
    int i = 0;
    while (i < n) {
        QPointF anchor = lines[i].p1();
        QPointF last = anchor;
        QPointF lo, hi;
        bool cone = false;
        double farthest = 0; // how far along the cone the vertices since anchor reached
        const int first = i;
        for (int j = first; j < n && (j == first || SamePoint(lines[j].p1(), lines[j - 1].p2())); ++j, ++i) {
            const QPointF p = lines[j].p2();
            QPointF d = p - anchor;
            double dd = QPointF::dotProduct(d, d);
            double along = dd > tol2 ? std::sqrt(dd - tol2) : 0;
            const bool fits = dd <= tol2
                || (along >= farthest - kMergeTolerance // not turning back
                    && (!cone || (Cross(lo, d) >= 0 && Cross(d, hi) >= 0)));
            if (!fits) {
                out.append(QLineF(anchor, last));
                anchor = last;
                cone = false;
                farthest = 0;
                d = p - anchor;
                dd = QPointF::dotProduct(d, d);
                along = dd > tol2 ? std::sqrt(dd - tol2) : 0;
            }
            if (dd > tol2) {
                const QPointF side(-d.y() * kMergeTolerance, d.x() * kMergeTolerance);
                const QPointF newLo = d * along - side, newHi = d * along + side;
                if (!cone || Cross(lo, newLo) > 0)
                    lo = newLo;
                if (!cone || Cross(newHi, hi) > 0)
                    hi = newHi;
                cone = true;
                farthest = std::max(farthest, along);
            }
            last = p;
        }
        out.append(QLineF(anchor, last));
    }
    return out;
}
} // namespace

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
    ClearUpperVectorState();
}

PainterGraphics::~PainterGraphics()
{
    Flush();
}

void PainterGraphics::Flush()
{
    if (lines_.isEmpty())
        return;
    const QVector<QLineF> merged = MergeChains(lines_);
    QPen pen(ToQColor(linesColor_));
    pen.setWidthF(linesWidth_);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLines(merged);
    lines_.clear();
    ClearUpperVectorState();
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
    ClearUpperVectorState();
}

void PainterGraphics::DrawString(const QString &text, double x, double y)
{
    Flush();
    painter_.setPen(ToQColor(ForeColor()));
    painter_.setFont(ProgramFont(TextFont(), TextSize(), Bold()));
    painter_.drawText(QPointF(x, y), text);
    ClearUpperVectorState();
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
    ClearUpperVectorState();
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
    ClearUpperVectorState();
}

Picture::Picture(int width, int height)
    : image_(qMax(1, width), qMax(1, height), QImage::Format_RGB32)
{
    image_.setDevicePixelRatio(1);
    image_.fill(Qt::white);
    ClearUpperVectorState();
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
    ClearUpperVectorState();
}

} // namespace tevra
