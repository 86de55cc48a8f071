/*
 * Maps a zone's owner and existence mode to its fill and outline colours.
 */
#include "render/Palette.h"

#include "model/Ranges.h"
#include "model/Tables.h"

namespace zw {

namespace {
QColor PlayerColor(int32_t owner) {
    return QColor::fromRgb(static_cast<QRgb>(PlayerColors[static_cast<size_t>(owner)]));
}
}  // namespace

QColor ZoneFillColor(const TZone& z) { return IsPlayer(z.Owner) ? PlayerColor(z.Owner) : kWhite; }

// Weights 299, 587 and 114 sum to 1000, so this tests brightness below 128: pure red gives 76245,
// dark.
bool IsDarkFill(const QColor& fill) { return 299 * fill.red() + 587 * fill.green() + 114 * fill.blue() < 128 * 1000; }

QColor ZoneEndColor(const TZone& z) {
    switch (EffectiveExistenceMode(z.ExistenceMode)) {
    case 0:
        return kBlack;
    case 1:
        return IsPlayer(z.Owner) ? PlayerColor(z.Owner) : kBlack;
    default:
        return kNavy;
    }
}

}  // namespace zw
