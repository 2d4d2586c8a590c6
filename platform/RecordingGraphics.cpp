/*
 * Each Graphics call becomes one DrawOp appended to ops, stamped by Current with the fore colour,
 * pen width and font state in effect at that moment. DrawObject then overwrites the colour and
 * font fields with the shape's own. Texts, FindText and OfKind scan ops in call order and return
 * pointers into it, which a later push_back can invalidate.
 */
#include "platform/RecordingGraphics.h"

namespace tevra {

DrawOp RecordingGraphics::Current(DrawOp::Kind kind) const
{
    // Every op starts from the current state, so a test can check the colour or width a routine
    // set before drawing.
    DrawOp op{};
    op.kind = kind;
    op.color = ForeColor();
    op.penWidth = PenWidth();
    op.font = TextFont();
    op.size = TextSize();
    op.bold = Bold();
    return op;
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    DrawOp op = Current(DrawOp::Line);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    ops.push_back(op);
}

void RecordingGraphics::FillRect(double x, double y, double w, double h)
{
    DrawOp op = Current(DrawOp::Rect);
    op.x1 = x, op.y1 = y, op.x2 = w, op.y2 = h;
    ops.push_back(op);
}

void RecordingGraphics::DrawString(const QString &text, double x, double y)
{
    DrawOp op = Current(DrawOp::String);
    op.text = text;
    op.x1 = x, op.y1 = y;
    ops.push_back(op);
}

void RecordingGraphics::DrawObject(const StringShape &shape, double x, double y)
{
    DrawOp op = Current(DrawOp::Object);
    op.text = shape.Text;
    op.x1 = x, op.y1 = y;
    // The shape's colour and font replace the current ones; penWidth keeps the current value.
    op.color = shape.FillColor;
    op.font = shape.TextFont;
    op.size = shape.TextSize;
    op.bold = shape.Bold;
    op.rotation = shape.Rotation;
    ops.push_back(op);
}

void RecordingGraphics::DrawPicture(const QImage &picture, double x, double y, double w, double h)
{
    // A null picture leaves no op, just as PainterGraphics draws nothing for it.
    if (picture.isNull())
        return;
    DrawOp op = Current(DrawOp::Picture);
    op.x1 = x, op.y1 = y, op.x2 = w, op.y2 = h;
    // Only the key is kept, not the image, so tests tell pictures apart by key.
    op.pictureKey = picture.cacheKey();
    ops.push_back(op);
}

std::vector<const DrawOp *> RecordingGraphics::Texts() const
{
    std::vector<const DrawOp *> out;
    for (const auto &op : ops)
        if (op.kind == DrawOp::String || op.kind == DrawOp::Object)
            out.push_back(&op);
    return out;
}

const DrawOp *RecordingGraphics::FindText(const QString &text) const
{
    for (const auto &op : ops)
        if ((op.kind == DrawOp::String || op.kind == DrawOp::Object) && op.text == text)
            return &op;
    return nullptr;
}

std::vector<const DrawOp *> RecordingGraphics::OfKind(DrawOp::Kind kind) const
{
    std::vector<const DrawOp *> out;
    for (const auto &op : ops)
        if (op.kind == kind)
            out.push_back(&op);
    return out;
}

} // namespace tevra
