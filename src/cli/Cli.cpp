#include <new>
#include <stdexcept>
#include <string>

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

const Command kCommands[] = {
    {"check", kCheckSynopsis, RunCheck},       {"dump", kDumpSynopsis, RunDump},
    {"list", kListSynopsis, RunList},          {"compile", kCompileSynopsis, RunCompile},
    {"import", kImportSynopsis, RunImport},    {"delete", kDeleteSynopsis, RunDelete},
    {"render", kRenderSynopsis, RunRender},    {"lint", kLintSynopsis, RunLint},
    {"stats", kStatsSynopsis, RunStats},       {"layout", kLayoutSynopsis, RunLayout},
    {"sheet", kSheetSynopsis, RunSheet},
};

void PrintHelp(std::ostream& os) {
    os << translate("Cli",
                    "использование: zonewright-cli КОМАНДА АРГУМЕНТЫ...\n"
                    "               zonewright-cli --version\n\nкоманды:\n");
    for (const Command& c : kCommands) {
        // One line for each form of the command.
        const std::string synopsis = translate("Cli", c.synopsis), next = std::string(" | ") + c.name + " ";
        size_t start = 0;
        for (size_t bar; (bar = synopsis.find(next, start)) != std::string::npos; start = bar + 3)
            os << "  zonewright-cli " << synopsis.substr(start, bar - start) << "\n";
        os << "  zonewright-cli " << synopsis.substr(start) << "\n";
    }
    os << translate("Cli",
                    "\n'zonewright-cli КОМАНДА --help' описывает команду и её параметры.\n"
                    "коды завершения: 0 успех, 1 проверка не пройдена (lint: найдена ошибка) или шаблон не "
                    "найден, 2 неверный вызов, 3 файл не удалось прочитать, записать или понять\n");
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
    for (const Command& c : kCommands)
        if (name == c.name) return c.run(args.mid(1), io);
    io.err << "zonewright-cli: " << WithArgs(translate("Cli", "неизвестная команда «%1»"), {name.toStdString()})
           << "\n";
    PrintHelp(io.err);
    return kUsage;
}

}  // namespace

int RunCli(const QStringList& args, Io io) {
    try {
        return Dispatch(args, io);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    Report(io, translate("Cli", "недостаточно памяти для выполнения команды."));
    return kFileError;
}

}  // namespace zw::cli
