/*
 * Tests the table-format helpers: integer reading with a fallback default, the monster-strength
 * word lookup, appending rows as tab-separated CRLF lines, and splitting a text block into rows of
 * `kTableColumns` trimmed cells. Both `SplitBlock` and the `BlockRows` iterator are covered;
 * `BlockRows` hands out rows whose cells point into the block itself. The last test compares
 * `SplitBlock` with a byte-by-byte reference splitter on random text.
 */
#include <gtest/gtest.h>

#include <random>

#include "table/TableFormat.h"

using namespace zw;

// Each case goes through `ReadIntDef` with default -99, a value no valid case produces. Hex takes
// the `$`, `x`, `X`, `0x` or `0X` prefix after an optional sign. A magnitude of 2^31 is accepted
// only when negative, so "-$80000000" reads as INT32_MIN. Leading spaces are skipped, but trailing
// or inner blanks and tabs fail.
TEST(ReadIntDef, MirrorsTheStandardConversion) {
    struct Case {
        std::string text;
        int32_t expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"  42", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"-0", 0},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"$7FFFFFFF", INT32_MAX},
        {"-$80000000", INT32_MIN},
        {"-0x80000000", INT32_MIN},
        {"$00000000FF", 255},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        // Everything below gives the default: hexadecimal overflows like
        // decimal, and a NUL byte is not part of any number.
        {"$FFFFFFFF", -99},
        {"0xFFFFFFFF", -99},
        {"$80000000", -99},
        {"-$80000001", -99},
        {"-$FFFFFFFF", -99},
        {std::string("12\0zz", 5), -99},
        {std::string("5\0", 2), -99},
        {std::string("\0", 1), -99},
        {"", -99},
        {" ", -99},
        {"42 ", -99},
        {"4 2", -99},
        {"\t4", -99},
        {"--4", -99},
        {"-", -99},
        {"+", -99},
        {"$", -99},
        {"0x", -99},
        {"x", -99},
        {"1.5", -99},
        {"$G", -99},
        {"abc", -99},
        {"2147483648", -99},
        {"-2147483649", -99},
        {"99999999999", -99},
        {"$100000000", -99},
        {"- 4", -99},
        {"0x-1", -99},
        {"+-1", -99},
        {"1e3", -99},
    };
    // The text is printed in quotes so a failure shows its leading or trailing spaces.
    for (const Case& c : cases)
        EXPECT_EQ(ReadIntDef(c.text, -99), c.expected) << '"' << c.text << '"';
}

// Only "none", "weak" and "strong", in any case, give 0, 1 and 3. Every other word, including the
// empty one and "strong " with a trailing space, gives 2.
TEST(MonsterStrengthOfWord, ComparesAfterLowerCasingLatin) {
    EXPECT_EQ(MonsterStrengthOfWord("NONE"), 0);
    EXPECT_EQ(MonsterStrengthOfWord("Weak"), 1);
    EXPECT_EQ(MonsterStrengthOfWord("sTrOnG"), 3);
    for (const char* other : {"avg", "AVG", "average", "", "strong "})
        EXPECT_EQ(MonsterStrengthOfWord(other), 2) << other;
}

