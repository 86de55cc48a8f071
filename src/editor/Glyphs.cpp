/*
 * Paints the toolbar's command glyphs with QPainter in a 16-unit square, built from shared pieces:
 * page, zone, arrow, magnifier and curl. It turns any such painter function into a QIcon with
 * normal and greyed pixmaps at device ratios 1 and 2, and draws the toolbar's decoration picture.
 * Coordinates ending in .5 put 1-unit lines on pixel centres. The pieces leave their pen and brush
 * set, so a glyph's later strokes inherit them unless it sets its own.
 */
#include "editor/Glyphs.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zw {

namespace {

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 90, 200);
const QColor kGreen(20, 140, 40);
const QColor kRed(200, 30, 30);
const QColor kPaper(250, 250, 240);
const QColor kZoneFill(255, 220, 120);

// The head is two 5-unit strokes starting at `to`, turned ±35 degrees from the direction back
// towards `from`, so the head points at `to`.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& c) {
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    QLineF line(to, from);
    QLineF a = line;
    a.setLength(5);
    a.setAngle(line.angle() + 35);
    QLineF b = line;
    b.setLength(5);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// The diagonal from (10.5, 1.5) to (13.5, 4.5) cuts off the page's top-right corner.
void Page(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
}

// A page with the rows of a table on it.
void TablePage(QPainter& p) {
    Page(p);
    // Rows at y 5, 8 and 11 (plus 0.5), drawn with the ink pen Page left set.
    for (int y = 5; y <= 12; y += 3)
        p.drawLine(QPointF(5, y + 0.5), QPointF(12, y + 0.5));
}

void Zone(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kZoneFill);
    p.drawEllipse(c, r, r);
}

void Magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
    p.setPen(QPen(kBlue, 1.5));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    if (plus)
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

// The back curl mirrors the forward one about x = 8 (x becomes 16 - x). The filled triangle sits
// at the curve's upper end, (13, 7) forward and (3, 7) back.
void Curl(QPainter& p, bool back) {
    QPainterPath path;
    if (back) {
        path.moveTo(13, 12);
        path.cubicTo(13, 4, 6, 3, 3, 7);
    } else {
        path.moveTo(3, 12);
        path.cubicTo(3, 4, 10, 3, 13, 7);
    }
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const double x = back ? 3 : 13;
    p.setBrush(kBlue);
    // NoPen keeps the arrowhead triangle without an outline.
    p.setPen(Qt::NoPen);
    if (back)
        p.drawPolygon(QPolygonF({{x - 1.5, 3}, {x + 4, 9}, {x - 2, 10.5}}));
    else
        p.drawPolygon(QPolygonF({{x + 1.5, 3}, {x - 4, 9}, {x + 2, 10.5}}));
}

}  // namespace

