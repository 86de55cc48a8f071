// The seven mine icons of the hover panel, drawn in code: 24 x 19 pixels on a
// transparent background, one per resource in resource order.
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

#include "render/HoverContent.h"

namespace zw {

namespace {

constexpr int kIconWidth = 24;
constexpr int kIconHeight = 19;

void DrawWood(QPainter& p) {
    // Three logs stacked two below, one on top, seen from their cut ends.
    const QColor bark(110, 62, 24), cut(214, 160, 96), ring(150, 96, 44);
    auto log = [&](qreal x, qreal y) {
        p.setPen(QPen(bark, 1));
        p.setBrush(cut);
        p.drawEllipse(QRectF(x, y, 9, 9));
        p.setPen(QPen(ring, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(x + 2.5, y + 2.5, 4, 4));
    };
    log(2.5, 9.5);
    log(12.5, 9.5);
    log(7.5, 1.5);
}

void DrawMercury(QPainter& p) {
    // A glass flask half full of silvery liquid.
    QPainterPath flask;
    flask.moveTo(9.5, 1.5);
    flask.lineTo(14.5, 1.5);
    flask.lineTo(14.5, 6.5);
    flask.lineTo(20.5, 17.5);
    flask.lineTo(3.5, 17.5);
    flask.lineTo(9.5, 6.5);
    flask.closeSubpath();
    p.setPen(QPen(QColor(60, 70, 90), 1));
    p.setBrush(QColor(220, 235, 245, 140));
    p.drawPath(flask);
    QPainterPath liquid;
    liquid.moveTo(6.2, 12.5);
    liquid.lineTo(17.8, 12.5);
    liquid.lineTo(20.0, 17.0);
    liquid.lineTo(4.0, 17.0);
    liquid.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 175, 185));
    p.drawPath(liquid);
    p.setBrush(QColor(245, 245, 250));
    p.drawEllipse(QRectF(8, 13.5, 4, 2));
}

void DrawOre(QPainter& p) {
    // A heap of dark gray rocks.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(105, 105, 110));
    p.drawPolygon(QPolygonF({{1.5, 17.5}, {4.5, 9.5}, {10.5, 7.5}, {13.5, 12.5}, {11.5, 17.5}}));
    p.setBrush(QColor(130, 128, 125));
    p.drawPolygon(QPolygonF({{9.5, 17.5}, {11.5, 6.5}, {17.5, 3.5}, {22.5, 10.5}, {21.5, 17.5}}));
    p.setBrush(QColor(85, 85, 90));
    p.drawPolygon(QPolygonF({{6.5, 17.5}, {8.5, 12.5}, {14.5, 12.5}, {15.5, 17.5}}));
}

void DrawSulfur(QPainter& p) {
    // Bright yellow lumps.
    p.setPen(QPen(QColor(150, 120, 0), 1));
    p.setBrush(QColor(240, 220, 40));
    p.drawEllipse(QRectF(1.5, 9.5, 10, 8));
    p.drawEllipse(QRectF(12.5, 9.5, 10, 8));
    p.setBrush(QColor(255, 240, 90));
    p.drawEllipse(QRectF(6.5, 2.5, 11, 9));
}

void DrawCrystal(QPainter& p) {
    // Red crystals standing up out of a base.
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(QColor(200, 20, 30));
    p.drawPolygon(QPolygonF({{3.5, 17.5}, {5.5, 7.5}, {8.5, 4.5}, {10.5, 17.5}}));
    p.drawPolygon(QPolygonF({{13.5, 17.5}, {15.5, 5.5}, {18.5, 8.5}, {20.5, 17.5}}));
    p.setBrush(QColor(240, 60, 70));
    p.drawPolygon(QPolygonF({{8.5, 17.5}, {10.5, 4.5}, {12.0, 0.5}, {13.5, 4.5}, {15.5, 17.5}}));
}

void DrawGems(QPainter& p) {
    // Cut gems of three colours.
    auto gem = [&](qreal x, qreal y, const QColor& c) {
        p.setPen(QPen(c.darker(200), 1));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{x, y + 3}, {x + 3, y}, {x + 7, y}, {x + 10, y + 3}, {x + 5, y + 8}}));
        p.setPen(QPen(c.lighter(160), 1));
        p.drawLine(QPointF(x + 2, y + 3), QPointF(x + 8, y + 3));
    };
    gem(1.5, 9.5, QColor(30, 160, 60));
    gem(12.5, 9.5, QColor(40, 90, 220));
    gem(7.0, 1.5, QColor(170, 40, 190));
}

void DrawGold(QPainter& p) {
    // A pile of gold coins.
    auto coin = [&](qreal x, qreal y) {
        p.setPen(QPen(QColor(130, 90, 0), 1));
        p.setBrush(QColor(250, 200, 30));
        p.drawEllipse(QRectF(x, y, 9, 5));
    };
    coin(1.5, 13.5);
    coin(7.5, 13.5);
    coin(13.5, 13.5);
    coin(4.5, 9.5);
    coin(10.5, 9.5);
    coin(7.5, 5.5);
    coin(7.5, 1.5);
}

QImage DrawMineIcon(int resource) {
    QImage icon(kIconWidth, kIconHeight, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    if (resource < 0 || resource > 6)
        return icon;
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (resource) {
    case 0:
        DrawWood(p);
        break;
    case 1:
        DrawMercury(p);
        break;
    case 2:
        DrawOre(p);
        break;
    case 3:
        DrawSulfur(p);
        break;
    case 4:
        DrawCrystal(p);
        break;
    case 5:
        DrawGems(p);
        break;
    default:
        DrawGold(p);
        break;
    }
    return icon;
}

}  // namespace

QImage MineIcon(int resource) {
    // Drawn once: a page of many zones asks for them thousands of times.
    static const std::array<QImage, 8> icons = [] {
        std::array<QImage, 8> all;
        for (int r = 0; r < 8; ++r)
            all[static_cast<size_t>(r)] = DrawMineIcon(r < 7 ? r : -1);
        return all;
    }();
    return icons[static_cast<size_t>(resource >= 0 && resource <= 6 ? resource : 7)];
}

}  // namespace zw
