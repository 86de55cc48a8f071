/*
 * Reads and writes the rows of a template table: integer cells with a fallback, the monster
 * strength word, rows appended as TAB-separated lines ending in CR LF, and a template block split
 * into rows. BlockRows walks a block without copying, one row per Next call, keeping position, row
 * number and LF count between calls. SplitBlock copies its rows and pads the numbered rows that
 * hold no cells with empty ones, so the result is indexed by row number.
 */
#include "table/TableFormat.h"

#include <algorithm>

namespace zw {

const std::array<const char*, 4> MonsterStrengthWords = {"none", "weak", "avg", "strong"};

int32_t ReadIntDef(std::string_view cell, int32_t def) {
    const size_t end = cell.size();
    size_t i = 0;
    while (i < end && cell[i] == ' ')
        ++i;
    bool negative = false;
    // The sign comes before any hex prefix: "-$10" gives -16, while "$-10" gives `def`. A prefix
    // with no digits after it, such as "x" or "0x", also gives `def`.
    if (i < end && (cell[i] == '-' || cell[i] == '+')) {
        negative = cell[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < end && (cell[i] == '$' || cell[i] == 'x' || cell[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < end && cell[i] == '0' && (cell[i + 1] == 'x' || cell[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= end)
        return def;
    // The magnitude, checked against the largest the sign allows as it grows.
    const uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    uint32_t value = 0;
    for (; i < end; ++i) {
        const char c = cell[i];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else
            return def;  // a NUL byte, a space or any other byte
        const uint32_t base = hex ? 16 : 10;
        if (value > (limit - digit) / base)
            return def;
        value = value * base + digit;
    }
    // Negating in unsigned arithmetic also covers 2^31, whose positive form does not fit int32_t.
    return negative ? static_cast<int32_t>(0u - value) : static_cast<int32_t>(value);
}

std::string IntText(int32_t value) { return std::to_string(value); }

int32_t MonsterStrengthOfWord(std::string_view cell) {
    std::string lower(cell);
    // Bytes outside A-Z, Cyrillic included, stay as they are: "AVG", "" and any other word give 2.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (lower == "none")
        return 0;
    if (lower == "weak")
        return 1;
    if (lower == "strong")
        return 3;
    return 2;
}

void AppendRows(std::string& table, const std::vector<TableRow>& rows) {
    // 2 bytes for a possible leading CR LF; each row adds 84 TABs plus CR LF (kTableColumns + 1)
    // besides its cells.
    size_t extra = 2;
    for (const TableRow& row : rows) {
        extra += kTableColumns + 1;
        for (const std::string& cell : row)
            extra += cell.size();
    }
    table.reserve(table.size() + extra);
    if (!table.empty() && table.back() != '\n')
        table.append("\r\n");
    for (const TableRow& row : rows) {
        for (int c = 0; c < kTableColumns; ++c) {
            table.append(row[static_cast<size_t>(c)]);
            if (c != kTableColumns - 1)
                table.push_back('\t');
        }
        table.append("\r\n");
    }
}

namespace {

std::string_view Trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    // Compared as unsigned so Windows-1251 letters (bytes >= 128) are kept, while TAB, CR, LF and
    // NUL are trimmed.
    while (b < e && static_cast<unsigned char>(s[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32)
        --e;
    return s.substr(b, e - b);
}

}  // namespace

const RowView* BlockRows::Next() {
    if (done_)
        return nullptr;
    // Only cells the previous row may have filled are cleared, so all 85 need no reset per row.
    for (size_t c = 0; c < filled_; ++c)
        row_[c] = {};
    const char* p = block_.data();
    const size_t n = block_.size();
    // Skips the byte after a CR, taken to be LF, at `at`.
    const auto skipCrPair = [&](size_t at) {
        // Two bytes are skipped even when the next one is not LF, so "\r\r" forms one row end.
        // Only a real LF advances the line count.
        if (at + 1 < n && p[at + 1] == '\n')
            ++lfs_;
        pos_ = std::min(at + 2, n);
    };
    // Each CR at a row's start ends an empty row, which is numbered but not returned.
    while (pos_ < n && p[pos_] == '\r') {
        skipCrPair(pos_);
        ++next_;
    }
    index_ = next_++;
    line_ = lfs_;
    size_t column = 0;
    size_t i = pos_;
    for (;;) {
        size_t j = i;
        while (j < n && p[j] != '\t' && p[j] != '\r') {
            if (p[j] == '\n')
                ++lfs_;
            ++j;
        }
        // Cells beyond the last column are still scanned, for their LFs, but not stored.
        if (column < static_cast<size_t>(kTableColumns)) {
            row_[column] = Trimmed(block_.substr(i, j - i));
            filled_ = column + 1;
        }
        if (j >= n) {
            done_ = true;
            if (column > 0)
                return &row_;
            // Also rewinds CR-only rows counted just before it? No: it drops only the row begun by
            // this call, so a block ending right after a CR LF counts no extra row.
            next_ = index_;  // a last row without TAB is no row
            return nullptr;
        }
        if (p[j] == '\t') {
            ++column;
            i = j + 1;
            continue;
        }
        skipCrPair(j);
        return &row_;
    }
}

std::vector<TableRow> SplitBlock(std::string_view block) {
    std::vector<TableRow> rows;
    BlockRows reader(block);
    while (const RowView* row = reader.Next()) {
        // Fills rows numbered but not returned with empty cells, so rows[k] is row k.
        rows.resize(reader.Index());  // rows without cells
        TableRow& out = rows.emplace_back();
        for (size_t c = 0; c < out.size(); ++c)
            out[c] = std::string((*row)[c]);
    }
    // Adds the CR-only rows after the last returned row: "a\tb\r\n\r\n" returns one row but counts
    // two, so an empty second row is added.
    rows.resize(reader.Count());
    return rows;
}

}  // namespace zw
