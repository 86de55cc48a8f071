// The tidy layout on every template of the real tables, imported as the
// command-line import does (a fresh generator for each).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "LayoutTestSupport.h"
#include "layout/LayoutMeasures.h"
#include "layout/TidyLayout.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/TableFile.h"

using zw::test::Ok;

using namespace zw;
using namespace zw::test;
namespace fs = std::filesystem;

// The placing rule, no connection over a zone it does not join, a visible
// line on every connection and no crossing in a planar template; and the
// crossings of all templates at most half the import layout's.
TEST(RealTablesLayout, RulesHoldAndCrossingsHalve) {
    std::vector<fs::path> paths;
    std::error_code ec;
    if (fs::is_directory(zw::test::TestDataDir(), ec))
        for (const auto& e : fs::directory_iterator(zw::test::TestDataDir()))
            if (e.is_regular_file() && e.path().extension() == ".txt")
                paths.push_back(e.path());
    if (paths.empty())
        GTEST_SKIP() << "no real template tables in " << zw::test::TestDataDir();
    std::sort(paths.begin(), paths.end());

    int templates = 0;
    int64_t imported = 0, tidied = 0;
    for (const fs::path& path : paths) {
        std::string table;
        ASSERT_TRUE(Ok(LoadTable(path.string()), table));
        const auto list = ScanTemplates(table);
        for (size_t k = 0; k < list.size(); ++k) {
            SCOPED_TRACE(path.filename().string() + " #" + std::to_string(k + 1));
            GraphLayout layout;
            TRmg t;
            ASSERT_TRUE(Ok(ImportChosen(table, list[k], layout), t));
            const auto p = TidyPositions(t);
            EXPECT_TRUE(KeepsPlacingRule(p));
            const LayoutMeasures m = MeasureLayout(Placed(t, p));
            EXPECT_EQ(m.PhantomLinks, 0) << t.Name;
            EXPECT_EQ(m.ShortLines, 0) << t.Name;
            if (IsPlanarTemplate(t))
                EXPECT_EQ(m.Crossings, 0) << t.Name << " is planar";
            imported += MeasureLayout(t).Crossings;
            tidied += m.Crossings;
            ++templates;
        }
    }
    EXPECT_GT(templates, 0);
    EXPECT_LE(tidied * 2, imported);
}
