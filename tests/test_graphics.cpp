// The drawing surface: the same calls onto a picture (checked by pixels) and onto the recorder.
#include "platform/Graphics.h"
#include "platform/RecordingGraphics.h"

#include <QtTest>

using namespace tevra;

namespace {

// A few primitives, as a graph would draw them.
void DrawSample(Graphics &g)
{
    g.SetForeColor({255, 0, 0});
    g.FillRect(100, 100, 50, 40);
    g.SetForeColor({0, 0, 0});
    g.SetTextFont("Helvetica");
    g.SetTextSize(24);
    g.DrawString("HHHH", 300, 200);
    StringShape shape;
    shape.Text = "HHHHHHHH";
    shape.FillColor = {0, 0, 255};
    shape.TextSize = 20;
    shape.Rotation = -1.57;
    g.DrawObject(shape, 600, 400);
    g.SetForeColor({0, 128, 0});
    g.SetPenWidth(2);
    g.DrawLine(50, 600, 750, 600);
}

bool IsColour(QRgb px, int r, int g, int b) { return qRed(px) == r && qGreen(px) == g && qBlue(px) == b; }

// The extent of the pixels in a region that are not white.
QRect InkBounds(const QImage &img, const QRect &region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace

class TestGraphics : public QObject {
    Q_OBJECT
private slots:
    void pictureStartsWhite()
    {
        Picture pic(800, 700);
        QCOMPARE(pic.Width(), 800);
        QCOMPARE(pic.Height(), 700);
        QCOMPARE(pic.Image().devicePixelRatio(), 1.0);
        QCOMPARE(pic.Image().pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(pic.Image().pixel(799, 699), qRgb(255, 255, 255));
    }

    void primitivesOnPicture()
    {
        Picture pic(800, 700);
        {
            PictureGraphics g(pic);
            QCOMPARE(g.Width(), 800.0);
            QCOMPARE(g.Height(), 700.0);
            DrawSample(g);
        }
        const QImage &img = pic.Image();
        QVERIFY(IsColour(img.pixel(101, 101), 255, 0, 0));
        QVERIFY(IsColour(img.pixel(149, 139), 255, 0, 0));
        QVERIFY(IsColour(img.pixel(151, 120), 255, 255, 255));
        QVERIFY(IsColour(img.pixel(120, 141), 255, 255, 255));

        // The string stands on its baseline: ink above y = 200 (capital H is about 17 px tall at
        // 24 px), none below, and it starts at the left end x = 300.
        const QRect text = InkBounds(img, QRect(280, 160, 200, 60));
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.bottom() <= 200 && text.bottom() >= 198, qPrintable(QString::number(text.bottom())));
        QVERIFY(text.top() >= 178 && text.top() <= 186);
        QVERIFY(text.left() >= 300 && text.left() <= 304);

        // The rotated shape: tall and narrow, centred on y = 400, ink to the left of x = 600 (its
        // baseline), reading from bottom to top.
        const QRect rotated = InkBounds(img, QRect(560, 300, 60, 200));
        QVERIFY(!rotated.isEmpty());
        QVERIFY(rotated.height() > 3 * rotated.width());
        QVERIFY(rotated.right() <= 601);
        QVERIFY(qAbs(rotated.center().y() - 400) <= 3);
        QVERIFY(IsColour(img.pixel(rotated.center().x(), rotated.top() + 2), 0, 0, 255)
                || InkBounds(img, QRect(rotated.left(), rotated.top(), rotated.width(), 4)).isValid());

        // A 2-pixel green line at y = 600.
        QVERIFY(IsColour(img.pixel(400, 600), 0, 128, 0));
        QVERIFY(IsColour(img.pixel(400, 603), 255, 255, 255));
    }

    void rotatedShapeReadsBottomToTop()
    {
        // "A" and then blanks: turned by -1.57 about the middle of the baseline, the text starts at
        // the bottom, so all ink lies below the centre.
        Picture pic(200, 400);
        {
            PictureGraphics g(pic);
            StringShape shape;
            shape.Text = "A                    ";
            shape.TextSize = 20;
            shape.Rotation = -1.57;
            g.DrawObject(shape, 100, 200);
        }
        const QRect ink = InkBounds(pic.Image(), QRect(0, 0, 200, 400));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.top() > 200, qPrintable(QString::number(ink.top())));
        QVERIFY(ink.right() <= 101);
    }

    void sameCallsRecorded()
    {
        RecordingGraphics g(800, 700);
        DrawSample(g);
        QCOMPARE(g.ops.size(), std::size_t(4));
        const DrawOp &rect = g.ops[0];
        QCOMPARE(rect.kind, DrawOp::Rect);
        QCOMPARE(rect.color, (Rgb{255, 0, 0}));
        QCOMPARE(rect.x1, 100.0);
        QCOMPARE(rect.x2, 50.0);
        const DrawOp *s = g.FindText("HHHH");
        QVERIFY(s);
        QCOMPARE(s->kind, DrawOp::String);
        QCOMPARE(s->x1, 300.0);
        QCOMPARE(s->y1, 200.0);
        QCOMPARE(s->size, 24.0);
        QCOMPARE(s->font, QString("Helvetica"));
        const DrawOp *o = g.FindText("HHHHHHHH");
        QVERIFY(o);
        QCOMPARE(o->kind, DrawOp::Object);
        QCOMPARE(o->rotation, -1.57);
        QCOMPARE(o->color, (Rgb{0, 0, 255}));
        QCOMPARE(o->size, 20.0);
        const DrawOp &line = g.ops[3];
        QCOMPARE(line.kind, DrawOp::Line);
        QCOMPARE(line.penWidth, 2.0);
        QCOMPARE(line.color, (Rgb{0, 128, 0}));
    }

    void nullPictureDrawsNothing()
    {
        Picture pic(50, 50);
        {
            PictureGraphics g(pic);
            g.DrawPicture(QImage(), 0, 0, 50, 50);
        }
        QCOMPARE(pic.Image().pixel(25, 25), qRgb(255, 255, 255));
        RecordingGraphics r(50, 50);
        r.DrawPicture(QImage(), 0, 0, 50, 50);
        QVERIFY(r.ops.empty());
    }
};

QTEST_MAIN(TestGraphics)
#include "test_graphics.moc"
