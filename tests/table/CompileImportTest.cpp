#include <gtest/gtest.h>

#include "model/Check.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFile.h"

using namespace zw;

namespace {

TZone Zone(int32_t kind, int32_t owner)
{
    TZone z = DefaultZone;
    z.ZoneKind = kind;
    z.Owner = owner;
    return z;
}

TConnection Link(int32_t a, int32_t b, int32_t passages = 1)
{
    TConnection c = DefaultConnection;
    c.ZoneA = a;
    c.ZoneB = b;
    c.PassageCount = passages;
    return c;
}

// A row with the given cells set.
TableRow Row(std::initializer_list<std::pair<int, const char*>> cells)
{
    TableRow r{};
    for (auto [c, v] : cells)
        r[static_cast<size_t>(c)] = v;
    return r;
}

TRmg Import(const std::vector<TableRow>& rows)
{
    GraphLayout layout;
    return ImportRows(rows, layout);
}

}  // namespace

TEST(Compile, RowCountAndSharedRows)
{
    TRmg t = DefaultTemplate;
    EXPECT_EQ(BuildTemplateRows(t, "N").size(), 1u);
    t.Zones = {Zone(0, 1), Zone(0, 2), Zone(1, 0)};
    t.Connections = {Link(0, 2, 3), Link(2, 1, 2)};
    const auto rows = BuildTemplateRows(t, "N");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], "N");
    EXPECT_EQ(rows[0][1], "4");
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[2][3], "3");
    for (size_t r = 3; r < 5; ++r)
        for (size_t c = 3; c <= 75; ++c)
            EXPECT_EQ(rows[r][c], "") << r << ',' << c;
    EXPECT_EQ(rows[3][76], "2");  // smaller zone first
    EXPECT_EQ(rows[3][77], "3");
    EXPECT_EQ(rows[4][76], "2");
}

