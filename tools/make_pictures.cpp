// make_pictures: draws the synthetic pictures that Tevra ships in resources/.
//
// Usage:   make_pictures <output-folder>
//          (tools/make_pictures.sh builds the tool and writes into resources/)
//
// The tool runs without a display: when QT_QPA_PLATFORM is not set it picks
// the "offscreen" platform itself. Every picture is fully deterministic; the
// only "random" detail (grass blades, cloud puffs) comes from a fixed-seed
// generator, so running the tool twice gives byte-identical geometry.
//
// Pictures:
//   Brisquelsmall.png           150 x 55  word mark
//   OpeningPicVisOs.png         923 x 561 landscape, visible light
//   OpeningPicRedOs.png         923 x 561 same landscape, red light
//   OpeningPicGreenOs.png       923 x 561 same landscape, green light
//   OpeningPicBlueOs.png        923 x 561 same landscape, blue light
//   OpeningPicNIRs.png          923 x 561 same landscape, near infrared
//   BlackFabricsVISs.png        923 x 561 three black fabrics, visible light
//   BlackFabricsNIRsm.png       923 x 561 the same fabrics, near infrared
//
// The landscape is one scene description drawn through a per-band look-up
// table: each surface material has a natural colour and a brightness for
// each single band. Single-band pictures are greyscale, like the frames of a
// camera that sees only that band.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kSceneW = 923;
constexpr int kSceneH = 561;
constexpr double kPi = 3.14159265358979323846;

// xorshift32: tiny, portable and identical on every compiler, unlike the
// distributions of <random>.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double unit() { return next() / 4294967296.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint32_t m_state;
};

