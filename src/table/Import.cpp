/*
 * Rebuilds a template from one block of table rows in three passes over the same text. The first
 * pass (SurveyRow, SurveyPlayers) counts zone rows and passage entries, collects zone numbers, the
 * player count and filled unused cells, and refuses an oversized block before anything is built.
 * The second pass reads the zone rows in order and tells PassageReader each row's column 3 number.
 * The third pass turns the column 76/77 passage entries into connections. The zones are then
 * placed by the graph layout, and the losses are reported as text.
 */
#include "table/Import.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <unordered_map>
#include <utility>

#include <QtGlobal>

#include "i18n/Translate.h"
#include "model/Cp1251.h"
#include "model/Limits.h"
#include "model/Ranges.h"
#include "model/Tables.h"
#include "table/Compile.h"

namespace zw {

namespace {

// A default one above the highest zone number, so a missing or unreadable cell fails ZoneNumberOk
// and is never used as a bitset index.
constexpr int32_t kNoNumber = 65536;
// The most entries that kMaxTemplateConnections connections of kMaxPassages passages each can
// hold; a survey above it refuses the block.
constexpr int64_t kMaxPassageEntries = kMaxTemplateConnections * kMaxPassages;

// The range fits the 65536-bit sets in Survey; index 0 stays unused.
bool ZoneNumberOk(int32_t v) { return v >= 1 && v <= 65535; }

bool SameNumbers(const TZone& z, const ExistenceNumbers& n) {
    return z.MinHumans == n[0] && z.MaxHumans == n[1] && z.MinTotal == n[2] && z.MaxTotal == n[3];
}

std::string_view Cell(const RowView& row, int column) { return row[static_cast<size_t>(column)]; }

int32_t Num(const RowView& row, int column, int32_t def) { return ReadIntDef(Cell(row, column), def); }

bool Marked(const RowView& row, int column) { return IsMarked(Cell(row, column)); }

// The same test picks zone rows in the survey and in the zone pass, so zoneRows equals the final
// Zones.size().
bool IsZoneRow(const RowView& row) { return ZoneNumberOk(Num(row, 3, kNoNumber)); }

// Space and all control bytes count as blank, as does an empty piece, so "3, ,5" loses no entry
// for its middle piece.
bool Blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// Calls f on each entry of a column 76 list: the pieces between commas, as
// if a comma were added at its end.
template <class F>
void ForEachEntry(std::string_view list, F&& f) {
    // "3,5," yields "3", "5" and ""; an empty list yields one empty entry.
    size_t from = 0;
    for (;;) {
        const size_t comma = list.find(',', from);
        f(list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos)
            return;
        from = comma + 1;
    }
}

// Ascending numbers as ranges for a message ("16, 39-45"), the first few
// only, so a hostile table cannot make the text huge.
class NumberRanges {
public:
    // Values must come ascending. A value inside the last range or one past its end extends it:
    // adding 16, 39, 40 and 41 gives 16–16 and 39–41. After kShown ranges, a value that starts a
    // new range only sets more_.
    void Add(int64_t v) {
        if (!ranges_.empty() && v >= ranges_.back().first && v <= ranges_.back().second + 1) {
            ranges_.back().second = std::max(ranges_.back().second, v);
            return;
        }
        if (ranges_.size() == kShown) {
            more_ = true;
            return;
        }
        ranges_.emplace_back(v, v);
    }
    bool Empty() const { return ranges_.empty(); }
    std::string Text() const {
        std::string s;
        for (const auto& [from, to] : ranges_) {
            if (!s.empty())
                s += ", ";
            s += std::to_string(from);
            // A range of two numbers prints as a pair: 39–40 gives "39, 40", while 39–45 gives
            // "39–45".
            if (to == from + 1)
                s += ", " + std::to_string(to);
            else if (to != from)
                s += "\u2013" + std::to_string(to);
        }
        if (more_)
            s += ", \u2026";
        return s;
    }

private:
    static constexpr size_t kShown = 12;
    std::vector<std::pair<int64_t, int64_t>> ranges_;
    bool more_ = false;
};

// Columns read by no field of the project.
constexpr bool IsUnusedColumn(int c) { return c == 16 || c == 17 || c == 20 || c == 21 || (c >= 39 && c <= 45); }

// The unused columns that held something, by number and by their names in
// the table's header: "16 «Города игрока: Плотность городов», 39–45
// «Плотность шахт: Дерево…Золото»".
std::string UnusedColumnsText(const std::array<bool, kTableColumns>& used) {
    // Formats "numbers «header name»" through a translatable pattern.
    const auto named = [](const std::string& numbers, const std::string& name) {
        return WithArgs(translate("Import", "%1 «%2»"), {numbers, name});
    };
    std::string s;
    const auto add = [&s](const std::string& piece) { s += (s.empty() ? "" : ", ") + piece; };
    const std::pair<int, const char*> towns[] = {
        {16, QT_TRANSLATE_NOOP("Import", "Города игрока: Плотность городов")},
        {17, QT_TRANSLATE_NOOP("Import", "Города игрока: Плотность замков")},
        {20, QT_TRANSLATE_NOOP("Import", "Нейтральные города: Плотность городов")},
        {21, QT_TRANSLATE_NOOP("Import", "Нейтральные города: Плотность замков")}};
    for (const auto& [c, name] : towns)
        if (used[static_cast<size_t>(c)])
            add(named(std::to_string(c), translate("Import", name)));
    // Columns 39-45, one per mine: a run of them is one range.
    constexpr int kFirstMine = 39;
    // Example: with columns 39, 40, 41 and 43 filled, this gives "39–41" with the first and last
    // resource names, then "43" alone. Setting c to last skips the run already written.
    for (int c = kFirstMine; c < kFirstMine + 7; ++c) {
        if (!used[static_cast<size_t>(c)])
            continue;
        int last = c;
        while (last + 1 < kFirstMine + 7 && used[static_cast<size_t>(last + 1)])
            ++last;
        // ResourceNames is indexed 0..6 by column minus 39.
        const std::string first = translate("Tables", ResourceNames[static_cast<size_t>(c - kFirstMine)]);
        const std::string end = translate("Tables", ResourceNames[static_cast<size_t>(last - kFirstMine)]);
        add(named(last == c ? std::to_string(c) : std::to_string(c) + "\u2013" + std::to_string(last),
                  WithArgs(translate("Import", "Плотность шахт: %1"), {last == c ? first : first + "\u2026" + end})));
        c = last;
    }
    return s;
}

// What the first pass over a block finds: sizes, zone numbers and players.
struct Survey {
    int64_t zoneRows = 0;
    int64_t passageEntries = 0;  // entries whose two numbers are 1..65535
    // Becomes false at the first column 3 number seen twice.
    bool distinctNumbers = true;
    // Compared with zoneRows to tell whether the rows are numbered 1..n.
    int32_t highestNumber = 0;
    struct Numbers {
        std::bitset<65536> zones;  // column 3 of the zone rows
        std::bitset<65536> named;  // zone numbers the passage entries name
    };
    // Made at the first zone row or passage entry: a table of many tiny
    // templates does not clear 16 KB for each.
    std::unique_ptr<Numbers> numbers;
    // Allocates the 16 KB of bitsets on first use only.
    Numbers& Sets() {
        if (!numbers)
            numbers = std::make_unique<Numbers>();
        return *numbers;
    }
    // Cells of unused columns that hold something.
    int64_t unusedCells = 0;
    // Indexed by column number; only entries that IsUnusedColumn accepts are set.
    std::array<bool, kTableColumns> unusedColumns{};
    NumberRanges unusedLines;
};

// Runs on every row, zone or not. An owner m raises PlayerCountIndex to min(m, 8) - 2, so owner 5
// gives 3 and owner 12 gives 6. Owner 1 gives -1, which never lowers the count. A mark in column 5
// makes player m's kind 1, but only for m up to 8.
void SurveyPlayers(const RowView& row, TRmg& t) {
    const int32_t m = Num(row, 13, 0);
    if (m <= 0)
        return;
    t.PlayerCountIndex = std::max(t.PlayerCountIndex, std::min(m, 8) - 2);
    if (Marked(row, 5) && m <= 8)
        t.PlayerKinds[static_cast<size_t>(m - 1)] = 1;
}

// An entry is counted only when both its own number and column 77 are 1..65535. These counts size
// the reservations and the refusal; PassageReader reads the entries again on its own.
void SurveyRow(const RowView& row, int64_t line, Survey& s) {
    const int32_t number = Num(row, 3, kNoNumber);
    if (ZoneNumberOk(number)) {
        ++s.zoneRows;
        std::bitset<65536>& zones = s.Sets().zones;
        if (zones[static_cast<size_t>(number)])
            s.distinctNumbers = false;
        zones[static_cast<size_t>(number)] = true;
        s.highestNumber = std::max(s.highestNumber, number);
    }
    const int32_t b = Num(row, 77, kNoNumber);
    if (ZoneNumberOk(b) && !Cell(row, 76).empty())
        ForEachEntry(Cell(row, 76), [&](std::string_view entry) {
            const int32_t a = ReadIntDef(entry, kNoNumber);
            if (!ZoneNumberOk(a))
                return;
            ++s.passageEntries;
            std::bitset<65536>& named = s.Sets().named;
            named[static_cast<size_t>(a)] = true;
            named[static_cast<size_t>(b)] = true;
        });
    // A row with several filled unused cells adds every cell to unusedCells but its line only
    // once.
    bool lost = false;
    for (int c = 16; c <= 45; ++c)
        if (IsUnusedColumn(c) && !Cell(row, c).empty()) {
            ++s.unusedCells;
            s.unusedColumns[static_cast<size_t>(c)] = true;
            lost = true;
        }
    if (lost)
        s.unusedLines.Add(line);
}

// The zone starts from DefaultZone. GridX 2·j only spreads the zones until the layout replaces it.
// Column 7 overrides a mark in column 4 or 5. Empty cells default to size 10, existence numbers 1
// and owner 0.
void ReadZone(const RowView& row, TRmg& t) {
    TZone z = DefaultZone;
    const size_t j = t.Zones.size();
    z.GridX = static_cast<int32_t>(2 * j);
    z.GridY = 0;
    if (Marked(row, 4) || Marked(row, 5))
        z.ZoneKind = 0;
    if (Marked(row, 7))
        z.ZoneKind = 2;
    z.Size = Num(row, 8, 10);
    z.MinHumans = Num(row, 9, 1);
    z.MaxHumans = Num(row, 10, 1);
    z.MinTotal = Num(row, 11, 1);
    z.MaxTotal = Num(row, 12, 1);
    z.Owner = Num(row, 13, 0);
    // Needs Owner and the four numbers set first, and the final player count from the survey pass.
    DeriveExistenceMode(t, z);
    z.PlayerTowns = Num(row, 14, 0);
    z.PlayerCastles = Num(row, 15, 0);
    z.NeutralTowns = Num(row, 18, 0);
    z.NeutralCastles = Num(row, 19, 0);
    z.TownMode = DeriveTownMode({z.PlayerTowns, z.PlayerCastles, z.NeutralTowns, z.NeutralCastles}, z.Owner);
    z.TownsSameType = Marked(row, 22);
    for (size_t k = 0; k < 9; ++k)
        z.TownTypes[k] = Marked(row, static_cast<int>(23 + k));
    for (size_t k = 0; k < 7; ++k)
        z.Mines[k] = Num(row, static_cast<int>(32 + k), 0);
    z.TerrainMatchesTown = Marked(row, 46);
    for (size_t k = 0; k < 8; ++k)
        z.Terrains[k] = Marked(row, static_cast<int>(47 + k));
    z.MonsterStrength = MonsterStrengthOfWord(Cell(row, 55));
    z.MonstersMatchTown = Marked(row, 56);
    for (size_t k = 0; k < 10; ++k)
        z.MonsterTypes[k] = Marked(row, static_cast<int>(57 + k));
    // Three treasure groups of three columns each: 67–69, 70–72 and 73–75.
    for (size_t g = 0; g < 3; ++g) {
        const int c = static_cast<int>(67 + 3 * g);
        z.Treasure[g] = {Num(row, c, 0), Num(row, c + 1, 0), Num(row, c + 2, 0)};
    }
    t.Zones.push_back(z);
}

// Builds the connections from the passage entries. Connections are found by
// their pair of zones: the one a passage joins is the last one made for the
// pair, as long as it has room for another passage.
class PassageReader {
public:
    PassageReader(TRmg& t, const Survey& s) : t_(t) {
        // Capped so a block full of entries reserves at most one slot per allowed connection.
        open_.reserve(static_cast<size_t>(std::min(s.passageEntries, kMaxTemplateConnections)));
        // Zone numbers name zone rows by their column 3 when the rows are
        // numbered 1..n in some order (a passage naming another number is
        // then lost, not a reason to renumber every zone), or when the
        // numbers are all different and cover every number the passages name.
        // (Every passage entry marks its numbers: without one, nothing is
        // named, and the sets are not looked at.)
        const bool numberedOneToN = s.distinctNumbers && s.highestNumber == s.zoneRows;
        // passageEntries > 0 means SurveyRow has already created numbers, so dereferencing it here
        // is reached only when it exists.
        const bool byColumn = s.passageEntries > 0 &&
                              (numberedOneToN || (s.distinctNumbers && (s.numbers->named & ~s.numbers->zones).none()));
        // When rowOfNumber_ stays empty, ZoneIndex falls back to row order.
        if (byColumn && s.numbers->named.any())
            rowOfNumber_.assign(static_cast<size_t>(s.highestNumber) + 1, -1);
    }

