#pragma once
// A Graphics that draws nothing and keeps every call with the state it was made in, so tests can
// read back what a drawing routine asked for.

#include "platform/Graphics.h"

#include <vector>

namespace tevra {

struct DrawOp {
    enum Kind { Line, Rect, String, Object, Picture } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends; rect x, y, w, h; text position in x1, y1
    QString text;
    Rgb color;
    double penWidth = 1;
    QString font;
    double size = 0;
    bool bold = false;
    double rotation = 0;
    qint64 pictureKey = 0; // the drawn picture's cacheKey()
};

class RecordingGraphics : public Graphics {
public:
    RecordingGraphics(double width, double height) : width_(width), height_(height) {}

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawString(const QString &text, double x, double y) override;
    void DrawObject(const StringShape &shape, double x, double y) override;
    void DrawPicture(const QImage &picture, double x, double y, double w, double h) override;

    std::vector<DrawOp> ops;

    // The drawn strings (horizontal and rotated) in order.
    std::vector<const DrawOp *> Texts() const;
    // The first string or shape with exactly this text, or nullptr.
    const DrawOp *FindText(const QString &text) const;
    std::vector<const DrawOp *> OfKind(DrawOp::Kind kind) const;

private:
    double width_, height_;
    DrawOp Current(DrawOp::Kind kind) const;
};

} // namespace tevra
