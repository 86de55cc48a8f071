// The views that show the whole template, and the picture as PNG and SVG.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "render/Fit.h"
#include "render/Palette.h"
#include "render/PictureFile.h"
#include "render/Renderer.h"
#include "render/SelfLoop.h"

namespace zw {
namespace {

// A default zone placed on a grid node. Size 14 is the default, and at level 2 it gives radius 35.
TZone ZoneAt(int32_t x, int32_t y, int32_t size = 14) {
    TZone z = DefaultZone;
    z.GridX = x;
    z.GridY = y;
    z.Size = size;
    return z;
}

// Every other template field is kept from DefaultTemplate; only the zone list is replaced.
TRmg WithZones(std::initializer_list<TZone> zones) {
    TRmg t = DefaultTemplate;
    t.Zones = zones;
    return t;
}

// True when each zone's whole circle, centre plus or minus radius, lies within pixels 0 to width-1
// and 0 to height-1. The int64 arithmetic keeps far nodes from overflowing.
bool Inside(const TRmg& t, const ViewState& v, QSize canvas) {
    for (const TZone& z : t.Zones) {
        const PixelPos c = NodeToPixel(v, z.GridX, z.GridY);
        const int64_t r = ZoneRadius(v, z);
        if (c.x - r < 0 || c.y - r < 0 || c.x + r >= canvas.width() || c.y + r >= canvas.height())
            return false;
    }
    return true;
}

TEST(Fit, ZoneBoundsCoverTheCentres) {
    // A template without zones has no bounds at all, rather than a box at the origin.
    EXPECT_FALSE(ZoneBounds(DefaultTemplate));
    const TRmg t = WithZones({ZoneAt(3, -2), ZoneAt(-5, 7), ZoneAt(INT32_MAX, 0)});
    // The bounds cover the centres only, with no radius added, and INT32_MAX comes back exactly.
    EXPECT_EQ(ZoneBounds(t), (NodeBounds{-5, -2, INT32_MAX, 7}));
}

TEST(Fit, ToCanvasPicksTheLargestZoomThatShowsEveryZoneCentred) {
    const QSize canvas(841, 519);
    struct Case {
        TRmg t;
        int32_t zoom;
    };
    const Case cases[] = {
        {WithZones({ZoneAt(40, -12)}), 0},
        {WithZones({ZoneAt(0, 0), ZoneAt(9, 0)}), 1},         // 10 nodes of 78 px do not fit at 0
        {WithZones({ZoneAt(-10, 0), ZoneAt(10, 4, 40)}), 4},  // 20 nodes and the radii
        {WithZones({ZoneAt(0, 0), ZoneAt(0, 40)}), 5},        // too tall for any zoom: the smallest
        {WithZones({ZoneAt(INT32_MIN, 0), ZoneAt(INT32_MAX, 0)}), 5},
    };
    for (const Case& c : cases) {
        // The starting view is level 2 with origin (100, 100). The first case expects level 0, so
        // that starting zoom is not kept once zones exist.
        const ViewState v = FitToCanvas(c.t, canvas, ViewState{2, 100, 100});
        // The first zone's GridX tells the cases apart in failure messages.
        EXPECT_EQ(v.ZoomLevel, c.zoom) << c.t.Zones[0].GridX;
        // At level 5, the smallest, the zones may not fit (the too-tall and the 32-bit cases). So
        // Inside is required only below 5, or when it happens to hold anyway.
        if (c.zoom < 5 || Inside(c.t, v, canvas)) {
            EXPECT_TRUE(Inside(c.t, v, canvas));
        }
        if (v.ZoomLevel > 0) {
            // No larger zoom shows them all, whatever its origin: the circles
            // span more than the canvas.
            const ViewState larger{v.ZoomLevel - 1, 0, 0};
            int64_t left = INT64_MAX, right = INT64_MIN, top = INT64_MAX, bottom = INT64_MIN;
            for (const TZone& z : c.t.Zones) {
                const PixelPos at = NodeToPixel(larger, z.GridX, z.GridY);
                // The radius is (7 - level) times the size factor. For example, size 14 has factor
                // 7, so level 2 gives 5 * 7 = 35 px.
                const int64_t r = int64_t{7 - larger.ZoomLevel} * ZoneRadiusFactor(z.Size);
                left = std::min(left, at.x - r);
                right = std::max(right, at.x + r);
                top = std::min(top, at.y - r);
                bottom = std::max(bottom, at.y + r);
            }
            // A span as wide or as tall as the canvas cannot fit at that zoom, whatever the
            // origin.
            EXPECT_TRUE(right - left >= canvas.width() || bottom - top >= canvas.height()) << c.t.Zones[0].GridX;
        }
        // Centred: the box's middle lies within one node of the canvas's middle.
        const NodeBounds b = *ZoneBounds(c.t);
        // The pixel centres of the bounding box's corners, whose midpoint is compared with the
        // canvas's middle.
        const PixelPos lo = NodeToPixel(v, b.MinX, b.MinY), hi = NodeToPixel(v, b.MaxX, b.MaxY);
        // At level 5 the zones may overflow, and centring is not required.
        if (c.zoom < 5) {
            EXPECT_LE(std::abs((lo.x + hi.x) / 2 - canvas.width() / 2), v.HalfStep()) << c.t.Zones[0].GridX;
            EXPECT_LE(std::abs((lo.y + hi.y) / 2 - canvas.height() / 2), v.HalfStep());
        }
    }
    // Without zones: back to the origin, the zoom as it was.
    EXPECT_EQ(FitToCanvas(DefaultTemplate, canvas, ViewState{4, 7, -3}), (ViewState{4, 0, 0}));
}

TEST(Fit, WholePictureHasOneNodeOfMarginAndStaysWithinTheLimit) {
    const TRmg t = WithZones({ZoneAt(-2, 1), ZoneAt(3, 4)});
    // The zones span x -2..3 and y 1..4, that is 6 by 4 nodes. One node of margin on each side
    // makes 8 by 6 nodes with origin (-3, 0); at 60 px per node on level 2 that is 480 by 360.
    const WholePicture p = WholePictureAt(t, 2);
    EXPECT_EQ(p.View, (ViewState{2, -3, 0}));
    EXPECT_EQ(p.Width, 8 * 60);
    EXPECT_EQ(p.Height, 6 * 60);
    // Without zones the picture is three nodes wide, 180 px at level 2, around node 0 with origin
    // (-1, -1).
    const WholePicture empty = WholePictureAt(DefaultTemplate, 2);
    EXPECT_EQ(empty.View, (ViewState{2, -1, -1}));
    EXPECT_EQ(empty.Width, 180);

    // 8 nodes: 8 * 84 = 672 at level 0, 8 * 72 = 576 at level 1.
    EXPECT_EQ(LargestWholePicture(t, 700)->View.ZoomLevel, 0);
    // The wider side, 8 nodes, governs the limit here, since the height is only 6 nodes.
    EXPECT_EQ(LargestWholePicture(t, 600)->View.ZoomLevel, 1);
    // 8 * 24 = 192 fits exactly at level 5, the smallest. One pixel less leaves no level that
    // fits, and the result is empty.
    EXPECT_EQ(LargestWholePicture(t, 8 * 24)->View.ZoomLevel, 5);
    EXPECT_FALSE(LargestWholePicture(t, 8 * 24 - 1));
}

// The loops of a zone joined to itself, one on each side, with eight wide
// passages each (the largest loops), stay inside the whole picture and the
// fitted view at every zoom; where a loop reaches beyond the one node of
// margin, the margin grows on that side only.
TEST(Fit, WholePictureAndFitHoldEveryLoop) {
    // Two of the largest zones, three nodes apart. The loops hang on the second one.
    const TRmg plain = WithZones({ZoneAt(0, 0, 40), ZoneAt(3, 0, 40)});
    TRmg t = plain;
    TConnection self = DefaultConnection;
    // Both ends on zone 1 make a connection from the zone to itself.
    self.ZoneA = self.ZoneB = 1;
    self.PassageCount = 8;
    for (TPassage& passage : self.Passages)
        passage.PassageKind = 1;
    // Four identical self connections, which the comment above takes as one loop per side.
    t.Connections = {self, self, self, self};
    // Every loop's Reach rectangle must lie within 0..w and 0..h.
    auto inside = [](const TRmg& tpl, const ViewState& v, double w, double h) {
        for (const SelfLoop& loop : SelfLoops(tpl, v)) {
            const QRectF r = loop.Reach();
            if (r.left() < 0 || r.top() < 0 || r.right() > w || r.bottom() > h)
                return false;
        }
        return true;
    };
    bool grew = false;
    for (int32_t zoom = 0; zoom <= 5; ++zoom) {
        const WholePicture p = WholePictureAt(t, zoom);
        const WholePicture without = WholePictureAt(plain, zoom);
        EXPECT_TRUE(inside(t, p.View, static_cast<double>(p.Width), static_cast<double>(p.Height))) << zoom;
        // The loops can only push the origin left or leave it as it is, and they never make the
        // picture narrower.
        EXPECT_LE(p.View.ViewOriginX, without.View.ViewOriginX);
        EXPECT_GE(p.Width, without.Width);
        grew = grew || p.Width > without.Width || p.Height > without.Height;
    }
    // At least one zoom must actually enlarge the picture beyond the plain one-node margin.
    EXPECT_TRUE(grew) << "the smallest zoom leaves the loops too little margin";
    // The loops stick out on the right and at the top: the fit keeps them in.
    for (const QSize canvas : {QSize(841, 519), QSize(300, 200), QSize(150, 120)}) {
        const ViewState v = FitToCanvas(t, canvas, ViewState{});
        // At level 5 the loops may not fit, so the check runs only below it. The bounds are the
        // last pixel index, not the size.
        if (v.ZoomLevel < 5)
            EXPECT_TRUE(inside(t, v, canvas.width() - 1, canvas.height() - 1)) << canvas.width();
    }
    // The loops need room, so on the same canvas the fit chooses a smaller zoom, that is a higher
    // level number, than it does without them.
    EXPECT_GT(FitToCanvas(t, QSize(480, 200), ViewState{}).ZoomLevel,
              FitToCanvas(plain, QSize(480, 200), ViewState{}).ZoomLevel);
}

TEST(PictureFile, PicturesAboveThePixelBudgetAreRefusedBeforeDrawing) {
    // The budget is on the pixel count. 8192 * 8192 and 16384 * 4096 are both 67,108,864 and pass,
    // while one extra column already fails.
    EXPECT_TRUE(PictureWithinBudget(QSize(8192, 8192)));
    EXPECT_TRUE(PictureWithinBudget(QSize(16384, 4096)));
    EXPECT_FALSE(PictureWithinBudget(QSize(8193, 8192)));
    EXPECT_FALSE(PictureWithinBudget(QSize(16384, 16384)));
    // The zones are far apart, but it is the requested size of 16380 by 16380 that must be
    // refused, with the same message for both formats.
    const TRmg t = WithZones({ZoneAt(0, 0), ZoneAt(270, 270)});
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
        const Result<QByteArray> r = EncodePicture(&t, ViewState{}, QSize(16380, 16380), format);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "Изображение 16380x16380 пикселей больше допустимых 64 мегапикселей");
    }
}