int clampByte(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// --------------------------------------------------------------------------
// Landscape
// --------------------------------------------------------------------------

enum Material {
    SkyTop,
    SkyHorizon,
    Cloud,
    CloudShade,
    Hills,
    TreeLight,
    TreeDark,
    Trunk,
    GrassLight,
    GrassDark,
    WaterDeep,
    WaterSheen,
    Soil,
    SoilFurrow,
    Road,
    RoadMark,
    MaterialCount
};

enum Channel { RedBand = 0, GreenBand = 1, BlueBand = 2, NearIrBand = 3 };

struct Look {
    int r, g, b;     // natural colour
    double band[4];  // brightness 0..1 in red, green, blue, near-infrared light
};

// Brightness values follow how the surfaces really behave: chlorophyll
// absorbs red and blue and reflects some green, while leaf cells scatter near
// infrared strongly; water swallows near infrared; the clear sky is made of
// scattered blue light; soil and asphalt change only slowly with wavelength.
const Look kLooks[MaterialCount] = {
    /* SkyTop     */ {62, 118, 196, {0.22, 0.38, 0.80, 0.12}},
    /* SkyHorizon */ {178, 206, 234, {0.60, 0.72, 0.93, 0.30}},
    /* Cloud      */ {252, 252, 254, {0.95, 0.95, 0.96, 0.90}},
    /* CloudShade */ {196, 203, 216, {0.70, 0.72, 0.78, 0.66}},
    /* Hills      */ {104, 134, 132, {0.34, 0.44, 0.60, 0.52}},
    /* TreeLight  */ {86, 138, 58, {0.14, 0.31, 0.10, 0.93}},
    /* TreeDark   */ {34, 74, 34, {0.05, 0.14, 0.04, 0.62}},
    /* Trunk      */ {92, 68, 46, {0.32, 0.24, 0.15, 0.46}},
    /* GrassLight */ {118, 176, 70, {0.18, 0.42, 0.12, 0.97}},
    /* GrassDark  */ {72, 128, 46, {0.11, 0.30, 0.08, 0.80}},
    /* WaterDeep  */ {38, 72, 98, {0.07, 0.14, 0.24, 0.02}},
    /* WaterSheen */ {120, 158, 190, {0.34, 0.44, 0.58, 0.07}},
    /* Soil       */ {156, 116, 80, {0.62, 0.46, 0.28, 0.62}},
    /* SoilFurrow */ {116, 84, 58, {0.46, 0.34, 0.20, 0.48}},
    /* Road       */ {126, 126, 128, {0.52, 0.50, 0.49, 0.48}},
    /* RoadMark   */ {236, 234, 222, {0.90, 0.90, 0.86, 0.82}},
};

struct Band {
    const char *fileName;
    bool natural;      // draw natural colours instead of one band
    Channel channel;   // band used when natural is false
    QColor hazeColour; // colour of the veil of air light near the horizon
    double haze;       // opacity of that veil at the horizon
};

class Landscape {
public:
    explicit Landscape(const Band &band) : m_band(band) {}

    QImage render() const;

private:
    QColor tone(Material m, double shade = 1.0, int alpha = 255) const;
    QPointF vanishing() const { return {560.0, kHorizon}; }
    double depth(double y) const { return (y - kHorizon) / (kSceneH - kHorizon); }

    void drawSky(QPainter &p) const;
    void drawCloud(QPainter &p, double cx, double cy, double scale, std::uint32_t seed) const;
    void drawHills(QPainter &p) const;
    void drawGround(QPainter &p) const;
    void drawSoil(QPainter &p) const;
    void drawRoad(QPainter &p) const;
    void drawPond(QPainter &p) const;
    void drawTree(QPainter &p, double x, double groundY, double height, std::uint32_t seed) const;
    void drawHaze(QPainter &p) const;

    static constexpr double kHorizon = 238.0;
    const Band &m_band;
};

QColor Landscape::tone(Material m, double shade, int alpha) const
{
    const Look &look = kLooks[m];
    if (m_band.natural)
        return QColor(clampByte(look.r * shade), clampByte(look.g * shade),
                      clampByte(look.b * shade), alpha);
    const int v = clampByte(look.band[m_band.channel] * shade * 255.0);
    return QColor(v, v, v, alpha);
}

void Landscape::drawSky(QPainter &p) const
{
    QLinearGradient g(0, 0, 0, kHorizon);
    g.setColorAt(0.0, tone(SkyTop));
    g.setColorAt(0.65, tone(SkyTop, 1.0).lighter(112));
    g.setColorAt(1.0, tone(SkyHorizon));
    p.fillRect(QRectF(0, 0, kSceneW, kHorizon + 2), g);

    drawCloud(p, 170, 70, 1.00, 11);
    drawCloud(p, 520, 80, 1.20, 23);
    drawCloud(p, 800, 112, 0.80, 37);
    drawCloud(p, 360, 158, 0.55, 41);
}

void Landscape::drawCloud(QPainter &p, double cx, double cy, double scale,
                          std::uint32_t seed) const
{
    Rng rng(seed);
    QPainterPath puffs;
    puffs.setFillRule(Qt::WindingFill);
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count - 0.5; // -0.5 .. 0.5 across the cloud
        const double rx = scale * rng.range(26, 42) * (1.0 - std::fabs(t) * 0.6);
        const double ry = rx * rng.range(0.65, 0.85);
        const double x = cx + t * 190 * scale;
        const double y = cy - ry * 0.35 - (0.5 - std::fabs(t)) * 22 * scale;
        puffs.addEllipse(QPointF(x, y), rx, ry);
    }
    // Clouds of fair weather have flat bases.
    QPainterPath below;
    below.addRect(QRectF(cx - 200 * scale, cy + 8 * scale, 400 * scale, 200 * scale));
    puffs = puffs.subtracted(below);

    const QRectF box = puffs.boundingRect();
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0.0, tone(Cloud));
    g.setColorAt(0.55, tone(Cloud, 0.98));
    g.setColorAt(1.0, tone(CloudShade));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(puffs);
}

void Landscape::drawHills(QPainter &p) const
{
    QPainterPath hills;
    hills.moveTo(0, kHorizon + 2);
    hills.lineTo(0, kHorizon - 22);
    hills.cubicTo(90, kHorizon - 44, 170, kHorizon - 40, 260, kHorizon - 24);
    hills.cubicTo(340, kHorizon - 12, 420, kHorizon - 30, 500, kHorizon - 20);
    hills.cubicTo(600, kHorizon - 8, 680, kHorizon - 48, 790, kHorizon - 40);
    hills.cubicTo(850, kHorizon - 36, 890, kHorizon - 26, kSceneW, kHorizon - 28);
    hills.lineTo(kSceneW, kHorizon + 2);
    hills.closeSubpath();

    QLinearGradient g(0, kHorizon - 50, 0, kHorizon);
    g.setColorAt(0.0, tone(Hills, 0.92));
    g.setColorAt(1.0, tone(Hills, 1.06));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(hills);
}

