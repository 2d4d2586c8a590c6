// The drawing surface: the same calls onto a picture (checked by pixels) and onto the recorder; and
// the lines it hands its painter, read through a paint engine that keeps them.
#include "platform/Graphics.h"
#include "platform/RecordingGraphics.h"
#include "vector_state_support.h"

#include <QPaintEngine>
#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>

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

// What a painter hands the surface's device: each batch of lines with its pen, and the filled
// rectangles between them.
struct Handed {
    enum Kind { Lines, Rect } kind;
    QColor colour;
    double width = 0;
    QList<QLineF> lines;
};

// A paint device whose engine draws nothing and keeps what the painter hands it. The engine claims
// every feature, so the painter passes lines on as they are, never emulated.
class HandedDevice : public QPaintDevice {
public:
    std::vector<Handed> handed;

    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 800;
        case PdmHeight: return 700;
        case PdmWidthMM: return 211;
        case PdmHeightMM: return 185;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(HandedDevice *device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyPen)
                pen_ = state.pen();
            if (state.state() & DirtyBrush)
                brush_ = state.brush();
        }
        using QPaintEngine::drawLines;
        void drawLines(const QLineF *lines, int count) override
        {
            device_->handed.push_back({Handed::Lines, pen_.color(), pen_.widthF(), QList<QLineF>(lines, lines + count)});
        }
        using QPaintEngine::drawRects;
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                device_->handed.push_back({Handed::Rect, brush_.color(), 0, {QLineF(rects[i].topLeft(), rects[i].bottomRight())}});
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        Type type() const override { return User; }

    private:
        HandedDevice *device_;
        QPen pen_;
        QBrush brush_;
    };
    mutable Engine engine_{this};
};

// Lines joining consecutive points.
QList<QLineF> Chain(const QList<QPointF> &points)
{
    QList<QLineF> lines;
    for (qsizetype i = 1; i < points.size(); ++i)
        lines << QLineF(points[i - 1], points[i]);
    return lines;
}

// A zig-zag along y = 0 from x = 0 to x = 10 in unit steps, every odd vertex at height `height`.
QList<QPointF> ZigZag(double height)
{
    QList<QPointF> points;
    for (int x = 0; x <= 10; ++x)
        points << QPointF(x, x % 2 ? height : 0);
    return points;
}

// Lines as exact texts, so that a comparison fails on any difference and shows it.
QStringList Exactly(const QList<QLineF> &lines)
{
    QStringList out;
    for (const QLineF &l : lines)
        out << QStringLiteral("(%1, %2)-(%3, %4)")
                   .arg(l.x1(), 0, 'g', 17)
                   .arg(l.y1(), 0, 'g', 17)
                   .arg(l.x2(), 0, 'g', 17)
                   .arg(l.y2(), 0, 'g', 17);
    return out;
}

// The lines the surface hands its painter for `lines` drawn in one pen.
QList<QLineF> Merged(const QList<QLineF> &lines)
{
    HandedDevice device;
    {
        QPainter painter(&device);
        PainterGraphics g(painter, 800, 700);
        for (const QLineF &l : lines)
            g.DrawLine(l.x1(), l.y1(), l.x2(), l.y2());
    }
    QList<QLineF> out;
    for (const Handed &h : device.handed)
        out << h.lines;
    return out;
}

double DistanceToSegment(QPointF p, const QLineF &l)
{
    const QPointF d = l.p2() - l.p1();
    const double dd = QPointF::dotProduct(d, d);
    const double t = dd > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / dd, 0.0, 1.0) : 0;
    const QPointF q = l.p1() + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The surface merges a chain's vertices that lie within this distance of the replacing line.
