/*
 * Turns a template (TRmg) into rows of the template table: it refreshes the zones' and passages'
 * existence numbers, then one WriteRows walk feeds three row writers that append TAB/CR LF text,
 * count its bytes, or collect cells. Row 0 carries the name and sizes, zone i fills row i and the
 * compiled passages fill rows in connection order side by side with the zones. TableName checks
 * and converts a UTF-8 name to the Windows-1251 bytes the name cell holds.
 */
#include "table/Compile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "i18n/Translate.h"
#include "model/Cp1251.h"
#include "model/Ranges.h"

namespace zw {

// Returns {MinHumans, MaxHumans, MinTotal, MaxTotal}. MaxHumans counts the human entries (kind 0)
// among the effective players. Example: PlayerCountIndex 4 and a = 1 give MinTotal 3 and MaxTotal
// 6; a = 0 gives MinTotal 2.
ExistenceNumbers AutoZoneConditions(const TRmg& t, int64_t a) {
    const int64_t pci = t.PlayerCountIndex;
    const int players = EffectivePlayerCount(t);
    int32_t humans = 0;
    for (int p = 1; p <= players; ++p)
        if (t.PlayerKinds[static_cast<size_t>(p - 1)] == 0)
            ++humans;
    const int32_t totalRequired = (a != 0 && a <= pci + 2) ? static_cast<int32_t>(a + 2) : 2;
    return {1, humans, totalRequired, static_cast<int32_t>(std::clamp<int64_t>(pci + 2, INT32_MIN, INT32_MAX))};
}

// Slots are {player towns, player castles, neutral towns, neutral castles}. Mode 1 puts one in a
// towns slot and mode 2 one in a castles slot, on the player side when Owner > 0 and on the
// neutral side otherwise. Mode 3 copies the zone's own counts.
std::array<int32_t, 4> ZoneTownCounts(const TZone& z) {
    const bool owned = z.Owner > 0;
    switch (EffectiveTownMode(z.TownMode)) {
    case 1:
        return owned ? std::array<int32_t, 4>{1, 0, 0, 0} : std::array<int32_t, 4>{0, 0, 1, 0};
    case 2:
        return owned ? std::array<int32_t, 4>{0, 1, 0, 0} : std::array<int32_t, 4>{0, 0, 0, 1};
    case 3:
        return {z.PlayerTowns, z.PlayerCastles, z.NeutralTowns, z.NeutralCastles};
    default:
        return {0, 0, 0, 0};
    }
}

namespace {

// A number as its decimal text, without allocating.
class IntCell {
public:
    // 24 bytes hold any int64 in decimal, sign included (at most 20 characters).
    explicit IntCell(int64_t v) {
        length_ = static_cast<size_t>(std::to_chars(text_, text_ + sizeof text_, v).ptr - text_);
    }
    // The view points into this object, so it stays valid only while the IntCell lives. The
    // temporaries passed to Cell last until the call returns.
    operator std::string_view() const { return {text_, length_}; }

private:
    char text_[24];
    size_t length_;
};

// Stores the existence numbers that compiling computes: zones of
// ExistenceMode 0 or 1 first, then the written passages with
// AutoConditions, from the refreshed zone numbers. A connection whose ends
// name no zone keeps the numbers it holds.
void RefreshNumbers(TRmg& t) {
    // Zones go first because the passage ranges below are built from the zone numbers just stored.
    // Mode 0 passes a = 0 and mode 1 passes Owner - 2.
    for (TZone& z : t.Zones) {
        if (z.ExistenceMode != 0 && z.ExistenceMode != 1)
            continue;
        const ExistenceNumbers n = AutoZoneConditions(t, z.ExistenceMode == 0 ? 0 : static_cast<int64_t>(z.Owner) - 2);
        z.MinHumans = n[0];
        z.MaxHumans = n[1];
        z.MinTotal = n[2];
        z.MaxTotal = n[3];
    }
    for (TConnection& c : t.Connections) {
        if (!HasValidEnds(t, c))
            continue;
        const TZone& za = t.Zones[static_cast<size_t>(c.ZoneA)];
        const TZone& zb = t.Zones[static_cast<size_t>(c.ZoneB)];
        const int count = CompiledPassageCount(c);
        for (size_t k = 0; k < static_cast<size_t>(count); ++k) {
            TPassage& p = c.Passages[k];
            if (!p.AutoConditions)
                continue;
            // The passage range is the overlap of its two zones' ranges: the larger minimum and
            // the smaller maximum.
            p.MinHumans = std::max(za.MinHumans, zb.MinHumans);
            p.MaxHumans = std::min(za.MaxHumans, zb.MaxHumans);
            p.MinTotal = std::max(za.MinTotal, zb.MinTotal);
            p.MaxTotal = std::min(za.MaxTotal, zb.MaxTotal);
        }
    }
}

// Row writers receive the non-empty cells of each row in increasing column
// order, then the end of the row.

// Appends the rows as table text: cells joined by TAB, CR LF after each row.
class TextRows {
public:
    explicit TextRows(std::string& out) : out_(out) {}
    // Columns must arrive in increasing order. The gap column - column_ becomes that many tabs, so
    // cells at columns 0 and 2 give "a\t\tb".
    void Cell(int column, std::string_view text) {
        out_.append(static_cast<size_t>(column - column_), '\t');
        column_ = column;
        out_.append(text);
    }
    void EndRow() {
        // Pads every row to exactly kTableColumns - 1 tabs, whatever its last cell.
        out_.append(static_cast<size_t>(kTableColumns - 1 - column_), '\t');
        out_.append("\r\n");
        column_ = 0;
    }

private:
    std::string& out_;
    int column_ = 0;
};

// Counts the bytes TextRows would append.
class CountedRows {
public:
    void Cell(int, std::string_view text) { bytes += text.size(); }
    // Each row has kTableColumns - 1 tabs plus CR LF, so this equals TextRows' output byte for
    // byte.
    void EndRow() { bytes += kTableColumns - 1 + 2; }
    uint64_t bytes = 0;
};

// Collects the rows as cells.
class CellRows {
public:
    explicit CellRows(std::vector<TableRow>& rows) : rows_(rows) {}
    void Cell(int column, std::string_view text) {
        if (!open_)
            rows_.emplace_back();
        open_ = true;
        // Every cell is written once into an empty string. (Assigning here
        // makes GCC 12 at -O3 warn of overlapping copies that cannot occur.)
        rows_.back()[static_cast<size_t>(column)].append(text);
    }
    void EndRow() {
        // A row with no cells still becomes an empty row, so the row count matches the other
        // writers.
        if (!open_)
            rows_.emplace_back();
        open_ = false;
    }

private:
    std::vector<TableRow>& rows_;
    bool open_ = false;
};

template <class Rows>
void PutPositive(Rows& out, int column, int32_t value) {
    if (value > 0)
        out.Cell(column, IntCell(value));
}

template <class Rows>
void PutMark(Rows& out, int column, bool set) {
    if (set)
        out.Cell(column, "x");
}

template <class Rows>
void WriteZone(const TRmg& t, size_t i, Rows& out) {
    const TZone& z = t.Zones[i];
    // Column 3 holds the 1-based zone number.
    out.Cell(3, IntCell(static_cast<int64_t>(i) + 1));
    switch (EffectiveZoneKind(z.ZoneKind)) {
    case 0: {
        // An owned zone whose player is a computer goes to column 5. Any other zone of kind 0 goes
        // to column 4.
        const bool computerOnly = IsPlayer(z.Owner) && t.PlayerKinds[static_cast<size_t>(z.Owner - 1)] != 0;
        out.Cell(computerOnly ? 5 : 4, "x");
        break;
    }
    case 1:
        out.Cell(6, "x");
        break;
    default:
        out.Cell(7, "x");
        break;
    }
    out.Cell(8, IntCell(z.Size));
    out.Cell(9, IntCell(z.MinHumans));
    out.Cell(10, IntCell(z.MaxHumans));
    out.Cell(11, IntCell(z.MinTotal));
    out.Cell(12, IntCell(z.MaxTotal));
    PutPositive(out, 13, z.Owner);
    const std::array<int32_t, 4> towns = ZoneTownCounts(z);
    PutPositive(out, 14, towns[0]);
    PutPositive(out, 15, towns[1]);
    PutPositive(out, 18, towns[2]);
    PutPositive(out, 19, towns[3]);
    // The same-type mark is written only in TownMode 3, where the zone's own counts are used.
    PutMark(out, 22, z.TownMode == 3 && z.TownsSameType);
    for (size_t k = 0; k < 9; ++k)
        PutMark(out, static_cast<int>(23 + k), z.TownTypes[k]);
    for (size_t k = 0; k < 7; ++k)
        PutPositive(out, static_cast<int>(32 + k), z.Mines[k]);
    // Column 46 alone stands for all terrains. Otherwise each set terrain is marked in columns
    // 47..54.
    if (z.TerrainMatchesTown)
        out.Cell(46, "x");
    else
        for (size_t k = 0; k < 8; ++k)
            PutMark(out, static_cast<int>(47 + k), z.Terrains[k]);
    const int strength = EffectiveMonsterStrength(z.MonsterStrength);
    out.Cell(55, MonsterStrengthWords[static_cast<size_t>(strength)]);
    // With strength 0 only the word is written; monster types are left out.
    if (strength != 0) {
        if (z.MonstersMatchTown)
            out.Cell(56, "x");
        else
            for (size_t k = 0; k < 10; ++k)
                PutMark(out, static_cast<int>(57 + k), z.MonsterTypes[k]);
    }
    for (size_t g = 0; g < 3; ++g) {
        // Three treasure groups of low, high and density, in columns 67..75.
        const int c = static_cast<int>(67 + 3 * g);
        out.Cell(c, IntCell(z.Treasure[g].Low));
        out.Cell(c + 1, IntCell(z.Treasure[g].High));
        out.Cell(c + 2, IntCell(z.Treasure[g].Density));
    }
}

template <class Rows>
void WritePassage(const TConnection& c, size_t k, Rows& out) {
    const TPassage& p = c.Passages[k];
    const int64_t a = c.ZoneA, b = c.ZoneB;
    // Zone numbers are 1-based and the smaller one always comes first, so the order of ZoneA and
    // ZoneB does not matter.
    out.Cell(76, IntCell(std::min(a, b) + 1));
    out.Cell(77, IntCell(std::max(a, b) + 1));
    switch (EffectivePassageKind(p.PassageKind)) {
    case 0:
        out.Cell(78, IntCell(p.GuardStrength));
        break;
    case 1:
        out.Cell(79, "x");
        break;
    default:
        out.Cell(80, "x");
        break;
    }
    out.Cell(81, IntCell(p.MinHumans));
    out.Cell(82, IntCell(p.MaxHumans));
    out.Cell(83, IntCell(p.MinTotal));
    out.Cell(84, IntCell(p.MaxTotal));
}

// The rows of t (whose numbers are refreshed): row r holds the template's
// cells if r is 0, zone r's cells and passage r's cells where they exist.
template <class Rows>
void WriteRows(const TRmg& t, std::string_view nameCp1251, Rows& out) {
    uint64_t passages = 0;
    for (const TConnection& c : t.Connections)
        passages += static_cast<uint64_t>(CompiledPassageCount(c));
    // There is at least one row, even with no zones, so the name line is always written.
    const uint64_t rowCount = std::max<uint64_t>({1, t.Zones.size(), passages});
    size_t connection = 0;
    int k = 0;  // the next passage of `connection`
    for (uint64_t r = 0; r < rowCount; ++r) {
        if (r == 0) {
            out.Cell(0, nameCp1251);
            out.Cell(1, IntCell(t.MinSize));
            out.Cell(2, IntCell(t.MaxSize));
        }
        if (r < t.Zones.size())
            WriteZone(t, static_cast<size_t>(r), out);
        if (r < passages) {
            // Skips connections that have run out of passages, including those with none. Example:
            // passage counts 2, 0 and 1 put row 2 on the third connection.
            while (k >= CompiledPassageCount(t.Connections[connection])) {
                ++connection;
                k = 0;
            }
            WritePassage(t.Connections[connection], static_cast<size_t>(k++), out);
        }
        out.EndRow();
    }
}

}  // namespace

std::vector<TableRow> BuildTemplateRows(TRmg& t, std::string_view nameCp1251) {
    // Each public writer refreshes the numbers first, which is why t is taken by non-const
    // reference.
    RefreshNumbers(t);
    std::vector<TableRow> rows;
    CellRows out(rows);
    WriteRows(t, nameCp1251, out);
    return rows;
}

uint64_t TemplateTextSize(TRmg& t, std::string_view nameCp1251) {
    RefreshNumbers(t);
    CountedRows count;
    WriteRows(t, nameCp1251, count);
    // The CR LF that AppendTemplateText may add before the rows is not counted.
    return count.bytes;
}

void AppendTemplateText(std::string& table, TRmg& t, std::string_view nameCp1251) {
    RefreshNumbers(t);
    // A table not ending in LF gets CR LF first, so the new first line follows CR LF as
    // ScanTemplates requires.
    if (!table.empty() && table.back() != '\n')
        table.append("\r\n");
    TextRows out(table);
    WriteRows(t, nameCp1251, out);
}

std::string NameControlProblem(std::string_view name) {
    // Tab, CR and LF get their own message, since they would split the name into other cells or
    // lines.
    if (name.find_first_of("\t\r\n") != std::string_view::npos) {
        return translate("Compile", "Название шаблона не может содержать табуляцию или перевод строки.");
    }
    // Any other control byte (a NUL among them) would make the table
    // unreadable as text from then on.
    const auto control =
        std::find_if(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // An empty result means the name is acceptable. Bytes from 0x80 up (UTF-8 sequences) are not
    // control bytes here.
    if (control == name.end()) {
        return {};
    }
    char code[8];
    // Only the first control byte found is named, as \x followed by two hex digits.
    std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(*control));
    return WithArgs(translate("Compile", "Название шаблона не может содержать управляющие символы (%1)."), {code});
}

Result<std::string> TableName(std::string_view utf8) {
    if (utf8.empty()) {
        return Fail(translate("Compile", "Название шаблона не может быть пустым."));
    }
    if (std::string problem = NameControlProblem(utf8); !problem.empty()) {
        return Fail(std::move(problem));
    }
    std::optional<std::string> bytes = Utf8ToCp1251(utf8);
    if (!bytes) {
        return Fail(translate("Compile", "Название шаблона содержит символы, которых нет в кодировке Windows-1251."));
    }
    // The limit is on the converted bytes, the same limit the catalogue uses when it reads a name
    // cell.
    if (bytes->size() > kMaxTemplateNameBytes) {
        return Fail(WithArgs(translate("Compile", "Название шаблона длиннее %1 байт: игра его не найдёт в таблице."),
                             {std::to_string(kMaxTemplateNameBytes)}));
    }
    return std::move(*bytes);
}

}  // namespace zw