void Landscape::drawGround(QPainter &p) const
{
    QLinearGradient g(0, kHorizon, 0, kSceneH);
    g.setColorAt(0.0, tone(GrassDark, 0.95));
    g.setColorAt(0.35, tone(GrassLight, 0.92));
    g.setColorAt(1.0, tone(GrassLight, 1.02));
    p.fillRect(QRectF(0, kHorizon, kSceneW, kSceneH - kHorizon), g);

    // Short blades give the meadow some texture; they grow with nearness.
    Rng rng(1234);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 1500; ++i) {
        const double t = std::pow(rng.unit(), 0.7);
        const double y = kHorizon + 12 + t * (kSceneH - kHorizon - 12);
        const double x = rng.range(0, kSceneW);
        const double len = 2.0 + 9.0 * depth(y);
        const double lean = rng.range(-0.35, 0.35) * len;
        const bool dark = rng.unit() < 0.6;
        QPen pen(dark ? tone(GrassDark, 0.9, 170) : tone(GrassLight, 1.08, 150));
        pen.setWidthF(0.6 + 1.2 * depth(y));
        p.setPen(pen);
        p.drawLine(QPointF(x, y), QPointF(x + lean, y - len));
    }
}

void Landscape::drawSoil(QPainter &p) const
{
    const double top = kHorizon + 3;
    const double bottom = 455;
    QPainterPath field;
    field.moveTo(574, top);
    field.lineTo(kSceneW, top);
    field.lineTo(kSceneW, bottom);
    field.lineTo(705, bottom);
    field.closeSubpath();

    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, tone(Soil, 0.88));
    g.setColorAt(1.0, tone(Soil, 1.02));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(field);

    // Ploughed furrows run towards the vanishing point.
    p.save();
    p.setClipPath(field);
    const QPointF vp(600, kHorizon - 6);
    p.setBrush(tone(SoilFurrow));
    for (int i = 0; i < 34; ++i) {
        const double x = 690 + i * 34.0;
        QPolygonF wedge;
        wedge << vp << QPointF(x, bottom + 2) << QPointF(x + 11, bottom + 2);
        p.drawPolygon(wedge);
    }
    p.restore();
}

void Landscape::drawRoad(QPainter &p) const
{
    const QPointF farLeft(556, kHorizon), farRight(564, kHorizon);
    const QPointF nearLeft(410, kSceneH), nearRight(660, kSceneH);
    QPolygonF road;
    road << farLeft << farRight << nearRight << nearLeft;

    QLinearGradient g(0, kHorizon, 0, kSceneH);
    g.setColorAt(0.0, tone(Road, 1.04));
    g.setColorAt(1.0, tone(Road, 0.94));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(road);

    // Dashed centre line, spaced evenly in distance: y - horizon ~ 1 / z.
    p.setBrush(tone(RoadMark));
    const double farX = 560, nearX = 535;
    auto centreAt = [&](double y) { return farX + (nearX - farX) * depth(y); };
    for (double z = 1.0; z < 30.0; z += 1.0) {
        const double y1 = kHorizon + (kSceneH - kHorizon) / z;
        const double y2 = kHorizon + (kSceneH - kHorizon) / (z + 0.5);
        const double w1 = 0.3 + 3.2 * depth(y1);
        const double w2 = 0.3 + 3.2 * depth(y2);
        QPolygonF dash;
        dash << QPointF(centreAt(y1) - w1, y1) << QPointF(centreAt(y1) + w1, y1)
             << QPointF(centreAt(y2) + w2, y2) << QPointF(centreAt(y2) - w2, y2);
        p.drawPolygon(dash);
    }
}