    // Must follow ReadZone for the same row, so Zones.size() - 1 is that row's index. Only zone
    // rows call it, so the number is at most highestNumber.
    void NoteZone(const RowView& row) {
        if (!rowOfNumber_.empty())
            rowOfNumber_[static_cast<size_t>(Num(row, 3, kNoNumber))] = static_cast<int32_t>(t_.Zones.size() - 1);
    }

    // False when the template needs more connections than may be imported.
    bool ReadRow(const RowView& row, int64_t line) {
        const std::string_view list = Cell(row, 76);
        // A row with both passage cells empty holds no passage and is not reported.
        if (list.empty() && Cell(row, 77).empty())
            return true;
        const int32_t b = Num(row, 77, kNoNumber);
        int64_t made = 0, skipped = 0;
        bool full = false;
        ForEachEntry(list, [&](std::string_view entry) {
            if (full)
                return;
            const int32_t a = ReadIntDef(entry, kNoNumber);
            // b is shared by every entry of the row. If it names no zone, every non-blank entry of
            // the row is lost.
            const int32_t za = ZoneIndex(a), zb = ZoneIndex(b);
            if (za < 0 || zb < 0) {
                if (!Blank(entry)) {
                    ++skipped;
                    NoteLostPassage(za, zb);
                }
                return;
            }
            // Add fails only at the connection cap; the remaining entries are then ignored, and
            // the whole import fails.
            if (!Add(row, za, zb))
                full = true;
            ++made;
        });
        if (full)
            return false;
        // A row whose passage cells hold something but name no passage at
        // all counts as one lost entry.
        if (made == 0 && skipped == 0) {
            skipped = 1;
            NoteLostPassage(-1, ZoneIndex(b));
        }
        if (skipped > 0) {
            lostEntries_ += skipped;
            lostLines_.Add(line);
        }
        return true;
    }

