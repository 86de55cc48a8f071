#include <gtest/gtest.h>

#include <algorithm>

#include "model/Check.h"
#include "model/Limits.h"
#include "support/ResultAssert.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFile.h"

using zw::test::Ok;

using namespace zw;

namespace {

TZone Zone(int32_t kind, int32_t owner) {
    TZone z = DefaultZone;
    z.ZoneKind = kind;
    z.Owner = owner;
    return z;
}

TConnection Link(int32_t a, int32_t b, int32_t passages = 1) {
    TConnection c = DefaultConnection;
    c.ZoneA = a;
    c.ZoneB = b;
    c.PassageCount = passages;
    return c;
}

// A row with the given cells set.
TableRow Row(std::initializer_list<std::pair<int, const char*>> cells) {
    TableRow r{};
    for (auto [c, v] : cells)
        r[static_cast<size_t>(c)] = v;
    return r;
}

// The rows as a block of table text.
std::string Block(const std::vector<TableRow>& rows) {
    std::string block;
    AppendRows(block, rows);
    return block;
}

TRmg Import(const std::vector<TableRow>& rows, ImportLosses* losses = nullptr) {
    GraphLayout layout;
    TRmg t;
    EXPECT_TRUE(Ok(ImportBlock(Block(rows), 1, layout, losses), t));
    return t;
}

}  // namespace

