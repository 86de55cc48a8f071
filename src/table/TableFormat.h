// Lines, cells and value forms of the game's template table.
// Table text is Windows-1251 bytes; a written row has 85 cells separated by
// TAB and ends with CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

constexpr int kTableColumns = 85;

using TableRow = std::array<std::string, kTableColumns>;

// Reads a cell the way the game's tools convert text to a 32-bit integer:
// leading spaces (only byte 32), an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x" or "0x" (either case), with nothing
// after them. A value outside the signed 32-bit range, in either notation
// ("$FFFFFFFF" included), an empty cell and anything else (a NUL byte
// anywhere in the cell too) give `def`.
int32_t ReadIntDef(std::string_view cell, int32_t def);

// The standard decimal form: "-" for negatives, no leading zeros.
std::string IntText(int32_t value);

// Mark cells: "x" when set, empty otherwise; any non-empty cell reads as set.
inline const char* MarkText(bool set) { return set ? "x" : ""; }
inline bool IsMarked(std::string_view cell) { return !cell.empty(); }

// Column 55, indexed by MonsterStrength 0..3.
extern const std::array<const char*, 4> MonsterStrengthWords;  // "none", "weak", "avg", "strong"
// Lower-cases A-Z only: "none" 0, "weak" 1, "strong" 3, anything else 2.
int32_t MonsterStrengthOfWord(std::string_view cell);

// Appends rows to a table: when the table is not empty and does not end
// with LF, CR LF goes first; each row is its 85 cells joined by TAB,
// followed by CR LF.
void AppendRows(std::string& table, const std::vector<TableRow>& rows);

// One row of a template block: 85 trimmed cells, viewing the block's bytes.
using RowView = std::array<std::string_view, kTableColumns>;

// Reads a template block row by row without copying its bytes: TAB advances
// the column (bytes beyond column 84 are dropped), CR skips the byte after
// it and ends the row, a lone LF stays in its cell. A last row without any
// TAB is dropped. Every cell is trimmed of leading and trailing bytes <= 32.
// Rows that end before their first byte (a CR at their start) hold no cell
// at all: they are counted but not returned.
class BlockRows {
public:
    explicit BlockRows(std::string_view block) : block_(block) {}
    // The next row, valid until the following call; null after the last.
    const RowView* Next();
    // The number of the row last returned, from 0.
    size_t Index() const { return index_; }
    // The LF bytes of the block before the first byte of the row last
    // returned: its line in the block, from 0, where a lone LF inside a
    // cell starts a line and a lone CR does not.
    size_t Line() const { return line_; }
    // The rows read so far, counted ones included: after the last row, the
    // number of rows in the block.
    size_t Count() const { return next_; }

private:
    std::string_view block_;
    size_t pos_ = 0;
    size_t index_ = 0;
    size_t next_ = 0;  // the number of the row starting at pos_
    size_t lfs_ = 0;   // LF bytes before pos_
    size_t line_ = 0;
    size_t filled_ = 0;  // cells of row_ that may be non-empty
    bool done_ = false;
    RowView row_{};
};

// All rows of a block as strings (BlockRows' rules).
std::vector<TableRow> SplitBlock(std::string_view block);

}  // namespace zw
