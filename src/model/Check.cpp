#include "model/Check.h"

#include <array>

#include "model/Ranges.h"

namespace zw {

const char* const kCheckPassedMessage = "Ошибок не обнаружено";

namespace {

const char* const kHead = "Обнаружена логическая ошибка.\r";

CheckResult Fail(std::string text) { return {false, kHead + text}; }

CheckResult PlayerFail(int32_t player, const char* tail) {
    return Fail("У игрока " + std::to_string(player) + tail);
}

}  // namespace

CheckResult chkerror(const TRmg& t) {
    // Only 2..8 players can be compiled; a project file or an imported table
    // may hold any number here.
    if (t.PlayerCountIndex < 0 || t.PlayerCountIndex > 6)
        return Fail("Недопустимое количество игроков: " + std::to_string(int64_t{t.PlayerCountIndex} + 2));
    const int32_t players = t.PlayerCountIndex + 2;

    std::array<bool, 9> hasStart{};
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        const TZone& z = t.Zones[i];
        if (z.ZoneKind == 0) {
            // A start zone must belong to a player; the zone dialog never
            // makes one without, but files and tables can.
            if (!IsPlayer(z.Owner))
                return Fail("Стартовая локация " + std::to_string(i + 1) + " не принадлежит ни одному игроку");
            if (hasStart[z.Owner]) return PlayerFail(z.Owner, " больше одной стартовой локации");
            hasStart[z.Owner] = true;
        }
        if (z.Owner > players) return PlayerFail(z.Owner, " есть замки, но этого игрока на карте нет");
    }
    for (int32_t p = 1; p <= players; ++p)
        if (!hasStart[p]) return PlayerFail(p, " нет стартовой локации");
    return {};
}

}  // namespace zw
