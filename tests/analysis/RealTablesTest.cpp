// Every template of every shared real table, imported and analysed.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "analysis/Analyse.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/TableFile.h"

using zw::test::Ok;

namespace zw {
namespace {

namespace fs = std::filesystem;

// Collects the .txt files found directly in the test data directory. A missing directory gives an
// empty list, which the first test turns into a skip.
std::vector<std::string> Tables() {
    std::vector<std::string> paths;
    std::error_code ec;
    if (!fs::is_directory(zw::test::TestDataDir(), ec))
        return paths;
    for (const auto& e : fs::directory_iterator(zw::test::TestDataDir()))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            paths.push_back(e.path().string());
    // directory_iterator visits entries in an unspecified order. Sorting the paths makes tables
    // and printed output come in the same order on every run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Prints the findings per id over all tables; with ZW_PRINT_FINDINGS set,
// every finding too (for checking them by hand).
TEST(RealTables, EveryTemplateIsAnalysedWithoutACrash) {
    const std::vector<std::string> tables = Tables();
    if (tables.empty())
        GTEST_SKIP() << "no real template tables in " << zw::test::TestDataDir();
    // Only the presence of the variable counts, whatever its value, including an empty one.
    const bool print = std::getenv("ZW_PRINT_FINDINGS") != nullptr;
    std::map<std::string, int> perId;
    int templates = 0;
    // The largest work count reported by any template's symmetry search, printed with the summary.
    int64_t mostWork = 0;
    GraphLayout layout;
    for (const std::string& path : tables) {
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(path), table)) << path;
        const std::vector<TTemplateInside> list = ScanTemplates(table);
        for (size_t k = 0; k < list.size(); ++k) {
            AnalysisOptions options;
            // Import losses go into the options, so the analysis can tell findings caused by the
            // import. A template that fails to import is skipped and not counted in templates.
            const Result<TRmg> imported = ImportChosen(table, list[k], layout, &options.importLosses);
            if (!imported)
                continue;
            const TRmg& t = *imported;
            // A copy taken before analysing, compared afterwards, so the test fails if
            // AnalyseTemplate changes the template it is given.
            const TRmg before = t;
            const Analysis a = AnalyseTemplate(t, options);
            ++templates;
            EXPECT_EQ(t, before);
            for (const Finding& f : a.findings) {
                ++perId[f.id];
                // Each zone and connection index a finding names must lie within the template's
                // vectors. ASSERT stops the whole test at the first bad index.
                for (int z : f.zones)
                    ASSERT_TRUE(z >= 0 && static_cast<size_t>(z) < t.Zones.size()) << f.id;
                for (int c : f.connections)
                    ASSERT_TRUE(c >= 0 && static_cast<size_t>(c) < t.Connections.size()) << f.id;
                if (print)
                    std::cout << fs::path(path).filename().string() << " #" << k + 1 << " " << t.Name << ": "
                              << SeverityName(f.severity) << " [" << f.id << "] " << f.message << "\n";
            }
            // Every real template's symmetry search must finish within the default limits.
            EXPECT_EQ(a.balance.symmetryComplete, true) << path << " #" << k + 1;
            std::vector<int> players;
            for (const PlayerBalance& p : a.balance.players)
                players.push_back(p.player);
            // The players are those the balance report lists. The search runs again here only to
            // read its work count.
            mostWork = std::max(mostWork, EquivalentPlayers(t, players).work);
        }
    }
    std::cout << templates << " templates analysed; at most " << mostWork
              << " steps of the symmetry search; findings per id:\n";
    for (const auto& [id, count] : perId)
        std::cout << "  " << id << ": " << count << "\n";
    // Guards against a run where the directory held tables but no template imported.
    EXPECT_GT(templates, 0);
}

// Real templates whose rotation maps every player onto every other, though
// their players' zones carry different existence modes once imported.
TEST(RealTables, ExactRotationsMakeAllPlayersEquivalent) {
    // Each case gives a table file, how many of its leading templates to check, and the one class
    // all its players must form.
    struct Case {
        const char* table;
        size_t templates;
        std::vector<int> players;
    };
    const Case cases[] = {{"Triad.txt", 2, {1, 2, 3}}, {"Vortex.txt", 1, {1, 2, 3, 4}}};
    GraphLayout layout;
    for (const Case& c : cases) {
        const fs::path path = fs::path(zw::test::TestDataDir()) / c.table;
        std::error_code ec;
        // A missing table is reported and skipped rather than failed, so the test still passes
        // without the data.
        if (!fs::is_regular_file(path, ec)) {
            std::cout << "skipped: no " << path.string() << "\n";
            continue;
        }
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(path.string()), table)) << path;
        const std::vector<TTemplateInside> list = ScanTemplates(table);
        // The table must hold at least as many templates as the case checks.
        ASSERT_GE(list.size(), c.templates) << c.table;
        for (size_t k = 0; k < c.templates; ++k) {
            TRmg t;
            ASSERT_TRUE(Ok(ImportChosen(table, list[k], layout), t)) << c.table << " #" << k + 1;
            const BalanceReport b = Balance(t);
            // One class holding every player: for Vortex.txt the expected symmetry is {{1, 2, 3,
            // 4}}.
            EXPECT_EQ(b.symmetry, std::vector<std::vector<int>>{c.players}) << c.table << " #" << k + 1;
            EXPECT_TRUE(b.symmetryComplete);
        }
    }
}

