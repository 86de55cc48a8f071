#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "table/TableFile.h"

namespace zw::cli {

int RunList(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.addPositionalArgument("TABLE", "The template table.");
    if (const int code = ParseCommandLine(
            parser, args, kListSynopsis,
            "Lists the templates of a table, one a line: number, name, start offset and byte length, "
            "separated by tabs. Control characters in names are printed escaped (\\t, \\x1b).",
            io);
        code >= 0)
        return code;
    if (parser.positionalArguments().size() != 1) return UsageError(io, kListSynopsis, "expected one TABLE");
    std::string table;
    std::vector<TTemplateInside> list;
    if (const int code = LoadListedTable(parser.positionalArguments().front(), table, list, io); code >= 0)
        return code;
    for (size_t i = 0; i < list.size(); ++i)
        io.out << (i + 1) << '\t' << EscapeControls(ListedName(list[i])) << '\t' << list[i].StartOffset << '\t'
               << list[i].ByteLength << '\n';
    return kOk;
}

}  // namespace zw::cli
