// What the hover panel shows for a zone or a connection, and where it goes.
// The panel widget only mirrors this.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "model/Template.h"

namespace zw {

constexpr int kHoverPanelWidth = 185;
constexpr int kHoverPanelZoneHeight = 241;

struct HoverPanelContent {
    QString Label1;                    // title (may hold a CR line break)
    QString Label2;                    // size class / guard
    QString Label3;                    // towns
    QString Label4;                    // monsters
    QString Label5;                    // existence condition
    QString Label9, Label10, Label11;  // treasure groups
    bool Label3Visible = true;
    bool Label6Visible = false;  // "Шахт нет"
    QImage Image2;               // mine icons, 25 * count wide, 19 high
    int Image2Left = 92;
    int Height = kHoverPanelZoneHeight;
};

// Fill `c` for a zone / a connection; labels a connection does not set keep
// their previous text (they lie below the panel's cut).
void InitZone(HoverPanelContent& c, const TZone& zone);
void InitConnectionSummary(HoverPanelContent& c, const TConnection& connection);

// Top-left corner of the panel for the pointer at `pointer` on a canvas of
// `canvas` size, for a panel of `panel` size.
QPoint HoverPanelPosition(QPoint pointer, QSize canvas, QSize panel);

// The seven 24x19 mine icons, in resource order.
QImage MineIcon(int resource);

// The panel's colour (pale yellow).
constexpr unsigned kHoverPanelColor = 0xFFFF80;  // 0xRRGGBB

}  // namespace zw
