// zonewright-cli stats: the balance report of one template, as a table for
// reading or as one JSON object.
#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include "analysis/Balance.h"

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "cli/TemplateFiles.h"
#include "i18n/Translate.h"
#include "model/Tables.h"
#include "report/Json.h"

namespace zw::cli {

namespace {

// Shown in a cell that has no value: a player with no owned-town zone, or a route that is missing
// or has a negative distance.
constexpr const char* kNone = "—";
// Appended to a route guard when that route's borderGuard is set. A footnote below the table
// explains it once, and only if some cell has the mark.
constexpr const char* kBorderMark = "*";

// The addition is done in int64_t, so adding to a value near INT_MAX cannot overflow. Example: {0,
// 4} with add 1 gives "1, 5".
std::string Join(const std::vector<int>& values, int add) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            s += ", ";
        s += std::to_string(int64_t{values[i]} + add);
    }
    return s;
}

// Zone indexes count from 0 in the report and are shown from 1, e.g. {0, 2} shows as "1, 3".
std::string ZoneNumbers(const std::vector<int>& indexes) { return Join(indexes, 1); }

// Characters on the terminal: code points, the text being UTF-8.
size_t Width(const std::string& utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
    // counts once: "—" is three bytes but width 1.
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// --- The text table: one column per player, one row per figure.

struct Row {
    std::string label;
    // Rows with no cells print their label alone, without padding.
    std::vector<std::string> cells;  // none for a section heading
};

using FiguresOfPlayer = std::function<const ZoneFigures&(const PlayerBalance&)>;

// `of` chooses which figures a row shows: a player's start zone or its territory totals. The rows
// come in a fixed order: size, castles, towns, one per resource, treasure. Cells follow
// `b.players`, the same order as the header.
void AddFigureRows(std::vector<Row>& rows, const BalanceReport& b, const FiguresOfPlayer& of) {
    // The two-space indent nests each figure under the heading row added just before.
    const auto add = [&](std::string label, const std::function<std::string(const ZoneFigures&)>& value) {
        Row row{"  " + std::move(label), {}};
        for (const PlayerBalance& p : b.players)
            row.cells.push_back(value(of(p)));
        rows.push_back(std::move(row));
    };
    add(translate("Cli", "размер"), [](const ZoneFigures& f) { return std::to_string(f.size); });
    add(translate("Cli", "города с фортом"), [](const ZoneFigures& f) { return std::to_string(f.castles); });
    add(translate("Cli", "города без форта"), [](const ZoneFigures& f) { return std::to_string(f.towns); });
    // `mines` is read at the same index `r` as ResourceNames, so the label and the count stay
    // paired.
    for (size_t r = 0; r < ResourceNames.size(); ++r)
        add(WithArgs(translate("Cli", "шахты: %1"), {translate("Tables", ResourceNames[r])}),
            [r](const ZoneFigures& f) { return std::to_string(f.mines[r]); });
    add(translate("Cli", "ценность сокровищ"), [](const ZoneFigures& f) { return DecimalText(f.treasure); });
}

// Every row is collected first, so column widths can be measured before anything is printed. After
// the table come the footnotes, one territory line per player, the equivalent-player classes and,
// if needed, the incomplete-symmetry warning.
void StatsText(std::ostream& os, const BalanceReport& b) {
    // With no players, only this message is printed: no table and no symmetry lines.
    if (b.players.empty()) {
        os << translate("Cli", "В шаблоне нет стартовых локаций игроков.") << "\n";
        return;
    }
    std::vector<Row> rows;
    Row head{"", {}};
    for (const PlayerBalance& p : b.players)
        head.cells.push_back(WithArgs(translate("Cli", "Игрок %1"), {std::to_string(p.player)}));
    rows.push_back(head);
    Row starts{translate("Cli", "Стартовые локации"), {}};
    for (const PlayerBalance& p : b.players)
        starts.cells.push_back(ZoneNumbers(p.startZones));
    rows.push_back(starts);
    // This row appears only if some player owns a town zone; players without one show kNone.
    if (HasOwnedTownZones(b)) {
        Row owned{translate("Cli", "Локации игрока с его городом"), {}};
        for (const PlayerBalance& p : b.players)
            owned.cells.push_back(p.ownedTownZones.empty() ? kNone : ZoneNumbers(p.ownedTownZones));
        rows.push_back(owned);
    }

    // A heading row: it has no cells, so it prints as its label alone.
    rows.push_back({translate("Cli", "Стартовая локация:"), {}});
    AddFigureRows(rows, b, [](const PlayerBalance& p) -> const ZoneFigures& { return p.start; });
    // The strength is clamped to 0..3 before indexing MonsterStrengthNames, so an out-of-range
    // value shows the nearest name (5 shows as index 3).
    Row monsters{translate("Cli", "  монстры"), {}};
    for (const PlayerBalance& p : b.players)
        monsters.cells.push_back(
            translate("Tables", MonsterStrengthNames[static_cast<size_t>(std::clamp(p.startMonsterStrength, 0, 3))]));
    rows.push_back(monsters);

    rows.push_back({translate("Cli", "Территория:"), {}});
    Row zones{translate("Cli", "  локации"), {}}, contested{translate("Cli", "  спорные локации"), {}};
    for (const PlayerBalance& p : b.players) {
        zones.cells.push_back(std::to_string(p.totals.zones));
        // Only the count goes in the table; the contested zone numbers are listed after it.
        contested.cells.push_back(std::to_string(p.contested.size()));  // their numbers below
    }
    rows.push_back(zones);
    rows.push_back(contested);
    AddFigureRows(rows, b, [](const PlayerBalance& p) -> const ZoneFigures& { return p.totals; });

    // Set when any shown route is marked, so the footnote is printed only when it explains
    // something.
    bool borderGuards = false;
    // One block per destination `to`; its columns are the source players `from`, so each cell
    // shows the route from that column's player to `to`.
    for (const PlayerBalance& to : b.players) {
        rows.push_back({WithArgs(translate("Cli", "Путь к игроку %1:"), {std::to_string(to.player)}), {}});
        Row hops{translate("Cli", "  переходов"), {}}, guard{translate("Cli", "  охрана"), {}};
        for (const PlayerBalance& from : b.players) {
            const auto r = std::find_if(from.routes.begin(), from.routes.end(),
                                        [&](const PlayerRoute& route) { return route.player == to.player; });
            // A `from` with no route entry for `to`, or with a negative distance, gets kNone in
            // both rows.
            if (r == from.routes.end() || r->distance < 0) {
                hops.cells.push_back(kNone);
                guard.cells.push_back(kNone);
                continue;
            }
            hops.cells.push_back(std::to_string(r->distance));
            // Example: routeGuard 12 with borderGuard set shows "12*".
            guard.cells.push_back(std::to_string(r->routeGuard) + (r->borderGuard ? kBorderMark : ""));
            borderGuards = borderGuards || r->borderGuard;
        }
        rows.push_back(hops);
        rows.push_back(guard);
    }

    // `widths` has one slot per player; every row has either that many cells or none, so
    // `widths[i]` stays in range.
    size_t labelWidth = 0;
    std::vector<size_t> widths(b.players.size(), 0);
    for (const Row& row : rows) {
        labelWidth = std::max(labelWidth, Width(row.label));
        for (size_t i = 0; i < row.cells.size(); ++i)
            widths[i] = std::max(widths[i], Width(row.cells[i]));
    }
    // Labels are left-aligned and cells right-aligned after two spaces. Example: labelWidth 10
    // pads "  размер" (width 8) with 2 spaces, and cell "3" in a column of width 2 becomes three
    // spaces and "3".
    for (const Row& row : rows) {
        std::string line = row.label;
        if (!row.cells.empty())
            line += std::string(labelWidth - Width(row.label), ' ');
        for (size_t i = 0; i < row.cells.size(); ++i)
            line += "  " + std::string(widths[i] - Width(row.cells[i]), ' ') + row.cells[i];
        os << line << '\n';
    }
    if (borderGuards)
        os << kBorderMark << " " << translate("Cli", "путь с наименьшей охраной проходит через стража прохода") << "\n";
    if (HasOwnedTownZones(b))
        os << translate("Cli",
                        "Локация игрока с его городом считается его стартовой: от неё считаются территория и пути")
           << "\n";

    // The contested list is appended only when a player has contested zones.
    os << '\n';
    for (const PlayerBalance& p : b.players) {
        os << WithArgs(translate("Cli", "Игрок %1: территория %2"),
                       {std::to_string(p.player), ZoneNumbers(p.territory)});
        if (!p.contested.empty())
            os << WithArgs(translate("Cli", "; спорные %1"), {CountedZoneList(p.contested)});
        os << '\n';
    }
    // The classes are joined with "; ". No classes prints the "no equivalent players" line
    // instead.
    std::string classes;
    for (const std::string& c : EquivalentPlayerLists(b)) {
        if (!classes.empty())
            classes += "; ";
        classes += c;
    }
    os << (classes.empty() ? translate("Cli", "Равноценных игроков нет")
                           : WithArgs(translate("Cli", "Равноценные игроки: %1"), {classes}))
       << '\n';
    // Printed when the symmetry search stopped early, so some equivalent players may be missing.
    if (!b.symmetryComplete)
        os << translate("Cli", "Симметрия проверена не до конца: часть равноценных игроков может быть не найдена")
           << "\n";
}

// --- JSON

void PlayerNumber(std::ostream& os, int player) { os << player; }
// Written as index + 1 in int64_t, so the JSON shows zones from 1 without overflow. Player numbers
// are written as they are.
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

// No comma or newline follows "treasure", so the caller decides what comes next.
void FiguresJson(std::ostream& os, const ZoneFigures& f, const char* indent) {
    os << indent << "\"size\": " << f.size << ",\n";
    os << indent << "\"castles\": " << f.castles << ",\n";
    os << indent << "\"towns\": " << f.towns << ",\n";
    os << indent << "\"mines\": ";
    JsonInlineArray(os, f.mines, Int);
    os << ",\n" << indent << "\"treasure\": ";
    JsonNumber(os, f.treasure);
}

// Distance and routeGuard are null when the distance is negative; borderGuard is written either
// way. The start object's monsterStrength is written unclamped, unlike the table's.
void PlayerJson(std::ostream& os, const PlayerBalance& p) {
    os << "    {\n      \"player\": " << p.player << ",\n      \"startZones\": ";
    JsonInlineArray(os, p.startZones, ZoneNumber);
    os << ",\n      \"ownedTownZones\": ";
    JsonInlineArray(os, p.ownedTownZones, ZoneNumber);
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
        // The separator comes before every item except the first, so no trailing comma appears; no
        // players gives "[]" on one line.
        os << (i ? ",\n" : "\n");
        PlayerJson(os, b.players[i]);
    }
    os << (b.players.empty() ? "],\n" : "\n  ],\n") << "  \"symmetry\": ";
    JsonInlineArray(os, b.symmetry,
                    [](std::ostream& s, const std::vector<int>& c) { JsonInlineArray(s, c, PlayerNumber); });
    os << ",\n  \"symmetryComplete\": " << (b.symmetryComplete ? "true" : "false") << "\n}\n";
}

}  // namespace

