#include "model/Check.h"

#include <array>

#include <QtGlobal>

#include "i18n/Translate.h"
#include "model/Ranges.h"

namespace zw {

const char* const kCheckPassedMessage = QT_TRANSLATE_NOOP("Check", "Ошибок не обнаружено");

namespace {

Failure CheckFailure(const std::string& text) {
    return Fail(ErrorKind::CheckFailed, translate("Check", "Обнаружена логическая ошибка.") + "\r" + text);
}

}  // namespace

Result<> chkerror(const TRmg& t) {
    // Only 2..8 players can be compiled; a project file or an imported table
    // may hold any number here.
    if (t.PlayerCountIndex < 0 || t.PlayerCountIndex > 6)
        return CheckFailure(WithArgs(translate("Check", "Недопустимое количество игроков: %1"),
                                     {std::to_string(int64_t{t.PlayerCountIndex} + 2)}));
    const int32_t players = t.PlayerCountIndex + 2;

    std::array<bool, 9> hasStart{};
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        const TZone& z = t.Zones[i];
        if (z.ZoneKind == 0) {
            // A start zone must belong to a player; the zone dialog never
            // makes one without, but files and tables can.
            if (!IsPlayer(z.Owner))
                return CheckFailure(WithArgs(translate("Check", "Стартовая локация %1 не принадлежит ни одному игроку"),
                                             {std::to_string(i + 1)}));
            if (hasStart[z.Owner])
                return CheckFailure(WithArgs(translate("Check", "У игрока %1 больше одной стартовой локации"),
                                             {std::to_string(z.Owner)}));
            hasStart[z.Owner] = true;
        }
        if (z.Owner > players)
            return CheckFailure(WithArgs(translate("Check", "У игрока %1 есть замки, но этого игрока на карте нет"),
                                         {std::to_string(z.Owner)}));
    }
    for (int32_t p = 1; p <= players; ++p)
        if (!hasStart[p])
            return CheckFailure(WithArgs(translate("Check", "У игрока %1 нет стартовой локации"), {std::to_string(p)}));
    return {};
}

}  // namespace zw
