// Every table of the real-data folder: scanned, every template imported and
// compiled again, deletions and compiling leave the other bytes alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "model/Cp1251.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/Compile.h"
#include "table/Import.h"
#include "table/TableFile.h"

using zw::test::Ok;

using namespace zw;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> TablePaths() {
    std::vector<std::string> paths;
    const fs::path dir = zw::test::TestDataDir();
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return paths;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

#define REQUIRE_DATA(paths) \
    if ((paths).empty())    \
    GTEST_SKIP() << "no real template tables in " << zw::test::TestDataDir()

int32_t N(const std::string& cell, int32_t def) { return ReadIntDef(cell, def); }
bool M(const std::string& cell) { return IsMarked(cell); }

bool IsZoneRow(const TableRow& r) {
    const int32_t v = N(r[3], 65536);
    return v >= 1 && v <= 65535;
}

// Compares a zone row read from a table with the row written for the
// imported zone, on what each column means when read. Columns left out or
// compared loosely, and why:
//   3      zones are renumbered by their order of rows (the real tables
//          number them so);
//   4, 5   which of the two marks a start zone gets follows the owner's
//          PlayerKinds entry, which any row of the owner may set;
//   6      never read: a zone is a treasure zone unless marked otherwise;
//   13-38  negative counts and owners are not written (only values above 0);
//   22     written only for detailed towns (TownMode 3), which is derived;
//   47-54  not written when the terrain follows the town (column 46);
//   56-66  not written for zones without monsters, 57-66 not when monsters
//          follow the town;
//   55     compared as the strength it reads as ("average", "" -> avg).
void CompareZone(const TableRow& in, const TableRow& out, const TZone& z, const std::string& where) {
    const bool junction = M(in[7]);
    const bool start = !junction && (M(in[4]) || M(in[5]));
    EXPECT_EQ(M(out[7]), junction) << where;
    EXPECT_EQ(M(out[4]) || M(out[5]), start) << where;
    EXPECT_EQ(M(out[6]), !junction && !start) << where;
    EXPECT_EQ(N(out[8], 10), N(in[8], 10)) << where;
    for (size_t c = 9; c <= 12; ++c)
        EXPECT_EQ(N(out[c], 1), N(in[c], 1)) << where << " column " << c;
    for (size_t c : {13, 14, 15, 18, 19, 32, 33, 34, 35, 36, 37, 38})
        EXPECT_EQ(N(out[c], 0), std::max(N(in[c], 0), 0)) << where << " column " << c;
    if (z.TownMode == 3)
        EXPECT_EQ(M(out[22]), M(in[22])) << where;
    for (size_t c = 23; c <= 31; ++c)
        EXPECT_EQ(M(out[c]), M(in[c])) << where << " column " << c;
    EXPECT_EQ(M(out[46]), M(in[46])) << where;
    if (!M(in[46]))
        for (size_t c = 47; c <= 54; ++c)
            EXPECT_EQ(M(out[c]), M(in[c])) << where << " column " << c;
    const int32_t strength = MonsterStrengthOfWord(in[55]);
    EXPECT_EQ(MonsterStrengthOfWord(out[55]), strength) << where;
    if (strength != 0) {
        EXPECT_EQ(M(out[56]), M(in[56])) << where;
        if (!M(in[56]))
            for (size_t c = 57; c <= 66; ++c)
                EXPECT_EQ(M(out[c]), M(in[c])) << where << " column " << c;
    }
    for (size_t c = 67; c <= 75; ++c)
        EXPECT_EQ(N(out[c], 0), N(in[c], 0)) << where << " column " << c;
}

// A passage as the reader sees it. Passages come back grouped by
// connection, so they are compared as sorted lists. Loosely compared:
//   the zones are written smaller first;
//   the guard is written only for ordinary passages (kind 0);
//   a passage whose "players in total at most" reads 1 gets automatic
//   conditions, so its four numbers are recomputed from its zones.
using Passage = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

Passage ReadPassage(const TableRow& r, int32_t a, int32_t b, bool withNumbers) {
    const int32_t kind = M(r[80]) ? 2 : (M(r[79]) ? 1 : 0);
    const int32_t guard = kind == 0 ? N(r[78], 0) : 0;
    if (!withNumbers || N(r[84], 1) == 1)
        return {std::min(a, b), std::max(a, b), kind, guard, 0, 0, 0, 0};
    return {std::min(a, b), std::max(a, b), kind, guard, N(r[81], 1), N(r[82], 1), N(r[83], 1), N(r[84], 1)};
}

std::vector<Passage> PassagesRead(const std::vector<TableRow>& rows, int32_t zones) {
    std::vector<Passage> list;
    for (const TableRow& r : rows) {
        const std::string entries = r[76] + ",";
        const int32_t b = N(r[77], 65536);
        size_t from = 0;
        for (size_t comma = entries.find(','); comma != std::string::npos; comma = entries.find(',', from)) {
            const int32_t a = ReadIntDef(std::string_view(entries).substr(from, comma - from), 65536);
            from = comma + 1;
            if (a >= 1 && b >= 1 && a <= zones && b <= zones)
                list.push_back(ReadPassage(r, a, b, true));
        }
    }
    std::sort(list.begin(), list.end());
    return list;
}

std::vector<Passage> PassagesWritten(const std::vector<TableRow>& rows, const std::vector<Passage>& read) {
    std::vector<Passage> list;
    for (const TableRow& r : rows)
        if (!r[76].empty())
            list.push_back(ReadPassage(r, N(r[76], 0), N(r[77], 0), true));
    // Passages whose numbers were recomputed compare without them.
    std::vector<Passage> loose;
    for (const Passage& p : list) {
        Passage bare = p;
        std::get<4>(bare) = std::get<5>(bare) = std::get<6>(bare) = std::get<7>(bare) = 0;
        const bool readBare = std::find(read.begin(), read.end(), bare) != read.end();
        loose.push_back(readBare && std::find(read.begin(), read.end(), p) == read.end() ? bare : p);
    }
    std::sort(loose.begin(), loose.end());
    return loose;
}

}  // namespace