TEST(PictureFile, FormatAndExtensionFollowTheName) {
    // The format comes from the last extension, in any letter case. "a.svg.bak" therefore falls
    // back to PNG.
    EXPECT_EQ(PictureFormatOf("a.svg"), PictureFormat::Svg);
    EXPECT_EQ(PictureFormatOf("/x/A.SVG"), PictureFormat::Svg);
    EXPECT_EQ(PictureFormatOf("a.png"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("a.svg.bak"), PictureFormat::Png);
    // ".png" is appended unless the name already ends in a picture extension, in any case. ".v2"
    // is not one, so it is kept and ".png" is added.
    EXPECT_EQ(WithPictureExtension("scheme"), "scheme.png");
    EXPECT_EQ(WithPictureExtension("scheme.v2"), "scheme.v2.png");
    EXPECT_EQ(WithPictureExtension("Scheme.Svg"), "Scheme.Svg");
    EXPECT_EQ(WithPictureExtension("scheme.png"), "scheme.png");
}

// Three zones (a start zone with its inner ring, a treasure zone without
// one, a junction with a dotted ring), joined by one single and one double
// connection.
TRmg SmallTemplate() {
    TRmg t = DefaultTemplate;
    // A name with XML markup characters, quotes and an ESC control character. SvgHoldsRealShapes
    // expects the markup and quotes back after parsing, with the ESC gone.
    t.Name = "Small <&> \x1b\"one\"";
    TZone a = ZoneAt(0, 0);
    a.ZoneKind = 0;
    a.Owner = 1;
    TZone b = ZoneAt(4, 1, 30);
    b.ZoneKind = 1;
    TZone c = ZoneAt(1, 4, 8);
    c.ZoneKind = 2;
    t.Zones = {a, b, c};
    TConnection ab = DefaultConnection;
    ab.ZoneA = 0;
    ab.ZoneB = 1;
    TConnection bc = DefaultConnection;
    bc.ZoneA = 1;
    bc.ZoneB = 2;
    // The double connection: bc carries two passages.
    bc.PassageCount = 2;
    t.Connections = {ab, bc};
    return t;
}

// A tally of the shapes ParseSvg finds, for tests that care about element kinds rather than exact
// markup.
struct SvgShapes {
    struct Circle {
        double cx, cy, r;
    };
    std::vector<Circle> circles;
    int lines = 0;  // line and polyline elements
    int texts = 0;
    bool image = false;
    QString title;
};

// Reads start elements only. An ellipse counts as a circle when its rx and ry attribute strings
// are equal, and the title keeps its decoded text.
SvgShapes ParseSvg(const QByteArray& svg) {
    SvgShapes s;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == u"circle")
            s.circles.push_back({a.value("cx").toDouble(), a.value("cy").toDouble(), a.value("r").toDouble()});
        else if (name == u"ellipse" && a.value("rx") == a.value("ry"))
            s.circles.push_back({a.value("cx").toDouble(), a.value("cy").toDouble(), a.value("rx").toDouble()});
        else if (name == u"line" || name == u"polyline")
            ++s.lines;
        else if (name == u"text")
            ++s.texts;
        else if (name == u"image")
            s.image = true;
        else if (name == u"title")
            s.title = xml.readElementText();
    }
    // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT. The
    // shapes read so far are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return s;
}

