/*
 * Serialises the fixed-size zone, connection and passage records. The Append functions write
 * fields in a fixed order with AppendInt32 and the flag and byte helpers, and the Parse functions
 * read them back in the same order through Cursor. A field change must be made at the same
 * position in both the append and the parse function, or every later field shifts. The size
 * asserts catch a mismatch with kZoneRecordSize or kConnectionRecordSize in debug builds.
 */
#include "project/RecordLayout.h"

#include <cassert>

namespace zw {

namespace {

// Sequential reader over a record whose size the caller has checked.
class Cursor {
public:
    // Cursor does no bounds checks; it relies on the callers having checked the record size.
    explicit Cursor(const char* p) : p_(p) {}
    int32_t Int() {
        const int32_t v = ReadInt32(p_);
        p_ += 4;
        return v;
    }
    // Any non-zero byte reads as true, so a stored 2 comes back as true and is written again as 1.
    bool Flag() { return *p_++ != 0; }
    uint8_t Byte() { return static_cast<uint8_t>(*p_++); }
    template <size_t N>
    void Flags(std::array<bool, N>& a) {
        for (bool& b : a)
            b = Flag();
    }
    template <size_t N>
    void Bytes(std::array<uint8_t, N>& a) {
        for (uint8_t& b : a)
            b = Byte();
    }
    template <size_t N>
    void Ints(std::array<int32_t, N>& a) {
        for (int32_t& v : a)
            v = Int();
    }

private:
    const char* p_;
};

void AppendFlag(std::string& out, bool b) { out += static_cast<char>(b ? 1 : 0); }

template <size_t N>
void AppendFlags(std::string& out, const std::array<bool, N>& a) {
    for (bool b : a)
        AppendFlag(out, b);
}

template <size_t N>
void AppendBytes(std::string& out, const std::array<uint8_t, N>& a) {
    for (uint8_t b : a)
        out += static_cast<char>(b);
}

}  // namespace

void AppendInt32(std::string& out, int32_t v) {
    // Going through uint32_t makes the shifts well defined for negative values; for example, -2 is
    // written as FE FF FF FF.
    const auto u = static_cast<uint32_t>(v);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
    out += static_cast<char>((u >> 16) & 0xFF);
    out += static_cast<char>((u >> 24) & 0xFF);
}

int32_t ReadInt32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // The value is assembled byte by byte, so it is read little-endian whatever the host's byte
    // order.
    const uint32_t u = uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
    return static_cast<int32_t>(u);
}

void AppendZone(std::string& out, const TZone& z) {
    // `start` marks where this record began, so the assert measures exactly what was appended.
    const size_t start = out.size();
    AppendInt32(out, z.ZoneKind);
    AppendInt32(out, z.Size);
    AppendInt32(out, z.Owner);
    AppendInt32(out, z.TownMode);
    AppendInt32(out, z.PlayerCastles);
    AppendInt32(out, z.PlayerTowns);
    AppendInt32(out, z.NeutralCastles);
    AppendInt32(out, z.NeutralTowns);
    AppendFlag(out, z.TownsSameType);
    AppendFlags(out, z.TownTypes);
    AppendBytes(out, z.Reserved42);
    for (int32_t m : z.Mines)
        AppendInt32(out, m);
    AppendFlag(out, z.TerrainMatchesTown);
    AppendFlags(out, z.Terrains);
    AppendBytes(out, z.Reserved81);
    AppendInt32(out, z.MonsterStrength);
    AppendFlag(out, z.MonstersMatchTown);
    AppendFlags(out, z.MonsterTypes);
    // Reserved99 is a single byte, unlike the reserved blocks stored as arrays.
    out += static_cast<char>(z.Reserved99);
    for (const TTreasure& t : z.Treasure) {
        AppendInt32(out, t.Low);
        AppendInt32(out, t.High);
        AppendInt32(out, t.Density);
    }
    AppendInt32(out, z.ExistenceMode);
    AppendInt32(out, z.MinHumans);
    AppendInt32(out, z.MaxHumans);
    AppendInt32(out, z.MinTotal);
    AppendInt32(out, z.MaxTotal);
    AppendInt32(out, z.GridX);
    AppendInt32(out, z.GridY);
    assert(out.size() - start == kZoneRecordSize);
    (void)start;
}