void Landscape::drawPond(QPainter &p) const
{
    const QPointF c(265, 402);
    const double rx = 152, ry = 48;

    // A muddy, darker rim where the grass meets the water.
    p.setPen(Qt::NoPen);
    p.setBrush(tone(GrassDark, 0.75));
    p.drawEllipse(c + QPointF(0, 2), rx + 8, ry + 6);

    QLinearGradient g(0, c.y() - ry, 0, c.y() + ry);
    g.setColorAt(0.0, tone(WaterSheen, 0.95));
    g.setColorAt(0.45, tone(WaterDeep, 1.1));
    g.setColorAt(1.0, tone(WaterDeep, 0.9));
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);

    // Soft reflections of the sky on the ripples.
    p.save();
    QPainterPath water;
    water.addEllipse(c, rx, ry);
    p.setClipPath(water);
    p.setBrush(tone(WaterSheen, 1.05, 140));
    const double rows[][3] = {{-14, 90, 2.2}, {2, 120, 1.8}, {16, 70, 1.6}, {28, 100, 1.4}};
    for (const auto &row : rows)
        p.drawEllipse(QPointF(c.x() + row[0] * 1.5, c.y() + row[0]), row[1], row[2]);
    p.restore();
}

void Landscape::drawTree(QPainter &p, double x, double groundY, double height,
                         std::uint32_t seed) const
{
    Rng rng(seed);
    const double trunkW = height * 0.07;
    const double crownR = height * 0.34;
    const QPointF crownC(x, groundY - height + crownR);

    p.setPen(Qt::NoPen);
    QLinearGradient bark(x - trunkW, 0, x + trunkW, 0);
    bark.setColorAt(0.0, tone(Trunk, 1.1));
    bark.setColorAt(1.0, tone(Trunk, 0.7));
    p.setBrush(bark);
    p.drawRect(QRectF(x - trunkW / 2, crownC.y(), trunkW, groundY - crownC.y()));

    // A core with leafy lumps around its edge gives an irregular outline.
    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    crown.addEllipse(crownC, crownR * 0.78, crownR * 0.82);
    const int lumps = 10;
    for (int i = 0; i < lumps; ++i) {
        const double a = (i + rng.range(-0.3, 0.3)) * 2 * kPi / lumps;
        const double d = crownR * rng.range(0.52, 0.68);
        const double r = crownR * rng.range(0.30, 0.42);
        crown.addEllipse(crownC + QPointF(std::cos(a) * d, std::sin(a) * d * 0.95), r, r * 0.92);
    }

    QRadialGradient g(crownC + QPointF(-crownR * 0.35, -crownR * 0.45), crownR * 1.7);
    g.setColorAt(0.0, tone(TreeLight, 1.05));
    g.setColorAt(0.55, tone(TreeLight, 0.82));
    g.setColorAt(1.0, tone(TreeDark));
    p.setBrush(g);
    p.drawPath(crown);
}

void Landscape::drawHaze(QPainter &p) const
{
    if (m_band.haze <= 0.0)
        return;
    auto veil = [&](double k) {
        QColor c = m_band.hazeColour;
        c.setAlphaF(std::clamp(m_band.haze * k, 0.0, 1.0));
        return c;
    };
    const double h = kHorizon / kSceneH;
    QLinearGradient g(0, 0, 0, kSceneH);
    g.setColorAt(0.0, veil(0.30));
    g.setColorAt(h - 0.05, veil(0.85));
    g.setColorAt(h, veil(1.0));
    g.setColorAt(h + 0.22, veil(0.40));
    g.setColorAt(1.0, veil(0.18));
    p.fillRect(QRectF(0, 0, kSceneW, kSceneH), g);
}