// Parses the options and requires exactly one FILE. It then loads one template (--template picks
// the entry from a table), computes Balance, and prints JSON or the table.
int RunStats(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption templateOption = OneTemplateOption();
    const QCommandLineOption jsonOption("json",
                                        QCoreApplication::translate("Cli", "Выводит один объект JSON вместо таблицы."));
    parser.addOptions({templateOption, jsonOption});
    parser.addPositionalArgument(QCoreApplication::translate("Cli", "ФАЙЛ"),
                                 QCoreApplication::translate("Cli", "Проект шаблона (.tpz) или таблица шаблонов."));
    if (const Result<> parsed = ParseCommandLine(
            parser, args, kStatsSynopsis,
            QT_TRANSLATE_NOOP(
                "Cli",
                "Выводит отчёт о балансе одного шаблона: для каждого игрока со стартовой локацией — что "
                "есть в стартовой локации, территорию игрока и пути к остальным игрокам; затем — какие "
                "игроки равноценны. ФАЙЛ — проект или таблица, шаблон которой импортируется и "
                "расставляется, как командой 'import'.\n\nТерритория игрока — локации, которые строго ближе "
                "(по числу пройденных переходов) к его стартовым локациям, чем к стартовым локациям любого "
                "другого игрока, включая сами стартовые локации; локация на одинаковом наименьшем "
                "расстоянии от нескольких игроков спорная и не принадлежит никому из них. Локации — число "
                "локаций территории; размер, города с фортом, города без форта, шахты (дерево, ртуть, "
                "руда, сера, кристаллы, самоцветы, золото) и ценность сокровищ (по трём группам сокровищ, "
                "(low + high) / 2 x density) суммируются по ней. К каждому другому игроку: наименьшее "
                "число переходов между стартовыми локациями и охрана пути — наименьшая по путям сумма "
                "самых слабых проходов каждого перехода (широкий проход считается за 0); путь с такой "
                "суммой через стража прохода таблица отмечает знаком *.\n\n--json: один объект с 'players' — "
                "массивом объектов с ключами player, startZones, ownedTownZones (локации игрока с его "
                "городом, не стартовые: от них территория и пути считаются так же, как от стартовых), "
                "territory и contested (номера локаций с 1, как их показывает редактор), zones, size, castles, towns, mines (семь чисел), "
                "treasure, distance, routeGuard и borderGuard (объекты с номером другого игрока в качестве "
                "ключа; null, если пути к нему нет) и start (размер, castles, towns, mines, treasure и "
                "monsterStrength 0..3 первой стартовой локации); 'symmetry' — классы равноценных игроков "
                "(массивы номеров игроков, одиночные игроки тоже); и 'symmetryComplete' — false, если "
                "поиск равноценных игроков сдался на слишком сложном шаблоне."),
            io);
        !parsed)
        return ExitCode(parsed);
    // Zero positional arguments, or more than one, is a usage error.
    if (parser.positionalArguments().size() != 1)
        return UsageError(io, kStatsSynopsis, translate("Cli", "ожидается один ФАЙЛ"));
    const QString path = parser.positionalArguments().front();
    LoadedTemplate t;
    // Without --template the optional stays empty, and LoadOneTemplate then accepts only a table
    // with one template.
    const std::optional<QString> chosen =
        parser.isSet(templateOption) ? std::optional<QString>(parser.value(templateOption)) : std::nullopt;
    if (const Result<> loaded = LoadOneTemplate(path, chosen, kStatsSynopsis, io, t); !loaded)
        return ExitCode(loaded);

    const BalanceReport report = Balance(t.tmpl);
    if (parser.isSet(jsonOption))
        StatsJson(io.out, report);
    else
        StatsText(io.out, report);
    // The flush comes before the stream check, so a failed buffered write is still noticed and
    // returns kFileError instead of kOk.
    io.out.flush();
    if (!io.out) {
        Report(io, translate("Cli", "не удалось вывести результат: ошибка записи в стандартный вывод"));
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
