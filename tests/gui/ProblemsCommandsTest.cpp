// The problems panel's commands without a window: centring a position on
// the canvas, and what a finding marks.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "editor/ProblemsCommands.h"

namespace {

// Each case centres the view on one grid node, then maps that node back to pixels. The node must
// land within HalfStep of the canvas middle in both axes, and the zoom level must not change. The
// cases include a 1×1 canvas and odd sizes, where the middle rounds down (841 / 2 = 420).
TEST(ProblemsCommands, CentreOnPutsTheNodeInTheMiddleAtEveryZoom) {
    struct Case {
        int zoom;
        int64_t gx, gy;
        QSize canvas;
    };
    const Case cases[] = {
        {2, 0, 0, {841, 519}}, {0, 100, -50, {841, 519}}, {5, -7, 3, {300, 1200}},
        {3, 12, 12, {1, 1}},   {1, 5, 5, {2000, 100}},
    };
    for (const Case& c : cases) {
        // The view starts from a non-zero origin, so a pass cannot come from the default view
        // happening to fit.
        zw::ViewState v{c.zoom, 77, -77};
        zw::CentreOn(v, static_cast<double>(c.gx), static_cast<double>(c.gy), c.canvas);
        EXPECT_EQ(v.ZoomLevel, c.zoom);
        const zw::PixelPos p = zw::NodeToPixel(v, c.gx, c.gy);
        EXPECT_LE(std::llabs(p.x - c.canvas.width() / 2), v.HalfStep()) << "zoom " << c.zoom << " x " << c.gx;
        EXPECT_LE(std::llabs(p.y - c.canvas.height() / 2), v.HalfStep()) << "zoom " << c.zoom << " y " << c.gy;
    }
}

// Origins are clamped to the int range. Centring on INT_MAX still leaves the Y origin below
// INT_MAX. Targets of ±1e300 pin the origins at INT_MIN and INT_MAX instead of overflowing the
// conversion.
TEST(ProblemsCommands, CentreOnStopsAtTheEndsOfTheGrid) {
    zw::ViewState v{};
    zw::CentreOn(v, INT_MIN, INT_MAX, {841, 519});
    EXPECT_EQ(v.ViewOriginX, INT_MIN);
    EXPECT_LT(v.ViewOriginY, INT_MAX);
    zw::CentreOn(v, -1e300, 1e300, {841, 519});
    EXPECT_EQ(v.ViewOriginX, INT_MIN);
    EXPECT_EQ(v.ViewOriginY, INT_MAX);
}

// The three zones sit at nodes (0, 4), (10, 4) and (20, 4). Connection 0 joins indices 0 and 2,
// and connection 1 joins index 0 to index 7.
TEST(ProblemsCommands, AFindingCentresItsFirstZoneOrElseItsFirstConnection) {
    zw::TRmg t = zw::DefaultTemplate;
    for (int i = 0; i < 3; ++i) {
        zw::TZone z = zw::DefaultZone;
        z.GridX = 10 * i;
        z.GridY = 4;
        t.Zones.push_back(z);
    }
    zw::TConnection c = zw::DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 2;
    t.Connections = {c};
    c.ZoneB = 7;  // an end the template does not have
    t.Connections.push_back(c);
    const QSize canvas(600, 400);

    zw::Finding f;
    // Index 9 is out of range and is skipped. Index 1, at node (10, 4), is the first that exists.
    // The highlight keeps zones 1 and 2 and drops 9.
    f.zones = {9, 1, 2};
    f.connections = {0};
    zw::ViewState v{};
    ASSERT_TRUE(zw::CentreOnFinding(v, t, f, canvas));
    zw::ViewState expected{};
    zw::CentreOn(expected, 10, 4, canvas);
    EXPECT_EQ(v, expected) << "zone 2, the first the template has";
    EXPECT_EQ(zw::FindingHighlight(t, f), (zw::Highlight{{1, 2}, {0}}));

    f.zones = {};
    // With no zones, connections are tried in order. Connection 1 has an end out of range, so
    // connection 0 is used, and the view is centred on the midpoint of its two zones.
    f.connections = {1, 0};
    ASSERT_TRUE(zw::CentreOnFinding(v, t, f, canvas));
    zw::CentreOn(expected, 10, 4, canvas);  // halfway between nodes 0 and 20
    EXPECT_EQ(v, expected);

    // No listed connection is usable: 1 has a bad end, and 5 and -1 are out of range.
    // CentreOnFinding returns false and must leave the view as it was, and the highlight is empty.
    f.connections = {1, 5, -1};
    const zw::ViewState before = v;
    EXPECT_FALSE(zw::CentreOnFinding(v, t, f, canvas));
    EXPECT_EQ(v, before);
    EXPECT_TRUE(zw::FindingHighlight(t, f).empty());
}

// A carriage return inside the message becomes a space. ObjectNumbers adds one to each index and
// joins them with ", ", so INT_MAX prints as 2147483648 rather than wrapping, and an empty list
// gives an empty string.
TEST(ProblemsCommands, LineTextsShowNumbersAsTheCanvasDoes) {
    zw::Finding f;
    f.message = "Обнаружена логическая ошибка.\rВторая строка";
    EXPECT_EQ(zw::FindingLine(f), QString::fromUtf8("Обнаружена логическая ошибка. Вторая строка"));
    EXPECT_EQ(zw::ObjectNumbers({0, 6, 11}), QStringLiteral("1, 7, 12"));
    EXPECT_EQ(zw::ObjectNumbers({INT_MAX}), QStringLiteral("2147483648"));
    EXPECT_EQ(zw::ObjectNumbers({}), QString());
}

}  // namespace