TEST(Compile, ExistenceNumbersAreRecomputedAndStored)
{
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = 2;  // four players, 3 and 4 computer only
    t.PlayerKinds[2] = t.PlayerKinds[3] = 1;
    t.Zones = {Zone(1, 0), Zone(0, 3), Zone(1, 0)};
    t.Zones[0].ExistenceMode = 0;
    t.Zones[1].ExistenceMode = 1;
    t.Zones[2].ExistenceMode = 2;
    t.Zones[2].MinHumans = 1;
    t.Zones[2].MaxHumans = 8;
    t.Zones[2].MinTotal = 3;
    t.Zones[2].MaxTotal = 8;
    t.Connections = {Link(0, 2)};
    const auto rows = BuildTemplateRows(t, "N");
    const std::vector<std::string> zone0 = {rows[0][9], rows[0][10], rows[0][11], rows[0][12]};
    EXPECT_EQ(zone0, (std::vector<std::string>{"1", "2", "2", "4"}));
    EXPECT_EQ(t.Zones[0].MaxHumans, 2);
    EXPECT_EQ(rows[1][11], "3");
    EXPECT_EQ(rows[1][5], "x");  // owner 3 is computer only
    const std::vector<std::string> passage = {rows[0][81], rows[0][82], rows[0][83], rows[0][84]};
    EXPECT_EQ(passage, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(t.Connections[0].Passages[0].MinTotal, 3);
}

TEST(Compile, TownsTerrainMonstersAndKinds)
{
    TRmg t = DefaultTemplate;
    t.Zones = {Zone(1, 0), Zone(7, 2), Zone(0, 0)};
    t.Zones[0].TownMode = 2;
    t.Zones[0].TerrainMatchesTown = true;
    t.Zones[0].MonsterStrength = 0;
    t.Zones[0].MonstersMatchTown = true;
    t.Zones[1].TownMode = 1;
    t.Zones[1].MonsterStrength = 9;
    t.Zones[1].MonstersMatchTown = true;
    TConnection c = Link(0, 1, 3);
    c.Passages[0].PassageKind = 1;
    c.Passages[1].PassageKind = 5;
    c.Passages[2].GuardStrength = 777;
    t.Connections = {c};
    const auto rows = BuildTemplateRows(t, "N");
    EXPECT_EQ(rows[0][19], "1");
    EXPECT_EQ(rows[0][14] + rows[0][15] + rows[0][18], "");
    EXPECT_EQ(rows[0][46], "x");
    for (size_t k = 47; k <= 54; ++k)
        EXPECT_EQ(rows[0][k], "");
    EXPECT_EQ(rows[0][55], "none");
    for (size_t k = 56; k <= 66; ++k)
        EXPECT_EQ(rows[0][k], "");
    EXPECT_EQ(rows[1][7], "x");    // unknown kind: junction
    EXPECT_EQ(rows[1][14], "1");
    EXPECT_EQ(rows[1][55], "avg");  // unknown strength: average
    EXPECT_EQ(rows[1][56], "x");
    EXPECT_EQ(rows[2][4], "x");    // start zone without owner: column 4
    EXPECT_EQ(rows[2][13], "");
    EXPECT_EQ(rows[0][79], "x");
    EXPECT_EQ(rows[0][78], "");
    EXPECT_EQ(rows[1][80], "x");
    EXPECT_EQ(rows[2][78], "777");
}

TEST(TableName, RefusesWhatTheTableCannotHold)
{
    std::string out, error;
    EXPECT_TRUE(TableName("Шаблон 1", out, error));
    EXPECT_EQ(out, "\xD8\xE0\xE1\xEB\xEE\xED 1");
    for (const char* bad : {"a\tb", "a\rb", "a\nb", "日本", "\xFF"}) {
        error.clear();
        EXPECT_FALSE(TableName(bad, out, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    TRmg t = DefaultTemplate;
    std::string table = "h\r\n";
    EXPECT_FALSE(CompileIntoTable(table, t, "a\tb", error));
    EXPECT_EQ(table, "h\r\n");
}

TEST(Import, PassagesFromColumns76And77)
{
    const auto zone = [](const char* n) { return Row({{3, n}, {6, "x"}}); };
    std::vector<TableRow> rows = {zone("5"), zone("6"), zone("7")};
    rows[0][0] = "T";
    auto passage = [](TableRow& r, const char* a, const char* b) {
        r[76] = a;
        r[77] = b;
        r[78] = "100";
    };
    passage(rows[0], "1", "2");
    passage(rows[1], "2", "1");
    passage(rows[2], "1, 2", "3");
    rows.push_back(Row({{76, ""}, {77, "2"}}));
    rows.push_back(Row({{76, "1"}, {77, "3"}, {79, "x"}, {80, "x"}}));
    const TRmg t = Import(rows);
    ASSERT_EQ(t.Zones.size(), 3u);
    ASSERT_EQ(t.Connections.size(), 3u);
    EXPECT_EQ(t.Connections[0].PassageCount, 2);
    EXPECT_EQ(t.Connections[1].ZoneA, 0);
    EXPECT_EQ(t.Connections[1].ZoneB, 2);
    EXPECT_EQ(t.Connections[1].PassageCount, 2);
    EXPECT_EQ(t.Connections[1].Passages[1].PassageKind, 2);
    EXPECT_EQ(t.Connections[2].ZoneA, 1);
    EXPECT_EQ(t.Connections[2].Passages[0].GuardStrength, 100);
    EXPECT_TRUE(t.Connections[2].Passages[0].AutoConditions);  // blank numbers read as 1
}

TEST(Import, PassagesTheDocumentCannotHold)
{
    std::vector<TableRow> rows = {Row({{3, "1"}}), Row({{3, "2"}})};
    rows[0][76] = "1";  // the same zone at both ends
    rows[0][77] = "1";
    rows[1][76] = "2";  // a zone beyond those read
    rows[1][77] = "3";
    for (int i = 0; i < 9; ++i)
        rows.push_back(Row({{76, "1"}, {77, "2"}, {78, std::to_string(i).c_str()}}));
    // (Row copies the text, so the temporary string may go.)
    const TRmg t = Import(rows);
    ASSERT_EQ(t.Connections.size(), 2u);  // a ninth passage starts a second connection
    EXPECT_EQ(t.Connections[0].PassageCount, 8);
    EXPECT_EQ(t.Connections[1].PassageCount, 1);
    EXPECT_EQ(t.Connections[1].ZoneA, 0);
    EXPECT_EQ(t.Connections[1].ZoneB, 1);
    EXPECT_EQ(t.Connections[1].Passages[0].GuardStrength, 8);
}

TEST(Import, ZonesAndPlayers)
{
    std::vector<TableRow> rows = {
        Row({{0, "Na\nme"}, {1, "x"}, {2, ""}, {3, "1"}, {5, "x"}, {13, "4"}, {14, "2"}, {15, "1"}}),
        Row({{3, "2"}, {4, "x"}, {7, "x"}, {18, "1"}, {55, "WEAK"}, {46, "x"}}),
        Row({{3, "3"}, {4, "x"}, {13, "12"}}),
        Row({{3, "4"}, {13, "-3"}, {15, "1"}}),
        Row({{3, "65536"}}),
        Row({{3, "0"}}),
    };
    const TRmg t = Import(rows);
    EXPECT_EQ(t.Name, "Name");
    EXPECT_EQ(t.MinSize, 1);
    EXPECT_EQ(t.MaxSize, 32);
    ASSERT_EQ(t.Zones.size(), 4u);
    EXPECT_EQ(t.PlayerCountIndex, 6);    // owner 12 raises the count to 8 players at most
    EXPECT_EQ(t.PlayerKinds[3], 1);      // player 4 computer only
    EXPECT_EQ(t.Zones[0].ZoneKind, 0);
    EXPECT_EQ(t.Zones[0].TownMode, 3);
    EXPECT_EQ(t.Zones[0].PlayerTowns, 2);
    EXPECT_EQ(t.Zones[0].ExistenceMode, 2);  // 1, 1, 1, 1
    EXPECT_EQ(t.Zones[1].ZoneKind, 2);       // column 7 wins
    EXPECT_EQ(t.Zones[1].TownMode, 1);
    EXPECT_EQ(t.Zones[1].MonsterStrength, 1);
    EXPECT_TRUE(t.Zones[1].TerrainMatchesTown);
    EXPECT_EQ(t.Zones[2].Owner, 12);         // kept; the check refuses it
    EXPECT_EQ(t.Zones[3].Owner, 0);          // below 0 reads as nobody
    EXPECT_EQ(t.Zones[3].TownMode, 3);
    EXPECT_FALSE(chkerror(t).ok);
}

TEST(Import, StartZoneWithoutOwnerIsKeptAndTheCheckRefusesIt)
{
    const TRmg t = Import({Row({{3, "1"}, {4, "x"}})});
    ASSERT_EQ(t.Zones.size(), 1u);
    EXPECT_EQ(t.Zones[0].ZoneKind, 0);
    EXPECT_EQ(t.Zones[0].Owner, 0);
    EXPECT_FALSE(chkerror(t).ok);
}

TEST(Import, ExistenceAndTownModesAreDerived)
{
    TRmg t = DefaultTemplate;
    t.PlayerCountIndex = 2;
    TZone z = Zone(1, 3);
    z.MinHumans = 1;
    z.MaxHumans = 4;
    z.MinTotal = 3;
    z.MaxTotal = 4;
    DeriveExistenceMode(t, z);
    EXPECT_EQ(z.ExistenceMode, 1);
    z.MinTotal = 2;
    DeriveExistenceMode(t, z);
    EXPECT_EQ(z.ExistenceMode, 0);
    z.MaxTotal = 5;
    DeriveExistenceMode(t, z);
    EXPECT_EQ(z.ExistenceMode, 2);

    struct Case {
        std::array<int32_t, 4> counts;
        int32_t owner;
        int32_t mode;
    } cases[] = {
        {{0, 0, 0, 0}, 2, 0}, {{1, 0, 0, 0}, 2, 1}, {{0, 1, 0, 0}, 2, 2}, {{0, 0, 1, 0}, 0, 1},
        {{0, 0, 0, 1}, 0, 2}, {{1, 0, 0, 0}, 0, 3}, {{0, 0, 1, 0}, 2, 3}, {{2, 1, 0, 0}, 2, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeriveTownMode(c.counts, c.owner), c.mode) << c.owner;
}

TEST(RoundTrip, CompileImportCompileGivesTheSameRows)
{
    TRmg t = DefaultTemplate;
    t.Name = "Круг";
    t.PlayerCountIndex = 2;
    t.PlayerKinds[3] = 1;
    for (int p = 1; p <= 4; ++p) {
        TZone z = Zone(0, p);
        z.TownMode = p % 4;
        z.ExistenceMode = p % 3;
        z.Mines[p] = p;
        z.MonsterStrength = p - 1;
        z.TerrainMatchesTown = p == 2;
        z.TownsSameType = true;
        if (z.TownMode == 3)
            z.PlayerTowns = 2;  // all-zero detailed counts would come back as "no towns"
        t.Zones.push_back(z);
    }
    TZone detailed = Zone(1, 0);
    detailed.TownMode = 3;
    detailed.PlayerTowns = 2;
    detailed.NeutralCastles = 1;
    t.Zones.push_back(detailed);
    t.Zones.push_back(Zone(2, 0));
    t.Connections = {Link(4, 0, 2), Link(1, 4), Link(2, 5, 3), Link(3, 5)};
    t.Connections[2].Passages[1].PassageKind = 2;
    t.Connections[2].Passages[2].AutoConditions = false;
    t.Connections[2].Passages[2].MaxTotal = 3;
    ASSERT_TRUE(chkerror(t).ok) << chkerror(t).message;

    std::string name, error;
    ASSERT_TRUE(TableName(t.Name, name, error));
    std::string table = "header\r\n";
    ASSERT_TRUE(CompileIntoTable(table, t, name, error));
    const auto first = BuildTemplateRows(t, name);
    const auto list = ScanTemplates(table);
    ASSERT_EQ(list.size(), 1u);
    GraphLayout layout;
    TRmg back;
    ASSERT_TRUE(ImportChosen(table, list[0], layout, back, error)) << error;
    EXPECT_EQ(back.Name, t.Name);
    EXPECT_EQ(back.Zones.size(), t.Zones.size());
    EXPECT_EQ(BuildTemplateRows(back, name), first);
    EXPECT_TRUE(chkerror(back).ok);
}

// A hostile table can hold hundreds of thousands of zone rows in a few
// megabytes; the import refuses such a template before laying it out.
TEST(ImportSize, TemplatesWithTooManyZonesAreRefusedBeforeLayout)
{
    for (const int64_t zones : {kMaxImportedZones, kMaxImportedZones + 1}) {
        std::string table = "header\r\nBig\t1\t32\t1\r\n";
        for (int64_t z = 2; z <= zones; ++z)
            table += "\t\t\t" + std::to_string(z) + "\r\n";
        const std::vector<TTemplateInside> list = ScanTemplates(table);
        ASSERT_EQ(list.size(), 1u);
        std::string error;
        GraphLayout layout;
        TRmg imported;
        const bool ok = ImportChosen(table, list[0], layout, imported, error);
        EXPECT_EQ(ok, zones <= kMaxImportedZones) << zones;
        EXPECT_EQ(static_cast<int64_t>(imported.Zones.size()), ok ? zones : 0);
        if (!ok)
            EXPECT_NE(error.find(std::to_string(zones)), std::string::npos) << error;
    }
}