TEST(RealTables, EveryTemplateComesBackOnEveryWrittenColumn) {
    const auto paths = TablePaths();
    REQUIRE_DATA(paths);
    GraphLayout layout;
    size_t templates = 0;
    for (const std::string& path : paths) {
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(path), table));
        const auto list = ScanTemplates(table);
        for (size_t k = 0; k < list.size(); ++k) {
            const TTemplateInside& e = list[k];
            const std::string where = path + " #" + std::to_string(k + 1);
            ASSERT_GE(e.StartOffset, 2) << where;
            ASSERT_EQ(k + 1 < list.size() ? list[k + 1].StartOffset : static_cast<int32_t>(table.size()),
                      e.StartOffset + e.ByteLength)
                << where;
            const std::string_view block(table.data() + e.StartOffset, static_cast<size_t>(e.ByteLength));
            const auto in = SplitBlock(block);
            TRmg t;
            ASSERT_TRUE(Ok(ImportBlock(block, 1, layout), t)) << where;
            const std::optional<std::string> name = Utf8ToCp1251(t.Name);
            ASSERT_TRUE(name) << where;
            std::string readName = in.at(0)[0];
            std::erase(readName, '\n');
            EXPECT_EQ(*name, readName) << where;
            const auto out = BuildTemplateRows(t, *name);
            EXPECT_EQ(N(out[0][1], 1), N(in[0][1], 1)) << where;
            EXPECT_EQ(N(out[0][2], 32), N(in[0][2], 32)) << where;
            size_t z = 0;
            for (const TableRow& r : in)
                if (IsZoneRow(r)) {
                    ASSERT_LT(z, t.Zones.size()) << where;
                    CompareZone(r, out[z], t.Zones[z], where + " zone " + std::to_string(z + 1));
                    ++z;
                }
            EXPECT_EQ(z, t.Zones.size()) << where;
            const auto read = PassagesRead(in, static_cast<int32_t>(t.Zones.size()));
            EXPECT_EQ(PassagesWritten(out, read), read) << where;
            ++templates;
        }
    }
    EXPECT_GT(templates, 0u);
}

