/*
 * Dispatches zonewright-cli's first argument to a command through the kCommands table, and handles
 * help, version and unknown names itself. Help prints each command's translated synopsis, one line
 * per form. An unknown name gets a suggestion from NearestCommand, which ranks table names by a
 * restricted edit distance. RunCli wraps everything, so running out of memory ends with a message
 * and kFileError.
 */
#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"

namespace zw::cli {

namespace {

struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(const QStringList&, Io);
};

// The order here is the order of the help listing, and it decides which suggestion wins when
// distances are equal.
const Command kCommands[] = {
    {"check", kCheckSynopsis, RunCheck},    {"dump", kDumpSynopsis, RunDump},
    {"list", kListSynopsis, RunList},       {"compile", kCompileSynopsis, RunCompile},
    {"import", kImportSynopsis, RunImport}, {"delete", kDeleteSynopsis, RunDelete},
    {"render", kRenderSynopsis, RunRender}, {"lint", kLintSynopsis, RunLint},
    {"stats", kStatsSynopsis, RunStats},    {"layout", kLayoutSynopsis, RunLayout},
    {"sheet", kSheetSynopsis, RunSheet},    {"formats", kFormatsSynopsis, RunFormats},
    {"export", kExportSynopsis, RunExport},
};

void PrintHelp(std::ostream& os) {
    os << translate("Cli",
                    "использование: zonewright-cli КОМАНДА АРГУМЕНТЫ...\n"
                    "               zonewright-cli --version\n\nкоманды:\n");
    for (const Command& c : kCommands) {
        // One line for each form of the command.
        const std::string synopsis = translate("Cli", c.synopsis), next = std::string(" | ") + c.name + " ";
        size_t start = 0;
        // Forms are split at " | NAME ", and start becomes bar + 3 so each later form begins with
        // the command name; the delete synopsis prints two lines, "delete ТАБЛИЦА ШАБЛОН..." and
        // "delete ТАБЛИЦА --all".
        for (size_t bar; (bar = synopsis.find(next, start)) != std::string::npos; start = bar + 3)
            os << "  zonewright-cli " << synopsis.substr(start, bar - start) << "\n";
        os << "  zonewright-cli " << synopsis.substr(start) << "\n";
    }
    os << translate("Cli",
                    "\n'zonewright-cli КОМАНДА --help' описывает команду и её параметры.\n"
                    "коды завершения: 0 успех, 1 проверка не пройдена (lint: найдена ошибка) или шаблон не "
                    "найден, 2 неверный вызов, 3 файл не удалось прочитать, записать или понять\n");
}

// Letters to add, remove or change, and neighbours to swap, to turn one
// word into the other.
size_t EditDistance(const QString& a, const QString& b) {
    const size_t n = static_cast<size_t>(a.size()), m = static_cast<size_t>(b.size());
    // d[i][j] is the distance between the first i letters of a and the first j letters of b.
    std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
    for (size_t i = 0; i <= n; ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= m; ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j) {
            const bool same = a[static_cast<qsizetype>(i - 1)] == b[static_cast<qsizetype>(j - 1)];
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
            // A swap of two neighbouring letters costs one: "lnit" to "lint" is 1, not 2.
            if (i > 1 && j > 1 && a[static_cast<qsizetype>(i - 1)] == b[static_cast<qsizetype>(j - 2)] &&
                a[static_cast<qsizetype>(i - 2)] == b[static_cast<qsizetype>(j - 1)])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

// The command nearest to a mistyped one (case aside): at most two letters
// away, and fewer than half of the word; none when nothing is that near.
const char* NearestCommand(const QString& typed) {
    const QString word = typed.toLower();
    const char* best = nullptr;
    // Starting at 3 admits distances 0 to 2 only, and the strict comparison keeps the earlier
    // command on ties.
    size_t bestDistance = 3;
    for (const Command& c : kCommands) {
        const size_t d = EditDistance(word, QString::fromLatin1(c.name));
        // Twice the distance must be below the word length, taken as at least 2. "chekc" (5
        // letters) is 1 from "check" and passes. A 2-letter word passes only at distance 0, and so
        // does "CHECK", which lowercases to "check", since dispatch compares case-sensitively.
        if (d < bestDistance && 2 * d < static_cast<size_t>(std::max<qsizetype>(word.size(), 2))) {
            best = c.name;
            bestDistance = d;
        }
    }
    return best;
}

int Dispatch(const QStringList& args, Io io) {
    if (args.isEmpty()) {
        PrintHelp(io.err);
        return kUsage;
    }
    const QString& name = args.front();
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(io.out);
        return kOk;
    }
    if (name == "--version") {
        io.out << "zonewright-cli " << ZW_VERSION << "\n";
        return kOk;
    }
    // This is an exact, case-sensitive match, and the command gets the arguments after its name.
    for (const Command& c : kCommands)
        if (name == c.name)
            return c.run(args.mid(1), io);
    // The typed name is passed through EscapeControls before it is printed.
    const std::string typed = EscapeControls(name.toStdString());
    const char* nearest = NearestCommand(name);
    io.err << "zonewright-cli: "
           << (nearest ? WithArgs(translate("Cli", "неизвестная команда «%1»; может быть, «%2»?"), {typed, nearest})
                       : WithArgs(translate("Cli", "неизвестная команда «%1»"), {typed}))
           << "\n"
           << translate("Cli",
                        "использование: zonewright-cli КОМАНДА АРГУМЕНТЫ... ('zonewright-cli --help' перечисляет "
                        "команды)")
           << "\n";
    return kUsage;
}

}  // namespace

int RunCli(const QStringList& args, Io io) {
    // Allocation failures anywhere in a command, including length_error, fall through to the
    // message below.
    try {
        return Dispatch(args, io);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {}
    Report(io, translate("Cli", "недостаточно памяти для выполнения команды."));
    return kFileError;
}

}  // namespace zw::cli