namespace glyphs {

void NewTemplate(QPainter& p) {
    Page(p);
    p.setPen(QPen(kGreen, 2));
    // A green plus centred at (8.5, 9) on the page.
    p.drawLine(QPointF(8.5, 6), QPointF(8.5, 12));
    p.drawLine(QPointF(5.5, 9), QPointF(11.5, 9));
}

void OpenProject(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawPolygon(QPolygonF({{1.5, 4.5}, {6.5, 4.5}, {8, 6}, {14.5, 6}, {14.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(255, 225, 130));
    p.drawPolygon(QPolygonF({{3.5, 8.5}, {15.5, 8.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void SaveProject(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

void ImportTemplate(QPainter& p) {
    TablePage(p);
    Arrow(p, QPointF(15, 8), QPointF(8.5, 8), kGreen);
}

void CompileProject(QPainter& p) {
    TablePage(p);
    Arrow(p, QPointF(1, 8), QPointF(9, 8), kRed);
}

void Undo(QPainter& p) { Curl(p, true); }

void Redo(QPainter& p) { Curl(p, false); }

void ZoneTool(QPainter& p) {
    Zone(p, QPointF(7, 9), 5.5);
    p.setPen(QPen(kGreen, 2));
    p.drawLine(QPointF(13, 1), QPointF(13, 7));
    p.drawLine(QPointF(10, 4), QPointF(16, 4));
}

void ConnectionTool(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(4, 12), QPointF(12, 4));
    Zone(p, QPointF(4, 12), 3.2);
    Zone(p, QPointF(12, 4), 3.2);
}

void DeleteTool(QPainter& p) {
    p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
}

void MoveTool(QPainter& p) {
    Arrow(p, QPointF(8, 8), QPointF(8, 1.5), kInk);
    Arrow(p, QPointF(8, 8), QPointF(8, 14.5), kInk);
    Arrow(p, QPointF(8, 8), QPointF(1.5, 8), kInk);
    Arrow(p, QPointF(8, 8), QPointF(14.5, 8), kInk);
}

void CopyTool(QPainter& p) {
    Zone(p, QPointF(5.5, 5.5), 4);
    Zone(p, QPointF(10.5, 10.5), 4);
}

void TemplateProperties(QPainter& p) {
    Page(p);
    p.setPen(QPen(kBlue, 1));
    // Lines at y 5, 7, 9 and 11; the last one stops at x = 9, so it reads as shorter.
    for (int y = 5; y <= 11; y += 2)
        p.drawLine(QPointF(5, y + 0.5), QPointF(y == 11 ? 9 : 12, y + 0.5));
}

void ZoomIn(QPainter& p) { Magnifier(p, true); }

void ZoomOut(QPainter& p) { Magnifier(p, false); }

void ScrollUp(QPainter& p) { Arrow(p, QPointF(8, 14), QPointF(8, 2), kBlue); }

void ScrollDown(QPainter& p) { Arrow(p, QPointF(8, 2), QPointF(8, 14), kBlue); }

void ScrollLeft(QPainter& p) { Arrow(p, QPointF(14, 8), QPointF(2, 8), kBlue); }

void ScrollRight(QPainter& p) { Arrow(p, QPointF(2, 8), QPointF(14, 8), kBlue); }

void ReturnToOrigin(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(8.5, 1), QPointF(8.5, 15));
    p.drawLine(QPointF(1, 8.5), QPointF(15, 8.5));
    p.setPen(QPen(kRed, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8.5, 8.5), 4, 4);
}

void Help(QPainter& p) {
    p.setPen(QPen(kBlue, 1));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(8, 8), 7, 7);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
}

void CheckTemplate(QPainter& p) {
    p.setPen(QPen(kGreen, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
}

// Fit the whole template into the window.
void FitToWindow(QPainter& p) {
    Zone(p, QPointF(5.5, 6), 2.2);
    Zone(p, QPointF(10.5, 10), 2.2);
    p.setPen(QPen(kBlue, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Four corner brackets, each arm 4 units long, on a frame running from 1.5 to 14.5.
    const double a = 1.5, b = 14.5, l = 4;
    p.drawPolyline(QPolygonF({{a, a + l}, {a, a}, {a + l, a}}));
    p.drawPolyline(QPolygonF({{b - l, a}, {b, a}, {b, a + l}}));
    p.drawPolyline(QPolygonF({{b, b - l}, {b, b}, {b - l, b}}));
    p.drawPolyline(QPolygonF({{a + l, b}, {a, b}, {a, b - l}}));
}

// Tidy layout: zones on a neat grid, joined straight.
void TidyLayout(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    // Only three sides are drawn, leaving the bottom open. The zones are drawn afterwards, on top
    // of the line ends.
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 3.5));
    p.drawLine(QPointF(3.5, 3.5), QPointF(3.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(12.5, 12.5));
    for (const QPointF c : {QPointF(3.5, 3.5), QPointF(12.5, 3.5), QPointF(3.5, 12.5), QPointF(12.5, 12.5)})
        Zone(p, c, 2.6);
}

// Save the picture: a framed landscape with a zone in it.
void SavePicture(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setBrush(QColor(120, 180, 90));
    // The hills are filled without an outline.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{2, 13}, {6, 8}, {9, 11}, {11, 9}, {14, 13}}));
    Zone(p, QPointF(10.5, 6), 2);
}

// A page with an arrow leaving it.
void Export(QPainter& p) {
    Page(p);
    Arrow(p, QPointF(6, 9.5), QPointF(15, 9.5), kGreen);
}

void ProblemsPanel(QPainter& p) {
    p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 210, 60));
    p.drawPolygon(QPolygonF({{8, 1.5}, {15, 14.5}, {1, 14.5}}));
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 6), QPointF(8, 10));
    p.drawPoint(QPointF(8, 12.5));
}

}  // namespace glyphs

namespace {

QPixmap Render(GlyphPainter paint, qreal ratio) {
    // The pixmap is kGlyphSize times ratio device pixels (32 by 32 at ratio 2). Setting the device
    // pixel ratio lets the painter still use 16-unit coordinates.
    QPixmap pm(QSize(kGlyphSize, kGlyphSize) * ratio);
    pm.setDevicePixelRatio(ratio);
    // The fill gives a transparent background before anything is painted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pm;
}

QPixmap Greyed(const QPixmap& normal) {
    // ARGB32 lets each scan line be read as QRgb values. Being non-premultiplied, the colour can
    // be changed without touching the alpha.
    QImage img = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // The grey is pulled into 128 to 213 and the opacity is halved. Example: opaque black
            // gives (128, 128, 128, 127), and white gives 213.
            const int g = 128 + qGray(c) / 3;
            line[x] = qRgba(g, g, g, qAlpha(c) / 2);
        }
    }
    QPixmap pm = QPixmap::fromImage(img);
    // The source's ratio carries over, so a 32-pixel greyed image still counts as 16 units.
    pm.setDevicePixelRatio(normal.devicePixelRatio());
    return pm;
}

}  // namespace

QIcon ButtonGlyph(GlyphPainter paint) {
    QIcon icon;
    // Both ratios go into the icon, and QIcon picks the closer one for the screen. Each ratio adds
    // a normal and a disabled pixmap.
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap normal = Render(paint, ratio);
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(Greyed(normal), QIcon::Disabled);
    }
    return icon;
}

QPixmap ToolbarDecoration() {
    // A fixed device-pixel size with no device pixel ratio, unlike the glyphs.
    QPixmap pm(104, 17);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Three zones joined by connections, then the program's name.
    p.setPen(QPen(QColor(80, 80, 80), 1.5));
    p.drawLine(QPointF(5, 11), QPointF(13, 5));
    p.drawLine(QPointF(13, 5), QPointF(21, 11));
    const QColor fills[] = {QColor(255, 0, 0), QColor(255, 255, 255), QColor(49, 82, 255)};
    const QPointF centres[] = {{5, 11}, {13, 5}, {21, 11}};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(fills[i]);
        p.drawEllipse(centres[i], 3.5, 3.5);
    }
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    // The text box starts at x = 27, right of the last zone's edge (21 + 3.5), and its width of 77
    // reaches the picture's right side at 104.
    p.drawText(QRectF(27, 0, 77, 17), Qt::AlignVCenter | Qt::AlignLeft,
               QCoreApplication::translate("MainWindow", "Зоноплан"));
    return pm;
}

}  // namespace zw
