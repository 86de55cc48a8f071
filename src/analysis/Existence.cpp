/*
 * Turns a template's player settings and existence numbers into bit masks of games, bit (total -
 * 2) * 8 + (humans - 1). AllowedGames gives the mask a template permits. GamesWithin cuts it down
 * to the games that lie inside four bounds. Those bounds come from ZoneExistenceNumbers or
 * PassageExistenceNumbers.
 */
#include "analysis/Existence.h"

#include <algorithm>

#include "model/Ranges.h"

namespace zw {

GameSet AllowedGames(const TRmg& t) {
    const int n = EffectivePlayerCount(t);
    int humans = 0;
    for (int p = 1; p <= n; ++p)
        if (t.PlayerKinds[static_cast<size_t>(p - 1)] == 0)
            ++humans;
    GameSet games = 0;
    // Each total's humans fill the low end of its own byte; for example, with n = 3 and one
    // human-capable player this sets bit 0 (total 2, h 1) and bit 8 (total 3, h 1), giving 0x101.
    for (int total = 2; total <= n; ++total)
        for (int h = 1; h <= std::min(total, humans); ++h)
            games |= GameSet{1} << ((total - 2) * 8 + (h - 1));
    return games;
}

GameSet GamesWithin(const ExistenceNumbers& n, GameSet allowed) {
    // Clamping to 1..8 humans and 2..8 in total keeps every shift below 64 bits.
    const int64_t hLow = std::max<int64_t>(n[0], 1), hHigh = std::min<int64_t>(n[1], 8);
    const int64_t tLow = std::max<int64_t>(n[2], 2), tHigh = std::min<int64_t>(n[3], 8);
    if (hLow > hHigh || tLow > tHigh)
        return 0;
    // Humans hLow..hHigh within one total's byte.
    const GameSet row = ((GameSet{1} << (hHigh - hLow + 1)) - 1) << (hLow - 1);
    GameSet games = 0;
    for (int64_t total = tLow; total <= tHigh; ++total)
        games |= row << ((total - 2) * 8);
    return games & allowed;
}

ExistenceNumbers ZoneExistenceNumbers(const TRmg& t, const TZone& z) {
    if (z.ExistenceMode == 0)
        return AutoZoneConditions(t, 0);
    if (z.ExistenceMode == 1)
        return AutoZoneConditions(t, int64_t{z.Owner} - 2);
    return {z.MinHumans, z.MaxHumans, z.MinTotal, z.MaxTotal};
}

ExistenceNumbers PassageExistenceNumbers(const TRmg& t, const TConnection& c, int k) {
    const TPassage& p = c.Passages[static_cast<size_t>(k)];
    if (!p.AutoConditions)
        return {p.MinHumans, p.MaxHumans, p.MinTotal, p.MaxTotal};
    const ExistenceNumbers a = ZoneExistenceNumbers(t, t.Zones[static_cast<size_t>(c.ZoneA)]);
    const ExistenceNumbers b = ZoneExistenceNumbers(t, t.Zones[static_cast<size_t>(c.ZoneB)]);
    // The intersection of both zones' ranges; when it is empty, GamesWithin returns 0.
    return {std::max(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::min(a[3], b[3])};
}

}  // namespace zw