// Zones a table joins to nothing are isolated as they stand; zones isolated
// because the import skipped every passage entry naming them say so.
TEST(RealTables, IsolatedZonesSayWhenTheImportIsolatedThem) {
    struct Case {
        const char* table;
        std::vector<int> plain, byImport;  // zone numbers, from 1
    };
    // Zone numbers count from 1 and are listed in the order Analyse reports the findings. For
    // Headquarters.txt, every zone is expected under byImport and none as plain.
    const Case cases[] = {{"8MM6.txt", {13, 14, 17, 18, 23, 24}, {}},
                          {"mt_Skirmish.txt", {7}, {}},  // other zones lost passages, not zone 7
                          {"Headquarters.txt", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    const std::string plain = "не соединена ни с одной другой локацией";
    // The import variant is the plain text with a suffix appended. Each message must therefore
    // match one of the two whole strings, not merely contain one.
    const std::string byImport = plain + " (переходы не перенесены при импорте, см. import-loss)";
    GraphLayout layout;
    for (const Case& c : cases) {
        const fs::path path = fs::path(zw::test::TestDataDir()) / c.table;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            std::cout << "skipped: no " << path.string() << "\n";
            continue;
        }
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(path.string()), table)) << path;
        const std::vector<TTemplateInside> list = ScanTemplates(table);
        ASSERT_FALSE(list.empty()) << c.table;
        AnalysisOptions options;
        TRmg t;
        ASSERT_TRUE(Ok(ImportChosen(table, list[0], layout, &options.importLosses), t)) << c.table;
        std::vector<int> gotPlain, gotByImport;
        for (const Finding& f : Analyse(t, options)) {
            if (f.id != "isolated")
                continue;
            // A message is the zone prefix, the zone argument, a space, and then one of the two
            // texts. Any other message on an isolated finding fails the case.
            const std::string zone = "Локация " + f.Argument("zone") + " ";
            if (f.message == zone + byImport)
                gotByImport.push_back(std::stoi(f.Argument("zone")));
            else if (f.message == zone + plain)
                gotPlain.push_back(std::stoi(f.Argument("zone")));
            else
                ADD_FAILURE() << c.table << ": " << f.message;
        }
        // The lists are compared in order, so the expected lists must follow the order in which
        // the findings arrive.
        EXPECT_EQ(gotPlain, c.plain) << c.table;
        EXPECT_EQ(gotByImport, c.byImport) << c.table;
    }
}

}  // namespace
}  // namespace zw