TEST(RealTables, DeletingAndCompilingKeepEveryOtherByte) {
    const auto paths = TablePaths();
    REQUIRE_DATA(paths);
    GraphLayout layout;
    for (const std::string& path : paths) {
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(path), table));
        const auto list = ScanTemplates(table);
        if (list.empty())
            continue;
        for (size_t k : {size_t{0}, list.size() / 2, list.size() - 1}) {
            const TTemplateInside& e = list[k];
            const std::string after = DeleteTemplate(table, e);
            const size_t start = static_cast<size_t>(e.StartOffset), end = start + static_cast<size_t>(e.ByteLength);
            if (table[end - 1] == '\n')
                EXPECT_EQ(after, table.substr(0, start - 1) + table.substr(end - 1)) << path << " #" << k + 1;
            else
                EXPECT_EQ(after, table.substr(0, start)) << path << " #" << k + 1;
        }
        EXPECT_EQ(DeleteAllTemplates(table, list), table.substr(0, static_cast<size_t>(list[0].StartOffset)));

        // Compiling the first template back in: the old bytes stay in front.
        TRmg t;
        ASSERT_TRUE(Ok(ImportChosen(table, list[0], layout), t));
        std::string compiled = table;
        ASSERT_TRUE(Ok(CompileIntoTable(
            compiled, t, list[0].TemplateName.find('\n') == std::string::npos ? list[0].TemplateName : "renamed")));
        const std::string prefix = table.back() == '\n' ? table : table + "\r\n";
        ASSERT_EQ(compiled.compare(0, prefix.size(), prefix), 0) << path;
        const auto again = ScanTemplates(compiled);
        ASSERT_FALSE(again.empty());
        EXPECT_EQ(again.back().StartOffset, static_cast<int32_t>(prefix.size())) << path;
    }
}

std::string TablePath(const char* name) { return (fs::path(zw::test::TestDataDir()) / name).string(); }

// Names of 99, 102 and 208 characters: the catalogue reads name cells of up
// to 1024 bytes.
TEST(RealTables, LongNamedTemplatesAreListed) {
    const auto paths = TablePaths();
    REQUIRE_DATA(paths);
    struct Case {
        const char* table;
        size_t templates;
        size_t nameLength;
    } cases[] = {{"Extreme.txt", 2, 99}, {"Extreme_II.txt", 2, 102}, {"SuperSlam.txt", 1, 208}};
    for (const Case& c : cases) {
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(TablePath(c.table)), table));
        const auto list = ScanTemplates(table);
        ASSERT_EQ(list.size(), c.templates) << c.table;
        EXPECT_EQ(list[0].TemplateName.size(), c.nameLength) << c.table;
        GraphLayout layout;
        TRmg t;
        ASSERT_TRUE(Ok(ImportChosen(table, list[0], layout), t)) << c.table;
        EXPECT_GT(t.Zones.size(), 5u) << c.table;
        // Deleting the first leaves the others listed.
        EXPECT_EQ(ScanTemplates(DeleteTemplate(table, list[0])).size(), c.templates - 1) << c.table;
    }
}

// 6LM10 and 6LM10a hold the row "13 13 6000", as the game's own table does:
// a passage from zone 13 to itself, imported and compiled back.
TEST(RealTables, PassageFromZone13ToItself) {
    const auto paths = TablePaths();
    REQUIRE_DATA(paths);
    for (const char* name : {"6LM10.txt", "6LM10a.txt"}) {
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(TablePath(name)), table));
        const auto list = ScanTemplates(table);
        ASSERT_EQ(list.size(), 1u) << name;
        GraphLayout layout;
        TRmg t;
        ASSERT_TRUE(Ok(ImportChosen(table, list[0], layout), t)) << name;
        const auto self = std::find_if(t.Connections.begin(), t.Connections.end(),
                                       [](const TConnection& c) { return c.ZoneA == 12 && c.ZoneB == 12; });
        ASSERT_NE(self, t.Connections.end()) << name;
        EXPECT_EQ(self->PassageCount, 1) << name;
        EXPECT_EQ(self->Passages[0].GuardStrength, 6000) << name;

        std::string compiled = "header\r\n";
        ASSERT_TRUE(Ok(CompileIntoTable(compiled, t, "Back"))) << name;
        const auto back = ScanTemplates(compiled);
        ASSERT_EQ(back.size(), 1u);
        const auto rows = SplitBlock(std::string_view(compiled).substr(static_cast<size_t>(back[0].StartOffset)));
        const auto selfRow =
            std::find_if(rows.begin(), rows.end(), [](const TableRow& r) { return r[76] == "13" && r[77] == "13"; });
        ASSERT_NE(selfRow, rows.end()) << name;
        EXPECT_EQ((*selfRow)[78], "6000") << name;
        TRmg again;
        ASSERT_TRUE(Ok(ImportChosen(compiled, back[0], layout), again));
        EXPECT_EQ(again.Connections.size(), t.Connections.size()) << name;
    }
}