void AppendPassage(std::string& out, const TPassage& p) {
    AppendInt32(out, p.PassageKind);
    AppendInt32(out, p.GuardStrength);
    AppendFlag(out, p.AutoConditions);
    AppendBytes(out, p.Reserved9);
    AppendInt32(out, p.MinHumans);
    AppendInt32(out, p.MaxHumans);
    AppendInt32(out, p.MinTotal);
    AppendInt32(out, p.MaxTotal);
}

void AppendConnection(std::string& out, const TConnection& c) {
    const size_t start = out.size();
    AppendInt32(out, c.ZoneA);
    AppendInt32(out, c.ZoneB);
    AppendInt32(out, c.PassageCount);
    // Every passage slot is written whatever PassageCount holds, so the record size stays fixed.
    for (const TPassage& p : c.Passages)
        AppendPassage(out, p);
    assert(out.size() - start == kConnectionRecordSize);
    (void)start;
}

TZone ParseZone(std::string_view bytes) {
    assert(bytes.size() >= kZoneRecordSize);
    Cursor r(bytes.data());
    TZone z;
    z.ZoneKind = r.Int();
    z.Size = r.Int();
    z.Owner = r.Int();
    z.TownMode = r.Int();
    z.PlayerCastles = r.Int();
    z.PlayerTowns = r.Int();
    z.NeutralCastles = r.Int();
    z.NeutralTowns = r.Int();
    z.TownsSameType = r.Flag();
    r.Flags(z.TownTypes);
    r.Bytes(z.Reserved42);
    r.Ints(z.Mines);
    z.TerrainMatchesTown = r.Flag();
    r.Flags(z.Terrains);
    r.Bytes(z.Reserved81);
    z.MonsterStrength = r.Int();
    z.MonstersMatchTown = r.Flag();
    r.Flags(z.MonsterTypes);
    z.Reserved99 = r.Byte();
    for (TTreasure& t : z.Treasure) {
        t.Low = r.Int();
        t.High = r.Int();
        t.Density = r.Int();
    }
    z.ExistenceMode = r.Int();
    z.MinHumans = r.Int();
    z.MaxHumans = r.Int();
    z.MinTotal = r.Int();
    z.MaxTotal = r.Int();
    z.GridX = r.Int();
    z.GridY = r.Int();
    return z;
}

TPassage ParsePassage(std::string_view bytes) {
    assert(bytes.size() >= kPassageRecordSize);
    Cursor r(bytes.data());
    TPassage p;
    p.PassageKind = r.Int();
    p.GuardStrength = r.Int();
    p.AutoConditions = r.Flag();
    r.Bytes(p.Reserved9);
    p.MinHumans = r.Int();
    p.MaxHumans = r.Int();
    p.MinTotal = r.Int();
    p.MaxTotal = r.Int();
    return p;
}

TConnection ParseConnection(std::string_view bytes) {
    assert(bytes.size() >= kConnectionRecordSize);
    TConnection c;
    c.ZoneA = ReadInt32(bytes.data());
    c.ZoneB = ReadInt32(bytes.data() + 4);
    c.PassageCount = ReadInt32(bytes.data() + 8);
    // Passage i starts at 12 + i * kPassageRecordSize, after the three ints. With 28-byte
    // passages, slot 2 starts at byte 68 and all 8 slots end at byte 236.
    for (int i = 0; i < kMaxPassages; ++i)
        c.Passages[static_cast<size_t>(i)] =
            ParsePassage(bytes.substr(12 + static_cast<size_t>(i) * kPassageRecordSize));
    return c;
}

}  // namespace zw
