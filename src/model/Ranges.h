// How every consumer reads fields that hold values outside their lists.
//
// Project files and imported tables may carry any 32-bit value in any field.
// Nothing is validated on loading and nothing is rewritten; instead every
// reader interprets an out-of-range value through these functions, so the
// renderer, the hover panel, the dialogs and the compiler agree:
//   - PassageCount is taken as clamped to 1..8 for display and editing; the
//     compiler writes 0..8 passage rows (CompiledPassageCount);
//   - an Owner outside 1..8 counts as nobody (no colour, no player name);
//   - a PlayerCountIndex outside 0..6 is clamped for display; the consistency
//     check refuses it, so it is never compiled;
//   - a ZoneKind other than 0 and 1 counts as a junction (the table writes
//     such a zone as a junction too);
//   - a TownMode outside 0..3 counts as "no towns";
//   - a MonsterStrength outside 0..3 counts as average (2), which is what the
//     table reader makes of an unknown strength word;
//   - an ExistenceMode outside 0..2 counts as custom (2): its numbers are
//     used as stored;
//   - a PassageKind outside 0..2 counts as a border guard (2), as the table
//     writes it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/Template.h"

namespace zw {

inline int EffectivePassageCount(const TConnection& c) { return std::clamp<int32_t>(c.PassageCount, 1, kMaxPassages); }

// The passage rows compiling writes for c: none for a count of 0 or below,
// at most 8.
inline int CompiledPassageCount(const TConnection& c) { return std::clamp<int32_t>(c.PassageCount, 0, kMaxPassages); }

inline bool IsPlayer(int32_t owner) { return owner >= 1 && owner <= 8; }

inline int EffectivePlayerCountIndex(const TRmg& t) { return std::clamp<int32_t>(t.PlayerCountIndex, 0, 6); }

inline int EffectivePlayerCount(const TRmg& t) { return EffectivePlayerCountIndex(t) + 2; }

inline int EffectiveZoneKind(int32_t kind) { return (kind == 0 || kind == 1) ? kind : 2; }

inline int EffectiveTownMode(int32_t mode) { return (mode >= 0 && mode <= 3) ? mode : 0; }

inline int EffectiveMonsterStrength(int32_t s) { return (s >= 0 && s <= 3) ? s : 2; }

inline int EffectiveExistenceMode(int32_t m) { return (m >= 0 && m <= 2) ? m : 2; }

inline int EffectivePassageKind(int32_t k) { return (k >= 0 && k <= 2) ? k : 2; }

// A connection whose ends both name existing zones (they may be equal).
inline bool HasValidEnds(const TRmg& t, const TConnection& c) {
    const auto n = static_cast<int64_t>(t.Zones.size());
    return c.ZoneA >= 0 && c.ZoneA < n && c.ZoneB >= 0 && c.ZoneB < n;
}

}  // namespace zw
