#include "table/TableFormat.h"

namespace zw {

const std::array<const char*, 4> MonsterStrengthWords = {"none", "weak", "avg", "strong"};

int32_t ReadIntDef(std::string_view cell, int32_t def)
{
    // The text ends at its end or at a NUL byte, whichever comes first.
    size_t end = 0;
    while (end < cell.size() && cell[end] != '\0')
        ++end;
    size_t i = 0;
    while (i < end && cell[i] == ' ')
        ++i;
    bool negative = false;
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
    uint32_t value = 0;
    if (hex) {
        for (; i < end; ++i) {
            const char c = cell[i];
            uint32_t digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<uint32_t>(c - 'A' + 10);
            else
                return def;
            if (value > 0x0FFFFFFFu)
                return def;
            value = (value << 4) | digit;
        }
        if (negative)
            value = 0u - value;
        return static_cast<int32_t>(value);
    }
    for (; i < end; ++i) {
        const char c = cell[i];
        if (c < '0' || c > '9')
            return def;
        if (value > 214748364u)
            return def;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    if (negative) {
        if (value > 0x80000000u)
            return def;
        return static_cast<int32_t>(0u - value);
    }
    if (value > 0x7FFFFFFFu)
        return def;
    return static_cast<int32_t>(value);
}

std::string IntText(int32_t value) { return std::to_string(value); }

int32_t MonsterStrengthOfWord(std::string_view cell)
{
    std::string lower(cell);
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

void AppendRows(std::string& table, const std::vector<TableRow>& rows)
{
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

std::string_view Trimmed(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32)
        --e;
    return s.substr(b, e - b);
}

}  // namespace

std::vector<TableRow> SplitBlock(std::string_view block)
{
    std::vector<TableRow> rows(1);
    size_t column = 0;
    for (size_t i = 0; i < block.size(); ++i) {
        const char b = block[i];
        if (b == '\r') {
            ++i;  // the byte after CR, taken to be LF
            rows.emplace_back();
            column = 0;
            continue;
        }
        if (b == '\t') {
            ++column;
            continue;
        }
        if (column < static_cast<size_t>(kTableColumns))
            rows.back()[column].push_back(b);
    }
    if (column == 0)
        rows.pop_back();
    for (TableRow& row : rows)
        for (std::string& cell : row) {
            const std::string_view t = Trimmed(cell);
            if (t.size() != cell.size())
                cell = std::string(t);
        }
    return rows;
}

}  // namespace zw
