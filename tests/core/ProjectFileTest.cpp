/*
 * Checks the project file format end to end. WriteProject produces an eight-byte signature
 * followed by one zlib stream, whose inflated payload holds the name, a fixed header, the zone
 * records and the connection records. ReadProject must turn those bytes back into an equal TRmg or
 * fail with one exact error text. Payloads are built by hand from the test helpers and
 * AppendZone/AppendConnection, so each byte can be placed or broken on purpose. The fixture tests
 * then go through SaveProjectFile and LoadProjectFile in a temporary folder, covering size limits
 * and checking that a failed save leaves the previous file as it was.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/Limits.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "project/RecordLayout.h"
#include "support/ProjectTestUtil.h"
#include "support/ResultAssert.h"

using zw::test::Ok;

namespace zw {
namespace {

using test::DefaultHeader;
using test::FileOf;
using test::Le32;
using test::ShortName;

// This uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros can only be used in
// functions returning void. A failed write is recorded and the test carries on with whatever bytes
// holds.
std::string Written(const TRmg& t) {
    std::string bytes;
    EXPECT_TRUE(Ok(WriteProject(t), bytes));
    return bytes;
}

// Skips the eight signature bytes and inflates the rest, so tests can compare the payload byte for
// byte.
std::string PayloadOf(const std::string& file) { return test::Inflate(std::string_view(file).substr(8)); }

// A template that uses every corner of the records.
TRmg Busy() {
    TRmg t = DefaultTemplate;
    t.Name = "Busy";
    // Sizes and grid positions sit at the int32 limits and below zero, and player kinds include 7
    // and -1. The round trip shows these values are stored and read back unchanged rather than
    // clamped or refused.
    t.MinSize = -3;
    t.MaxSize = INT32_MAX;
    t.PlayerCountIndex = 3;
    t.PlayerKinds = {0, 1, 0, 1, 7, -1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        TZone z = DefaultZone;
        z.ZoneKind = i;
        z.Owner = i == 0 ? 1 : -5;
        // Reserved fields get non-zero patterns, so a reader or writer that zeroed or skipped them
        // would break the equality in RoundTripIsByteIdentical.
        z.Reserved42 = {0xDE, 0xAD};
        z.Reserved81 = {1, 2, 0xFF};
        z.Reserved99 = 0x7F;
        z.TownTypes[4] = false;
        // The last mine count is the zone index (0, 1, 2), so zone records written in the wrong
        // order would not compare equal.
        z.Mines = {1, 2, 3, 4, 5, 6, i};
        z.GridX = INT32_MIN + i;
        z.GridY = INT32_MAX - i;
        t.Zones.push_back(z);
    }
    TConnection c = DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 2;
    c.PassageCount = 2;
    // All eight passage slots are filled even though PassageCount is 2, so slots beyond the count
    // must be kept too. Slot p gets GuardStrength 1000*p+1, e.g. slot 7 gets 7001.
    for (int p = 0; p < 8; ++p) {
        c.Passages[p].PassageKind = p % 3;
        c.Passages[p].GuardStrength = 1000 * p + 1;
        c.Passages[p].AutoConditions = p % 2;
        c.Passages[p].Reserved9 = {static_cast<uint8_t>(p), 0x55, 0xAA};
    }
    t.Connections.push_back(c);
    c.ZoneA = c.ZoneB = 1;  // a connection from a zone to itself is allowed
    // A count of 99, more than the eight slots a connection holds, is still written and read back
    // as it is.
    c.PassageCount = 99;
    t.Connections.push_back(c);
    return t;
}

// Golden check on the smallest file: the signature, the two zlib header bytes the writer emits,
// and a payload of the default name, the default header and two zero counts.
TEST(ProjectFile, EmptyDefaultTemplateGoldenBytes) {
    const std::string file = Written(DefaultTemplate);
    // Guards the substr calls below; substr(8, 2) throws when the string is shorter than eight
    // bytes.
    ASSERT_GE(file.size(), 10u);
    EXPECT_EQ(file.substr(0, 8), "TMPLv099");
    EXPECT_EQ(file.substr(8, 2), "\x78\xDA");
    EXPECT_EQ(PayloadOf(file), ShortName("Unnamed template") + DefaultHeader() + Le32(0) + Le32(0));
    const Result<TRmg> r = ReadProject(file);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(*r, DefaultTemplate);
}

// Spells out the payload order: name, MinSize, MaxSize, PlayerCountIndex, the eight player kinds,
// zone count and zone records, then connection count and connection records. Each integer is
// encoded through Le32.
TEST(ProjectFile, PayloadOrder) {
    TRmg t = Busy();
    std::string expected = ShortName("Busy") + Le32(-3) + Le32(INT32_MAX) + Le32(3);
    for (int32_t k : t.PlayerKinds)
        expected += Le32(k);
    expected += Le32(3);
    for (const TZone& z : t.Zones)
        AppendZone(expected, z);
    expected += Le32(2);
    for (const TConnection& c : t.Connections)
        AppendConnection(expected, c);
    EXPECT_EQ(PayloadOf(Written(t)), expected);
}

// Checks which name type the writer picks. ASCII names up to 255 bytes get type 06 with a one-byte
// length, and longer ASCII names get type 0C with a Le32 length. Any name holding a non-ASCII byte
// gets type 14 with its UTF-8 byte count. E.g. "Шаблон" is six letters but twelve bytes, so its
// head is 14 then Le32(12), and "Duel Я" is 5 + 2 = 7.
TEST(ProjectFile, NameEncodings) {
    struct Case {
        std::string name;
        std::string head;
    };
    const std::string a255(255, 'a'), a256(256, 'a');
    const Case cases[] = {
        {"", std::string("\x06\x00", 2)},
        {"Unnamed template", std::string("\x06\x10", 2)},
        {a255, "\x06\xFF"},
        {a256, "\x0C" + Le32(256)},
        {std::string(kMaxProjectNameBytes, 'z'), "\x0C" + Le32(static_cast<int32_t>(kMaxProjectNameBytes))},
        {"Шаблон", "\x14" + Le32(12)},
        {"Duel Я", "\x14" + Le32(7)},
        {std::string(300, 'b') + "ё", "\x14" + Le32(302)},
        {"名前 \u0098", "\x14" + Le32(9)},  // kept as written even where the code page cannot hold it
    };
    for (const Case& c : cases) {
        TRmg t = DefaultTemplate;
        t.Name = c.name;
        const std::string payload = PayloadOf(Written(t));
        EXPECT_EQ(payload.substr(0, c.head.size() + c.name.size()), c.head + c.name) << c.name.size();
        // After the name, the payload for DefaultTemplate is always 52 bytes. That is the 44-byte
        // header (three integers plus eight player kinds, four bytes each) and the two zero
        // counts.
        EXPECT_EQ(payload.size(), c.head.size() + c.name.size() + 52) << c.name.size();
        const Result<TRmg> r = ReadProject(Written(t));
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(r->Name, c.name);
    }
}

// Names of each type the reader accepts, built by hand, all come back as UTF-8. Type 12 counts its
// length in 16-bit units: length 4 spans 8 bytes, holding a letter, 'a' and a surrogate pair that
// joins into one character.
TEST(ProjectFile, ReadsEveryNameType) {
    struct Case {
        const char* what;
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"06 Windows-1251", std::string("\x06\x05\xD8\xE0\xE1\x98!", 7), "Шаб\u0098!"},
        {"0C Windows-1251", "\x0C" + Le32(3) + "\xDF\xE0z", "Яаz"},
        {"0C short", "\x0C" + Le32(0), ""},
        {"14 UTF-8", "\x14" + Le32(4) + "Дн", "Дн"},
        {"12 UTF-16",
         "\x12" + Le32(4) +
             std::string("\x2F\x04"
                         "a\0"
                         "\x3D\xD8\x00\xDE",
                         8),
         "Яa\U0001F600"},
        {"12 empty", "\x12" + Le32(0), ""},
    };
    for (const Case& c : cases) {
        // A default header and two zero counts follow each name, so only the name decides the
        // outcome.
        const Result<TRmg> r = ReadProject(FileOf(c.name + DefaultHeader() + Le32(0) + Le32(0)));
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.error();
        EXPECT_EQ(r->Name, c.expected) << c.what;
    }
}

// Writing what was read gives the first bytes again only because every field survives the read.
TEST(ProjectFile, RoundTripIsByteIdentical) {
    const TRmg t = Busy();
    const std::string first = Written(t);
    const Result<TRmg> r = ReadProject(first);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(*r, t);  // reserved bytes and passage slots beyond the count included
    EXPECT_EQ(r->Connections[0].Passages[7].GuardStrength, 7001);
    EXPECT_EQ(Written(*r), first);
}

// Any non-zero flag byte reads as true, and the writer stores true as 1. Such a file therefore
// does not round-trip byte for byte: the expected output is the input with those bytes set to 1.
TEST(ProjectFile, FlagBytesAboveOneAreSavedAsOne) {
    std::string zone;
    AppendZone(zone, DefaultZone);
    zone[32] = 2;       // TownsSameType
    zone[88] = '\xFF';  // MonstersMatchTown
    std::string conn;
    AppendConnection(conn, DefaultConnection);
    // A connection record has 12 bytes before its eight 28-byte passage slots, and AutoConditions
    // is 8 bytes into a slot. The last slot's flag is therefore at 12 + 196 + 8 = 216.
    conn[12 + 28 * 7 + 8] = 5;  // AutoConditions of the last slot
    const std::string payload = ShortName("f") + DefaultHeader() + Le32(1) + zone + Le32(1) + conn;
    const Result<TRmg> r = ReadProject(FileOf(payload));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_TRUE(r->Zones[0].TownsSameType);
    EXPECT_TRUE(r->Zones[0].MonstersMatchTown);
    // Turns the input into what the writer should give back.
    zone[32] = 1;
    zone[88] = 1;
    conn[12 + 28 * 7 + 8] = 1;
    EXPECT_EQ(PayloadOf(Written(*r)), ShortName("f") + DefaultHeader() + Le32(1) + zone + Le32(1) + conn);
}

// A level-1 stream has a different zlib header from the writer's own, and is still read.
TEST(ProjectFile, AcceptsAnyCompressionLevel) {
    const std::string payload = ShortName("x") + DefaultHeader() + Le32(0) + Le32(0);
    const Result<TRmg> r = ReadProject("TMPLv099" + test::Deflate(payload, 1));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->Name, "x");
}

// Each malformed file must be refused with exactly the given text. Signature problems give
// kProjectLoadFailedMessage, while damage found later gets the "bad" prefix plus a reason.
TEST(ProjectFile, MalformedFilesGiveClearErrors) {
    std::string zone, conn;
    AppendZone(zone, DefaultZone);
    AppendConnection(conn, DefaultConnection);
    const std::string head = ShortName("m") + DefaultHeader();
    const std::string good = FileOf(head + Le32(2) + zone + zone + Le32(1) + conn);
    // Rebuilds the good file with the connection's first eight bytes, its two zone ends, replaced.
    auto withEnds = [&](int32_t a, int32_t b) {
        std::string c = conn;
        c.replace(0, 8, Le32(a) + Le32(b));
        return FileOf(head + Le32(2) + zone + zone + Le32(1) + c);
    };
    std::string badAdler = good;
    // The last byte of a zlib stream belongs to its Adler-32 checksum, so flipping its low bit
    // damages only the checksum.
    badAdler.back() = static_cast<char>(badAdler.back() ^ 1);
    std::string badSignature = good;
    badSignature[7] = '8';

    struct Case {
        const char* what;
        std::string file;
        std::string error;
    };
    const std::string bad = "Файл шаблона повреждён: ";
    // Zone numbers in messages are one-based: ZoneB 2 is reported as zone 3, -1 as 0, and
    // INT32_MIN as -2147483647 without wrapping. Connections are counted from one as well. A name
    // length beyond the remaining data is reported as cut even when it is huge. Counts over the
    // caps get their own message and are refused though only one record follows. A count within
    // the caps that the remaining bytes cannot hold gets the "больше, чем помещается" message.
    const Case cases[] = {
        {"empty file", "", kProjectLoadFailedMessage},
        {"short file", "TMPLv09", kProjectLoadFailedMessage},
        {"signature differs in its last character", badSignature, kProjectLoadFailedMessage},
        {"lower-case signature", "tmplv099" + good.substr(8), kProjectLoadFailedMessage},
        {"signature only", "TMPLv099", bad + "сжатые данные обрываются"},
        {"truncated stream", good.substr(0, good.size() - 5), bad + "сжатые данные обрываются"},
        {"not a zlib stream", "TMPLv099 this is not zlib data", bad + "сжатые данные испорчены"},
        {"bad checksum", badAdler, bad + "сжатые данные испорчены"},
        {"data after the stream", good + "x", bad + "после сжатых данных есть лишние байты"},
        {"second stream after the stream", good + good.substr(8), bad + "после сжатых данных есть лишние байты"},
        {"empty payload", FileOf(""), bad + "данные обрываются в названии шаблона"},
        {"name cut",
         FileOf("\x06\x05"
                "ab"),
         bad + "данные обрываются в названии шаблона"},
        {"name length cut", FileOf("\x14\x01"), bad + "данные обрываются в названии шаблона"},
        {"huge name length", FileOf("\x0C" + Le32(INT32_MAX) + "abc"), bad + "данные обрываются в названии шаблона"},
        {"huge UTF-16 name", FileOf("\x12" + Le32(INT32_MAX) + "abc"), bad + "данные обрываются в названии шаблона"},
        {"negative name length", FileOf("\x14" + Le32(-1) + DefaultHeader()),
         bad + "отрицательная длина названия шаблона (-1)"},
        {"unknown name type",
         FileOf("\x07\x01"
                "a" +
                DefaultHeader() + Le32(0) + Le32(0)),
         bad + "неизвестный тип названия шаблона (07)"},
        {"name type zero", FileOf(std::string(60, '\0')), bad + "неизвестный тип названия шаблона (00)"},
        {"invalid UTF-8 name", FileOf("\x14" + Le32(2) + "\xC3\x28" + DefaultHeader() + Le32(0) + Le32(0)),
         bad + "название шаблона не является правильным текстом UTF-8"},
        {"unpaired high surrogate",
         FileOf("\x12" + Le32(1) + std::string("\x00\xD8", 2) + DefaultHeader() + Le32(0) + Le32(0)),
         bad + "в названии шаблона непарный суррогат UTF-16"},
        {"unpaired low surrogate",
         FileOf("\x12" + Le32(2) +
                std::string("\x00\xDC"
                            "a\0",
                            4) +
                DefaultHeader() + Le32(0) + Le32(0)),
         bad + "в названии шаблона непарный суррогат UTF-16"},
        {"header cut", FileOf(ShortName("m") + Le32(4) + Le32(9)), bad + "данные обрываются в заголовке шаблона"},
        {"players cut", FileOf(ShortName("m") + DefaultHeader().substr(0, 40)),
         bad + "данные обрываются в списке игроков"},
        {"zone count missing", FileOf(head), bad + "данные обрываются перед количеством локаций"},
        {"negative zone count", FileOf(head + Le32(-1) + Le32(0)), bad + "отрицательное количество локаций (-1)"},
        {"two billion zones", FileOf(head + Le32(2000000000) + zone),
         "Шаблон содержит слишком много локаций (2000000000); открыть можно шаблон, в котором их не более 10000."},
        {"zone records cut", FileOf(head + Le32(2) + zone + zone.substr(1)),
         bad + "количество локаций (2) больше, чем помещается в оставшихся данных"},
        {"connection count missing", FileOf(head + Le32(1) + zone),
         bad + "данные обрываются перед количеством переходов"},
        {"negative connection count", FileOf(head + Le32(0) + Le32(INT32_MIN)),
         bad + "отрицательное количество переходов (-2147483648)"},
        {"two billion connections", FileOf(head + Le32(2) + zone + zone + Le32(2000000000) + conn),
         "Шаблон содержит слишком много переходов (2000000000); открыть можно шаблон, в котором их не более 20000."},
        {"connections cut", FileOf(head + Le32(2) + zone + zone + Le32(2) + conn + conn.substr(1)),
         bad + "количество переходов (2) больше, чем помещается в оставшихся данных"},
        {"zone B beyond the zones", withEnds(0, 2),
         bad + "переход 1 ссылается на несуществующую локацию 3 (локаций в шаблоне: 2)"},
        {"negative zone A", withEnds(-1, 1),
         bad + "переход 1 ссылается на несуществующую локацию 0 (локаций в шаблоне: 2)"},
        {"zone A at INT_MIN", withEnds(INT32_MIN, 0),
         bad + "переход 1 ссылается на несуществующую локацию -2147483647 (локаций в шаблоне: 2)"},
        {"connection without zones", FileOf(head + Le32(0) + Le32(1) + conn),
         bad + "переход 1 ссылается на несуществующую локацию 1 (локаций в шаблоне: 0)"},
    };
    for (const Case& c : cases) {
        const Result<TRmg> r = ReadProject(c.file);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error(), c.error) << c.what;
    }
    // The unbroken base file must load, so each failure above comes from its own change. A
    // connection from zone 1 to itself is accepted.
    ASSERT_TRUE(ReadProject(good).ok());
    EXPECT_TRUE(ReadProject(withEnds(1, 1)).ok());
}

// Bytes after the last connection are ignored; bytes after the zlib stream
// are not (see MalformedFilesGiveClearErrors).
TEST(ProjectFile, BytesAfterTheLastConnectionAreIgnored) {
    // One zone and one connection, so each tail follows a complete connection record.
    TRmg t = DefaultTemplate;
    t.Zones = {DefaultZone};
    t.Connections = {DefaultConnection};
    std::string payload = PayloadOf(Written(t));
    for (const std::string& tail : {std::string(1, '\0'), std::string("extra bytes"), std::string(300, '\xFF')}) {
        const Result<TRmg> r = ReadProject(FileOf(payload + tail));
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(*r, t);
    }
}

// Counts above the caps are refused before anything is allocated for them,
// whatever the data that follows; counts at the caps are read.
TEST(ProjectFile, NamesLongerThanTheCapAreRefused) {
    const std::string tooLong = "Название шаблона длиннее 4096 байт; открыть можно шаблон с более коротким названием.";
    // Writes each UTF-16 unit low byte first, the byte order the type 12 case in
    // ReadsEveryNameType uses.
    const auto utf16 = [](const std::u16string& text) {
        std::string bytes;
        for (const char16_t u : text) {
            bytes += static_cast<char>(u & 0xFF);
            bytes += static_cast<char>(u >> 8);
        }
        return bytes;
    };
    const auto n = [](size_t bytes) { return Le32(static_cast<int32_t>(bytes)); };
    struct Case {
        const char* what;
        std::string name;  // type, length, bytes
        bool refused;
    };
    // These 2049 Windows-1251 bytes become 4098 UTF-8 bytes, two over the 4096 cap. The cap
    // therefore applies to the converted name, not to the stored length.
    const std::string ya1251(2049, '\xDF');  // "Я": two bytes each in UTF-8
    // Likewise, 1366 units of U+540D take three UTF-8 bytes each, 4098 in all, and are refused. By
    // contrast, 4096 units of 'a' take 8192 bytes in the file but only 4096 in UTF-8, so they
    // pass.
    const Case cases[] = {
        {"0C at the cap", "\x0C" + n(4096) + std::string(4096, 'a'), false},
        {"0C one byte over", "\x0C" + n(4097) + std::string(4097, 'a'), true},
        {"0C within, but longer once in UTF-8", "\x0C" + n(ya1251.size()) + ya1251, true},
        {"14 one byte over", "\x14" + n(4097) + std::string(4097, 'a'), true},
        {"14 of 30 million bytes", "\x14" + n(30'000'000) + std::string(30'000'000, 'a'), true},
        {"12 at the cap", "\x12" + n(4096) + utf16(std::u16string(4096, u'a')), false},
        {"12 longer once in UTF-8", "\x12" + n(1366) + utf16(std::u16string(1366, u'\u540D')), true},
    };
    for (const Case& c : cases) {
        const Result<TRmg> r = ReadProject(FileOf(c.name + DefaultHeader() + Le32(0) + Le32(0)));
        if (c.refused) {
            ASSERT_FALSE(r.ok()) << c.what;
            EXPECT_EQ(r.error(), tooLong) << c.what;
        } else {
            ASSERT_TRUE(r.ok()) << c.what << ": " << r.error();
            EXPECT_LE(r->Name.size(), kMaxProjectNameBytes) << c.what;
        }
    }

    // What could not be read again is not written.
    TRmg t = DefaultTemplate;
    // A name exactly at the cap is written. In the next case, 4095 'a' plus the two-byte "Я" make
    // 4097 bytes, and the write is refused, matching what the reader would refuse.
    t.Name = std::string(kMaxProjectNameBytes, 'a');
    EXPECT_TRUE(Ok(WriteProject(t)));
    t.Name = std::string(kMaxProjectNameBytes - 1, 'a') + "Я";
    const Result<std::string> refused = WriteProject(t);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "Название шаблона длиннее 4096 байт; сократите его.");
}

// The caps are filled exactly: 10000 zones and 20000 connections, as the messages state.
TEST(ProjectFile, CountsAboveTheCapsAreRefused) {
    std::string zone, conn;
    AppendZone(zone, DefaultZone);
    AppendConnection(conn, DefaultConnection);
    // Each over-cap file carries one extra record, so the data itself would be long enough. The
    // refusal therefore comes from the count alone.
    std::string zones;
    for (int64_t i = 0; i < kMaxTemplateZones; ++i)
        zones += zone;
    std::string conns;
    for (int64_t i = 0; i < kMaxTemplateConnections; ++i)
        conns += conn;
    const std::string head = ShortName("cap") + DefaultHeader();
    // Counts are computed as int64 and narrowed only here, so kMax + 1 is worked out before the
    // cast.
    const auto count = [](int64_t n) { return Le32(static_cast<int32_t>(n)); };

    const Result<TRmg> atCaps =
        ReadProject(FileOf(head + count(kMaxTemplateZones) + zones + count(kMaxTemplateConnections) + conns));
    ASSERT_TRUE(atCaps.ok()) << atCaps.error();
    EXPECT_EQ(atCaps->Zones.size(), static_cast<size_t>(kMaxTemplateZones));
    EXPECT_EQ(atCaps->Connections.size(), static_cast<size_t>(kMaxTemplateConnections));

    const Result<TRmg> manyZones = ReadProject(FileOf(head + count(kMaxTemplateZones + 1) + zones + zone + Le32(0)));
    EXPECT_FALSE(manyZones.ok());
    EXPECT_EQ(manyZones.error(),
              "Шаблон содержит слишком много локаций (10001); открыть можно шаблон, в котором их не более 10000.");
    const Result<TRmg> manyConns =
        ReadProject(FileOf(head + Le32(1) + zone + count(kMaxTemplateConnections + 1) + conns + conn));
    EXPECT_FALSE(manyConns.ok());
    EXPECT_EQ(manyConns.error(),
              "Шаблон содержит слишком много переходов (20001); открыть можно шаблон, в котором их не более 20000.");
}

// 65 MiB of zeros compresses to under 1 MiB. The ASSERT below checks that, so the refusal can only
// come from the 64 MB limit on inflated data and not from the size of the file itself.
TEST(ProjectFile, DecompressionBombIsStopped) {
    const std::string payload =
        ShortName("b") + DefaultHeader() + Le32(0) + Le32(0) + std::string(size_t{65} << 20, '\0');
    const std::string file = FileOf(payload);
    ASSERT_LT(file.size(), size_t{1} << 20);
    const Result<TRmg> r = ReadProject(file);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "Файл шаблона повреждён: распакованные данные больше допустимых 64 МБ");
}

// Each test gets its own temporary folder, removed with the fixture. Contents returns
// "<unreadable>" when reading fails, so an equality check then fails with a visible value.
class ProjectFileOnDisk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    static std::string Contents(const std::string& path) {
        const Result<std::string> data = ReadWholeFile(path);
        return data ? *data : "<unreadable>";
    }
};

// The loaded template must equal the saved one, and the file must hold exactly the bytes
// WriteProject gives. A missing file's error must name it.
TEST_F(ProjectFileOnDisk, SaveAndLoad) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = Path("busy.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(path, Busy())));
    const Result<TRmg> r = LoadProjectFile(path);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(*r, Busy());
    EXPECT_EQ(Contents(path), Written(Busy()));

    const Result<TRmg> missing = LoadProjectFile(Path("missing.tpz"));
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("missing.tpz"), std::string::npos) << missing.error();
}

// Reading stops at a size limit, so a huge file or an endless device
// picked by mistake cannot exhaust memory.
TEST_F(ProjectFileOnDisk, OversizedFilesAreRefusedBeforeReading) {
    // The size limit is inclusive: a 10-byte file passes a limit of 10 and is refused at 9.
    ASSERT_TRUE(dir.isValid());
    const std::string small = Path("ten.bin");
    {
        QFile f(QString::fromStdString(small));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    const Result<std::string> fits = ReadWholeFile(small, 10);
    ASSERT_TRUE(Ok(fits));
    EXPECT_EQ(*fits, "0123456789");
    const Result<std::string> over = ReadWholeFile(small, 9);
    EXPECT_FALSE(over.ok());
    EXPECT_NE(over.error().find("ten.bin"), std::string::npos) << over.error();

    // Resizing to kMaxProjectFileSize + 1 after the signature makes the file one byte over the
    // limit. It must be refused with a message naming the file.
    const std::string huge = Path("huge.tpz");  // sparse: costs no disk space
    {
        QFile f(QString::fromStdString(huge));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TMPLv099");
        ASSERT_TRUE(f.resize(static_cast<qint64>(kMaxProjectFileSize) + 1));
    }
    const Result<TRmg> r = LoadProjectFile(huge);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("huge.tpz"), std::string::npos) << r.error();
    EXPECT_NE(r.error().find("больше"), std::string::npos) << r.error();

    // /dev/zero never ends, so only the 1 << 20 limit stops the read. The check is skipped where
    // the device does not exist.
    if (QFile::exists("/dev/zero")) {
        const Result<std::string> zero = ReadWholeFile("/dev/zero", 1 << 20);
        EXPECT_FALSE(zero.ok());
        EXPECT_NE(zero.error().find("/dev/zero"), std::string::npos) << zero.error();
    }
}

TEST_F(ProjectFileOnDisk, FailedSaveLeavesTheOldFile) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = Path("old.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(path, DefaultTemplate)));
    const std::string old = Contents(path);

    // The 0xFF byte makes the name unencodable, so the save fails, and the file written above must
    // keep its old bytes.
    TRmg broken = Busy();
    broken.Name = "bad \xFF name";  // cannot be encoded
    const Result<> unencodable = SaveProjectFile(path, broken);
    EXPECT_FALSE(unencodable.ok());
    EXPECT_FALSE(unencodable.error().empty());
    EXPECT_EQ(Contents(path), old);

    // A folder that does not exist: the error must still name the file.
    const Result<> nowhere = SaveProjectFile(Path("no-such-dir/x.tpz"), Busy());
    EXPECT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.error().find("x.tpz"), std::string::npos) << nowhere.error();
}

TEST_F(ProjectFileOnDisk, SaveIntoReadOnlyFolderLeavesTheOldFile) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = Path("old.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(path, DefaultTemplate)));
    const std::string old = Contents(path);
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: a read-only folder does not stop writing";
    // With only read and execute permission, no entry can be created or renamed in the folder.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Result<> saved = SaveProjectFile(path, Busy());
    // Write permission is restored before any check, so a failing check cannot leave a folder
    // QTemporaryDir cannot remove.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("old.tpz"), std::string::npos) << saved.error();
    EXPECT_EQ(Contents(path), old);
}

// A write that fails part way (here: the file size limit, as on a full disk)
// leaves the old file as it was.
TEST_F(ProjectFileOnDisk, WriteFailingHalfWayLeavesTheOldFile) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = Path("old.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(path, DefaultTemplate)));
    const std::string old = Contents(path);

    // 5000 zones with random grid positions keep the compressed data above the 16384-byte limit
    // set below. The fixed seed 7 makes the file the same on every run.
    TRmg big = Busy();
    std::mt19937 random(7);
    big.Zones.assign(5000, DefaultZone);
    for (TZone& z : big.Zones) {  // positions that do not compress
        z.GridX = static_cast<int32_t>(random());
        z.GridY = static_cast<int32_t>(random());
    }

    // The current limits are kept so they can be put back exactly.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16384;
    // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored, the write fails with an error instead, and SaveProjectFile must report
    // it.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result<> written = SaveProjectFile(path, big);
    // The limit and the handler are restored right after the save and before the checks, so the
    // rest of the run is not held to 16384 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("old.tpz"), std::string::npos) << written.error();
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.tpz"});  // no temporary file left
}

}  // namespace
}  // namespace zw
