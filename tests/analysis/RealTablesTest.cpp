// Every template of every shared real table, imported and analysed.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "analysis/Analyse.h"
#include "table/TableFile.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"

using zw::test::Ok;

namespace zw {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Tables()
{
    std::vector<std::string> paths;
    std::error_code ec;
    if (!fs::is_directory(zw::test::TestDataDir(), ec))
        return paths;
    for (const auto& e : fs::directory_iterator(zw::test::TestDataDir()))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Prints the findings per id over all tables; with ZW_PRINT_FINDINGS set,
// every finding too (for checking them by hand).
TEST(RealTables, EveryTemplateIsAnalysedWithoutACrash)
{
    const std::vector<std::string> tables = Tables();
    if (tables.empty())
        GTEST_SKIP() << "no real template tables in " << zw::test::TestDataDir();
    const bool print = std::getenv("ZW_PRINT_FINDINGS") != nullptr;
    std::map<std::string, int> perId;
    int templates = 0;
    int64_t mostWork = 0;
    GraphLayout layout;
    for (const std::string& path : tables) {
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(path), table)) << path;
        const std::vector<TTemplateInside> list = ScanTemplates(table);
        for (size_t k = 0; k < list.size(); ++k) {
            AnalysisOptions options;
            const Result<TRmg> imported = ImportChosen(table, list[k], layout, &options.importLosses);
            if (!imported)
                continue;
            const TRmg& t = *imported;
            const TRmg before = t;
            const Analysis a = AnalyseTemplate(t, options);
            ++templates;
            EXPECT_EQ(t, before);
            for (const Finding& f : a.findings) {
                ++perId[f.id];
                for (int z : f.zones)
                    ASSERT_TRUE(z >= 0 && static_cast<size_t>(z) < t.Zones.size()) << f.id;
                for (int c : f.connections)
                    ASSERT_TRUE(c >= 0 && static_cast<size_t>(c) < t.Connections.size()) << f.id;
                if (print)
                    std::cout << fs::path(path).filename().string() << " #" << k + 1 << " " << t.Name << ": "
                              << SeverityName(f.severity) << " [" << f.id << "] " << f.message << "\n";
            }
            EXPECT_EQ(a.balance.symmetryComplete, true) << path << " #" << k + 1;
            std::vector<int> players;
            for (const PlayerBalance& p : a.balance.players)
                players.push_back(p.player);
            mostWork = std::max(mostWork, EquivalentPlayers(t, players).work);
        }
    }
    std::cout << templates << " templates analysed; at most " << mostWork
              << " steps of the symmetry search; findings per id:\n";
    for (const auto& [id, count] : perId)
        std::cout << "  " << id << ": " << count << "\n";
    EXPECT_GT(templates, 0);
}

}  // namespace
}  // namespace zw
