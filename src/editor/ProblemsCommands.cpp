/*
 * Gives the problems panel its texts and moves the view onto what a finding concerns. Every zone
 * or connection index in a finding is checked against the template before use, so a finding that
 * names objects the template no longer has is skipped rather than read out of range.
 */
#include "editor/ProblemsCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include <QStringList>

#include "model/Ranges.h"

namespace zw {

namespace {

bool HasZone(const TRmg& t, int index) { return index >= 0 && static_cast<size_t>(index) < t.Zones.size(); }

// A connection counts only if its two ends also pass HasValidEnds, which lets the code below index
// Zones by ZoneA and ZoneB.
bool HasConnection(const TRmg& t, int index) {
    return index >= 0 && static_cast<size_t>(index) < t.Connections.size() &&
           HasValidEnds(t, t.Connections[static_cast<size_t>(index)]);
}

// Rounds to the nearest whole node and clamps into the int32 range before the cast, because a
// double outside that range cannot be converted to int32_t.
int32_t ClampedOrigin(double origin) {
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::round(origin), lo, hi));
}

}  // namespace

QString FindingLine(const Finding& f) {
    QString text = QString::fromStdString(f.message);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QString ObjectNumbers(const std::vector<int>& indexes) {
    QStringList numbers;
    for (int i : indexes)
        numbers << QString::number(int64_t{i} + 1);
    return numbers.join(QStringLiteral(", "));
}

Highlight FindingHighlight(const TRmg& t, const Finding& f) {
    Highlight h;
    std::copy_if(f.zones.begin(), f.zones.end(), std::back_inserter(h.zones), [&](int i) { return HasZone(t, i); });
    std::copy_if(f.connections.begin(), f.connections.end(), std::back_inserter(h.connections),
                 [&](int i) { return HasConnection(t, i); });
    return h;
}

void CentreOn(ViewState& v, double gx, double gy, QSize canvas) {
    // Node n is drawn at HalfStep * (2 * (n - origin) + 1) pixels.
    // The picture is drawn at a zoom level within 0..5.
    const double step = 12.0 * (7 - std::clamp<int32_t>(v.ZoomLevel, 0, 5));
    // Solving step * (n - origin) + step / 2 = width / 2 for origin. For example, zoom 2 gives a
    // step of 60; with a 600-pixel canvas and gx 10, the origin is 10.5 - 5 = 5.5, which rounds to
    // 6, so node 10 is drawn at 270 pixels.
    v.ViewOriginX = ClampedOrigin(gx + 0.5 - canvas.width() / (2 * step));
    v.ViewOriginY = ClampedOrigin(gy + 0.5 - canvas.height() / (2 * step));
}

bool CentreOnFinding(ViewState& v, const TRmg& t, const Finding& f, QSize canvas) {
    for (int i : f.zones) {
        if (!HasZone(t, i))
            continue;
        const TZone& z = t.Zones[static_cast<size_t>(i)];
        CentreOn(v, z.GridX, z.GridY, canvas);
        return true;
    }
    for (int i : f.connections) {
        if (!HasConnection(t, i))
            continue;
        const TConnection& c = t.Connections[static_cast<size_t>(i)];
        const TZone& a = t.Zones[static_cast<size_t>(c.ZoneA)];
        const TZone& b = t.Zones[static_cast<size_t>(c.ZoneB)];
        // The midpoint is summed in double, so two large grid coordinates cannot overflow.
        CentreOn(v, (static_cast<double>(a.GridX) + b.GridX) / 2, (static_cast<double>(a.GridY) + b.GridY) / 2, canvas);
        return true;
    }
    return false;
}

}  // namespace zw
