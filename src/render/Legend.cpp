/*
 * Builds the legend's samples as tiny templates: zones in a row of grid columns, sometimes chained
 * by connections, each paired with the sentence it illustrates. Entry fixes every sample at zoom
 * level 3 and measures the pixel box that frames its circles, so the normal drawing code's output
 * can be cropped to it. Each sample changes only the fields its mark depends on and keeps the
 * defaults for the rest.
 */
#include "render/Legend.h"

#include <QCoreApplication>
#include <algorithm>

namespace zw {

namespace {

// The samples are drawn at a middle zoom level: zones and lines about as
// large as on the sheet's picture.
constexpr int32_t kLegendZoom = 3;

// A default zone moved to column x; size 14 is used by the samples that do not vary size.
TZone Zone(int32_t x, int32_t size = 14) {
    TZone z = DefaultZone;  // a treasure zone: no ring, no towns, no owner
    z.GridX = x;
    z.Size = size;
    return z;
}

// A small zone at every position, each joined to the next by `passages`.
TRmg Chain(const std::vector<int32_t>& xs, const std::vector<TConnection>& passages) {
    TRmg t = DefaultTemplate;
    for (int32_t x : xs)
        t.Zones.push_back(Zone(x, 0));
    // Connection i joins zones i and i + 1, and passages beyond the last pair are dropped:
    // positions {0, 3, 6} with two passages give links 0-1 and 1-2.
    for (size_t i = 0; i < passages.size() && i + 1 < xs.size(); ++i) {
        TConnection c = passages[i];
        c.ZoneA = static_cast<int32_t>(i);
        c.ZoneB = static_cast<int32_t>(i + 1);
        t.Connections.push_back(c);
    }
    return t;
}

// One passage of the given kind, with guard 6000 and automatic conditions unless the sample varies
// them.
TConnection Passage(int32_t kind, int32_t guard = 6000, bool automatic = true) {
    TConnection c = DefaultConnection;
    c.Passages[0].PassageKind = kind;
    c.Passages[0].GuardStrength = guard;
    c.Passages[0].AutoConditions = automatic;
    return c;
}

// Only the passage count changes; the picture draws that many side-by-side lines.
TConnection Several(int32_t count) {
    TConnection c = DefaultConnection;
    c.PassageCount = count;
    return c;
}

LegendEntry Entry(TRmg sample, const QString& text) {
    LegendEntry e{std::move(sample), ViewState{kLegendZoom, 0, 0}, {}, text};
    // Every zone's circle with its outline, town marks and a small margin;
    // the samples' zones stand on the grid's first row.
    int64_t left = INT64_MAX, right = INT64_MIN, top = INT64_MAX, bottom = INT64_MIN;
    for (const TZone& z : e.sample.Zones) {
        const PixelPos c = NodeToPixel(e.view, z.GridX, z.GridY);
        // Four pixels beyond the radius leave room for the outline and town marks around each
        // circle.
        const int extent = ZoneRadius(e.view, z) + 4;
        left = std::min(left, c.x - extent);
        right = std::max(right, c.x + extent);
        top = std::min(top, c.y - extent);
        bottom = std::max(bottom, c.y + extent);
    }
    e.area = QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                   QPoint(static_cast<int>(right), static_cast<int>(bottom)));
    return e;
}

}  // namespace