// 2SM2c with the numbers of its two start zones swapped in column 3 and one
// more passage naming zone 99: the numbers still name the zones, so every
// passage keeps its zones, and only the entry naming 99 is lost.
TEST(RealTables, SwappedZoneNumbersWithAPassageToAMissingZone) {
    std::string table;
    if (!fs::exists(TablePath("2SM2c.txt")))
        GTEST_SKIP() << "2SM2c.txt is not in " << zw::test::TestDataDir();
    ASSERT_TRUE(Ok(LoadTable(TablePath("2SM2c.txt")), table));
    const auto list = ScanTemplates(table);
    ASSERT_EQ(list.size(), 1u);
    GraphLayout layout;
    TRmg before;
    ASSERT_TRUE(Ok(ImportChosen(table, list[0], layout), before));

    // The block's rows, cell by cell; zone rows numbered 1 and 2 swap.
    std::vector<std::vector<std::string>> rows;
    const std::string_view block = std::string_view(table).substr(static_cast<size_t>(list[0].StartOffset),
                                                                  static_cast<size_t>(list[0].ByteLength));
    for (size_t start = 0, end; start < block.size(); start = end + 2) {
        end = std::min(block.find("\r\n", start), block.size());
        std::vector<std::string> cells;
        const std::string_view line = block.substr(start, end - start);
        for (size_t from = 0, tab;; from = tab + 1) {
            tab = line.find('\t', from);
            cells.emplace_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
            if (tab == std::string_view::npos)
                break;
        }
        if (cells.size() > 3 && (cells[3] == "1" || cells[3] == "2"))
            cells[3] = cells[3] == "1" ? "2" : "1";
        rows.push_back(std::move(cells));
    }
    std::vector<std::string> extra(rows.back().size());
    extra[76] = "99";
    extra[77] = "3";
    rows.push_back(extra);
    std::string changed;
    for (const auto& cells : rows) {
        for (size_t c = 0; c < cells.size(); ++c)
            changed += (c ? "\t" : "") + cells[c];
        changed += "\r\n";
    }
    std::string swappedTable = table.substr(0, static_cast<size_t>(list[0].StartOffset)) + changed;
    const auto swappedList = ScanTemplates(swappedTable);
    ASSERT_EQ(swappedList.size(), 1u);
    TRmg after;
    ImportLosses losses;
    GraphLayout again;
    ASSERT_TRUE(Ok(ImportChosen(swappedTable, swappedList[0], again, &losses), after));

    // Rows stay in order, so zones 1 and 2 of `after` are the rows of
    // zones 2 and 1 of `before`: every connection maps across.
    const auto swap = [](int32_t z) { return z == 0 ? 1 : z == 1 ? 0 : z; };
    ASSERT_EQ(after.Connections.size(), before.Connections.size());
    for (size_t k = 0; k < before.Connections.size(); ++k) {
        EXPECT_EQ(swap(after.Connections[k].ZoneA), before.Connections[k].ZoneA) << "connection " << k + 1;
        EXPECT_EQ(swap(after.Connections[k].ZoneB), before.Connections[k].ZoneB) << "connection " << k + 1;
    }
    ASSERT_EQ(losses.lines.size(), 1u);
    EXPECT_NE(losses.lines[0].find("Записей: 1;"), std::string::npos) << losses.lines[0];
    EXPECT_EQ(losses.zonesLosingPassages, std::vector<int>{2}) << "zone 3 lost the passage to 99";
}
