#include <gtest/gtest.h>

#include "table/TableFormat.h"

using namespace zw;

TEST(ReadIntDef, MirrorsTheStandardConversion)
{
    struct Case {
        std::string text;
        int32_t expected;
    } cases[] = {
        {"0", 0}, {"42", 42}, {"  42", 42}, {"+7", 7}, {"-7", -7}, {"007", 7}, {"-0", 0},
        {"$1F", 31}, {"x1f", 31}, {"X10", 16}, {"0x10", 16}, {"0X10", 16}, {"-$10", -16},
        {"$FFFFFFFF", -1}, {"$80000000", INT32_MIN}, {"-$80000000", INT32_MIN}, {"$00000000FF", 255},
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {std::string("12\0zz", 5), 12},
        // Everything below gives the default.
        {"", -99}, {" ", -99}, {"42 ", -99}, {"4 2", -99}, {"\t4", -99}, {"--4", -99}, {"-", -99},
        {"+", -99}, {"$", -99}, {"0x", -99}, {"x", -99}, {"1.5", -99}, {"$G", -99}, {"abc", -99},
        {"2147483648", -99}, {"-2147483649", -99}, {"99999999999", -99}, {"$100000000", -99},
        {"- 4", -99}, {"0x-1", -99}, {"+-1", -99}, {"1e3", -99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadIntDef(c.text, -99), c.expected) << '"' << c.text << '"';
}

TEST(MonsterStrengthOfWord, ComparesAfterLowerCasingLatin)
{
    EXPECT_EQ(MonsterStrengthOfWord("NONE"), 0);
    EXPECT_EQ(MonsterStrengthOfWord("Weak"), 1);
    EXPECT_EQ(MonsterStrengthOfWord("sTrOnG"), 3);
    for (const char* other : {"avg", "AVG", "average", "", "strong "})
        EXPECT_EQ(MonsterStrengthOfWord(other), 2) << other;
}

TEST(AppendRows, StartsANewLineOnlyWhenNeeded)
{
    std::vector<TableRow> rows(2);
    rows[0][0] = "N";
    rows[1][84] = "9";
    const std::string row0 = "N" + std::string(84, '\t') + "\r\n";
    const std::string row1 = std::string(84, '\t') + "9\r\n";
    for (auto [before, after] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", ""}, {"h\r\n", "h\r\n"}, {"h", "h\r\n"}, {"h\n", "h\n"}, {"h\r", "h\r\r\n"}}) {
        std::string table = before;
        AppendRows(table, rows);
        EXPECT_EQ(table, after + row0 + row1) << before;
    }
}

TEST(SplitBlock, RowsOf85TrimmedCells)
{
    std::string block = " A \t1\t2\r\n\t\t\t 5\r\nx\ny\t";
    for (int i = 0; i < 90; ++i)
        block += "\t" + std::to_string(i);
    block += "\r\n";
    const auto rows = SplitBlock(block);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "A");
    EXPECT_EQ(rows[0][2], "2");
    EXPECT_EQ(rows[1][3], "5");
    EXPECT_EQ(rows[2][0], "x\ny");  // a lone LF stays in its cell
    EXPECT_EQ(rows[2][1], "");
    EXPECT_EQ(rows[2][84], "82");   // cells beyond column 84 are dropped
}

TEST(SplitBlock, LastRowWithoutTabIsDropped)
{
    EXPECT_EQ(SplitBlock("a\tb\r\nrest").size(), 1u);
    EXPECT_EQ(SplitBlock("a\tb\r\nr\t").size(), 2u);
    EXPECT_EQ(SplitBlock("a\tb").size(), 1u);
    EXPECT_TRUE(SplitBlock("").empty());
    EXPECT_EQ(SplitBlock("a\tb\r").size(), 1u);
}