QImage Landscape::render() const
{
    QImage img(kSceneW, kSceneH, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    drawSky(p);
    drawHills(p);
    drawGround(p);
    drawSoil(p);
    drawRoad(p);

    // Distant tree line on the left and a copse on the right, back to front.
    Rng rng(77);
    for (int i = 0; i < 15; ++i) {
        const double x = 10 + i * 31 + rng.range(-8, 8);
        drawTree(p, x, kHorizon + 14 + rng.range(0, 10), rng.range(46, 70), 100 + i);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = 735 + i * 34 + rng.range(-6, 6);
        drawTree(p, x, kHorizon + 8 + rng.range(0, 6), rng.range(34, 50), 200 + i);
    }

    drawPond(p);

    // Two trees in the foreground frame the scene.
    drawTree(p, 62, 548, 330, 301);
    drawTree(p, 845, 505, 240, 302);

    drawHaze(p);
    p.end();

    if (m_band.natural)
        return img.convertToFormat(QImage::Format_RGB888);
    return img.convertToFormat(QImage::Format_Grayscale8);
}

// --------------------------------------------------------------------------
// Black fabrics
// --------------------------------------------------------------------------

struct Fabric {
    const char *label;
    double nearIr;   // brightness under near-infrared light
    int weave;       // 0 plain, 1 twill, 2 basket
    double foldPhase;
};

const Fabric kFabrics[3] = {
    {"A", 0.07, 0, 0.3},
    {"B", 0.70, 1, 1.6},
    {"C", 0.38, 2, 2.7},
};

// Thread pattern: returns a factor near 1 for each pixel of a weave.
double weaveFactor(int weave, int x, int y)
{
    switch (weave) {
    case 0: { // plain weave, 4 px threads
        const int cx = x / 4, cy = y / 4;
        const bool over = ((cx + cy) & 1) == 0;
        const int along = over ? x % 4 : y % 4;
        const double edge = (along == 0 || along == 3) ? 0.90 : 1.0;
        return (over ? 1.08 : 0.93) * edge;
    }
    case 1: { // twill: diagonal ribs
        const int d = (x + y) % 6;
        const double rib = 0.96 + 0.08 * std::sin(d / 6.0 * 2 * kPi);
        return rib * ((y % 3 == 0) ? 0.96 : 1.0);
    }
    default: { // basket weave, pairs of 5 px threads
        const int cx = x / 10, cy = y / 10;
        const bool over = ((cx + cy) & 1) == 0;
        const int along = over ? y % 5 : x % 5;
        const double edge = (along == 0) ? 0.88 : 1.0;
        return (over ? 1.05 : 0.95) * edge;
    }
    }
}

QImage drawFabrics(bool nearIr)
{
    QImage img(kSceneW, kSceneH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Light table top, slightly brighter in the middle.
    const QColor bgCentre = nearIr ? QColor(226, 226, 226) : QColor(240, 237, 230);
    const QColor bgEdge = nearIr ? QColor(196, 196, 196) : QColor(214, 210, 201);
    QRadialGradient bg(QPointF(kSceneW / 2.0, kSceneH / 2.0), kSceneW * 0.7);
    bg.setColorAt(0.0, bgCentre);
    bg.setColorAt(1.0, bgEdge);
    p.fillRect(img.rect(), bg);

    const int sw = 230, sh = 320, gap = 46;
    const int x0 = (kSceneW - 3 * sw - 2 * gap) / 2;
    const int y0 = 86;

    QFont font("Helvetica");
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);

    for (int i = 0; i < 3; ++i) {
        const Fabric &f = kFabrics[i];
        const QRect box(x0 + i * (sw + gap), y0, sw, sh);

        // Soft drop shadow built from a few widening translucent layers.
        p.setPen(Qt::NoPen);
        for (int k = 6; k >= 1; --k) {
            p.setBrush(QColor(0, 0, 0, 9));
            p.drawRoundedRect(QRectF(box).translated(5, 7).adjusted(-k, -k, k, k), 4 + k, 4 + k);
        }

        // The cloth itself, pixel by pixel: weave times a gentle fold shading.
        QImage cloth(sw, sh, QImage::Format_RGB32);
        for (int y = 0; y < sh; ++y) {
            auto *line = reinterpret_cast<QRgb *>(cloth.scanLine(y));
            for (int x = 0; x < sw; ++x) {
                const double fold =
                    1.0 + 0.10 * std::sin(x / double(sw) * 2.4 * kPi + f.foldPhase + y * 0.004);
                const double k = weaveFactor(f.weave, x, y) * fold;
                if (nearIr) {
                    // The extra term keeps the weave visible on the darkest cloth.
                    const int v = clampByte(f.nearIr * 255.0 * k + 60.0 * (k - 1.0));
                    line[x] = qRgb(v, v, v);
                } else {
                    // Equally black for the eye: same dye colour for all three.
                    line[x] = qRgb(clampByte(26 * k), clampByte(26 * k), clampByte(29 * k));
                }
            }
        }
        p.drawImage(box.topLeft(), cloth);

        // Label below the swatch.
        p.setPen(nearIr ? QColor(50, 50, 50) : QColor(55, 52, 48));
        const QRect labelBox(box.left(), box.bottom() + 22, sw, 56);
        p.drawText(labelBox, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromLatin1(f.label));
    }
    p.end();

    if (nearIr)
        return img.convertToFormat(QImage::Format_Grayscale8);
    return img.convertToFormat(QImage::Format_RGB888);
}

// --------------------------------------------------------------------------
// Word mark
// --------------------------------------------------------------------------

QImage drawWordMark()
{
    const int w = 150, h = 55;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Badge.
    QLinearGradient badge(0, 0, 0, h);
    badge.setColorAt(0.0, QColor(46, 72, 134));
    badge.setColorAt(1.0, QColor(22, 34, 74));
    p.setPen(QPen(QColor(14, 22, 52), 1.0));
    p.setBrush(badge);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 11, 11);

    // A glowing body, like a hot coal seen in the dark.
    const QPointF sun(26, h / 2.0);
    QRadialGradient glow(sun, 22);
    glow.setColorAt(0.0, QColor(255, 200, 120, 150));
    glow.setColorAt(1.0, QColor(255, 120, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 22, 22);
    QRadialGradient body(sun - QPointF(4, 4), 17);
    body.setColorAt(0.0, QColor(255, 246, 196));
    body.setColorAt(0.45, QColor(252, 176, 64));
    body.setColorAt(1.0, QColor(206, 64, 28));
    p.setBrush(body);
    p.drawEllipse(sun, 14, 14);

    // The word, shrunk until it fits beside the glow.
    const QString word = QStringLiteral("Brisquel");
    const double textLeft = 46, textRight = w - 7;
    QFont font("Helvetica");
    font.setBold(true);
    int px = 26;
    for (; px > 10; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(word) <= textRight - textLeft)
            break;
    }
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double baseline = h / 2.0 + (fm.ascent() - fm.descent()) / 2.0;
    const double x = textLeft + (textRight - textLeft - fm.horizontalAdvance(word)) / 2.0;
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QPointF(x + 1, baseline + 1), word);
    p.setPen(QColor(248, 246, 240));
    p.drawText(QPointF(x, baseline), word);
    p.end();

    return img.convertToFormat(QImage::Format_ARGB32);
}

bool savePicture(const QImage &img, const QDir &dir, const char *name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%d x %d)\n", qPrintable(path), img.width(), img.height());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output-folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_pictures: cannot create folder %s\n", argv[1]);
        return 1;
    }

    bool ok = savePicture(drawWordMark(), dir, "Brisquelsmall.png");

    const Band bands[] = {
        {"OpeningPicVisOs.png", true, RedBand, QColor(206, 218, 234), 0.20},
        {"OpeningPicRedOs.png", false, RedBand, QColor(150, 150, 150), 0.10},
        {"OpeningPicGreenOs.png", false, GreenBand, QColor(178, 178, 178), 0.18},
        {"OpeningPicBlueOs.png", false, BlueBand, QColor(214, 214, 214), 0.48},
        {"OpeningPicNIRs.png", false, NearIrBand, QColor(110, 110, 110), 0.04},
    };
    for (const Band &band : bands)
        ok = savePicture(Landscape(band).render(), dir, band.fileName) && ok;

    ok = savePicture(drawFabrics(false), dir, "BlackFabricsVISs.png") && ok;
    ok = savePicture(drawFabrics(true), dir, "BlackFabricsNIRsm.png") && ok;

    return ok ? 0 : 1;
}