    int64_t LostEntries() const { return lostEntries_; }
    const NumberRanges& LostLines() const { return lostLines_; }
    // The zones named by a lost entry, ascending.
    std::vector<int> ZonesLosingPassages() const {
        std::vector<int> zones;
        for (size_t z = 0; z < losingPassages_.size(); ++z)
            if (losingPassages_[z])
                zones.push_back(static_cast<int>(z));
        return zones;
    }

private:
    TRmg& t_;
    std::unordered_map<uint64_t, size_t> open_;
    std::vector<int32_t> rowOfNumber_;  // by column 3, when zones are numbered so
    int64_t lostEntries_ = 0;
    NumberRanges lostLines_;
    // Resized to the zone count only when the first entry is lost.
    std::vector<bool> losingPassages_;  // by zone

    // A lost entry: the end that names a zone (if one does) loses a passage.
    void NoteLostPassage(int32_t za, int32_t zb) {
        for (const int32_t z : {za, zb})
            if (z >= 0) {
                losingPassages_.resize(t_.Zones.size());
                losingPassages_[static_cast<size_t>(z)] = true;
            }
    }

    // With rowOfNumber_, a number above the highest or held by no row gives -1. Without it, number
    // n names the n-th zone row, index n - 1.
    int32_t ZoneIndex(int32_t number) const {
        if (!ZoneNumberOk(number))
            return -1;
        if (!rowOfNumber_.empty())
            return static_cast<size_t>(number) < rowOfNumber_.size() ? rowOfNumber_[static_cast<size_t>(number)] : -1;
        return number <= static_cast<int64_t>(t_.Zones.size()) ? number - 1 : -1;
    }

