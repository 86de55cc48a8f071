#include "table/Import.h"

#include <algorithm>

#include "model/Cp1251.h"
#include "model/Ranges.h"
#include "table/Compile.h"

namespace zw {

namespace {

constexpr int32_t kNoNumber = 65536;

bool ZoneNumberOk(int32_t v) { return v >= 1 && v <= 65535; }

bool SameNumbers(const TZone& z, const ExistenceNumbers& n)
{
    return z.MinHumans == n[0] && z.MaxHumans == n[1] && z.MinTotal == n[2] && z.MaxTotal == n[3];
}

const std::string& Cell(const TableRow& row, int column) { return row[static_cast<size_t>(column)]; }

int32_t Num(const TableRow& row, int column, int32_t def) { return ReadIntDef(Cell(row, column), def); }

bool Marked(const TableRow& row, int column) { return IsMarked(Cell(row, column)); }

void ReadPlayers(const std::vector<TableRow>& rows, TRmg& t)
{
    int32_t highest = 0;
    for (const TableRow& row : rows) {
        const int32_t m = Num(row, 13, 0);
        if (m <= 0)
            continue;
        highest = std::max(highest, std::min(m, 8) - 2);
        if (Marked(row, 5) && m <= 8)
            t.PlayerKinds[static_cast<size_t>(m - 1)] = 1;
    }
    t.PlayerCountIndex = highest;
}

void ReadZone(const TableRow& row, TRmg& t)
{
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
    z.Owner = std::max(Num(row, 13, 0), 0);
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
    for (size_t g = 0; g < 3; ++g) {
        const int c = static_cast<int>(67 + 3 * g);
        z.Treasure[g] = {Num(row, c, 0), Num(row, c + 1, 0), Num(row, c + 2, 0)};
    }
    t.Zones.push_back(std::move(z));
}

void ReadPassage(const TableRow& row, int32_t a, int32_t b, TRmg& t)
{
    const int32_t za = a - 1, zb = b - 1;
    TConnection* target = nullptr;
    for (TConnection& c : t.Connections)
        if (((c.ZoneA == za && c.ZoneB == zb) || (c.ZoneA == zb && c.ZoneB == za)) && c.PassageCount < kMaxPassages) {
            target = &c;
            break;
        }
    int k = 0;
    if (target) {
        k = target->PassageCount++;
    } else {
        TConnection c = DefaultConnection;
        c.ZoneA = za;
        c.ZoneB = zb;
        c.PassageCount = 1;
        t.Connections.push_back(c);
        target = &t.Connections.back();
    }
    TPassage& p = target->Passages[static_cast<size_t>(k)];
    p.GuardStrength = Num(row, 78, 0);
    p.PassageKind = 0;
    if (Marked(row, 79))
        p.PassageKind = 1;
    if (Marked(row, 80))
        p.PassageKind = 2;
    p.MinHumans = Num(row, 81, 1);
    p.MaxHumans = Num(row, 82, 1);
    p.MinTotal = Num(row, 83, 1);
    p.MaxTotal = Num(row, 84, 1);
    DerivePassageAuto(t, *target, k);
    if (p.MaxTotal == 1)
        p.AutoConditions = true;
}

void ReadPassages(const TableRow& row, TRmg& t)
{
    const std::string list = Cell(row, 76) + ",";
    const int32_t b = Num(row, 77, kNoNumber);
    const auto zones = static_cast<int64_t>(t.Zones.size());
    size_t from = 0;
    for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', from)) {
        const int32_t a = ReadIntDef(std::string_view(list).substr(from, comma - from), kNoNumber);
        from = comma + 1;
        if (!ZoneNumberOk(a) || !ZoneNumberOk(b))
            continue;
        // Only zones that were read, and no connection of a zone with itself.
        if (a > zones || b > zones || a == b)
            continue;
        ReadPassage(row, a, b, t);
    }
}

}  // namespace

void DeriveExistenceMode(const TRmg& t, TZone& z)
{
    z.ExistenceMode = 2;
    if (SameNumbers(z, AutoZoneConditions(t, 0)))
        z.ExistenceMode = 0;
    if (z.Owner >= 3 && SameNumbers(z, AutoZoneConditions(t, static_cast<int64_t>(z.Owner) - 2)))
        z.ExistenceMode = 1;
}

int32_t DeriveTownMode(const std::array<int32_t, 4>& n, int32_t owner)
{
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

void DerivePassageAuto(const TRmg& t, TConnection& c, int k)
{
    if (k < 0 || k >= kMaxPassages || !HasValidEnds(t, c))
        return;
    const TZone& za = t.Zones[static_cast<size_t>(c.ZoneA)];
    const TZone& zb = t.Zones[static_cast<size_t>(c.ZoneB)];
    TPassage& p = c.Passages[static_cast<size_t>(k)];
    p.AutoConditions = p.MinHumans == std::max(za.MinHumans, zb.MinHumans) &&
                       p.MaxHumans == std::min(za.MaxHumans, zb.MaxHumans) &&
                       p.MinTotal == std::max(za.MinTotal, zb.MinTotal) &&
                       p.MaxTotal == std::min(za.MaxTotal, zb.MaxTotal);
}

TRmg ImportRows(const std::vector<TableRow>& rows, GraphLayout& layout)
{
    TRmg t = DefaultTemplate;
    const TableRow empty{};
    const TableRow& head = rows.empty() ? empty : rows.front();
    std::string name = Cell(head, 0);
    std::erase(name, '\n');
    t.Name = Cp1251ToUtf8(name);
    t.MinSize = Num(head, 1, 1);
    t.MaxSize = Num(head, 2, 32);
    ReadPlayers(rows, t);
    for (const TableRow& row : rows)
        if (ZoneNumberOk(Num(row, 3, kNoNumber)))
            ReadZone(row, t);
    for (const TableRow& row : rows)
        ReadPassages(row, t);

    layout.InitGraph(static_cast<int>(t.Zones.size()));
    for (const TConnection& c : t.Connections)
        layout.SetLink(c.ZoneA, c.ZoneB, true);
    layout.MinDistance = 3.0;
    layout.LayoutGraph();
    for (size_t j = 0; j < t.Zones.size(); ++j) {
        t.Zones[j].GridX = static_cast<int32_t>(NearestEven(layout.Nodes[j].X));
        t.Zones[j].GridY = static_cast<int32_t>(NearestEven(layout.Nodes[j].Y));
    }
    return t;
}

int64_t CountZoneRows(const std::vector<TableRow>& rows)
{
    return std::count_if(rows.begin(), rows.end(),
                         [](const TableRow& row) { return ZoneNumberOk(Num(row, 3, kNoNumber)); });
}

TRmg ImportTemplate(std::string_view block, GraphLayout& layout)
{
    return ImportRows(SplitBlock(block), layout);
}

}  // namespace zw
