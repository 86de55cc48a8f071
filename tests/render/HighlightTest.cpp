// The marks of the problems panel over the canvas picture: nothing without
// them, a ring around a zone and a band along a connection with them, and
// the rest of the picture untouched.
#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cmath>

#include "render/Highlight.h"
#include "render/Renderer.h"
#include "render/SelfLoop.h"

namespace zw {
namespace {

const QSize kCanvas(841, 519);

TZone Zone(int32_t x, int32_t y, int32_t owner = 0) {
    TZone z = DefaultZone;
    z.GridX = x;
    z.GridY = y;
    z.Owner = owner;
    return z;
}

TConnection Connect(int a, int b, int kind = 0, int count = 1) {
    TConnection c = DefaultConnection;
    c.ZoneA = a;
    c.ZoneB = b;
    c.PassageCount = count;
    c.Passages[0].PassageKind = kind;
    return c;
}

// Zones of several kinds and owners, plain, wide, guarded and multiple
// connections, a connection with a bad end and a zone far off the grid.
TRmg Busy() {
    TRmg t = DefaultTemplate;
    t.Zones = {Zone(1, 1, 1), Zone(6, 1, 2), Zone(3, 5), Zone(9, 6, 3), Zone(INT_MAX, INT_MIN)};
    t.Zones[2].ZoneKind = 2;
    t.Zones[3].TownMode = 2;
    t.Connections = {Connect(0, 1),       Connect(1, 2, 1), Connect(2, 3, 2),
                     Connect(0, 2, 0, 3), Connect(3, 4),    Connect(0, 9)};
    return t;
}

int Magenta(const QImage& im, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (im.pixel(x, y) | 0xFF000000u) == kHighlightColor.rgb();
    return n;
}

TEST(RenderHighlight, NoMarksLeaveThePictureAsItWas) {
    const TRmg t = Busy();
    for (const ViewState& v : {ViewState{}, ViewState{0, -2, -1}, ViewState{5, 3, 2}}) {
        const QImage plain = RenderTemplate(&t, v, kCanvas);
        EXPECT_EQ(RenderTemplate(&t, v, kCanvas, 1.0, Highlight{}), plain);
        EXPECT_EQ(Magenta(plain, plain.rect()), 0) << "the colour is the marks' own";
        // Indexes the template does not have, and a connection without
        // valid ends, mark nothing.
        EXPECT_EQ(RenderTemplate(&t, v, kCanvas, 1.0, Highlight{{-1, 5, INT_MAX}, {-1, 5, 6, INT_MIN}}), plain);
    }
    EXPECT_EQ(RenderTemplate(nullptr, ViewState{}, kCanvas, 1.0, Highlight{{0}, {0}}),
              RenderTemplate(nullptr, ViewState{}, kCanvas));
}

TEST(RenderHighlight, RingAroundAZoneOnlyChangesItsSurroundings) {
    const TRmg t = Busy();
    const ViewState v{};
    const QImage plain = RenderTemplate(&t, v, kCanvas);
    const QImage marked = RenderTemplate(&t, v, kCanvas, 1.0, Highlight{{1}, {}});
    // Zone 2 at node (6, 1): centre (390, 90), radius 35 at level 2; the
    // ring lies 5 pixels outside the circle.
    EXPECT_EQ(marked.pixelColor(390 + 40, 90), kHighlightColor);
    EXPECT_EQ(marked.pixelColor(390, 90 - 40), kHighlightColor);
    EXPECT_EQ(marked.pixelColor(390, 90), plain.pixelColor(390, 90)) << "the zone itself stays readable";
    const QRect around(390 - 45, 90 - 45, 91, 91);
    for (int y = 0; y < kCanvas.height(); ++y)
        for (int x = 0; x < kCanvas.width(); ++x)
            if (!around.contains(x, y) && marked.pixel(x, y) != plain.pixel(x, y))
                FAIL() << "changed at " << x << ", " << y;
}

TEST(RenderHighlight, BandAlongAConnectionAndRingsForOneTooShort) {
    TRmg t = Busy();
    const ViewState v{};
    // Connection 1 joins nodes (1, 1) and (6, 1): centres (90, 90), (390, 90).
    const QImage band = RenderTemplate(&t, v, kCanvas, 1.0, Highlight{{}, {0}});
    EXPECT_EQ(band.pixelColor(240, 90), kHighlightColor);
    EXPECT_EQ(Magenta(band, QRect(60, 60, 61, 61)), 0) << "the band stops short of the zones";
    EXPECT_EQ(Magenta(band, QRect(0, 200, 841, 319)), 0);

    // A zone joined to itself: the band follows its loop, outside the
    // zone, and leaves the zone unmarked.
    t.Connections.push_back(Connect(2, 2));
    const QImage self = RenderTemplate(&t, v, kCanvas, 1.0, Highlight{{}, {6}});
    const SelfLoop loop = SelfLoops(t, v).at(0);
    const QPointF apex = loop.Apex();
    EXPECT_EQ(self.pixelColor(apex.toPoint()), kHighlightColor);
    const QRect reach = loop.Reach().toAlignedRect();
    EXPECT_EQ(Magenta(self, self.rect()), Magenta(self, reach)) << "nothing beyond the loop";
    EXPECT_GT(Magenta(self, reach), 20);
    for (int y = 330 - 40; y <= 330 + 40; ++y)  // zone 3's circle: radius 35 at (210, 330)
        for (int x = 210 - 40; x <= 210 + 40; ++x)
            if (std::hypot(x - 210, y - 330) < 35 + 2)
                ASSERT_NE(self.pixelColor(x, y), kHighlightColor) << x << "," << y;

    // The far zone's connection is clipped, never drawn out of bounds.
    const QImage far = RenderTemplate(&t, v, kCanvas, 1.0, Highlight{{4}, {4}});
    EXPECT_GT(Magenta(far, far.rect()), 0);
}

}  // namespace
}  // namespace zw
