/*
 * Checks that zone and connection records are read from and written to fixed byte offsets. Pattern
 * builds a record whose ordinary bytes differ from their neighbours and whose flag bytes alternate
 * 0 and 1. If ParseZone or ParseConnection reads a field from the wrong offset, its value no
 * longer matches what At reads there. AppendZone and AppendConnection must then write the input
 * back byte for byte, reserved bytes included. Golden tests pin the bytes of the default records,
 * and a last test covers flag bytes other than 0 and 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/Template.h"
#include "project/RecordLayout.h"
#include "support/ProjectTestUtil.h"

namespace zw {
namespace {

// Snapshots and copies cost exactly the records' bytes.
static_assert(sizeof(TZone) == kZoneRecordSize);
static_assert(sizeof(TConnection) == kConnectionRecordSize);
static_assert(sizeof(TPassage) == kPassageRecordSize);

using test::Le32;

// Reads a little-endian signed 32-bit value at off, so the caller must leave four bytes from off.
// The top byte is widened to uint32_t before the shift by 24, so a byte of 128 or more does not
// shift into the sign bit of int. Example: bytes 11, 48, 85, 122 at offsets 0..3 give 0x7A55300B.
int32_t At(const std::string& b, size_t off) {
    return static_cast<int32_t>(static_cast<uint8_t>(b[off]) | (static_cast<uint8_t>(b[off + 1]) << 8) |
                                (static_cast<uint8_t>(b[off + 2]) << 16) |
                                (static_cast<uint32_t>(static_cast<uint8_t>(b[off + 3])) << 24));
}

// A record in which every byte differs from its neighbours; flag bytes hold
// 0 or 1 so that the record must come back unchanged.
std::string Pattern(size_t size, const std::set<size_t>& flags) {
    std::string b(size, '\0');
    size_t k = 0;  // flags alternate false, true in record order
    for (size_t i = 0; i < size; ++i)
        b[i] = flags.count(i) ? static_cast<char>(k++ % 2) : static_cast<char>((i * 37 + 11) & 0xFF);
    return b;
}

// These are the zone's one-byte booleans. Offsets 32..41 hold TownsSameType then nine TownTypes,
// 72..80 hold TerrainMatchesTown then eight Terrains, and 88..98 hold MonstersMatchTown then ten
// MonsterTypes.
std::set<size_t> ZoneFlags() {
    std::set<size_t> f;
    for (size_t i = 32; i <= 41; ++i)
        f.insert(i);
    for (size_t i = 72; i <= 80; ++i)
        f.insert(i);
    for (size_t i = 88; i <= 98; ++i)
        f.insert(i);
    return f;
}

// Each of the eight passages starts at 12 + 28 * p, and its AutoConditions byte sits 8 bytes in,
// so passage 5's flag is at offset 160.
std::set<size_t> ConnectionFlags() {
    std::set<size_t> f;
    for (size_t p = 0; p < 8; ++p)
        f.insert(12 + 28 * p + 8);
    return f;
}

TEST(RecordLayout, ZoneFieldsAtTheirOffsets) {
    const std::string b = Pattern(kZoneRecordSize, ZoneFlags());
    const TZone z = ParseZone(b);
    EXPECT_EQ(z.ZoneKind, At(b, 0));
    EXPECT_EQ(z.Size, At(b, 4));
    EXPECT_EQ(z.Owner, At(b, 8));
    EXPECT_EQ(z.TownMode, At(b, 12));
    EXPECT_EQ(z.NeutralTowns, At(b, 28));
    EXPECT_EQ(z.TownsSameType, false);  // offset 32
    EXPECT_EQ(z.TownTypes[0], true);    // 33
    EXPECT_EQ(z.TownTypes[8], true);    // 41
    // Reserved bytes are exposed as raw bytes, so the round trip below can prove they are kept.
    EXPECT_EQ(z.Reserved42[0], static_cast<uint8_t>(b[42]));
    EXPECT_EQ(z.Reserved42[1], static_cast<uint8_t>(b[43]));
    EXPECT_EQ(z.Mines[0], At(b, 44));
    EXPECT_EQ(z.Mines[6], At(b, 68));
    EXPECT_EQ(z.TerrainMatchesTown, false);  // 72
    EXPECT_EQ(z.Terrains[7], false);         // 80
    EXPECT_EQ(z.Reserved81[2], static_cast<uint8_t>(b[83]));
    EXPECT_EQ(z.MonsterStrength, At(b, 84));
    EXPECT_EQ(z.MonstersMatchTown, true);  // 88
    EXPECT_EQ(z.MonsterTypes[0], false);   // 89
    EXPECT_EQ(z.MonsterTypes[9], true);    // 98
    EXPECT_EQ(z.Reserved99, static_cast<uint8_t>(b[99]));
    EXPECT_EQ(z.Treasure[0].Low, At(b, 100));
    EXPECT_EQ(z.Treasure[1].Low, At(b, 112));
    // Treasure entries are 12 bytes each (Low, High, Density) starting at 100, so the third
    // entry's Density is at 124 + 8 = 132.
    EXPECT_EQ(z.Treasure[2].Density, At(b, 132));
    EXPECT_EQ(z.ExistenceMode, At(b, 136));
    EXPECT_EQ(z.MaxTotal, At(b, 152));
    EXPECT_EQ(z.GridX, At(b, 156));
    EXPECT_EQ(z.GridY, At(b, 160));

    std::string out;
    AppendZone(out, z);
    // Equality with the input also covers bytes the assertions above skip, such as 16..27 and
    // 140..151.
    EXPECT_EQ(out, b);
}

TEST(RecordLayout, ConnectionFieldsAtTheirOffsets) {
    const std::string b = Pattern(kConnectionRecordSize, ConnectionFlags());
    const TConnection c = ParseConnection(b);
    EXPECT_EQ(c.ZoneA, At(b, 0));
    EXPECT_EQ(c.ZoneB, At(b, 4));
    EXPECT_EQ(c.PassageCount, At(b, 8));
    for (size_t p = 0; p < 8; ++p) {
        const size_t o = 12 + 28 * p;
        const TPassage& s = c.Passages[p];
        EXPECT_EQ(s.PassageKind, At(b, o)) << p;
        EXPECT_EQ(s.GuardStrength, At(b, o + 4)) << p;
        // Passage p's flag is the p-th flag in ConnectionFlags, so it holds p % 2: false for
        // passage 0, true for passage 1.
        EXPECT_EQ(s.AutoConditions, p % 2 == 1) << p;
        EXPECT_EQ(s.Reserved9[0], static_cast<uint8_t>(b[o + 9])) << p;
        EXPECT_EQ(s.Reserved9[2], static_cast<uint8_t>(b[o + 11])) << p;
        EXPECT_EQ(s.MinHumans, At(b, o + 12)) << p;
        EXPECT_EQ(s.MaxTotal, At(b, o + 24)) << p;
    }
    std::string out;
    AppendConnection(out, c);
    EXPECT_EQ(out, b);
}

TEST(RecordLayout, DefaultRecordsGoldenBytes) {
    // The first 16 bytes hold ZoneKind 1, Size 14, Owner 0 and TownMode 0, and the next 16 bytes
    // are zero.
    std::string zone = Le32(1) + Le32(14) + Le32(0) + Le32(0) + std::string(16, '\0');
    zone += '\0' + std::string(9, '\1') + std::string(2, '\0');  // TownsSameType, TownTypes, reserved
    zone += std::string(28, '\0');                               // Mines
    zone += '\0' + std::string(8, '\1') + std::string(3, '\0');  // TerrainMatchesTown, Terrains, reserved
    zone += Le32(2) + '\0' + std::string(10, '\1') + '\0';       // strength, match, types, reserved
    // These are three treasure entries: 10000..15000 with density 1, 3000..6000 with density 6 and
    // 500..3000 with density 9, the rows TablesTest ties to preset indices 8, 6 and 4.
    zone += Le32(10000) + Le32(15000) + Le32(1) + Le32(3000) + Le32(6000) + Le32(6) + Le32(500) + Le32(3000) + Le32(9);
    // ExistenceMode 0 sits at 136, then 1, 8, 1 fill 140..151, MaxTotal 8 sits at 152, and GridX
    // and GridY are zero.
    zone += Le32(0) + Le32(1) + Le32(8) + Le32(1) + Le32(8) + Le32(0) + Le32(0);
    ASSERT_EQ(zone.size(), 164u);
    std::string out;
    AppendZone(out, DefaultZone);
    EXPECT_EQ(out, zone);

    std::string conn = Le32(0) + Le32(0) + Le32(1);
    for (int p = 0; p < 8; ++p)
        conn += Le32(0) + Le32(6000) + std::string("\1\0\0\0", 4) + Le32(1) + Le32(8) + Le32(1) + Le32(8);
    ASSERT_EQ(conn.size(), 236u);
    out.clear();
    AppendConnection(out, DefaultConnection);
    EXPECT_EQ(out, conn);
}

TEST(RecordLayout, AnyNonZeroFlagByteReadsTrueAndIsWrittenAsOne) {
    for (size_t off : ZoneFlags()) {
        std::string b(kZoneRecordSize, '\0');
        // Odd offsets get 2 and even ones 0xFF, so both a small value and a high-bit value are
        // tried. Every other byte is zero, so the expected output is all zeros except this one
        // byte, which becomes 1.
        b[off] = static_cast<char>(off % 2 ? 2 : 0xFF);
        std::string out;
        AppendZone(out, ParseZone(b));
        std::string expected(kZoneRecordSize, '\0');
        expected[off] = 1;
        EXPECT_EQ(out, expected) << off;
    }
    std::string b(kConnectionRecordSize, '\0');
    // A byte with only the high bit set must still read as true.
    b[12 + 28 * 5 + 8] = '\x80';
    const TConnection c = ParseConnection(b);
    EXPECT_TRUE(c.Passages[5].AutoConditions);
    std::string out;
    AppendConnection(out, c);
    EXPECT_EQ(out[12 + 28 * 5 + 8], '\1');
}

}  // namespace
}  // namespace zw
