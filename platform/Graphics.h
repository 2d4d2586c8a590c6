#pragma once
// The drawing surface of the program's graphs: a fore colour, a pen width and a text font/size/bold
// as current state, and lines, filled rectangles, strings, rotated text shapes and pictures.
// Coordinates are doubles in pixels, x to the right and y downward. Strings are placed by the left
// end of their baseline.

#include "model/Rgb.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QVector>
#include <QLineF>

#include <memory>

class QPainter;

namespace tevra {

// A text drawn turned about the middle of its baseline by Rotation radians (−1.57 reads bottom to top).
struct StringShape {
    QString Text;
    Rgb FillColor{0, 0, 0};
    QString TextFont = QStringLiteral("Helvetica");
    double TextSize = 12;
    bool Bold = false;
    double Rotation = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual double Width() const = 0;
    virtual double Height() const = 0;

    Rgb ForeColor() const { return fore_; }
    void SetForeColor(Rgb c) { fore_ = c; }
    double PenWidth() const { return penWidth_; }
    void SetPenWidth(double w) { penWidth_ = w; }
    QString TextFont() const { return font_; }
    void SetTextFont(const QString &f) { font_ = f; }
    double TextSize() const { return textSize_; }
    void SetTextSize(double s) { textSize_ = s; }
    bool Bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }

    // A line in the fore colour and pen width.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // A rectangle filled with the fore colour.
    virtual void FillRect(double x, double y, double w, double h) = 0;
    // text with the left end of its baseline at (x, y), in the current font, size, bold and colour.
    virtual void DrawString(const QString &text, double x, double y) = 0;
    // shape with the middle of its baseline at (x, y), in the shape's own colour, font and size.
    virtual void DrawObject(const StringShape &shape, double x, double y) = 0;
    // The whole picture scaled into (x, y, w, h). A null picture draws nothing.
    virtual void DrawPicture(const QImage &picture, double x, double y, double w, double h) = 0;

private:
    Rgb fore_{0, 0, 0};
    double penWidth_ = 1;
    QString font_ = QStringLiteral("Helvetica");
    double textSize_ = 12;
    bool bold_ = false;
};

// The font the program asks for: "Helvetica" at a pixel size (the layouts take 1 pt as 1 px).
QFont ProgramFont(const QString &family, double size, bool bold);

// Graphics over a QPainter of a widget or an image; every call returns with the CPU's upper vector
// state clear (ClearUpperVectorState), whatever Qt's drawing left. Consecutive lines of one pen are
// drawn in a batch; the batch is flushed before any other drawing and at the end. A chain of
// connected lines in a batch (a curve drawn segment by segment) is stroked as the fewest lines that
// pass within a fiftieth of a pixel of each of its vertices.
class PainterGraphics : public Graphics {
public:
    PainterGraphics(QPainter &painter, double width, double height);
    ~PainterGraphics() override;

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawString(const QString &text, double x, double y) override;
    void DrawObject(const StringShape &shape, double x, double y) override;
    void DrawPicture(const QImage &picture, double x, double y, double w, double h) override;

    void Flush();

private:
    QPainter &painter_;
    double width_, height_;
    QVector<QLineF> lines_;
    Rgb linesColor_;
    double linesWidth_ = 1;
};

// An off-screen picture of a given size (device pixel ratio 1), white until drawn on.
class Picture {
public:
    Picture(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QImage &Image() { return image_; }
    const QImage &Image() const { return image_; }

private:
    QImage image_;
};

// Graphics that draws onto a picture for as long as it lives.
class PictureGraphics : public PainterGraphics {
public:
    explicit PictureGraphics(Picture &picture);
    ~PictureGraphics() override;

private:
    std::unique_ptr<QPainter> ownedPainter_;
    PictureGraphics(Picture &picture, std::unique_ptr<QPainter> painter);
};

} // namespace tevra
