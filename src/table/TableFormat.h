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
// hexadecimal after "$", "x" or "0x" (either case). Nothing may follow the
// digits; a NUL byte ends the text. A decimal value outside the signed
// 32-bit range, an empty or malformed cell gives `def`. Hexadecimal takes
// up to 32 bits and wraps ("$FFFFFFFF" is -1); more gives `def`.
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

// Splits a template block into rows of 85 cells: TAB advances the column
// (bytes beyond column 84 are dropped), CR skips the byte after it and
// starts a new row, a lone LF stays in its cell. A last row without any TAB
// is dropped. Every cell is trimmed of leading and trailing bytes <= 32.
std::vector<TableRow> SplitBlock(std::string_view block);

}  // namespace zw