    bool Add(const RowView& row, int32_t za, int32_t zb) {
        // The smaller index goes in the high half, so entries 2–5 and 5–2 share one key and one
        // connection. ZoneA and ZoneB keep the order of the entry that created the connection.
        const uint64_t key = (static_cast<uint64_t>(std::min(za, zb)) << 32) | static_cast<uint32_t>(std::max(za, zb));
        TConnection* target = nullptr;
        int k = 0;
        const auto it = open_.find(key);
        // When the open connection already holds kMaxPassages passages, a new one is created and
        // replaces it in open_; the full one stays in Connections.
        if (it != open_.end() && t_.Connections[it->second].PassageCount < kMaxPassages) {
            target = &t_.Connections[it->second];
            k = target->PassageCount++;
        } else {
            if (static_cast<int64_t>(t_.Connections.size()) >= kMaxTemplateConnections)
                return false;
            TConnection c = DefaultConnection;
            c.ZoneA = za;
            c.ZoneB = zb;
            c.PassageCount = 1;
            open_[key] = t_.Connections.size();
            t_.Connections.push_back(c);
            target = &t_.Connections.back();
        }
        TPassage& p = target->Passages[static_cast<size_t>(k)];
        p.GuardStrength = Num(row, 78, 0);
        p.PassageKind = 0;
        if (Marked(row, 79))
            p.PassageKind = 1;
        // Column 80 overrides column 79 when both are marked.
        if (Marked(row, 80))
            p.PassageKind = 2;
        p.MinHumans = Num(row, 81, 1);
        p.MaxHumans = Num(row, 82, 1);
        p.MinTotal = Num(row, 83, 1);
        p.MaxTotal = Num(row, 84, 1);
        // Compares the passage's numbers as read with the zones' numbers, then forces
        // AutoConditions true whenever MaxTotal is 1.
        DerivePassageAuto(t_, *target, k);
        if (p.MaxTotal == 1)
            p.AutoConditions = true;
        return true;
    }
};

std::string TooMany(const std::string& what, int64_t count, int64_t cap) {
    return WithArgs(translate("Import", "Шаблон содержит слишком много %1 (%2); импортировать можно не более %3."),
                    {what, std::to_string(count), std::to_string(cap)});
}

}  // namespace

// Mode 1 is checked last, so it wins when both comparisons match. Example: owner 4 compares
// against AutoZoneConditions with a = 2. Any other set of numbers keeps mode 2.
void DeriveExistenceMode(const TRmg& t, TZone& z) {
    z.ExistenceMode = 2;
    if (SameNumbers(z, AutoZoneConditions(t, 0)))
        z.ExistenceMode = 0;
    if (z.Owner >= 3 && SameNumbers(z, AutoZoneConditions(t, static_cast<int64_t>(z.Owner) - 2)))
        z.ExistenceMode = 1;
}

// All zero gives 0. With owner > 0, exactly one owner's town gives 1 and exactly one owner's
// castle gives 2. With owner 0, the same holds for neutral towns and castles. Anything else gives
// 3, such as {0,0,1,0} with owner 3, or any nonzero counts with a negative owner.
int32_t DeriveTownMode(const std::array<int32_t, 4>& n, int32_t owner) {
    if (n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 0)
        return 0;
    if (owner > 0) {
        if (n[0] == 1 && n[1] == 0 && n[2] == 0 && n[3] == 0)
            return 1;
        if (n[0] == 0 && n[1] == 1 && n[2] == 0 && n[3] == 0)
            return 2;
    } else if (owner == 0) {
        if (n[0] == 0 && n[1] == 0 && n[2] == 1 && n[3] == 0)
            return 1;
        if (n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 1)
            return 2;
    }
    return 3;
}

// Leaves the flag unchanged when k is out of range or an end is not a zone. Otherwise the passage
// counts as automatic only when it matches the overlap of the two zones. Example: MinTotal 2 and
// 3, MaxTotal 8 and 6 require 3 and 6.
void DerivePassageAuto(const TRmg& t, TConnection& c, int k) {
    if (k < 0 || k >= kMaxPassages || !HasValidEnds(t, c))
        return;
    const TZone& za = t.Zones[static_cast<size_t>(c.ZoneA)];
    const TZone& zb = t.Zones[static_cast<size_t>(c.ZoneB)];
    TPassage& p = c.Passages[static_cast<size_t>(k)];
    p.AutoConditions =
        p.MinHumans == std::max(za.MinHumans, zb.MinHumans) && p.MaxHumans == std::min(za.MaxHumans, zb.MaxHumans) &&
        p.MinTotal == std::max(za.MinTotal, zb.MinTotal) && p.MaxTotal == std::min(za.MaxTotal, zb.MaxTotal);
}

Result<TRmg> ImportBlock(std::string_view block, int64_t firstLine, GraphLayout& layout, ImportLosses* losses) {
    if (losses)
        *losses = {};
    TRmg t = DefaultTemplate;

    // First pass: sizes, zone numbers, players and unused cells; nothing is
    // allocated for the rows yet.
    Survey survey;
    // These values hold when the first row yields no row.
    t.Name.clear();  // what a first row without cells gives
    t.MinSize = 1;
    t.MaxSize = 32;
    BlockRows rows(block);
    while (const RowView* row = rows.Next()) {
        if (rows.Index() == 0) {
            // Only the first row gives the name and sizes. Newlines are removed from the name cell
            // before the conversion to UTF-8.
            std::string name(Cell(*row, 0));
            std::erase(name, '\n');
            t.Name = Cp1251ToUtf8(name);
            t.MinSize = Num(*row, 1, 1);
            t.MaxSize = Num(*row, 2, 32);
        }
        // The player count is complete before any zone is read, which DeriveExistenceMode relies
        // on.
        SurveyPlayers(*row, t);
        SurveyRow(*row, firstLine + static_cast<int64_t>(rows.Line()), survey);
    }
    // Both refusals come before any reservation or layout call, so `layout` is untouched.
    if (survey.zoneRows > kMaxTemplateZones) {
        return Fail(TooMany(translate("Import", "локаций"), survey.zoneRows, kMaxTemplateZones));
    }
    if (survey.passageEntries > kMaxPassageEntries) {
        return Fail(TooMany(translate("Import", "записей переходов"), survey.passageEntries, kMaxPassageEntries));
    }

    // Zones, then passages: a passage may name zones of later rows.
    t.Zones.reserve(static_cast<size_t>(survey.zoneRows));
    PassageReader passages(t, survey);
    // Each pass restarts the reader at the beginning of the block.
    rows = BlockRows(block);
    while (const RowView* row = rows.Next())
        if (IsZoneRow(*row)) {
            ReadZone(*row, t);
            passages.NoteZone(*row);
        }
    rows = BlockRows(block);
    while (const RowView* row = rows.Next())
        if (!passages.ReadRow(*row, firstLine + static_cast<int64_t>(rows.Line()))) {
            return Fail(WithArgs(
                translate("Import", "Шаблон содержит слишком много переходов; импортировать можно не более %1."),
                {std::to_string(kMaxTemplateConnections)}));
        }

    // Links are set once per connection, so several connections between the same pair add nothing
    // more. Layout positions are rounded to even grid coordinates, replacing the 2·j placeholders.
    layout.InitGraph(static_cast<int>(t.Zones.size()));
    for (const TConnection& c : t.Connections)
        layout.SetLink(c.ZoneA, c.ZoneB, true);
    layout.MinDistance = 3.0;
    layout.LayoutGraph();
    for (size_t j = 0; j < t.Zones.size(); ++j) {
        t.Zones[j].GridX = static_cast<int32_t>(NearestEven(layout.Nodes[j].X));
        t.Zones[j].GridY = static_cast<int32_t>(NearestEven(layout.Nodes[j].Y));
    }

    if (losses) {
        if (survey.unusedCells > 0)
            losses->lines.push_back(
                WithArgs(translate("Import",
                                   "Не перенесены ячейки столбцов, для которых в проекте нет полей. "
                                   "Столбцы: %1; непустых ячеек: %2; строки таблицы: %3."),
                         {UnusedColumnsText(survey.unusedColumns), std::to_string(survey.unusedCells),
                          survey.unusedLines.Text()}));
        if (passages.LostEntries() > 0) {
            losses->lines.push_back(
                WithArgs(translate("Import",
                                   "Пропущены записи переходов, в которых номер локации (столбец 76 «Зона 1» или "
                                   "77 «Зона 2») не указывает ни на одну локацию шаблона. Записей: %1; строки "
                                   "таблицы: %2."),
                         {std::to_string(passages.LostEntries()), passages.LostLines().Text()}));
            // Filled only when some entry was lost; ImportBlock reset losses at its start.
            losses->zonesLosingPassages = passages.ZonesLosingPassages();
        }
    }
    return t;
}

}  // namespace zw
