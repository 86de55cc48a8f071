// The canvas colours and the colours a zone is drawn in.
#pragma once

#include <QColor>

#include "model/Template.h"

namespace zw {

inline const QColor kSilver(192, 192, 192);
inline const QColor kGray(128, 128, 128);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kNavy(0, 0, 128);
inline const QColor kYellow(255, 255, 0);

// The light outline around a zone's number on a dark fill.
inline const QColor kNumberOutline(255, 255, 255);

// True for a fill on which black text is hard to read (most player colours):
// its perceived brightness is below half.
bool IsDarkFill(const QColor& fill);

// The player's own colour for owners 1..8, white for anyone else.
QColor ZoneFillColor(const TZone& z);
// The outline colour, also used for the halves of connection lines that touch
// the zone: by existence mode black / owner's colour (black without an owner)
// / navy.
QColor ZoneEndColor(const TZone& z);

}  // namespace zw
