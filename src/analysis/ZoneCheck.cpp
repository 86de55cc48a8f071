/*
 * Runs the zone dialog's thirteen checks on one zone, reading its owner, kind, town and existence
 * modes through the model's effective-value helpers. It also turns a check number into its
 * translated text or full message. FailingZoneChecks is the single source of results:
 * FirstFailingZoneCheck picks its lowest bit, and the text functions index kTexts by check number
 * minus one.
 */
#include "analysis/ZoneCheck.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include <QtGlobal>

#include "analysis/Text.h"
#include "model/Ranges.h"

namespace zw {

namespace {

// Entry n - 1 is the text of check n, so the order here must follow the bit numbers
// FailingZoneChecks sets.
const char* const kTexts[kZoneCheckCount] = {
    QT_TRANSLATE_NOOP("Analysis",
                      "Если локация является основной для игрока, то необходимо установить игрка-владельца"),
    QT_TRANSLATE_NOOP("Analysis", "У локации установлен владелец, но нет ни одного замка, принадлежащего ему"),
    QT_TRANSLATE_NOOP("Analysis", "Нет допустимых типов городов"),
    QT_TRANSLATE_NOOP("Analysis", "Нет допустимых типов монстров"),
    QT_TRANSLATE_NOOP("Analysis", "Нет допустимых типов территории"),
    QT_TRANSLATE_NOOP("Analysis", "У локации нет владельца, но есть города, которые не являются нейтральными"),
    QT_TRANSLATE_NOOP("Analysis", "Территория совпадает по типу с замком, которого нет"),
    QT_TRANSLATE_NOOP("Analysis", "Монстры из города, а городов нет"),
    QT_TRANSLATE_NOOP("Analysis", "Группа сокровищ #1, минимальная богатость больше максимальной"),
    QT_TRANSLATE_NOOP("Analysis", "Группа сокровищ #2, минимальная богатость больше максимальной"),
    QT_TRANSLATE_NOOP("Analysis", "Группа сокровищ #3, минимальная богатость больше максимальной"),
    QT_TRANSLATE_NOOP("Analysis", "Локация существует только вместе с владельцем, но самого владельца нет"),
    QT_TRANSLATE_NOOP("Analysis",
                      "Локация существует только вместе с владельцем, но владелец и так обязательно существует. "
                      "Вы можете убрать условие существования"),
};

template <size_t N>
bool Any(const std::array<bool, N>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](bool b) { return b; });
}

}  // namespace

uint32_t FailingZoneChecks(const TZone& z) {
    const int kind = EffectiveZoneKind(z.ZoneKind);
    const int owner = IsPlayer(z.Owner) ? z.Owner : 0;
    const int towns = EffectiveTownMode(z.TownMode);
    const int existence = EffectiveExistenceMode(z.ExistenceMode);
    const int64_t pc = z.PlayerCastles, pt = z.PlayerTowns, nc = z.NeutralCastles, nt = z.NeutralTowns;
    // Whether the owner gets towns: modes 1 and 2 give them to any player owner, and mode 3 only
    // when player castles plus player towns is positive. For example, mode 3 with both counts at 0
    // and owner 5 fails check 2.
    const bool ownerTowns = (owner > 0 && (towns == 1 || towns == 2)) || (towns == 3 && pc + pt > 0);
    // Unlike ownerTowns, this counts neutral castles and towns too, and checks 7 and 8 depend on
    // it.
    const bool anyTowns = towns == 1 || towns == 2 || (towns == 3 && pc + pt + nc + nt > 0);
    const bool anyCount = pc > 0 || pt > 0 || nc > 0 || nt > 0;

    uint32_t failing = 0;
    // Sets bit `check` when the check failed; bit 0 is never set, so check n is bit n.
    const auto fails = [&](int check, bool failed) { failing |= failed ? uint32_t{1} << check : 0; };
    fails(1, kind == 0 && owner == 0);
    fails(2, owner > 0 && !ownerTowns);
    fails(3, !Any(z.TownTypes) && towns == 3 && anyCount);
    fails(4, !Any(z.MonsterTypes) && !z.MonstersMatchTown);
    fails(5, !Any(z.Terrains) && !z.TerrainMatchesTown);
    fails(6, owner == 0 && ownerTowns);
    fails(7, z.TerrainMatchesTown && !anyTowns);
    fails(8, z.MonstersMatchTown && !anyTowns);
    for (int g = 0; g < 3; ++g)
        fails(9 + g, z.Treasure[static_cast<size_t>(g)].Low > z.Treasure[static_cast<size_t>(g)].High);
    // Check 13 fires only for owners 1 and 2 with existence mode 1; other player owners with that
    // mode pass both 12 and 13.
    fails(12, owner == 0 && existence == 1);
    fails(13, (owner == 1 || owner == 2) && existence == 1);
    return failing;
}

int FirstFailingZoneCheck(const TZone& z) {
    const uint32_t failing = FailingZoneChecks(z);
    // The lowest set bit is the first check in the dialog's order, so bits 4 and 7 set give 4.
    return failing == 0 ? 0 : std::countr_zero(failing);
}

std::string ZoneCheckText(int check) {
    if (check < 1 || check > kZoneCheckCount)
        return {};
    return analysis::Tr(kTexts[check - 1]);
}

std::string ZoneCheckMessage(int check) {
    if (check < 1 || check > kZoneCheckCount)
        return {};
    return analysis::Tr(QT_TRANSLATE_NOOP("Analysis", "Ошибка")) + "\r\r" + ZoneCheckText(check);
}

}  // namespace zw
