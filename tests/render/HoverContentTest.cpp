/*
 * Tests how hover panel content is built. InitZone fills a HoverPanelContent from a zone: titles,
 * text lines, visibility flags, height and a picture of mine icons. InitConnectionSummary then
 * rewrites the upper part of content already filled for a zone. HoverPanelPosition places the
 * panel beside the pointer. Several tests reuse one content object across calls, so each call has
 * to overwrite every field it owns.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "render/HoverContent.h"

namespace zw {
namespace {

// Turns the UTF-8 literals into QString so they compare directly with the labels.
QString U(const char* s) { return QString::fromUtf8(s); }

TEST(HoverZone, TitleByKindAndOwner) {
    struct Case {
        int32_t kind, owner;
        const char* title;
    };
    // Kind 0 reads as a start zone and kind 2 as a crossroads; kind 7 gives the crossroads title
    // too. Owners 9 and -1 get only the plain title, with no player text.
    const Case cases[] = {
        {0, 2, "Стартовая локация игрока 2 (синий)"},
        {2, 0, "Локация - перекресток"},
        {1, 8, "Локация игрока 8 (розовый)"},
        {1, 9, "Локация"},
        {1, -1, "Локация"},
        {7, 0, "Локация - перекресток"},
    };
    for (const Case& c : cases) {
        TZone z = DefaultZone;
        z.ZoneKind = c.kind;
        z.Owner = c.owner;
        HoverPanelContent content;
        InitZone(content, z);
        EXPECT_EQ(content.Label1, U(c.title)) << c.kind << "/" << c.owner;
    }
}

TEST(HoverZone, SizeTownsMonstersExistence) {
    struct Case {
        int32_t size;
        const char* sizeText;
    };
    // INT32_MIN falls back to the smallest size name rather than failing.
    for (const Case& c : {Case{14, "Размер: Средний"}, Case{6, "Размер: Очень маленький"}, Case{36, "Размер: Огромный"},
                          Case{INT32_MIN, "Размер: Очень маленький"}}) {
        TZone z = DefaultZone;
        z.Size = c.size;
        HoverPanelContent content;
        InitZone(content, z);
        EXPECT_EQ(content.Label2, U(c.sizeText));
    }

    TZone z = DefaultZone;
    z.TownMode = 3;
    z.PlayerCastles = 1;
    z.PlayerTowns = 2;
    z.NeutralCastles = 0;
    z.NeutralTowns = 1;
    z.TownsSameType = true;
    z.MonsterStrength = 3;
    z.ExistenceMode = 1;
    HoverPanelContent content;
    InitZone(content, z);
    EXPECT_EQ(content.Label3, U("Города: 1/2/0/1 (одинаковые)"));
    EXPECT_EQ(content.Label4, U("Монстры: Сильные"));
    EXPECT_EQ(content.Label5, U("Существует только с хозяином"));
    // With every line shown, including the towns line, the zone panel is 241 pixels tall.
    EXPECT_EQ(content.Height, 241);
    EXPECT_TRUE(content.Label3Visible);

    struct ModeCase {
        int32_t town;
        const char* towns;
        int32_t exist;
        const char* existText;
        int32_t monsters;
        const char* m;
    };
    // Negative and unknown modes fall back to the texts listed. The content left over from the
    // previous InitZone is reused, so stale lines would show up as failures here.
    const ModeCase modes[] = {
        {0, "Городов нет", 0, "Существует: Всегда", 0, "Монстры: Нет"},
        {1, "Один город без форта", 2, "Особые условия существования", 1, "Монстры: Слабые"},
        {2, "Один город с фортом", 5, "Особые условия существования", 9, "Монстры: Средние"},
        {-4, "Городов нет", -1, "Особые условия существования", -1, "Монстры: Средние"},
    };
    for (const ModeCase& m : modes) {
        TZone mz = DefaultZone;
        mz.TownMode = m.town;
        mz.ExistenceMode = m.exist;
        mz.MonsterStrength = m.monsters;
        InitZone(content, mz);
        EXPECT_EQ(content.Label3, U(m.towns));
        EXPECT_EQ(content.Label5, U(m.existText));
        EXPECT_EQ(content.Label4, U(m.m));
    }
}

TEST(HoverZone, TreasureLines) {
    TZone z = DefaultZone;
    HoverPanelContent content;
    InitZone(content, z);
    EXPECT_EQ(content.Label9, U("Богатые сокровища, мало"));
    EXPECT_EQ(content.Label10, U("Средние сокровища, средне"));
    EXPECT_EQ(content.Label11, U("Бедные сокровища, много"));
    // Each entry reads as a range and a count, printed as "(min-max) x count". An all-zero entry
    // means the group is absent, while the defaults print the preset wording.
    z.Treasure[0] = {1000, 2000, 5};
    z.Treasure[1] = {0, 0, 0};
    z.Treasure[2] = {-1, INT32_MAX, 0};
    InitZone(content, z);
    EXPECT_EQ(content.Label9, U("Настроено: (1000-2000) x 5"));
    EXPECT_EQ(content.Label10, U("Группа отсутствует"));
    EXPECT_EQ(content.Label11, U("Настроено: (-1-2147483647) x 0"));
}

TEST(HoverZone, MinePicture) {
    HoverPanelContent content;
    TZone z = DefaultZone;
    InitZone(content, z);
    EXPECT_TRUE(content.Label6Visible);
    EXPECT_EQ(content.Image2.width(), 0);
    EXPECT_EQ(content.Image2Left, 92);

    // Only positive counts get an icon, so index 2 with -2 draws nothing.
    z.Mines[0] = 1;   // wood
    z.Mines[6] = 3;   // gold
    z.Mines[2] = -2;  // a negative count is no mine
    InitZone(content, z);
    EXPECT_FALSE(content.Label6Visible);
    // Each icon takes a 25-pixel step (24 wide plus a 1-pixel gap), so two icons make 50. The
    // picture is centred on x 92, and 92 - 50/2 = 67.
    ASSERT_EQ(content.Image2.size(), QSize(50, 19));
    EXPECT_EQ(content.Image2Left, 67);
    // Wood first, gold second, each icon as drawn on the panel's colour; the gap is panel colour.
    const QRgb panel = 0xFF000000u | kHoverPanelColor;
    // Column 24 is the gap between the first icon (x 0 to 23) and the second (from x 25).
    for (int x = 24; x < 25; ++x)
        for (int y = 0; y < 19; ++y)
            EXPECT_EQ(content.Image2.pixel(x, y) | 0xFF000000u, panel);
    for (int i : {0, 6}) {
        QImage expected(24, 19, QImage::Format_RGB32);
        expected.fill(QColor::fromRgb(kHoverPanelColor));
        QPainter(&expected).drawImage(0, 0, MineIcon(i));
        // Wood is first and so sits at x 0. Gold is second and sits at x 25, even though its mine
        // index is 6.
        const QImage shown = content.Image2.copy(i == 0 ? 0 : 25, 0, 24, 19).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, expected) << "icon " << i;
    }

    z.Mines.fill(1);
    InitZone(content, z);
    EXPECT_EQ(content.Image2.width(), 175);
    // Seven icons make 7 × 25 = 175 pixels; centring on 92 gives 92 - 175/2 = 92 - 87 in integer
    // division.
    EXPECT_EQ(content.Image2Left, 92 - 87);
}

// Each icon must be 24×19 with a transparent corner, have over 60 mostly opaque pixels, and differ
// from every earlier icon.
TEST(HoverZone, MineIconsAreDistinctAndTransparentAtTheEdges) {
    for (int i = 0; i < 7; ++i) {
        const QImage icon = MineIcon(i);
        ASSERT_EQ(icon.size(), QSize(24, 19));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << i;
        int opaque = 0;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 24; ++x)
                opaque += qAlpha(icon.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 60) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(icon, MineIcon(j)) << i << " vs " << j;
    }
}

TEST(HoverConnection, TitleGuardAndHeight) {
    struct Case {
        int32_t count, kind, guard;
        const char* title;
        const char* guardText;
        int height;
    };
    // A count of 3 gives a multi-passage title, and 9 is shown as 8. Counts 0 and -5 read as
    // single passages. Kind 9 reads like kind 2. Only the plain single passage gets height 81;
    // every other case shown gets 49.
    const Case cases[] = {
        {3, 0, 6000, "Мультипереход\r(Количество: 3)", "Охрана: Средняя", 49},
        {1, 0, 6000, "Обычный переход", "Охрана: Средняя", 81},
        {1, 1, 0, "Широкий переход", "Охрана: Нет охраны", 49},
        {1, 2, 20000, "Переход со стражем границы", "Охрана: Почти неубиваемая", 49},
        {0, 0, 1, "Обычный переход", "Охрана: Очень слабая", 81},
        {-5, 9, 0, "Переход со стражем границы", "Охрана: Нет охраны", 49},
        {9, 0, 0, "Мультипереход\r(Количество: 8)", "Охрана: Нет охраны", 49},
    };
    for (const Case& c : cases) {
        TConnection conn = DefaultConnection;
        conn.PassageCount = c.count;
        conn.Passages[0].PassageKind = c.kind;
        conn.Passages[0].GuardStrength = c.guard;
        HoverPanelContent content;
        // The zone is filled first so the test can check which zone lines survive the connection
        // summary.
        InitZone(content, DefaultZone);
        InitConnectionSummary(content, conn);
        EXPECT_EQ(content.Label1, U(c.title)) << c.count << "/" << c.kind;
        EXPECT_EQ(content.Label2, U(c.guardText)) << c.count << "/" << c.kind;
        EXPECT_EQ(content.Height, c.height) << c.count << "/" << c.kind;
        EXPECT_FALSE(content.Label3Visible);
        // Label4 still holds the default zone's monsters line, because InitConnectionSummary
        // leaves it alone.
        EXPECT_EQ(content.Label4, U("Монстры: Средние"));  // left from the zone, below the cut
    }
}

TEST(HoverPanel, PositionFacesTheMiddle) {
    const QSize canvas(841, 519), panel(185, 81);
    struct Case {
        QPoint pointer;
        QPoint at;
    };
    // The panel sits 50 pixels down and right of the pointer. From x 420 (half of 841) it flips to
    // the left, 50 + 185 away. From y 259 (half of 519) it flips above, 50 + 81 away. That is why
    // (419, 258) and (420, 259) land on opposite sides.
    const Case cases[] = {
        {{100, 100}, {150, 150}},     {{419, 258}, {469, 308}},     {{420, 259}, {420 - 50 - 185, 259 - 50 - 81}},
        {{800, 10}, {800 - 235, 60}}, {{10, 500}, {60, 500 - 131}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoverPanelPosition(c.pointer, canvas, panel), c.at) << c.pointer.x();
}

}  // namespace
}  // namespace zw
