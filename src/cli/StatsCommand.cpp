// zonewright-cli stats: the balance report of one template, as a table for
// reading or as one JSON object.
#include <algorithm>
#include <functional>

#include "analysis/Balance.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/TableArgs.h"
#include "cli/TemplateFiles.h"
#include "model/Tables.h"

namespace zw::cli {

namespace {

constexpr const char* kNone = "—";
constexpr const char* kBorderMark = "*";

std::string Join(const std::vector<int>& values, int add) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += ", ";
        s += std::to_string(int64_t{values[i]} + add);
    }
    return s;
}

std::string ZoneNumbers(const std::vector<int>& indexes) { return Join(indexes, 1); }

// Characters on the terminal: code points, the text being UTF-8.
size_t Width(const std::string& utf8) {
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// --- The text table: one column per player, one row per figure.

struct Row {
    std::string label;
    std::vector<std::string> cells;  // none for a section heading
};

using FiguresOfPlayer = std::function<const ZoneFigures&(const PlayerBalance&)>;

void AddFigureRows(std::vector<Row>& rows, const BalanceReport& b, const FiguresOfPlayer& of) {
    const auto add = [&](std::string label, const std::function<std::string(const ZoneFigures&)>& value) {
        Row row{"  " + std::move(label), {}};
        for (const PlayerBalance& p : b.players) row.cells.push_back(value(of(p)));
        rows.push_back(std::move(row));
    };
    add("размер", [](const ZoneFigures& f) { return std::to_string(f.size); });
    add("города с фортом", [](const ZoneFigures& f) { return std::to_string(f.castles); });
    add("города без форта", [](const ZoneFigures& f) { return std::to_string(f.towns); });
    for (size_t r = 0; r < ResourceNames.size(); ++r)
        add(std::string("шахты: ") + ResourceNames[r], [r](const ZoneFigures& f) { return std::to_string(f.mines[r]); });
    add("ценность сокровищ", [](const ZoneFigures& f) { return DecimalText(f.treasure); });
}

void StatsText(std::ostream& os, const BalanceReport& b) {
    if (b.players.empty()) {
        os << "В шаблоне нет стартовых локаций игроков.\n";
        return;
    }
    std::vector<Row> rows;
    Row head{"", {}};
    for (const PlayerBalance& p : b.players) head.cells.push_back("Игрок " + std::to_string(p.player));
    rows.push_back(head);
    Row starts{"Стартовые локации", {}};
    for (const PlayerBalance& p : b.players) starts.cells.push_back(ZoneNumbers(p.startZones));
    rows.push_back(starts);

    rows.push_back({"Стартовая локация:", {}});
    AddFigureRows(rows, b, [](const PlayerBalance& p) -> const ZoneFigures& { return p.start; });
    Row monsters{"  монстры", {}};
    for (const PlayerBalance& p : b.players)
        monsters.cells.push_back(MonsterStrengthNames[static_cast<size_t>(std::clamp(p.startMonsterStrength, 0, 3))]);
    rows.push_back(monsters);

    rows.push_back({"Территория:", {}});
    Row zones{"  локации", {}}, contested{"  спорные локации", {}};
    for (const PlayerBalance& p : b.players) {
        zones.cells.push_back(std::to_string(p.totals.zones));
        contested.cells.push_back(std::to_string(p.contested.size()));
    }
    rows.push_back(zones);
    rows.push_back(contested);
    AddFigureRows(rows, b, [](const PlayerBalance& p) -> const ZoneFigures& { return p.totals; });

    bool borderGuards = false;
    for (const PlayerBalance& to : b.players) {
        rows.push_back({"Путь к игроку " + std::to_string(to.player) + ":", {}});
        Row hops{"  переходов", {}}, guard{"  охрана", {}};
        for (const PlayerBalance& from : b.players) {
            const auto r = std::find_if(from.routes.begin(), from.routes.end(),
                                        [&](const PlayerRoute& route) { return route.player == to.player; });
            if (r == from.routes.end() || r->distance < 0) {
                hops.cells.push_back(kNone);
                guard.cells.push_back(kNone);
                continue;
            }
            hops.cells.push_back(std::to_string(r->distance));
            guard.cells.push_back(std::to_string(r->routeGuard) + (r->borderGuard ? kBorderMark : ""));
            borderGuards = borderGuards || r->borderGuard;
        }
        rows.push_back(hops);
        rows.push_back(guard);
    }

    size_t labelWidth = 0;
    std::vector<size_t> widths(b.players.size(), 0);
    for (const Row& row : rows) {
        labelWidth = std::max(labelWidth, Width(row.label));
        for (size_t i = 0; i < row.cells.size(); ++i) widths[i] = std::max(widths[i], Width(row.cells[i]));
    }
    for (const Row& row : rows) {
        std::string line = row.label;
        if (!row.cells.empty()) line += std::string(labelWidth - Width(row.label), ' ');
        for (size_t i = 0; i < row.cells.size(); ++i)
            line += "  " + std::string(widths[i] - Width(row.cells[i]), ' ') + row.cells[i];
        os << line << '\n';
    }
    if (borderGuards) os << kBorderMark << " путь с наименьшей охраной проходит через стража прохода\n";

    os << '\n';
    for (const PlayerBalance& p : b.players) {
        os << "Игрок " << p.player << ": территория " << ZoneNumbers(p.territory);
        if (!p.contested.empty()) os << "; спорные " << ZoneNumbers(p.contested);
        os << '\n';
    }
    std::string classes;
    for (const std::vector<int>& c : b.symmetry)
        if (c.size() > 1) classes += (classes.empty() ? "" : "; ") + Join(c, 0);
    os << (classes.empty() ? "Равноценных игроков нет" : "Равноценные игроки: " + classes) << '\n';
    if (!b.symmetryComplete)
        os << "Симметрия проверена не до конца: часть равноценных игроков может быть не найдена\n";
}

// --- JSON

void PlayerNumber(std::ostream& os, int player) { os << player; }
void ZoneNumber(std::ostream& os, int zone) { os << int64_t{zone} + 1; }
void Int(std::ostream& os, int64_t v) { os << v; }

// {"2": value, "3": value} over the routes.
void RouteObject(std::ostream& os, const PlayerBalance& p, const std::function<void(const PlayerRoute&)>& value) {
    os << '{';
    for (size_t i = 0; i < p.routes.size(); ++i) {
        os << (i ? ", " : "") << '"' << p.routes[i].player << "\": ";
        value(p.routes[i]);
    }
    os << '}';
}

void FiguresJson(std::ostream& os, const ZoneFigures& f, const char* indent) {
    os << indent << "\"size\": " << f.size << ",\n";
    os << indent << "\"castles\": " << f.castles << ",\n";
    os << indent << "\"towns\": " << f.towns << ",\n";
    os << indent << "\"mines\": ";
    JsonInlineArray(os, f.mines, Int);
    os << ",\n" << indent << "\"treasure\": ";
    JsonNumber(os, f.treasure);
}

void PlayerJson(std::ostream& os, const PlayerBalance& p) {
    os << "    {\n      \"player\": " << p.player << ",\n      \"startZones\": ";
    JsonInlineArray(os, p.startZones, ZoneNumber);
    os << ",\n      \"territory\": ";
    JsonInlineArray(os, p.territory, ZoneNumber);
    os << ",\n      \"contested\": ";
    JsonInlineArray(os, p.contested, ZoneNumber);
    os << ",\n      \"zones\": " << p.totals.zones << ",\n";
    FiguresJson(os, p.totals, "      ");
    os << ",\n      \"distance\": ";
    RouteObject(os, p, [&](const PlayerRoute& r) {
        if (r.distance < 0)
            os << "null";
        else
            os << r.distance;
    });
    os << ",\n      \"routeGuard\": ";
    RouteObject(os, p, [&](const PlayerRoute& r) {
        if (r.distance < 0)
            os << "null";
        else
            os << r.routeGuard;
    });
    os << ",\n      \"borderGuard\": ";
    RouteObject(os, p, [&](const PlayerRoute& r) { os << (r.borderGuard ? "true" : "false"); });
    os << ",\n      \"start\": {\n";
    FiguresJson(os, p.start, "        ");
    os << ",\n        \"monsterStrength\": " << p.startMonsterStrength << "\n      }\n    }";
}

void StatsJson(std::ostream& os, const BalanceReport& b) {
    os << "{\n  \"players\": [";
    for (size_t i = 0; i < b.players.size(); ++i) {
        os << (i ? ",\n" : "\n");
        PlayerJson(os, b.players[i]);
    }
    os << (b.players.empty() ? "],\n" : "\n  ],\n") << "  \"symmetry\": ";
    JsonInlineArray(os, b.symmetry, [](std::ostream& s, const std::vector<int>& c) { JsonInlineArray(s, c, PlayerNumber); });
    os << ",\n  \"symmetryComplete\": " << (b.symmetryComplete ? "true" : "false") << "\n}\n";
}

}  // namespace