TEST(PictureFile, SvgHoldsRealShapes) {
    const TRmg t = SmallTemplate();
    const WholePicture p = WholePictureAt(t, 2);
    // The whole-picture size is narrowed to int, which QSize needs.
    const QSize size(static_cast<int>(p.Width), static_cast<int>(p.Height));
    const Result<QByteArray> svg = EncodePicture(&t, p.View, size, PictureFormat::Svg);
    ASSERT_TRUE(svg.ok());
    // A vector picture must not fall back to an embedded raster image.
    EXPECT_FALSE(svg->contains("<image"));
    const SvgShapes s = ParseSvg(*svg);
    EXPECT_FALSE(s.image);
    EXPECT_EQ(s.title, QStringLiteral("Small <&> \"one\""));
    // Matches a circle whose centre and radius each lie within half a pixel of the expected
    // values.
    auto hasCircle = [&](const TZone& z, int r) {
        const PixelPos c = NodeToPixel(p.View, z.GridX, z.GridY);
        for (const SvgShapes::Circle& k : s.circles)
            if (std::abs(k.cx - c.x) < 0.5 && std::abs(k.cy - c.y) < 0.5 && std::abs(k.r - r) < 0.5)
                return true;
        return false;
    };
    // At level 2 the unit is 5 px per size-factor step.
    const int unit = 7 - p.View.ZoomLevel;
    for (const TZone& z : t.Zones)
        EXPECT_TRUE(hasCircle(z, unit * ZoneRadiusFactor(z.Size))) << "outer circle of zone at " << z.GridX;
    // The inner ring sits 4 px inside the outline.
    EXPECT_TRUE(hasCircle(t.Zones[0], unit * ZoneRadiusFactor(t.Zones[0].Size) - 4)) << "start zone's ring";
    EXPECT_FALSE(hasCircle(t.Zones[1], unit * ZoneRadiusFactor(t.Zones[1].Size) - 4)) << "treasure zone has none";
    EXPECT_TRUE(hasCircle(t.Zones[2], unit * ZoneRadiusFactor(t.Zones[2].Size) - 4)) << "junction's dotted ring";
    // Five circles: three outlines, plus the rings of the start zone and the junction.
    EXPECT_EQ(s.circles.size(), 5u);
    // Each passage is drawn as two halves, one from each zone.
    EXPECT_GE(s.lines, 2 * 3);
    // The zone numbers and the grid labels are text, not outlines.
    EXPECT_GE(s.texts, 3);
}

