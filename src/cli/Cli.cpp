#include <string>

#include "cli/Commands.h"

namespace zw::cli {

namespace {

struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(const QStringList&, Io);
    // Commands that do not parse --help themselves get their synopsis and
    // this description.
    const char* description = nullptr;
};

const Command kCommands[] = {
    {"check", "check PROJECT.tpz", RunCheck},
    {"dump", "dump PROJECT.tpz", RunDump},
    {"list", "list TABLE", RunList,
     "Lists the templates of a table: number, name, start offset and byte length."},
    {"compile", "compile PROJECT.tpz TABLE [--name NAME]", RunCompile,
     "Checks the project and adds its template to TABLE, replacing the first template of the same "
     "name; a missing TABLE starts as a copy of header.txt."},
    {"import", "import TABLE TEMPLATE OUT.tpz", RunImport,
     "Imports template #N or the template of that name from TABLE, lays it out and saves it as a "
     "project."},
    {"delete", "delete TABLE TEMPLATE... | delete TABLE --all", RunDelete,
     "Deletes the named templates (#N or a name), or all of them, from TABLE."},
    {"render", "render PROJECT.tpz OUT.png [--zoom 0..5] [--origin X,Y] [--size WxH] [--fit]", RunRender},
};

void PrintHelp(std::ostream& os) {
    os << "usage: zonewright-cli COMMAND ARGS...\n\ncommands:\n";
    for (const Command& c : kCommands) os << "  zonewright-cli " << c.synopsis << "\n";
    os << "\nexit codes: 0 success, 1 check failed or template not found, 2 wrong usage, "
          "3 a file could not be read, written or understood\n";
}

}  // namespace

int RunCli(const QStringList& args, Io io) {
    if (args.isEmpty()) {
        PrintHelp(io.err);
        return kUsage;
    }
    const QString& name = args.front();
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(io.out);
        return kOk;
    }
    for (const Command& c : kCommands) {
        if (name != c.name) continue;
        const QStringList rest = args.mid(1);
        if (c.description && (rest.contains("--help") || rest.contains("-h"))) {
            io.out << "usage: zonewright-cli " << c.synopsis << "\n\n" << c.description << "\n";
            return kOk;
        }
        return c.run(rest, io);
    }
    io.err << "zonewright-cli: unknown command '" << name.toStdString() << "'\n";
    PrintHelp(io.err);
    return kUsage;
}

}  // namespace zw::cli