int RunStats(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption templateOption(
        "template", "Template #N (from 1) or the template of that name; needed for a table of several templates.",
        "#N|NAME");
    const QCommandLineOption jsonOption("json", "Prints one JSON object instead of the table.");
    parser.addOptions({templateOption, jsonOption});
    parser.addPositionalArgument("FILE", "A template project (.tpz) or a template table.");
    if (const int code = ParseCommandLine(
            parser, args, kStatsSynopsis,
            "Prints the balance report of one template: for every player with a start zone, what the "
            "start zone holds, the player's territory and the routes toward the other players; then "
            "which players are equivalent. FILE is a project, or a table whose template is imported and "
            "laid out as by 'import'.\n\n"
            "A player's territory is the zones strictly nearer (in connections crossed) to the player's "
            "start zones than to any other player's, the start zones included; a zone at the same "
            "nearest distance from several players is contested and belongs to none of them. Zones "
            "count the territory's zones; size, castles (towns with a fort), towns (without a fort), "
            "mines (wood, mercury, ore, sulfur, crystals, gems, gold) and treasure (over the three "
            "treasure groups, (low + high) / 2 x density) are totals over it. Toward each other player: "
            "the fewest connections crossed between the start zones, and the route guard, the smallest "
            "total over the routes of each connection's weakest passage (a wide passage counts 0); the "
            "table marks with * a route of that total through a border guard.\n\n"
            "--json: one object with 'players', an array of objects with the keys player, startZones, "
            "territory and contested (zone numbers from 1, as the editor shows them), zones, size, "
            "castles, towns, mines (seven numbers), treasure, distance, routeGuard and borderGuard "
            "(objects keyed by the other player's number; null when no route joins them), and start "
            "(the first start zone's size, castles, towns, mines, treasure and monsterStrength 0..3); "
            "'symmetry', the classes of equivalent players (arrays of player numbers, single players "
            "included); and 'symmetryComplete', false when the search for equivalent players gave up "
            "on a template too complex for it.",
            io);
        code >= 0)
        return code;
    if (parser.positionalArguments().size() != 1) return UsageError(io, kStatsSynopsis, "expected one FILE");
    const QString path = parser.positionalArguments().front();
    TemplateFile file;
    if (const int code = ReadTemplateFile(path, file, io); code >= 0) return code;

    LoadedTemplate t;
    if (!file.isTable) {
        t = ProjectTemplate(file);
    } else {
        size_t k = 0;
        if (parser.isSet(templateOption)) {
            const int found = FindListed(file.list, parser.value(templateOption));
            if (found < 0) {
                Report(io, "в таблице нет шаблона " + parser.value(templateOption).toStdString());
                return kCheckFailed;
            }
            k = static_cast<size_t>(found);
        } else if (file.list.size() > 1) {
            std::string which;
            for (size_t i = 0; i < file.list.size(); ++i)
                which += (i ? ", " : "") + EscapeControls(TemplateLabel(static_cast<int>(i + 1), ListedName(file.list[i])));
            return UsageError(io, kStatsSynopsis,
                              EscapeControls(path.toStdString()) + " holds " + std::to_string(file.list.size()) +
                                  " templates; choose one with --template: " + which);
        }
        if (const Result<> imported = ImportListedTemplate(file, k, t); !imported) {
            Report(io, imported.error());
            return kFileError;
        }
        for (const std::string& loss : t.losses) Warn(io, loss);
    }

    const BalanceReport report = Balance(t.tmpl);
    if (parser.isSet(jsonOption))
        StatsJson(io.out, report);
    else
        StatsText(io.out, report);
    io.out.flush();
    if (!io.out) {
        Report(io, "не удалось вывести результат: ошибка записи в стандартный вывод");
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