constexpr double kTolerance = 0.02;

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

    // Each step of drawing onto a picture (the picture made, the drawing begun, every kind of call,
    // the drawing ended) returns with the upper vector state clear, though it was in use before, as
    // Qt's drawing leaves it: our arithmetic between two of Qt's calls runs with it clear.
    void upperVectorStateClearAfterEachCall()
    {
        if (const std::string why = test::UpperStateUnreadable(); !why.empty())
            QSKIP(why.c_str());
        std::optional<Picture> pic;
        std::optional<PictureGraphics> g;
        QImage stamp(4, 4, QImage::Format_RGB32);
        stamp.fill(Qt::red);
        StringShape shape;
        shape.Text = QStringLiteral("Wavelength");
        shape.Rotation = -1.57;
        const std::pair<const char *, std::function<void()>> steps[] = {
            {"Picture", [&] { pic.emplace(800, 700); }},
            {"PictureGraphics", [&] { g.emplace(*pic); }},
            {"DrawLine and Flush", [&] { g->DrawLine(10, 10, 700, 600); g->DrawLine(700, 600, 790, 20); g->Flush(); }},
            {"FillRect", [&] { g->FillRect(100, 100, 300, 200); }},
            {"DrawString", [&] { g->DrawString(QStringLiteral("5,000 K"), 300, 200); }},
            {"DrawObject", [&] { g->DrawObject(shape, 600, 400); }},
            {"DrawPicture", [&] { g->DrawPicture(stamp, 0, 0, 200, 150); }},
            {"the drawing's end", [&] { g->DrawLine(0, 690, 799, 690); g.reset(); }},
        };
        QStringList notPutInUse, leftInUse;
        for (const auto &[name, step] : steps) {
            const test::UpperStateAround state = test::AroundCall(step);
            if (!state.inUseBefore)
                notPutInUse << name;
            if (state.inUseAfter)
                leftInUse << name;
        }
        QVERIFY2(notPutInUse.isEmpty(), qPrintable("the state could not be put in use before: " + notPutInUse.join(", ")));
        QVERIFY2(leftInUse.isEmpty(), qPrintable("returned with the state in use: " + leftInUse.join(", ")));
        QCOMPARE(pic->Image().pixel(150, 40), qRgb(255, 0, 0)); // the calls drew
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

    // Chains of lines in one pen, and the lines the surface hands its painter for them: each chain
    // becomes the fewest lines from vertex to vertex that pass within the tolerance of its vertices.
    void chainsMerge_data()
    {
        QTest::addColumn<QList<QLineF>>("drawn");
        QTest::addColumn<QList<QLineF>>("handed");
        const double inside = kTolerance * 0.995, outside = kTolerance * 1.005;
        QTest::newRow("straight chain") << Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}}) << QList<QLineF>{{0, 0, 3, 0}};
        QTest::newRow("zig-zag just inside") << Chain(ZigZag(inside)) << QList<QLineF>{{0, 0, 10, 0}};
        QTest::newRow("zig-zag just outside") << Chain(ZigZag(outside)) << Chain(ZigZag(outside));
        QTest::newRow("zig-zag just inside, below") << Chain(ZigZag(-inside)) << QList<QLineF>{{0, 0, 10, 0}};
        QTest::newRow("bump on a long chord, just inside")
            << Chain({{0, 0}, {50, inside}, {100, 0}}) << QList<QLineF>{{0, 0, 100, 0}};
        QTest::newRow("bump on a long chord, just outside")
            << Chain({{0, 0}, {50, outside}, {100, 0}}) << Chain({{0, 0}, {50, outside}, {100, 0}});
        QTest::newRow("diagonal with a vertex just inside")
            << Chain({{0, 0}, {3 - 0.8 * inside, 4 + 0.6 * inside}, {6, 8}}) << QList<QLineF>{{0, 0, 6, 8}};
        QTest::newRow("diagonal with a vertex just outside")
            << Chain({{0, 0}, {3 - 0.8 * outside, 4 + 0.6 * outside}, {6, 8}})
            << Chain({{0, 0}, {3 - 0.8 * outside, 4 + 0.6 * outside}, {6, 8}});
        QTest::newRow("turns back along itself") << Chain({{0, 0}, {5, 0}, {2, 0}}) << Chain({{0, 0}, {5, 0}, {2, 0}});
        QTest::newRow("turns back, then on again")
            << Chain({{0, 0}, {5, 0}, {2, 0}, {1, 0}, {4, 0}}) << Chain({{0, 0}, {5, 0}, {1, 0}, {4, 0}});
        QTest::newRow("turns back by less than the tolerance")
            << Chain({{0, 0}, {5, 0}, {5 - inside, 0}}) << QList<QLineF>{{0, 0, 5 - inside, 0}};
        QTest::newRow("square corners") << Chain({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {0, 5}})
                                        << Chain({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
        QTest::newRow("broken chain: a gap")
            << QList<QLineF>{{0, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}}
            << QList<QLineF>{{0, 0, 2, 0}, {3, 0, 5, 0}};
        QTest::newRow("broken chain: a start a hair off the last end")
            << QList<QLineF>{{0, 0, 1, 0}, {1 + 1e-9, 0, 2, 0}} << QList<QLineF>{{0, 0, 1, 0}, {1 + 1e-9, 0, 2, 0}};
        QTest::newRow("broken chain: the next line drawn backwards")
            << QList<QLineF>{{0, 0, 1, 0}, {2, 0, 1, 0}} << QList<QLineF>{{0, 0, 1, 0}, {2, 0, 1, 0}};
        QTest::newRow("a point") << QList<QLineF>{{4, 4, 4, 4}} << QList<QLineF>{{4, 4, 4, 4}};
    }
    void chainsMerge()
    {
        QFETCH(QList<QLineF>, drawn);
        QFETCH(QList<QLineF>, handed);
        QCOMPARE(Exactly(Merged(drawn)), Exactly(handed));
    }

    // A curve of many short segments: far fewer lines, each from vertex to vertex, in order, and
    // every vertex within the tolerance of the line that replaces it.
    void curveKeepsItsVertices()
    {
        QList<QPointF> points;
        for (int i = 0; i <= 4000; ++i)
            points << QPointF(20 + i * 0.19, 350 - 300 * std::sin(i * 0.003) * std::exp(-i * 0.0005));
        const QList<QLineF> merged = Merged(Chain(points));
        QVERIFY2(merged.size() < points.size() / 4, qPrintable(QString::number(merged.size())));
        QCOMPARE(merged.front().p1(), points.front());
        QCOMPARE(merged.back().p2(), points.back());
        qsizetype v = 0;
        for (qsizetype k = 0; k < merged.size(); ++k) {
            if (k > 0)
                QCOMPARE(merged[k].p1(), merged[k - 1].p2());
            QCOMPARE(merged[k].p1(), points[v]);
            for (++v; v < points.size() && points[v] != merged[k].p2(); ++v)
                QVERIFY2(DistanceToSegment(points[v], merged[k]) <= kTolerance * (1 + 1e-9),
                         qPrintable(QStringLiteral("vertex %1").arg(v)));
            QVERIFY(v < points.size());
        }
        QCOMPARE(v, points.size() - 1);
    }

    // A batch is one pen: a change of colour or width, or any other drawing, hands the lines so far
    // to the painter first, and a chain is not merged across it.
    void penChangeFlushes()
    {
        HandedDevice device;
        {
            QPainter painter(&device);
            PainterGraphics g(painter, 800, 700);
            g.SetForeColor({255, 0, 0});
            g.DrawLine(0, 0, 1, 0);
            g.DrawLine(1, 0, 2, 0);
            g.SetForeColor({255, 0, 0}); // the same colour again: the same batch
            g.DrawLine(2, 0, 3, 0);
            g.SetForeColor({0, 0, 255});
            g.DrawLine(3, 0, 4, 0);
            g.DrawLine(4, 0, 5, 0);
            g.SetPenWidth(2);
            g.DrawLine(5, 0, 6, 0);
            g.SetForeColor({0, 128, 0});
            g.FillRect(10, 10, 5, 5);
            g.DrawLine(6, 0, 7, 0);
            g.DrawLine(7, 0, 8, 0);
            QCOMPARE(device.handed.size(), std::size_t(4)); // the last batch waits for the end
        }
        QCOMPARE(device.handed.size(), std::size_t(5));
        const Handed &red = device.handed[0], &blue = device.handed[1], &wide = device.handed[2],
                     &rect = device.handed[3], &green = device.handed[4];
        QCOMPARE(red.kind, Handed::Lines);
        QCOMPARE(red.colour, QColor(255, 0, 0));
        QCOMPARE(red.width, 1.0);
        QCOMPARE(Exactly(red.lines), Exactly({{0, 0, 3, 0}}));
        QCOMPARE(blue.colour, QColor(0, 0, 255));
        QCOMPARE(blue.width, 1.0);
        QCOMPARE(Exactly(blue.lines), Exactly({{3, 0, 5, 0}}));
        QCOMPARE(wide.colour, QColor(0, 0, 255));
        QCOMPARE(wide.width, 2.0);
        QCOMPARE(Exactly(wide.lines), Exactly({{5, 0, 6, 0}}));
        QCOMPARE(rect.kind, Handed::Rect);
        QCOMPARE(rect.colour, QColor(0, 128, 0));
        QCOMPARE(green.kind, Handed::Lines);
        QCOMPARE(green.colour, QColor(0, 128, 0));
        QCOMPARE(green.width, 2.0);
        QCOMPARE(Exactly(green.lines), Exactly({{6, 0, 8, 0}}));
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