// Setting cell 84 of row 1 shows each row is written as all 85 cells with 84 tabs and a CRLF,
// empty or not. A CRLF is added first only when the text is non-empty and does not end in LF, so a
// lone trailing CR still gets one: "h\r" becomes "h\r\r\n".
TEST(AppendRows, StartsANewLineOnlyWhenNeeded) {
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

TEST(SplitBlock, RowsOf85TrimmedCells) {
    // Row 2 has "x\ny", an empty cell, then 0 to 89. So cell k holds k-2, and cell 84 is "82"
    // before the drop. Spaces around "A" and " 5" are trimmed.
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
    EXPECT_EQ(rows[2][84], "82");  // cells beyond column 84 are dropped
}

// A final row is kept only if a tab followed its last CR: "rest" is dropped, "r\t" kept. "a\tb\r"
// gives 1 because the empty row opened by the CR has no tab.
TEST(SplitBlock, LastRowWithoutTabIsDropped) {
    EXPECT_EQ(SplitBlock("a\tb\r\nrest").size(), 1u);
    EXPECT_EQ(SplitBlock("a\tb\r\nr\t").size(), 2u);
    EXPECT_EQ(SplitBlock("a\tb").size(), 1u);
    EXPECT_TRUE(SplitBlock("").empty());
    EXPECT_EQ(SplitBlock("a\tb\r").size(), 1u);
}

TEST(BlockRows, ViewsIntoTheBlockAndLinesWithoutCells) {
    const std::string block = "A\t1\t2\r\n \t\t\tx\r\n\r\n\r\r\n\t\t\t\t\t9";
    BlockRows rows(block);
    const RowView* row = rows.Next();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rows.Index(), 0u);
    EXPECT_EQ(rows.Line(), 0u);
    EXPECT_EQ((*row)[2], "2");
    // "A\t1\t" is 4 bytes, so cell 2 beginning at offset 4 proves it is a view into `block`.
    EXPECT_EQ((*row)[2].data(), block.data() + 4);  // not a copy
    row = rows.Next();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rows.Index(), 1u);
    EXPECT_EQ(rows.Line(), 1u);
    EXPECT_EQ((*row)[0], "");
    EXPECT_EQ((*row)[3], "x");
    // CR LF alone, then CR CR (the second CR is skipped): rows 2 and 3 hold
    // no cell and are only counted. The LF left after CR CR starts row 4.
    row = rows.Next();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rows.Index(), 4u);
    EXPECT_EQ(rows.Line(), 3u);  // CR CR ended no line; the row starts with the LF that does
    EXPECT_EQ((*row)[3], "") << "cells of the row before must not show through";
    EXPECT_EQ((*row)[5], "9");
    // Once exhausted, `Next` keeps returning nullptr.
    EXPECT_EQ(rows.Next(), nullptr);
    EXPECT_EQ(rows.Next(), nullptr);
    // `SplitBlock` keeps the cell-less rows 2 and 3 as all-empty rows, so it returns 5 where
    // `Next` gave 3.
    const auto all = SplitBlock(block);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[2], TableRow{});
    EXPECT_EQ(all[4][5], "9");

    // A block of bare CRs: one empty row per pair of bytes, none returned.
    const std::string crs(1001, '\r');
    BlockRows bare(crs);
    EXPECT_EQ(bare.Next(), nullptr);
    // Every other byte is read as a CR, since each CR skips the next byte: 501 CRs. Each opens a
    // row, giving 1 + 501 = 502, and the tab-less last row is dropped, leaving 501.
    EXPECT_EQ(SplitBlock(crs).size(), 501u);
}

namespace {

// The splitting rules one byte at a time, as a reference for BlockRows.
std::vector<TableRow> ReferenceSplit(std::string_view block) {
    // A CR closes the row and skips the byte after it, whatever that byte is. A tab moves to the
    // next column, and other bytes go into the current cell only while column < `kTableColumns`.
    // The row open at the end is dropped if no tab followed its last CR. Finally every cell is
    // trimmed of bytes up to 32 on both sides.
    std::vector<TableRow> rows(1);
    size_t column = 0;
    for (size_t i = 0; i < block.size(); ++i) {
        const char b = block[i];
        if (b == '\r') {
            ++i;
            rows.emplace_back();
            column = 0;
        } else if (b == '\t') {
            ++column;
        } else if (column < static_cast<size_t>(kTableColumns)) {
            rows.back()[column].push_back(b);
        }
    }
    if (column == 0)
        rows.pop_back();
    for (TableRow& row : rows)
        for (std::string& cell : row) {
            while (!cell.empty() && static_cast<unsigned char>(cell.back()) <= 32)
                cell.pop_back();
            while (!cell.empty() && static_cast<unsigned char>(cell.front()) <= 32)
                cell.erase(0, 1);
        }
    return rows;
}

}  // namespace

// The fixed seed makes failures reproducible, and the round number is printed. CR and tab appear
// twice in the alphabet, so they are drawn more often. Every tenth round appends 90 tabs and "z"
// so the column cut-off is exercised.
TEST(SplitBlock, MatchesTheByteByByteRulesOnRandomText) {
    std::mt19937 rng(11);
    const char alphabet[] = {'\r', '\r', '\n', '\t', '\t', ' ', 'a', '1'};
    for (int round = 0; round < 3000; ++round) {
        std::string block(rng() % 200, ' ');
        for (char& c : block)
            c = alphabet[rng() % sizeof alphabet];
        if (round % 10 == 0)
            block += std::string(90, '\t') + "z";  // beyond column 84
        ASSERT_EQ(SplitBlock(block), ReferenceSplit(block)) << round;
    }
}
