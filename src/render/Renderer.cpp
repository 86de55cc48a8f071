/*
 * Draws the canvas picture through a single QPainter, so images and SVG documents share one
 * drawing. PaintTemplate fills the background, then draws the grid, the objects and finally the
 * highlight, all inside save/restore. DrawObjects paints every connection first and every zone
 * over them. A connection is drawn as straight lines, or, for a zone's connection to itself, as
 * the rings that SelfLoops places. Segments are clipped to the canvas widened by kDrawMargin, and
 * the zoom is clamped to 0..5 at each public entry.
 */
#include "render/Renderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "model/Ranges.h"
#include "render/Palette.h"
#include "render/SelfLoop.h"

namespace zw {

namespace {

// Coordinates handed to the painter stay within this distance of the canvas;
// longer lines are clipped first, so far-away grid positions cannot overflow
// the painter's integer geometry and lines keep their direction.
constexpr double kDrawMargin = 1.0e6;

// What the drawing helpers share: the painter and the canvas size in pixels, at least 1 by 1 as
// both entries make it.
struct Canvas {
    QPainter& painter;
    int W;
    int H;
};

// The zone number font, set up once per picture.
struct NumberFont {
    QFont font;
    QFontMetrics metrics;
};

// Liang-Barsky clipping of a segment to the canvas widened by kDrawMargin.
std::optional<QLineF> ClipToDrawArea(const Canvas& c, double x1, double y1, double x2, double y2) {
    const double xmin = -kDrawMargin, ymin = -kDrawMargin;
    const double xmax = c.W + kDrawMargin, ymax = c.H + kDrawMargin;
    const double dx = x2 - x1, dy = y2 - y1;
    // t0 and t1 bound the kept part of the segment as fractions of the way from the first point to
    // the second; each side can only narrow them.
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side is dropped when it lies wholly outside it; otherwise
        // this side sets no bound.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double r = q[i] / p[i];
        // p < 0 means the segment enters across this side, so r raises t0; otherwise it leaves
        // there and r lowers t1. Once t0 passes t1 nothing is left. With W = 100, the segment from
        // (-2e6, 10) to (0, 10) gets r = 0.5 from the left side, so it starts at x = -1e6.
        if (p[i] < 0.0) {
            if (r > t1)
                return std::nullopt;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return std::nullopt;
            t1 = std::min(t1, r);
        }
    }
    return QLineF(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

void DrawSegment(const Canvas& c, double x1, double y1, double x2, double y2) {
    // A zero-length segment has no direction to clip along, so it becomes a single point, dropped
    // when either coordinate's magnitude exceeds the canvas size plus the margin.
    if (x1 == x2 && y1 == y2) {
        if (std::fabs(x1) > c.W + kDrawMargin || std::fabs(y1) > c.H + kDrawMargin)
            return;
        c.painter.drawPoint(QPointF(x1, y1));
        return;
    }
    if (auto line = ClipToDrawArea(c, x1, y1, x2, y2))
        c.painter.drawLine(*line);
}

QPen MakePen(const QColor& color, int width, Qt::PenStyle style = Qt::SolidLine, Qt::PenCapStyle cap = Qt::SquareCap) {
    QPen pen(color, std::max(width, 1), style, cap, Qt::RoundJoin);
    if (style == Qt::DotLine)
        pen.setDashPattern({1.0, 1.0});  // every other pixel
    return pen;
}

// Font sizes are given in points of a 96-dpi screen; using pixel sizes keeps
// the picture independent of the display it is shown on.
QFont CanvasFont(int points) {
    QFont f(QStringLiteral("Verdana"));
    f.setStyleHint(QFont::SansSerif);
    // Six points give lround(8) = 8 pixels. The zone numbers' 27 points at zoom 0 give 36, and
    // their 7 points at zoom 5 give lround(9.33) = 9; no size goes below 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    return f;
}

void DrawGrid(const Canvas& c, const ViewState& v) {
    QPainter& p = c.painter;
    const QFont font = CanvasFont(6);
    const QFontMetrics fm(font);
    p.setFont(font);
    const int64_t h = v.HalfStep();
    const int th = fm.height();
    p.setPen(kGray);
    auto label = [&](int64_t x, int64_t y, const QString& text, int tw) {
        p.fillRect(QRect(static_cast<int>(x), static_cast<int>(y), tw, th), kSilver);
        p.drawText(QPoint(static_cast<int>(x), static_cast<int>(y) + fm.ascent()), text);
    };
    // Grid lines are axis-parallel: a line of width w through pixel p covers
    // the pixels p - w div 2 .. p + w div 2.
    auto vertical = [&](int64_t x, int w) { p.fillRect(QRect(static_cast<int>(x) - w / 2, 0, w, c.H + 1), kGray); };
    auto horizontal = [&](int64_t y, int w) { p.fillRect(QRect(0, static_cast<int>(y) - w / 2, c.W + 1, w), kGray); };
    for (int64_t k = 0;; ++k) {
        // Lines lie at odd multiples of the half step h (with h = 20, at 20, 60, 100, ...), and
        // line k is numbered from the view's origin; lines whose number is a multiple of 5,
        // negatives included, are 3 pixels wide.
        const int64_t pos = h * (2 * k + 1);
        // Vertical lines stop 6 pixels short of the right edge and horizontal ones 15 short of the
        // bottom. X labels sit along the bottom, centred on their line, and Y labels sit flush
        // with the right edge.
        if (pos <= c.W - 6) {
            const int64_t n = v.ViewOriginX + k;
            vertical(pos, n % 5 == 0 ? 3 : 1);
            const QString text = QStringLiteral("X:") + QString::number(n);
            const int tw = fm.horizontalAdvance(text);
            label(pos - tw / 2, c.H - th, text, tw);
        }
        if (pos <= c.H - 15) {
            const int64_t n = v.ViewOriginY + k;
            horizontal(pos, n % 5 == 0 ? 3 : 1);
            const QString text = QStringLiteral("Y:") + QString::number(n);
            const int tw = fm.horizontalAdvance(text);
            label(c.W - tw, pos - th / 2, text, tw);
        }
        // The loop goes on while the next line fits either dimension, so a tall, narrow canvas
        // still gets all its horizontal lines.
        if (!(pos + 2 * h <= c.W || pos + 2 * h <= c.H))
            break;
    }
}

int SinglePassageWidth(const TPassage& p) {
    switch (EffectivePassageKind(p.PassageKind)) {
    case 0:
        // A guard of 4500 gives 3 + 2 = 5 pixels; 15000 or more is capped at 12.
        return std::min(p.GuardStrength / 1500, 10) + 2;
    case 1:
        return 16;
    default:
        return 2;
    }
}

double Nearest(double x) { return std::nearbyint(x); }  // halves go to the even neighbour

void DrawConnection(const Canvas& c, const ViewState& v, const TZone& a, const TZone& b, const TConnection& conn) {
    QPainter& p = c.painter;
    const int n = EffectivePassageCount(conn);
    const int width = n > 1 ? 2 : SinglePassageWidth(conn.Passages[0]);
    double ux = 0, uy = 0;
    if (n > 1) {
        // The perpendicular to the line between the two zones, taken from grid positions, as a
        // 6-pixel offset per step.
        const double theta =
            std::atan2(static_cast<double>(a.GridY) - b.GridY, static_cast<double>(a.GridX) - b.GridX) +
            std::numbers::pi / 2;
        ux = 6 * std::cos(theta);
        uy = 6 * std::sin(theta);
    }
    const PixelPos A = NodeToPixel(v, a.GridX, a.GridY);
    const PixelPos B = NodeToPixel(v, b.GridX, b.GridY);
    const QColor endA = ZoneEndColor(a), endB = ZoneEndColor(b);
    // Offsets k run from lo to hi and carry passage k - lo: one passage gives 0..0, two give 0..1,
    // three give -1..1 and four give -1..2.
    const int lo = n / 2 - n + 1, hi = n / 2;
    int64_t mx = 0, my = 0;
    for (int k = lo; k <= hi; ++k) {
        const TPassage& passage = conn.Passages[static_cast<size_t>(k - lo)];
        // Each passage is drawn as two segments bent at the midpoint, shifted k offsets sideways,
        // so each half can take the colour of its own end: the zone's end colour under
        // AutoConditions, yellow otherwise. mx and my keep the last midpoint, which for a single
        // passage is the unshifted centre used by the bar below.
        mx = (A.x + B.x) / 2;
        my = (A.y + B.y) / 2;
        if (n > 1) {
            mx += static_cast<int64_t>(Nearest(k * ux));
            my += static_cast<int64_t>(Nearest(k * uy));
        }
        p.setPen(MakePen(passage.AutoConditions ? endA : kYellow, width));
        DrawSegment(c, A.x, A.y, mx, my);
        p.setPen(MakePen(passage.AutoConditions ? endB : kYellow, width));
        DrawSegment(c, mx, my, B.x, B.y);
    }
    if (n != 1)
        return;
    const int kind = EffectivePassageKind(conn.Passages[0].PassageKind);
    // Kind 1 gets a 12-pixel grey core drawn over its 16-pixel line.
    if (kind == 1) {
        p.setPen(MakePen(kGray, 12));
        DrawSegment(c, B.x, B.y, A.x, A.y);
    } else if (kind == 2) {
        // Kind 2 gets a bar across the midpoint, perpendicular to the pixel direction between the
        // zones, with its ends rounded to whole pixels.
        const double phi =
            std::atan2(static_cast<double>(A.y - B.y), static_cast<double>(A.x - B.x)) + std::numbers::pi / 2;
        const double cx = 10 * std::cos(phi), cy = 10 * std::sin(phi);
        p.setPen(MakePen(kBlack, 6, Qt::SolidLine, Qt::FlatCap));  // exactly 20 pixels long
        DrawSegment(c, Nearest(mx + cx), Nearest(my + cy), Nearest(mx - cx), Nearest(my - cy));
    }
}

// A connection from a zone to itself: one ring per passage in the colours
// and widths of a line, and the marks of a single wide or guarded passage
// on the ring (the grey core along it, the black bar across its apex).
void DrawLoop(const Canvas& c, const SelfLoop& loop, const TZone& z, const TConnection& conn) {
    // A loop whose Reach, marks included, misses the canvas is not drawn.
    if (!loop.Reach().intersects(QRectF(0, 0, c.W, c.H)))
        return;
    QPainter& p = c.painter;
    // Rings stay unfilled whatever brush the painter holds, since drawEllipse would fill them with
    // it.
    p.setBrush(Qt::NoBrush);
    const int n = EffectivePassageCount(conn);
    const int width = n > 1 ? 2 : SinglePassageWidth(conn.Passages[0]);
    for (int k = loop.Lo; k <= loop.Hi; ++k) {
        // Ring k, with radius RingRadius(k), carries passage k - Lo, in the same order as the
        // lines in DrawConnection.
        const TPassage& passage = conn.Passages[static_cast<size_t>(k - loop.Lo)];
        p.setPen(MakePen(passage.AutoConditions ? ZoneEndColor(z) : kYellow, width));
        const double r = loop.RingRadius(k);
        p.drawEllipse(loop.Centre, r, r);
    }
    if (n != 1)
        return;
    const int kind = EffectivePassageKind(conn.Passages[0].PassageKind);
    if (kind == 1) {
        p.setPen(MakePen(kGray, 12));
        p.drawEllipse(loop.Centre, loop.Radius, loop.Radius);
    } else if (kind == 2) {
        const QPointF apex = loop.Apex(), half = loop.Outward * 10;
        p.setPen(MakePen(kBlack, 6, Qt::SolidLine, Qt::FlatCap));  // exactly 20 pixels long
        p.drawLine(QPointF(Nearest(apex.x() - half.x()), Nearest(apex.y() - half.y())),
                   QPointF(Nearest(apex.x() + half.x()), Nearest(apex.y() + half.y())));
    }
}

void DrawZone(const Canvas& c, const ViewState& v, const NumberFont& nf, const TZone& z, size_t index) {
    QPainter& p = c.painter;
    const PixelPos centre = NodeToPixel(v, z.GridX, z.GridY);
    const int64_t h = v.HalfStep();
    // A zone whose centre falls outside this rectangle, which widens the canvas by the 2h terms,
    // is skipped.
    if (!PointInRect(centre, {-2 * h, -2 * h, c.W + 2 * h, c.H + 2 * h}))
        return;
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    const int r = ZoneRadius(v, z);
    const QColor fill = ZoneFillColor(z);
    p.setBrush(fill);

    const int mode = EffectiveTownMode(z.TownMode);
    // Counts are summed in 64 bits, so they cannot overflow. towns includes castles, so in mode 3
    // a castle also brings the lower pair of triangles.
    const int64_t castles = int64_t{z.PlayerCastles} + z.NeutralCastles;
    const int64_t towns = castles + z.PlayerTowns + z.NeutralTowns;
    p.setPen(MakePen(kBlack, 1));
    // The triangles are drawn with the fill brush before the circle. The circle's fill then covers
    // their inner parts, so only the tips beyond it show: below the centre for towns, above it for
    // castles.
    if (mode == 1 || mode == 2 || (mode == 3 && towns > 0)) {
        p.drawPolygon(QPolygon({QPoint(cx - r / 2, cy), QPoint(cx - r, cy + r), QPoint(cx, cy + r / 2)}));
        p.drawPolygon(QPolygon({QPoint(cx + r / 2, cy), QPoint(cx + r, cy + r), QPoint(cx, cy + r / 2)}));
    }
    if (mode == 2 || (mode == 3 && castles > 0)) {
        p.drawPolygon(QPolygon({QPoint(cx - r / 2, cy), QPoint(cx - r, cy - r), QPoint(cx, cy - r / 2)}));
        p.drawPolygon(QPolygon({QPoint(cx + r / 2, cy), QPoint(cx + r, cy - r), QPoint(cx, cy - r / 2)}));
    }

    // The circle's edge takes the zone's end colour and is 1 pixel wider than the effective
    // monster strength.
    p.setPen(MakePen(ZoneEndColor(z), EffectiveMonsterStrength(z.MonsterStrength) + 1));
    p.drawEllipse(QPoint(cx, cy), r, r);

    const int kind = EffectiveZoneKind(z.ZoneKind);
    // Every kind except 1 gets an inner ring 4 pixels in, dotted for kind 2; the ring is left out
    // when the circle's radius is 4 or less.
    if (kind != 1 && r - 4 > 0) {
        p.setPen(MakePen(kBlack, 1, kind == 2 ? Qt::DotLine : Qt::SolidLine));
        p.drawEllipse(QPoint(cx, cy), r - 4, r - 4);
    }

    const QString text = QString::number(static_cast<qulonglong>(index + 1));
    const int tw = nf.metrics.horizontalAdvance(text), th = nf.metrics.height();
    // The number index + 1 is centred on the zone: its top sits half the text height above the
    // centre, and the ascent turns that top into the baseline.
    const QPoint at(cx - tw / 2, cy - th / 2 + nf.metrics.ascent());
    p.setFont(nf.font);
    p.setBrush(Qt::NoBrush);
    // On a dark fill the black number gets a one-pixel light outline: the
    // text drawn light around it first.
    if (IsDarkFill(fill)) {
        p.setPen(kNumberOutline);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0)
                    p.drawText(at + QPoint(dx, dy), text);
    }
    p.setPen(kBlack);
    p.drawText(at, text);
}

// Every connection, then every zone over them.
void DrawObjects(const Canvas& c, const ViewState& v, const TRmg& t) {
    // Connections in their order; the loops come in the same order.
    const std::vector<SelfLoop> loops = SelfLoops(t, v);
    // Both lists are in connection order and both skip connections without valid ends, so one
    // iterator advanced on each match pairs every loop with its connection.
    auto loop = loops.begin();
    for (size_t i = 0; i < t.Connections.size(); ++i) {
        const TConnection& conn = t.Connections[i];
        if (!HasValidEnds(t, conn))
            continue;
        const TZone& a = t.Zones[static_cast<size_t>(conn.ZoneA)];
        if (loop != loops.end() && loop->Connection == i) {
            DrawLoop(c, *loop++, a, conn);
            continue;
        }
        DrawConnection(c, v, a, t.Zones[static_cast<size_t>(conn.ZoneB)], conn);
    }
    const QFont font = CanvasFont(27 - 4 * v.ZoomLevel);
    const NumberFont nf{font, QFontMetrics(font)};
    for (size_t i = 0; i < t.Zones.size(); ++i)
        DrawZone(c, v, nf, t.Zones[i], i);
}

}  // namespace

void PaintTemplate(QPainter& painter, const TRmg* t, const ViewState& view, QSize size, const Highlight& highlight) {
    const int W = std::max(size.width(), 1), H = std::max(size.height(), 1);
    ViewState v = view;
    // Zooms outside 0..5 are clamped, so the fonts and sizes derived from the zoom stay in range.
    v.ZoomLevel = std::clamp<int32_t>(v.ZoomLevel, 0, 5);

    // save and restore hand the caller's painter back as it was, render hints included.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(QRect(0, 0, W, H), kSilver);
    const Canvas c{painter, W, H};
    DrawGrid(c, v);
    if (t) {
        DrawObjects(c, v, *t);
        // The highlight goes last so it lies over everything; without a template there is nothing
        // to highlight.
        DrawHighlight(painter, *t, v, QSize(W, H), highlight);
    }
    painter.restore();
}

void PaintObjects(QPainter& painter, const TRmg& t, const ViewState& view, QSize size) {
    ViewState v = view;
    v.ZoomLevel = std::clamp<int32_t>(v.ZoomLevel, 0, 5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    DrawObjects(Canvas{painter, std::max(size.width(), 1), std::max(size.height(), 1)}, v, t);
    painter.restore();
}

QImage RenderTemplate(const TRmg* t, const ViewState& view, QSize size, qreal devicePixelRatio,
                      const Highlight& highlight) {
    const int W = std::max(size.width(), 1), H = std::max(size.height(), 1);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // RGB32 has no alpha. With a ratio of 2, a 300x200 picture has 600x400 physical pixels while
    // painting still uses 300x200.
    QImage image(QSize(W, H) * ratio, QImage::Format_RGB32);
    if (image.isNull())
        return image;  // no memory for it: nothing to paint on
    image.setDevicePixelRatio(ratio);
    image.fill(kSilver);
    QPainter painter(&image);
    PaintTemplate(painter, t, view, QSize(W, H), highlight);
    painter.end();
    return image;
}

}  // namespace zw