TEST(Compile, RowCountAndSharedRows) {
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

TEST(Compile, ExistenceNumbersAreRecomputedAndStored) {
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

TEST(Compile, TownsTerrainMonstersAndKinds) {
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
    EXPECT_EQ(rows[1][7], "x");  // unknown kind: junction
    EXPECT_EQ(rows[1][14], "1");
    EXPECT_EQ(rows[1][55], "avg");  // unknown strength: average
    EXPECT_EQ(rows[1][56], "x");
    EXPECT_EQ(rows[2][4], "x");  // start zone without owner: column 4
    EXPECT_EQ(rows[2][13], "");
    EXPECT_EQ(rows[0][79], "x");
    EXPECT_EQ(rows[0][78], "");
    EXPECT_EQ(rows[1][80], "x");
    EXPECT_EQ(rows[2][78], "777");
}

// Passages 0 to PassageCount - 1 are written: none for a count of 0 or
// below, eight at most.
TEST(Compile, PassageRowsFollowTheCount) {
    struct Case {
        int32_t count;
        size_t passages;  // rows with a passage, the self-connection's included
    } cases[] = {{-5, 1}, {0, 1}, {1, 2}, {3, 4}, {8, 9}, {9, 9}, {INT32_MAX, 9}};
    for (const Case& c : cases) {
        TRmg t = DefaultTemplate;
        t.Zones = {Zone(1, 0), Zone(1, 0)};
        t.Connections = {Link(0, 1, c.count), Link(1, 1, 1)};
        const auto rows = BuildTemplateRows(t, "N");
        size_t passages = 0;
        for (const TableRow& r : rows)
            passages += r[76].empty() ? 0 : 1;
        EXPECT_EQ(passages, c.passages) << c.count;
        EXPECT_EQ(rows.size(), std::max<size_t>(2, c.passages)) << c.count;
        EXPECT_EQ(rows[passages - 1][76], "2") << "the self-connection comes last";
        EXPECT_EQ(rows[passages - 1][77], "2");
    }
}

// After compiling, the table must list the template under its name, spanning
// exactly the rows appended; otherwise nothing changes.
TEST(CompileIntoTable, RefusesATemplateTheTableWouldNotList) {
    TRmg good = DefaultTemplate;
    good.Zones = {Zone(1, 0)};
    struct Case {
        const char* what;
        std::string table;
        int32_t minSize, maxSize;
        std::string name;
        const char* cause;  // part of the message, or null when it succeeds
        size_t more = 1;    // templates listed afterwards beyond those listed before
    } cases[] = {
        {"a table ending with CR LF", "h\r\nA\t1\t2\tx\r\n", 4, 9, "N", nullptr},
        {"a table without a final line break", "h\r\nA\t1\t2\txy", 4, 9, "N", nullptr},
        // The scan never looks at a table's last byte: ending the line lets
        // it see the template line before the new one.
        {"a last line that becomes a template line", "h\r\nA\t1\t2\tx", 4, 9, "N", nullptr, 2},
        {"a name of 1024 bytes", "h\r\n", 4, 9, std::string(1024, 'n'), nullptr},
        {"smallest size 100", "h\r\n", 100, 9, "N", "100"},
        {"largest size 100", "h\r\n", 4, 100, "N", "100"},
        {"a table of LF lines", "h\nA\t1\t2\tx\n", 4, 9, "N", "LF"},
        {"an empty table", "", 4, 9, "N", "пуста"},
        {"a name of 1025 bytes", "h\r\n", 4, 9, std::string(1025, 'n'), "1024"},
    };
    for (const Case& c : cases) {
        TRmg t = good;
        t.MinSize = c.minSize;
        t.MaxSize = c.maxSize;
        t.Zones[0].ExistenceMode = 0;  // compiling stores new numbers into it
        const TRmg before = t;
        std::string table = c.table;
        const size_t listed = ScanTemplates(table).size();
        const Result<> compiled = CompileIntoTable(table, t, c.name);
        const bool ok = compiled.ok();
        EXPECT_EQ(ok, c.cause == nullptr) << c.what << ": " << compiled.error();
        if (ok) {
            const auto list = ScanTemplates(table);
            ASSERT_EQ(list.size(), listed + c.more) << c.what;
            EXPECT_EQ(list.back().TemplateName, c.name) << c.what;
            EXPECT_EQ(table.compare(0, c.table.size(), c.table), 0) << c.what;
            EXPECT_NE(t, before) << c.what;
            continue;
        }
        EXPECT_EQ(table, c.table) << c.what;
        EXPECT_EQ(t, before) << c.what;
        EXPECT_NE(compiled.error().find("не добавлен"), std::string::npos) << c.what << ": " << compiled.error();
        EXPECT_NE(compiled.error().find(c.cause), std::string::npos) << c.what << ": " << compiled.error();
    }
}

TEST(TableName, RefusesWhatTheTableCannotHold) {
    std::string out;
    EXPECT_TRUE(Ok(TableName("Шаблон 1"), out));
    EXPECT_EQ(out, "\xD8\xE0\xE1\xEB\xEE\xED 1");
    for (const std::string bad : {"a\tb", "a\rb", "a\nb", "日本", "\xFF", "a\x01", "\x1f", "\x1b[31m"}) {
        const Result<std::string> name = TableName(bad);
        EXPECT_FALSE(name.ok()) << bad;
        EXPECT_FALSE(name.error().empty()) << bad;
    }
    // A NUL byte would make the table unreadable as text from then on.
    const std::string nul("A\0B", 3);
    const Result<std::string> refused = TableName(nul);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("управляющие символы (\\x00)"), std::string::npos) << refused.error();
    for (const std::string& bad : {std::string("a\tb"), nul, std::string("\x07")}) {
        TRmg t = DefaultTemplate;
        std::string table = "h\r\n";
        EXPECT_FALSE(Ok(CompileIntoTable(table, t, bad)));
        EXPECT_EQ(table, "h\r\n");
    }
}

TEST(Import, PassagesFromColumns76And77) {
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

TEST(Import, PassagesTheDocumentCannotHold) {
    std::vector<TableRow> rows = {Row({{3, "1"}}), Row({{3, "2"}})};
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

// The real tables hold "13 13 6000": a passage from a zone to itself. It is
// kept, compiled back, and counts in the layout like any link.
TEST(Import, PassageFromAZoneToItself) {
    std::vector<TableRow> rows;
    for (int z = 1; z <= 3; ++z)
        rows.push_back(Row({{3, std::to_string(z).c_str()}}));
    rows[0][76] = "1";
    rows[0][77] = "2";
    rows[1][76] = "3";
    rows[1][77] = "3";
    rows[1][78] = "6000";
    rows[2][76] = "2, 3";
    rows[2][77] = "2";
    const TRmg t = Import(rows);
    ASSERT_EQ(t.Connections.size(), 4u);
    EXPECT_EQ(t.Connections[1].ZoneA, 2);
    EXPECT_EQ(t.Connections[1].ZoneB, 2);
    EXPECT_EQ(t.Connections[1].Passages[0].GuardStrength, 6000);
    EXPECT_EQ(t.Connections[2].ZoneA, 1);  // "2" with "2" first, then "3" with "2"
    EXPECT_EQ(t.Connections[2].ZoneB, 1);
    EXPECT_EQ(t.Connections[3].ZoneA, 2);
    EXPECT_EQ(t.Connections[3].ZoneB, 1);

    GraphLayout reference;
    reference.InitGraph(3);
    for (const TConnection& c : t.Connections)
        reference.SetLink(c.ZoneA, c.ZoneB, true);
    reference.MinDistance = 3.0;
    reference.LayoutGraph();
    for (size_t j = 0; j < 3; ++j) {  // zone 3's self-link counts in its degree
        EXPECT_EQ(t.Zones[j].GridX, reference.Nodes[j].X) << j;
        EXPECT_EQ(t.Zones[j].GridY, reference.Nodes[j].Y) << j;
    }

    TRmg copy = t;
    const auto out = BuildTemplateRows(copy, "T");
    EXPECT_EQ(out[1][76], "3");
    EXPECT_EQ(out[1][77], "3");
    EXPECT_EQ(out[1][78], "6000");
}

// The game's own table numbers some zones out of order; their passages name
// zones by those numbers. When the rows are numbered 1..n in some order, or
// the numbers are all different and cover every zone a passage names, they
// are the zones' numbers; otherwise (the numbers 5, 6, 7 with passages naming
// 1 and 3) zones are numbered by their rows.
TEST(Import, ZoneNumbersOfColumn3) {
    struct Case {
        const char* what;
        std::vector<const char*> numbers;
        std::vector<std::pair<const char*, const char*>> passages;
        std::vector<std::pair<int32_t, int32_t>> expected;  // zone indexes
    } cases[] = {
        {"numbered out of order",
         {"1", "2", "4", "5", "3", "6"},
         {{"1", "3"}, {"3", "5"}, {"4, 6", "2"}},
         {{0, 4}, {4, 3}, {2, 1}, {5, 1}}},
        {"numbers not among the zones", {"5", "6", "7"}, {{"1", "3"}}, {{0, 2}}},
        {"one named number missing", {"1", "2", "4"}, {{"1", "4"}, {"3", "1"}}, {{2, 0}}},
        // One passage naming a missing zone must not renumber the others.
        {"1..n out of order with a passage to a missing zone",
         {"2", "1", "3"},
         {{"1", "3"}, {"99", "2"}, {"2", "3"}},
         {{1, 2}, {0, 2}}},
        {"1..n out of order, missing zone in column 77", {"2", "1"}, {{"1", "2"}, {"1", "99"}}, {{1, 0}}},
        {"numbers repeated", {"2", "2", "1"}, {{"1", "2"}}, {{0, 1}}},
        {"numbered in order", {"1", "2", "3"}, {{"3", "1"}}, {{2, 0}}},
        {"an entry whose other end is no number", {"2", "1"}, {{"1", "2"}, {"7000", "x"}}, {{1, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<TableRow> rows;
        for (const char* n : c.numbers)
            rows.push_back(Row({{3, n}, {8, n}}));
        for (size_t k = 0; k < c.passages.size(); ++k) {
            if (k >= rows.size())
                rows.emplace_back();
            rows[k][76] = c.passages[k].first;
            rows[k][77] = c.passages[k].second;
        }
        const TRmg t = Import(rows);
        ASSERT_EQ(t.Zones.size(), c.numbers.size()) << c.what;
        EXPECT_EQ(t.Zones[1].Size, std::atoi(c.numbers[1])) << c.what;  // zones stay in row order
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const TConnection& conn : t.Connections)
            got.emplace_back(conn.ZoneA, conn.ZoneB);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(Import, ReportsWhatItCouldNotKeep) {
    std::vector<TableRow> rows = {
        Row({{0, "T"}, {1, "1"}, {2, "2"}, {3, "1"}, {16, "7"}, {40, "x"}}),
        Row({{3, "2"}, {45, " "}}),  // blank after trimming: nothing lost
        Row({{3, "3"}, {39, "1"}, {40, "2"}, {76, "1, 9, 2"}, {77, "3"}}),
        Row({{17, "x"}, {76, "1"}, {77, "9, 8"}}),
        Row({{76, "2"}, {77, "3"}}),
        Row({{77, "2"}}),
        Row({{21, "5"}}),
        Row({{76, "0"}, {77, "1"}}),
    };
    ImportLosses lost;
    const TRmg t = Import(rows, &lost);
    const std::vector<std::string>& losses = lost.lines;
    EXPECT_EQ(t.Connections.size(), 2u);
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_EQ(losses[0],
              "Не перенесены ячейки столбцов, для которых в проекте нет полей. Столбцы: 16 «Города игрока: "
              "Плотность городов», 17 «Города игрока: Плотность замков», 21 «Нейтральные города: Плотность "
              "замков», 39\u201340 «Плотность шахт: Дерево\u2026Ртуть»; непустых ячеек: 6; строки таблицы: 1, 3, "
              "4, 7.");
    EXPECT_EQ(losses[1],
              "Пропущены записи переходов, в которых номер локации (столбец 76 «Зона 1» или 77 «Зона 2») не "
              "указывает ни на одну локацию шаблона. Записей: 4; строки таблицы: 3, 4, 6, 8.");
    // The zones at the other end of the skipped entries: 3 (to 9), 1 (to 9,
    // 8), 2 (a row with no passage to it), 1 (to 0).
    EXPECT_EQ(lost.zonesLosingPassages, (std::vector<int>{0, 1, 2}));

    // Lines are the table's: a block that starts on line 40 names 40 on.
    GraphLayout layout;
    TRmg again;
    ASSERT_TRUE(Ok(ImportBlock(Block(rows), 40, layout, &lost), again));
    EXPECT_NE(losses[1].find("строки таблицы: 42, 43, 45, 47."), std::string::npos) << losses[1];

    // Long runs of lines are ranges, and only the first few are named.
    std::vector<TableRow> many = {Row({{0, "T"}, {3, "1"}})};
    for (int r = 0; r < 100; ++r)
        many.push_back(Row({{76, r % 3 ? "7" : ""}, {77, "1"}, {42, r < 10 ? "x" : ""}}));
    Import(many, &lost);
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_NE(losses[0].find("Столбцы: 42 «Плотность шахт: Сера»; непустых ячеек: 10; строки таблицы: 2\u201311."),
              std::string::npos)
        << losses[0];
    EXPECT_NE(losses[1].find("Записей: 100; строки таблицы: 2\u2013101."), std::string::npos) << losses[1];
    EXPECT_EQ(lost.zonesLosingPassages, std::vector<int>{0});

    Import({Row({{0, "T"}, {3, "1"}, {76, "1"}, {77, "1"}})}, &lost);
    EXPECT_TRUE(lost.empty());
    EXPECT_TRUE(lost.zonesLosingPassages.empty());
}

namespace {

// A table line of cells (column, text) and CR LF.
std::string Line(std::initializer_list<std::pair<int, std::string>> cells) {
    std::string line;
    int column = 0;
    for (const auto& [c, text] : cells) {
        line.append(static_cast<size_t>(c - column), '\t');
        column = c;
        line += text;
    }
    return line + "\r\n";
}

}  // namespace

TEST(ImportChosen, NamesTheTablesLinesInAnyOrder) {
    // Templates whose rows hold lone LF bytes (in a zone number cell) and
    // rows without cells, each with one cell the project cannot keep, on a
    // line found by counting the LF bytes in front of it.
    std::string table = "header\r\n";
    std::vector<int64_t> lossLines;
    for (int k = 0; k < 7; ++k) {
        table += Line({{0, "T" + std::to_string(k)}, {1, "1"}, {2, "2"}, {3, "1" + std::string(k % 4, '\n')}});
        for (int blank = 0; blank < k % 3; ++blank)
            table += "\r\n";
        lossLines.push_back(1 + std::count(table.begin(), table.end(), '\n'));
        table += Line({{3, "2"}, {40, "lost"}});
    }
    const std::vector<TTemplateInside> list = ScanTemplates(table);
    ASSERT_EQ(list.size(), lossLines.size());
    const auto linesOf = [](const std::vector<std::string>& losses) {
        const std::string& text = losses.empty() ? std::string() : losses.front();
        const size_t at = text.rfind(": ");
        return at == std::string::npos ? std::string() : text.substr(at + 2);
    };

    // In order, backwards and one by one, with one count of the lines per run.
    std::vector<size_t> order(list.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::vector<size_t> backwards(order.rbegin(), order.rend());
    for (const std::vector<size_t>& run : {order, backwards, std::vector<size_t>{5, 1, 6, 0}}) {
        TableLines lines(table);
        for (const size_t k : run) {
            GraphLayout layout;
            ImportLosses losses;
            ASSERT_TRUE(Ok(ImportChosen(lines, list[k], layout, &losses)));
            EXPECT_EQ(linesOf(losses.lines), std::to_string(lossLines[k]) + ".") << "template " << k;
            // The same as an import of that template alone.
            ImportLosses alone;
            GraphLayout fresh;
            ASSERT_TRUE(Ok(ImportChosen(table, list[k], fresh, &alone)));
            EXPECT_EQ(alone.lines, losses.lines);
        }
    }

    TableLines lines(table);
    EXPECT_EQ(lines.LineAt(table.size() + 100), 1 + std::count(table.begin(), table.end(), '\n'));
    EXPECT_EQ(lines.LineAt(0), 1);
    EXPECT_EQ(lines.LineAt(8), 2);  // the byte after the header's LF
    EXPECT_EQ(lines.LineAt(7), 1);  // the LF itself
}

TEST(Import, ZonesAndPlayers) {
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
    EXPECT_EQ(t.PlayerCountIndex, 6);  // owner 12 raises the count to 8 players at most
    EXPECT_EQ(t.PlayerKinds[3], 1);    // player 4 computer only
    EXPECT_EQ(t.Zones[0].ZoneKind, 0);
    EXPECT_EQ(t.Zones[0].TownMode, 3);
    EXPECT_EQ(t.Zones[0].PlayerTowns, 2);
    EXPECT_EQ(t.Zones[0].ExistenceMode, 2);  // 1, 1, 1, 1
    EXPECT_EQ(t.Zones[1].ZoneKind, 2);       // column 7 wins
    EXPECT_EQ(t.Zones[1].TownMode, 1);
    EXPECT_EQ(t.Zones[1].MonsterStrength, 1);
    EXPECT_TRUE(t.Zones[1].TerrainMatchesTown);
    EXPECT_EQ(t.Zones[2].Owner, 12);  // kept; the check refuses it
    EXPECT_EQ(t.Zones[3].Owner, -3);  // kept as read: nobody's zone
    EXPECT_EQ(t.Zones[3].TownMode, 3);
    EXPECT_FALSE(chkerror(t).ok());
}

TEST(Import, StartZoneWithoutOwnerIsKeptAndTheCheckRefusesIt) {
    const TRmg t = Import({Row({{3, "1"}, {4, "x"}})});
    ASSERT_EQ(t.Zones.size(), 1u);
    EXPECT_EQ(t.Zones[0].ZoneKind, 0);
    EXPECT_EQ(t.Zones[0].Owner, 0);
    EXPECT_FALSE(chkerror(t).ok());
}

TEST(Import, ExistenceAndTownModesAreDerived) {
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

TEST(RoundTrip, CompileImportCompileGivesTheSameRows) {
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
    ASSERT_TRUE(chkerror(t).ok()) << chkerror(t).error();

    std::string name;
    ASSERT_TRUE(Ok(TableName(t.Name), name));
    std::string table = "header\r\n";
    ASSERT_TRUE(Ok(CompileIntoTable(table, t, name)));
    const auto first = BuildTemplateRows(t, name);
    const auto list = ScanTemplates(table);
    ASSERT_EQ(list.size(), 1u);
    GraphLayout layout;
    TRmg back;
    ASSERT_TRUE(Ok(ImportChosen(table, list[0], layout), back));
    EXPECT_EQ(back.Name, t.Name);
    EXPECT_EQ(back.Zones.size(), t.Zones.size());
    EXPECT_EQ(BuildTemplateRows(back, name), first);
    EXPECT_TRUE(chkerror(back).ok());
}

// Passage entries are counted before anything is built; connections are
// capped as they are made.
TEST(ImportSize, TemplatesWithTooManyPassagesAreRefusedBeforeLayout) {
    struct Case {
        const char* what;
        std::string block;
        bool ok;
        const char* message;
    };
    const std::string entries = "T\t1\t32\t1" + std::string(73, '\t');  // up to column 76
    std::string list = "1";
    for (int64_t k = 1; k < kMaxTemplateConnections * kMaxPassages; ++k)
        list += ",1";
    const std::string atCap = entries + list + "\t1\r\n";
    const std::string overCap = entries + list + ",1\t1\r\n";

    // Distinct pairs among 201 zones: one connection each.
    auto pairs = [](int64_t count) {
        std::string block = "T\t1\t32\r\n";
        for (int z = 1; z <= 201; ++z)
            block += "\t\t\t" + std::to_string(z) + "\r\n";
        int64_t made = 0;
        for (int a = 1; a <= 201 && made < count; ++a)
            for (int b = a + 1; b <= 201 && made < count; ++b, ++made)
                block += std::string(76, '\t') + std::to_string(a) + "\t" + std::to_string(b) + "\r\n";
        return block;
    };
    const Case cases[] = {
        {"160000 passages between one zone and itself", atCap, true, ""},
        {"160001 passage entries", overCap, false, "записей переходов (160001)"},
        {"20000 connections", pairs(kMaxTemplateConnections), true, ""},
        {"20001 connections", pairs(kMaxTemplateConnections + 1), false, "не более 20000"},
    };
    for (const Case& c : cases) {
        GraphLayout layout;
        layout.Random.State = 77;
        const Result<TRmg> t = ImportBlock(c.block, 1, layout);
        EXPECT_EQ(t.ok(), c.ok) << c.what;
        if (t) {
            EXPECT_EQ(t->Connections.size(), 20000u) << c.what;
            continue;
        }
        EXPECT_NE(t.error().find(c.message), std::string::npos) << c.what << ": " << t.error();
        EXPECT_TRUE(layout.Nodes.empty()) << c.what;
        EXPECT_EQ(layout.Random.State, 77u) << c.what;
    }
}

// A hostile table can hold hundreds of thousands of zone rows in a few
// megabytes; the import refuses such a template before laying it out.
TEST(ImportSize, TemplatesWithTooManyZonesAreRefusedBeforeLayout) {
    for (const int64_t zones : {kMaxImportedZones, kMaxImportedZones + 1}) {
        std::string table = "header\r\nBig\t1\t32\t1\r\n";
        for (int64_t z = 2; z <= zones; ++z)
            table += "\t\t\t" + std::to_string(z) + "\r\n";
        const std::vector<TTemplateInside> list = ScanTemplates(table);
        ASSERT_EQ(list.size(), 1u);
        GraphLayout layout;
        const Result<TRmg> imported = ImportChosen(table, list[0], layout);
        EXPECT_EQ(imported.ok(), zones <= kMaxImportedZones) << zones;
        if (imported)
            EXPECT_EQ(static_cast<int64_t>(imported->Zones.size()), zones);
        else
            EXPECT_NE(imported.error().find(std::to_string(zones)), std::string::npos) << imported.error();
    }
}
