#include <string>

#include "cli/Commands.h"

namespace zw::cli {

namespace {

struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(const QStringList&, Io);
};

const Command kCommands[] = {
    {"check", "check PROJECT.tpz", RunCheck},
    {"dump", "dump PROJECT.tpz", RunDump},
    {"list", "list TABLE", RunList},
    {"compile", "compile PROJECT.tpz TABLE [--name NAME]", RunCompile},
    {"import", "import TABLE TEMPLATE OUT.tpz", RunImport},
    {"delete", "delete TABLE TEMPLATE... | delete TABLE --all", RunDelete},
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
    for (const Command& c : kCommands)
        if (name == c.name) return c.run(args.mid(1), io);
    io.err << "zonewright-cli: unknown command '" << name.toStdString() << "'\n";
    PrintHelp(io.err);
    return kUsage;
}

}  // namespace zw::cli
