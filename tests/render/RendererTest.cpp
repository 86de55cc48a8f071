/*
 * Checks the raster renderer pixel by pixel. RenderTemplate draws a template, or only the grid
 * when given nullptr, into an image of a given size for a view state. The tests then read exact
 * colours and run lengths at computed positions. The helpers measure how far one colour runs along
 * a row or column through a pixel and count a colour inside a rectangle; zones and connections
 * start from the model defaults. Most positions assume the default view: level 2, 60 px between
 * nodes, and node n at 30 + 60n, so a zone at node (2, 2) is centred at (150, 150). The robustness
 * tests feed out-of-range and 32-bit-extreme values and require only a canvas-sized image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cmath>
#include <string>

#include "model/Tables.h"
#include "render/Renderer.h"
#include "render/SelfLoop.h"

namespace zw {
namespace {

// The expected colours as opaque qRgb values, which compare directly with Px.
const QRgb kSilverPx = qRgb(192, 192, 192);
const QRgb kGrayPx = qRgb(128, 128, 128);
const QRgb kBlackPx = qRgb(0, 0, 0);
const QRgb kWhitePx = qRgb(255, 255, 255);
const QRgb kNavyPx = qRgb(0, 0, 128);
const QRgb kYellowPx = qRgb(255, 255, 0);
const QRgb kBrownPx = qRgb(0x80, 0x40, 0x00);

QRgb Px(const QImage& im, int x, int y) { return im.pixel(x, y) | 0xFF000000u; }

// Length of the run of `color` through (x, y) along the column / the row.
int RunV(const QImage& im, int x, int y, QRgb color) {
    // The run is 0 when the starting pixel itself differs. Otherwise it is the full contiguous
    // stretch, clipped to the image.
    if (Px(im, x, y) != color)
        return 0;
    int top = y, bottom = y;
    while (top > 0 && Px(im, x, top - 1) == color)
        --top;
    while (bottom + 1 < im.height() && Px(im, x, bottom + 1) == color)
        ++bottom;
    return bottom - top + 1;
}
int RunH(const QImage& im, int x, int y, QRgb color) {
    if (Px(im, x, y) != color)
        return 0;
    int left = x, right = x;
    while (left > 0 && Px(im, left - 1, y) == color)
        --left;
    while (right + 1 < im.width() && Px(im, right + 1, y) == color)
        ++right;
    return right - left + 1;
}
// Both loops include bottom and right, because for QRect these are top + height - 1 and left +
// width - 1.
int Count(const QImage& im, QRect area, QRgb color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += Px(im, x, y) == color;
    return n;
}

// Every other field comes from DefaultZone, including size 14.
TZone Zone(int32_t x, int32_t y) {
    TZone z = DefaultZone;
    z.GridX = x;
    z.GridY = y;
    return z;
}

// The indices are zone positions in the template. Nothing here checks that they exist, which the
// robustness test relies on.
TConnection Connect(int a, int b, int count = 1) {
    TConnection c = DefaultConnection;
    c.ZoneA = a;
    c.ZoneB = b;
    c.PassageCount = count;
    return c;
}

// 841 by 519 holds grid columns k = 0..13 (x up to 810) and rows 0..7 (y up to 450).
const QSize kCanvas(841, 519);

TEST(RenderGrid, EmptyTemplateLinesAndWidths) {
    const QImage im = RenderTemplate(nullptr, ViewState{}, kCanvas);
    ASSERT_EQ(im.size(), kCanvas);
    const int y = 200, x = 400;  // a row and a column between lines
    // Grid lines lie at 30 + 60k. Every fifth one (k = 0, 5, 10) is 3 px wide and the rest 1 px,
    // and a point a quarter step to the left stays silver.
    for (int k = 0; k <= 13; ++k) {
        const int p = 30 + 60 * k;
        EXPECT_EQ(RunH(im, p, y, kGrayPx), k % 5 == 0 ? 3 : 1) << "column " << k;
        EXPECT_EQ(Px(im, p - 15, y), kSilverPx);
    }
    for (int k = 0; k <= 7; ++k) {
        const int p = 30 + 60 * k;
        EXPECT_EQ(RunV(im, x, p, kGrayPx), k % 5 == 0 ? 3 : 1) << "row " << k;
    }
    EXPECT_EQ(Px(im, 835, y), kSilverPx);  // 870 would be past W - 6
    EXPECT_EQ(Px(im, x, 495), kSilverPx);  // no row at 510 (> H - 15)
    // Labels: at the bottom under each column, at the right beside each row.
    EXPECT_GT(Count(im, QRect(20, 505, 21, 14), kGrayPx), 8);
    EXPECT_EQ(Count(im, QRect(55, 505, 10, 14), kGrayPx), 0);
    EXPECT_GT(Count(im, QRect(815, 25, 26, 11), kGrayPx), 30);  // "Y:0" over the wide line
    EXPECT_GT(Count(im, QRect(815, 85, 26, 11), kGrayPx), 8);
    EXPECT_EQ(Count(im, QRect(815, 55, 26, 10), kGrayPx), 0);
}

TEST(RenderGrid, NegativeOriginWideOnMultiplesOfFive) {
    struct Case {
        int32_t ox;
        int wideColumn;
    };
    // A column is wide where its node number is a multiple of five. With origin -3, column 3 is
    // node 0; with -12, column 2 is node -10; with -1001, column 1 is node -1000.
    const Case cases[] = {{-3, 3}, {-5, 0}, {-12, 2}, {1000, 0}, {-1001, 1}};
    for (const Case& c : cases) {
        const QImage im = RenderTemplate(nullptr, ViewState{2, c.ox, 0}, kCanvas);
        for (int k = 0; k <= 13; ++k)
            EXPECT_EQ(RunH(im, 30 + 60 * k, 200, kGrayPx), (k % 5 == c.wideColumn) ? 3 : 1)
                << "origin " << c.ox << " column " << k;
    }
}

TEST(RenderGrid, SmallCanvasesAndOtherZooms) {
    // Even a 1x1 canvas yields an image of exactly that size.
    const QImage tiny = RenderTemplate(nullptr, ViewState{5, 0, 0}, QSize(1, 1));
    EXPECT_EQ(tiny.size(), QSize(1, 1));
    const QImage z0 = RenderTemplate(nullptr, ViewState{0, 0, 0}, kCanvas);
    // At level 0 the step is 84 px, so the first, wide line is at 42 and the next, thin one at
    // 126.
    EXPECT_EQ(RunH(z0, 42, 200, kGrayPx), 3);
    EXPECT_EQ(RunH(z0, 126, 200, kGrayPx), 1);
}

// A zone at node (2, 2): centre (150, 150) at level 2.
constexpr int kCx = 150, kCy = 150;

TEST(RenderZone, PlainTreasureZone) {
    TRmg t;
    t.Zones = {Zone(2, 2)};  // size 14, no owner, treasure zone, average monsters, always exists
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
    // The 3 px outline straddles radius 35, checked one row below the centre on both sides.
    EXPECT_EQ(RunH(im, kCx + 35, kCy + 1, kBlackPx), 3);  // outline width 3 on radius 35
    EXPECT_EQ(RunH(im, kCx - 35, kCy + 1, kBlackPx), 3);
    EXPECT_EQ(Px(im, kCx + 32, kCy + 1), kWhitePx);
    // White at 31 px shows that this kind draws no ring 4 px inside the outline.
    EXPECT_EQ(Px(im, kCx + 31, kCy + 1), kWhitePx);  // no inner ring
    EXPECT_EQ(Px(im, kCx + 38, kCy + 1), kSilverPx);
    EXPECT_EQ(Px(im, kCx - 30, kCy + 30), kSilverPx);                       // no triangles
    EXPECT_GT(Count(im, QRect(kCx - 12, kCy - 14, 24, 28), kBlackPx), 20);  // the number
    // The area up and left of the number, inside the circle, has no black.
    EXPECT_EQ(Count(im, QRect(kCx - 22, kCy - 22, 8, 8), kBlackPx), 0);
}

TEST(RenderZone, OutlineWidthFollowsMonsterStrength) {
    struct Case {
        int32_t strength;
        int width;
    };
    // Strengths 0..3 give widths 1..4. The out-of-range 7 and -1 fall back to 3, the same as
    // average.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {7, 3}, {-1, 3}};
    for (const Case& c : cases) {
        TRmg t;
        t.Zones = {Zone(2, 2)};
        t.Zones[0].MonsterStrength = c.strength;
        const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
        EXPECT_EQ(RunH(im, kCx + 35, kCy + 1, kBlackPx), c.width) << c.strength;
    }
}

TEST(RenderZone, OwnedZoneWithTownAndFort) {
    TRmg t;
    t.Zones = {Zone(2, 2)};
    t.Zones[0].Owner = 3;
    t.Zones[0].TownMode = 2;
    t.Zones[0].ExistenceMode = 1;
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
    // Owner 3 fills the zone with brown.
    EXPECT_EQ(Px(im, kCx + 20, kCy + 1), kBrownPx);
    EXPECT_EQ(Px(im, kCx + 35, kCy + 1), kBrownPx);  // outline in the owner's colour
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            // (±30, ±30) lies about 42 px from the centre, outside the radius-35 circle, so brown
            // there can only come from the four town-and-fort marks.
            EXPECT_EQ(Px(im, kCx + sx * 30, kCy + sy * 30), kBrownPx) << sx << "," << sy;
            EXPECT_GT(Count(im, QRect(kCx + sx * 34 - 2, kCy + sy * 34 - 2, 5, 5), kBlackPx), 0)
                << sx << "," << sy;  // black edges at the corner
            // At (±40, ±40) nothing is drawn any more.
            EXPECT_EQ(Px(im, kCx + sx * 40, kCy + sy * 40), kSilverPx);
        }
}

TEST(RenderZone, NumberHasALightOutlineOnDarkFillsOnly) {
    struct Case {
        int32_t owner;
        bool outlined;
    };
    // Red, blue, brown, green, purple and pink are dark; orange, teal and
    // white are not.
    const Case cases[] = {{1, true}, {2, true},  {3, true},  {4, true}, {6, true},
                          {8, true}, {5, false}, {7, false}, {0, false}};
    // The box around the zone number, the same one PlainTreasureZone checks.
    const QRect number(kCx - 12, kCy - 14, 24, 28);
    for (const Case& c : cases) {
        TRmg t;
        t.Zones = {Zone(2, 2)};
        t.Zones[0].Owner = c.owner;
        const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
        EXPECT_GT(Count(im, number, kBlackPx), 20) << c.owner;
        if (c.owner == 0)
            continue;  // white on white
        const int light = Count(im, number, kWhitePx);
        if (!c.outlined) {
            EXPECT_EQ(light, 0) << c.owner;
            continue;
        }
        EXPECT_GT(light, 20) << c.owner;
        // The fill never touches a black pixel of the number: the outline
        // closes around it.
        const QRgb fill = PlayerColors[static_cast<size_t>(c.owner)] | 0xFF000000u;
        for (int y = number.top(); y <= number.bottom(); ++y)
            for (int x = number.left(); x <= number.right(); ++x) {
                if (Px(im, x, y) != kBlackPx)
                    continue;
                // A 4-neighbour check: no black pixel of the number may touch the bare fill.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    EXPECT_NE(Px(im, x + d.x(), y + d.y()), fill) << c.owner << " at " << x << "," << y;
            }
    }
}

TEST(RenderZone, TownMarksByTownMode) {
    struct Case {
        int32_t mode;
        int32_t pc, pt, nc, nt;
        bool lower, upper;
    };
    // Mode 0 draws no marks, 1 the lower pair, and 2 both pairs. Mode 3 decides from the counts:
    // no counts gives none, any player or neutral towns give the lower pair, and neutral castles
    // give both. Modes 4 and -1 give none, whatever the counts.
    const Case cases[] = {
        {0, 1, 1, 1, 1, false, false},  {1, 0, 0, 0, 0, true, false},
        {2, 0, 0, 0, 0, true, true},    {3, 0, 0, 0, 0, false, false},
        {3, 0, 1, 0, 0, true, false},   {3, 0, 0, 0, 1, true, false},
        {3, 0, 0, 1, 0, true, true},    {4, 1, 1, 1, 1, false, false},
        {-1, 1, 1, 1, 1, false, false}, {3, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, true, true},
    };
    for (const Case& c : cases) {
        TRmg t;
        t.Zones = {Zone(2, 2)};
        TZone& z = t.Zones[0];
        z.Owner = 1;
        z.TownMode = c.mode;
        z.PlayerCastles = c.pc;
        z.PlayerTowns = c.pt;
        z.NeutralCastles = c.nc;
        z.NeutralTowns = c.nt;
        const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
        const QRgb red = qRgb(255, 0, 0);
        // The diagonal points lie outside the circle, as in OwnedZoneWithTownAndFort, so red there
        // can only be a mark. Lower means y + 30.
        EXPECT_EQ(Px(im, kCx - 30, kCy + 30) == red, c.lower) << "mode " << c.mode;
        EXPECT_EQ(Px(im, kCx + 30, kCy + 30) == red, c.lower) << "mode " << c.mode;
        EXPECT_EQ(Px(im, kCx - 30, kCy - 30) == red, c.upper) << "mode " << c.mode;
        EXPECT_EQ(Px(im, kCx + 30, kCy - 30) == red, c.upper) << "mode " << c.mode;
    }
}

// Black pixels on the ring 4 pixels inside the outline (radius 31).
int RingPixels(const QImage& im) {
    int n = 0;
    for (int y = kCy - 33; y <= kCy + 33; ++y)
        for (int x = kCx - 33; x <= kCx + 33; ++x) {
            const double d = std::hypot(x - kCx, y - kCy);
            if (d > 29.5 && d < 32.5)
                n += Px(im, x, y) == kBlackPx;
        }
    return n;
}

TEST(RenderZone, InnerRingByKind) {
    struct Case {
        int32_t kind;
        int min, max;
    };
    // Kind 1 has no ring. Kind 0 has a solid one of 150..400 pixels. Kind 2, and the out-of-range
    // 5 and -2, have a dotted one of 40..130.
    const Case cases[] = {{1, 0, 0}, {0, 150, 400}, {2, 40, 130}, {5, 40, 130}, {-2, 40, 130}};
    for (const Case& c : cases) {
        TRmg t;
        t.Zones = {Zone(2, 2)};
        t.Zones[0].ZoneKind = c.kind;
        const int n = RingPixels(RenderTemplate(&t, ViewState{}, kCanvas));
        EXPECT_GE(n, c.min) << "kind " << c.kind;
        EXPECT_LE(n, c.max) << "kind " << c.kind;
    }
}

TEST(RenderZone, OutOfRangeOwnerIsWhite) {
    // Owners outside the player range fill white and keep a black outline, even with existence
    // mode 1.
    for (int32_t owner : {-1, 9, INT32_MIN}) {
        TRmg t;
        t.Zones = {Zone(2, 2)};
        t.Zones[0].Owner = owner;
        t.Zones[0].ExistenceMode = 1;
        const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
        EXPECT_EQ(Px(im, kCx + 20, kCy + 1), kWhitePx) << owner;
        EXPECT_EQ(Px(im, kCx + 35, kCy + 1), kBlackPx) << owner;
    }
    TRmg t;
    t.Zones = {Zone(2, 2)};
    // Here the zone's existence mode is unknown, yet its outline is navy as for mode 2.
    t.Zones[0].ExistenceMode = 9;  // counts as custom: navy
    EXPECT_EQ(Px(RenderTemplate(&t, ViewState{}, kCanvas), kCx + 35, kCy + 1), kNavyPx);
}

// Zones at (2, 2) and (6, 2): centres (150, 150) and (390, 150), midpoint (270, 150).
TRmg Pair(int count = 1) {
    TRmg t;
    t.Zones = {Zone(2, 2), Zone(6, 2)};
    // Existence mode 2 gives zone 1 a navy outline. Each half of a connection takes its own zone's
    // outline colour, black near zone 0 and navy near zone 1.
    t.Zones[1].ExistenceMode = 2;
    t.Connections = {Connect(0, 1, count)};
    return t;
}

TEST(RenderConnection, PenWidthAndEndColours) {
    struct Case {
        int32_t guard;
        int width;
    };
    // These cases agree with a width of 2 plus one per 1500 of guard, clamped to 1..12. For
    // example, 6000 gives 2 + 4 = 6, 20000 gives 15 and is cut to 12, and -20000 gives 1.
    const Case cases[] = {{6000, 6}, {0, 2}, {20000, 12}, {15000, 12}, {1499, 2}, {1500, 3}, {-20000, 1}};
    for (const Case& c : cases) {
        TRmg t = Pair();
        t.Connections[0].Passages[0].GuardStrength = c.guard;
        const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
        // The vertical run through the line at row 150 measures the pen width of each half.
        EXPECT_EQ(RunV(im, 240, 150, kBlackPx), c.width) << c.guard;
        EXPECT_EQ(RunV(im, 300, 150, kNavyPx), c.width) << c.guard;
    }
}

TEST(RenderConnection, ThreePassageFan) {
    TRmg t = Pair(3);
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
    // Near the midpoint (270, 150) the lines are 6 px apart.
    for (int y : {143, 149, 155}) {
        EXPECT_EQ(RunV(im, 265, y, kBlackPx), 2) << y;
        EXPECT_EQ(RunV(im, 275, y, kNavyPx), 2) << y;
    }
    // The gaps between the fanned lines stay background.
    EXPECT_EQ(Px(im, 265, 146), kSilverPx);
    EXPECT_EQ(Px(im, 265, 152), kSilverPx);
    EXPECT_EQ(RunV(im, 240, 150, kBlackPx), 2);  // the middle one stays straight, 2 px
    // Every passage keeps its automatic conditions, so no yellow appears anywhere.
    EXPECT_EQ(Count(im, QRect(0, 0, 841, 519), kYellowPx), 0);

    // A vertical pair fans sideways.
    TRmg v;
    v.Zones = {Zone(2, 2), Zone(2, 6)};
    v.Connections = {Connect(0, 1, 3)};
    const QImage iv = RenderTemplate(&v, ViewState{}, kCanvas);
    // Near the midpoint y = 270, the outer lines of the vertical pair sit at x 144 and 156, with a
    // gap at 147.
    EXPECT_EQ(Px(iv, 144, 269), kBlackPx);
    EXPECT_EQ(Px(iv, 156, 269), kBlackPx);
    EXPECT_NE(Px(iv, 147, 269), kBlackPx);
}

TEST(RenderConnection, PassageWithoutAutoConditionsIsYellow) {
    TRmg t = Pair(3);
    t.Connections[0].Passages[0].AutoConditions = false;  // k = -1: bent through (270, 156)
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
    // The yellow passage shows in both halves near the midpoint.
    EXPECT_EQ(Px(im, 265, 155), kYellowPx);
    EXPECT_EQ(Px(im, 275, 155), kYellowPx);
    EXPECT_GT(Count(im, QRect(200, 150, 1, 8), kYellowPx), 0);  // zone 1's half
    EXPECT_GT(Count(im, QRect(340, 150, 1, 8), kYellowPx), 0);  // zone 2's half
    // The other passages of the same connection stay black.
    EXPECT_EQ(Px(im, 265, 143), kBlackPx);
}

TEST(RenderConnection, WideBandAndBorderGuardBar) {
    TRmg wide = Pair();
    // Existence mode 0 here makes both ends black, so the edge checks below read black.
    wide.Zones[1].ExistenceMode = 0;
    wide.Connections[0].Passages[0].PassageKind = 1;
    const QImage iw = RenderTemplate(&wide, ViewState{}, kCanvas);
    // A 12 px grey core, edged by 2 px black lines above and below it.
    EXPECT_EQ(RunV(iw, 240, 150, kGrayPx), 12);
    EXPECT_EQ(RunV(iw, 240, 142, kBlackPx), 2);
    EXPECT_EQ(RunV(iw, 240, 157, kBlackPx), 2);

    TRmg guard = Pair();
    // Zone 0 gets a navy end, which leaves the black bar at the midpoint as the only black on row
    // 150.
    guard.Zones[0].ExistenceMode = 2;
    guard.Connections[0].Passages[0].PassageKind = 2;
    const QImage ig = RenderTemplate(&guard, ViewState{}, kCanvas);
    EXPECT_EQ(RunV(ig, 240, 150, kNavyPx), 2);
    // The bar is 20 to 21 px tall and 6 px wide at the midpoint.
    EXPECT_GE(RunV(ig, 270, 150, kBlackPx), 20);
    EXPECT_LE(RunV(ig, 270, 150, kBlackPx), 21);
    EXPECT_EQ(RunH(ig, 270, 155, kBlackPx), 6);

    // More than one passage: no band, no bar.
    TRmg multi = Pair(2);
    multi.Connections[0].Passages[0].PassageKind = 2;
    multi.Connections[0].Passages[1].PassageKind = 1;
    const QImage im = RenderTemplate(&multi, ViewState{}, kCanvas);
    EXPECT_EQ(Px(im, 272, 158), kSilverPx);
    EXPECT_EQ(Count(im, QRect(230, 140, 20, 20), kGrayPx), 0);
}

TEST(RenderConnection, DrawnToTheEdgeWhenItsZoneIsOutside) {
    TRmg t;
    // The zone at node -2 is centred at x = -90, off the canvas.
    t.Zones = {Zone(-2, 2), Zone(2, 2)};
    t.Connections = {Connect(0, 1)};
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
    // The line still reaches the left edge of the canvas at its full 6 px width.
    EXPECT_EQ(RunV(im, 0, 150, kBlackPx), 6);
    EXPECT_EQ(RunV(im, 60, 150, kBlackPx), 6);
}

TEST(RenderRobustness, OutOfRangeTemplatesDrawWithoutCrashing) {
    struct Case {
        const char* name;
        TRmg t;
    };
    // A copy of Pair with one change applied, so each case differs from a valid template in one
    // respect only.
    auto with = [](auto change) {
        TRmg t = Pair();
        change(t);
        return t;
    };
    const Case cases[] = {
        {"PassageCount 0", with([](TRmg& t) { t.Connections[0].PassageCount = 0; })},
        {"PassageCount 9", with([](TRmg& t) { t.Connections[0].PassageCount = 9; })},
        {"PassageCount -5", with([](TRmg& t) { t.Connections[0].PassageCount = -5; })},
        {"PassageCount INT_MAX", with([](TRmg& t) { t.Connections[0].PassageCount = INT32_MAX; })},
        {"Owner -1 / 9", with([](TRmg& t) {
             t.Zones[0].Owner = -1;
             t.Zones[1].Owner = 9;
         })},
        {"kinds 7", with([](TRmg& t) {
             t.Zones[0].ZoneKind = 7;
             t.Zones[0].TownMode = 7;
             t.Zones[0].ExistenceMode = 7;
             t.Zones[0].MonsterStrength = 7;
             t.Connections[0].Passages[0].PassageKind = 7;
         })},
        {"GridX near INT32_MAX", with([](TRmg& t) {
             t.Zones[1].GridX = INT32_MAX;
             t.Zones[1].GridY = INT32_MAX;
         })},
        {"GridX near INT32_MIN", with([](TRmg& t) {
             t.Zones[1].GridX = INT32_MIN;
             t.Zones[1].GridY = INT32_MIN + 1;
         })},
        {"both far", with([](TRmg& t) {
             t.Zones[0].GridX = INT32_MIN;
             t.Zones[1].GridX = INT32_MAX;
             t.Connections[0].PassageCount = 8;
         })},
        {"Size INT_MIN / INT_MAX", with([](TRmg& t) {
             t.Zones[0].Size = INT32_MIN;
             t.Zones[1].Size = INT32_MAX;
         })},
        {"guard INT_MIN", with([](TRmg& t) { t.Connections[0].Passages[0].GuardStrength = INT32_MIN; })},
        {"dangling ends", with([](TRmg& t) {
             // Indices 5 and -1 name no zone of the two.
             t.Connections.push_back(Connect(0, 5));
             t.Connections.push_back(Connect(-1, 0));
         })},
        {"same zone", with([](TRmg& t) { t.Connections.push_back(Connect(1, 1, 3)); })},
    };
    for (const Case& c : cases) {
        for (int zoom : {0, 5}) {
            const QImage im = RenderTemplate(&c.t, ViewState{zoom, 0, 0}, kCanvas);
            EXPECT_EQ(im.size(), kCanvas) << c.name;
        }
        // The origin at opposite 32-bit extremes puts every node far outside the canvas.
        const QImage far = RenderTemplate(&c.t, ViewState{2, INT32_MAX, INT32_MIN}, kCanvas);
        EXPECT_EQ(far.size(), kCanvas) << c.name;
    }
}

// A connection from a zone to itself is a loop leaning on the zone's
// circle: its pixels lie outside the circle, in the connection's own colour
// and marks (the grey core of a wide passage, the black bar of a border
// guard), and nothing of the picture beyond the loop's reach changes.
TEST(RenderSelfConnection, LoopOutsideItsZone) {
    TRmg plain;
    plain.Zones = {Zone(2, 2), Zone(8, 2)};
    plain.Zones[1].Size = 40;  // the largest circle
    plain.Connections = {Connect(0, 1)};
    // True when the colour appears in the 3x3 block around the rounded point.
    auto nearby = [](const QImage& im, QPointF p, QRgb color) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Px(im, static_cast<int>(std::lround(p.x())) + dx, static_cast<int>(std::lround(p.y())) + dy) ==
                    color)
                    return true;
        return false;
    };
    for (const int zoom : {0, 2, 5}) {
        const ViewState v{zoom, 0, 0};
        // The image without the loop. Every pixel that differs from it must lie within the loop's
        // reach.
        const QImage expected = RenderTemplate(&plain, v, kCanvas);
        const PixelPos zone = NodeToPixel(v, 8, 2);
        const double r = ZoneRadius(v, plain.Zones[1]);
        for (int kind = 0; kind <= 2; ++kind) {
            for (int count : {1, 3, 8}) {
                const std::string what = "zoom " + std::to_string(zoom) + " kind " + std::to_string(kind) +
                                         " passages " + std::to_string(count);
                TRmg t = plain;
                TConnection self = Connect(1, 1, count);
                for (TPassage& p : self.Passages) {
                    p.PassageKind = kind;
                    p.GuardStrength = 20000;   // the widest guard pen
                    p.AutoConditions = false;  // yellow
                }
                // The self connection is the only one, so SelfLoops(...).at(0) is its loop.
                // Putting it first does not move any zone index.
                t.Connections.insert(t.Connections.begin(), self);
                const QImage im = RenderTemplate(&t, v, kCanvas);
                const SelfLoop loop = SelfLoops(t, v).at(0);
                const QRectF reach = loop.Reach();
                int outside = 0;
                for (int y = 0; y < kCanvas.height(); ++y) {
                    for (int x = 0; x < kCanvas.width(); ++x) {
                        if (im.pixel(x, y) == expected.pixel(x, y))
                            continue;
                        ASSERT_TRUE(reach.contains(x, y)) << what << " at " << x << "," << y;
                        // Counts differing pixels more than 2 px beyond the circle, so
                        // antialiasing along the outline does not count as outside.
                        outside += std::hypot(x - zone.x, y - zone.y) > r + 2;
                    }
                }
                EXPECT_GT(outside, 0) << what;
                // The point farthest out along the loop's outward direction.
                const QPointF outer = loop.Centre + loop.Outward * loop.OuterRadius();
                // With several passages the outermost line is still checked for yellow. A single
                // loop shows its kind instead: a yellow line, a grey core, or a black bar.
                if (count > 1)
                    EXPECT_TRUE(nearby(im, outer, kYellowPx)) << what;
                else
                    EXPECT_TRUE(nearby(im, outer, kind == 0 ? kYellowPx : kind == 1 ? kGrayPx : kBlackPx)) << what;
            }
        }
    }
}

TEST(RenderRobustness, FarLinesKeepTheirDirection) {
    // A line from (2, 2) toward a zone at the 32-bit edge of the same row
    // stays on that row across the whole canvas.
    TRmg t = Pair();
    t.Zones[1].GridX = INT32_MAX;
    t.Zones[1].ExistenceMode = 0;
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
    // At 6 px, both mid-canvas and at the last column, the line remains on row 150.
    EXPECT_EQ(RunV(im, 500, 150, kBlackPx), 6);
    EXPECT_EQ(RunV(im, 840, 150, kBlackPx), 6);
}

TEST(RenderRobustness, NegativeSizeZoneStaysVisible) {
    TRmg t;
    t.Zones = {Zone(2, 2)};
    t.Zones[0].Size = INT32_MIN;  // factor 1: radius 5 at level 2
    t.Zones[0].ZoneKind = 1;
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas);
    // The pixel at radius 5 must not be background, which shows the tiny zone is still drawn.
    EXPECT_NE(Px(im, kCx + 5, kCy + 1), kSilverPx);
}

TEST(RenderHighDensity, DoubleRatioKeepsGeometry) {
    TRmg t;
    t.Zones = {Zone(2, 2)};
    // At a ratio of 2 the image has twice the device pixels, while positions stay in logical
    // pixels.
    const QImage im = RenderTemplate(&t, ViewState{}, kCanvas, 2.0);
    EXPECT_EQ(im.size(), kCanvas * 2);
    EXPECT_DOUBLE_EQ(im.devicePixelRatio(), 2.0);
    // Column X:1 at logical x = 90 lands on device x = 180. Logical y = 400 keeps it clear of the
    // zone.
    EXPECT_EQ(Px(im, 2 * 90, 2 * 400), kGrayPx);   // column X:1
    EXPECT_EQ(RunH(im, 2 * 90, 800, kGrayPx), 2);  // one logical pixel = two
    // The outline at radius 35 lands on device x = 370. The white fill inside it and the silver
    // beyond it scale the same way.
    EXPECT_EQ(Px(im, 2 * (kCx + 35), 2 * kCy + 3), kBlackPx);
    EXPECT_EQ(Px(im, 2 * (kCx + 30), 2 * kCy + 3), kWhitePx);
    EXPECT_EQ(Px(im, 2 * (kCx + 39), 2 * kCy + 3), kSilverPx);
}

}  // namespace
}  // namespace zw