std::vector<LegendEntry> PictureLegend() {
    std::vector<LegendEntry> legend;
    {
        TRmg t = DefaultTemplate;
        // Sizes 5, 14 and 30 side by side show the circle growing with the zone's size.
        t.Zones = {Zone(0, 5), Zone(2, 14), Zone(5, 30)};
        legend.push_back(Entry(
            t, QCoreApplication::translate("Legend",
                                           "Круг — локация, число в нём — её номер в таблице «Локации»; чем больше "
                                           "локация, тем больше круг.")));
    }
    {
        TRmg t = DefaultTemplate;
        // Owners 1 and 2 take their player colours; the third zone keeps the default owner and the
        // white fill.
        t.Zones = {Zone(0), Zone(3), Zone(6)};
        t.Zones[0].Owner = 1;
        t.Zones[1].Owner = 2;
        legend.push_back(
            Entry(t, QCoreApplication::translate("Legend",
                                                 "Заливка — цвет игрока, которому принадлежит локация (как в таблицах "
                                                 "«Локации» и «Баланс игроков»); белая — у локации нет хозяина.")));
    }
    {
        TRmg t = DefaultTemplate;
        t.Zones = {Zone(0, 30), Zone(3, 30), Zone(6, 30)};
        // Kinds 0 and 2 show the solid and dashed rings; the third keeps the default kind, without
        // a ring.
        t.Zones[0].ZoneKind = 0;
        t.Zones[1].ZoneKind = 2;
        legend.push_back(
            Entry(t, QCoreApplication::translate("Legend",
                                                 "Сплошное внутреннее кольцо — основная локация игрока; пунктирное — "
                                                 "перекрёсток; без кольца — сокровищница.")));
    }
    {
        TRmg t = DefaultTemplate;
        // Monster strengths 0 to 3 at columns 0, 3, 6 and 9, one outline width each.
        for (int32_t s = 0; s <= 3; ++s) {
            t.Zones.push_back(Zone(3 * s));
            t.Zones.back().MonsterStrength = s;
        }
        legend.push_back(
            Entry(t, QCoreApplication::translate("Legend",
                                                 "Толщина обводки — сила монстров в локации: нет, слабые, средние, "
                                                 "сильные.")));
    }
    {
        // Unguarded links keep the lines thin; zone 0 keeps the default existence, zone 1 exists
        // only with owner 1 and takes that colour, zone 2 has a detailed condition.
        TRmg t = Chain({0, 3, 6}, {Passage(0, 0), Passage(0, 0)});
        t.Zones[1].Owner = 1;
        t.Zones[1].ExistenceMode = 1;
        t.Zones[2].ExistenceMode = 2;
        legend.push_back(Entry(
            t, QCoreApplication::translate("Legend",
                                           "Цвет обводки и ближней к локации половины линии — условие её "
                                           "существования: чёрный — условия нет; цвет хозяина — локация есть, только "
                                           "если есть её хозяин; тёмно-синий — условие задано подробно.")));
    }
    {
        TRmg t = DefaultTemplate;
        t.Zones = {Zone(0, 30), Zone(3, 30)};
        // Town mode 1 gives a town without a fort, 2 one with a fort.
        t.Zones[0].TownMode = 1;
        t.Zones[1].TownMode = 2;
        legend.push_back(
            Entry(t, QCoreApplication::translate("Legend",
                                                 "Два треугольника внизу — в локации есть город; ещё два вверху — есть "
                                                 "город с фортом.")));
    }
    // Guards 0, 6000 and 15000 give the thinnest, a middle and the thickest line.
    legend.push_back(Entry(
        Chain({0, 3, 6, 9}, {Passage(0, 0), Passage(0, 6000), Passage(0, 15000)}),
        QCoreApplication::translate("Legend",
                                    "Толщина линии — охрана обычного перехода: от самой тонкой линии без охраны до "
                                    "самой толстой при охране 15000 и больше.")));
    // Turning off automatic conditions on the one passage gives the yellow line.
    legend.push_back(Entry(
        Chain({0, 3}, {Passage(0, 6000, false)}),
        QCoreApplication::translate("Legend",
                                    "Жёлтая линия — у перехода свои условия (сколько людей и всего игроков), а не "
                                    "автоматические.")));
    legend.push_back(Entry(Chain({0, 3}, {Passage(1)}),
                           QCoreApplication::translate("Legend", "Серая полоса внутри линии — широкий переход.")));
    legend.push_back(Entry(Chain({0, 3}, {Passage(2)}),
                           QCoreApplication::translate("Legend", "Чёрная черта поперёк линии — страж прохода.")));
    // Counts 2 and 3 on consecutive links show one line per passage.
    legend.push_back(Entry(Chain({0, 3, 6}, {Several(2), Several(3)}),
                           QCoreApplication::translate(
                               "Legend", "Несколько линий рядом — мультипереход: по линии на каждый его проход.")));
    return legend;
}

}  // namespace zw