// A picture of many objects goes out in pieces of bounded size as it is
// drawn, never whole; a sink that refuses stops the writing.
TEST(PictureFile, SvgIsWrittenInPiecesWhileDrawn) {
    TRmg t = SmallTemplate();
    // Adds 3000 copies that alternate between the single connection ab and the double connection
    // bc.
    for (int i = 0; i < 3000; ++i)
        t.Connections.push_back(t.Connections[static_cast<size_t>(i % 2)]);
    const WholePicture p = WholePictureAt(t, 2);
    const QSize size(static_cast<int>(p.Width), static_cast<int>(p.Height));
    std::vector<size_t> pieces;
    QByteArray whole;
    ASSERT_TRUE(WriteTemplateSvg(
        [&](std::string_view piece) {
            pieces.push_back(piece.size());
            whole.append(piece.data(), static_cast<qsizetype>(piece.size()));
            return true;
        },
        &t, p.View, size, QString::fromStdString(t.Name)));
    EXPECT_GT(pieces.size(), 3u);
    // No piece may reach 1 << 17 = 131072 bytes.
    EXPECT_LT(*std::max_element(pieces.begin(), pieces.end()), size_t{1} << 17);
    // The streamed bytes must equal the one-shot render exactly.
    EXPECT_EQ(whole, RenderTemplateSvg(&t, p.View, size, QString::fromStdString(t.Name)));
    const SvgShapes s = ParseSvg(whole);
    EXPECT_GE(s.lines, 2 * 3000);

    int calls = 0;
    // The comma operator counts the call and then returns false. The writer must stop after that
    // first refusal and report failure.
    EXPECT_FALSE(WriteTemplateSvg([&](std::string_view) { return ++calls, false; }, &t, p.View, size, QString()));
    EXPECT_EQ(calls, 1);
}

// Same opaque-alpha comparison as in the other files.
QRgb Px(const QImage& im, int x, int y) { return im.pixel(x, y) | 0xFF000000u; }

TEST(PictureFile, SvgAndPngAgree) {
    const TRmg t = SmallTemplate();
    // Level 1 gives 6 px per size-factor step.
    const WholePicture p = WholePictureAt(t, 1);
    const QSize size(static_cast<int>(p.Width), static_cast<int>(p.Height));
    const Result<QByteArray> png = EncodePicture(&t, p.View, size, PictureFormat::Png);
    const Result<QByteArray> svg = EncodePicture(&t, p.View, size, PictureFormat::Svg);
    ASSERT_TRUE(png.ok() && svg.ok());
    QImage fromPng;
    ASSERT_TRUE(fromPng.loadFromData(*png, "PNG"));
    ASSERT_EQ(fromPng.size(), size);
    // The PNG must decode to exactly the raster renderer's image once both are in the same pixel
    // format.
    EXPECT_EQ(fromPng, RenderTemplate(&t, p.View, size).convertToFormat(fromPng.format()));

    QSvgRenderer renderer(*svg);
    ASSERT_TRUE(renderer.isValid());
    QImage fromSvg(size, QImage::Format_RGB32);
    // A white base under the SVG render, so that only what the document draws decides each sample
    // pixel.
    fromSvg.fill(Qt::white);
    QPainter painter(&fromSvg);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();

    // Inside each zone, between its ring and its number; and the background
    // between grid lines.
    std::vector<QPoint> points;
    const int unit = 7 - p.View.ZoomLevel;
    for (const TZone& z : t.Zones) {
        const PixelPos c = NodeToPixel(p.View, z.GridX, z.GridY);
        const int r = unit * ZoneRadiusFactor(z.Size);
        // 8 px inside the outline's left edge, on the centre row. That is past the inner ring at 4
        // px and short of the number.
        points.emplace_back(static_cast<int>(c.x) - r + 8, static_cast<int>(c.y));
    }
    const int h = p.View.HalfStep();
    points.emplace_back(h * 2, h * 2);             // between four grid nodes, away from zones
    points.emplace_back(size.width() - 3 * h, 2);  // top edge
    for (const QPoint& at : points) {
        EXPECT_EQ(Px(fromSvg, at.x(), at.y()), Px(fromPng, at.x(), at.y())) << at.x() << "," << at.y();
    }
    // The first sample point must show the zone's fill colour, so the comparisons above are not
    // only matching background.
    EXPECT_EQ(Px(fromPng, points[0].x(), points[0].y()), ZoneFillColor(t.Zones[0]).rgb() | 0xFF000000u);
}

}  // namespace
}  // namespace zw
