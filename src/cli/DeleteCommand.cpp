#include <algorithm>
#include <set>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "project/FileIo.h"
#include "project/FileLock.h"
#include "table/TableFile.h"

namespace zw::cli {

int RunDelete(const QStringList& args, Io io) {
    QCommandLineParser parser;
    const QCommandLineOption allOption("all", "Deletes every template of the table.");
    parser.addOption(allOption);
    parser.addPositionalArgument("TABLE", "The template table.");
    parser.addPositionalArgument("TEMPLATE", "#N (from 1) or a template name.", "[TEMPLATE...]");
    if (const int code = ParseCommandLine(parser, args, kDeleteSynopsis,
                                          "Deletes the named templates (#N or a name), or all of them, "
                                          "from TABLE.",
                                          io);
        code >= 0)
        return code;
    const QStringList positional = parser.positionalArguments();
    const bool all = parser.isSet(allOption);
    if (positional.isEmpty()) return UsageError(io, kDeleteSynopsis, "expected TABLE");
    if (all && positional.size() != 1) return UsageError(io, kDeleteSynopsis, "--all takes no TEMPLATE");
    if (!all && positional.size() < 2) return UsageError(io, kDeleteSynopsis, "expected TEMPLATE... or --all");
    const QString tablePath = positional[0];
    if (const std::string problem = WriteTargetProblem(tablePath.toStdString()); !problem.empty()) {
        Report(io, problem);
        return kFileError;
    }

    // Held from reading the table to writing it, so that no other program's
    // change in between is lost.
    FileLock lock(tablePath.toStdString());
    if (!LockOrReport(lock, io)) return kFileError;
    std::string table;
    std::vector<TTemplateInside> list;
    if (const int code = LoadListedTable(tablePath, table, list, io); code >= 0) return code;
    std::string result;
    if (all) {
        result = DeleteAllTemplates(table, list);
    } else {
        // Every name is found in the table as it was loaded; each template
        // goes once, the later ones first so earlier offsets stay valid.
        std::set<int, std::greater<int>> chosen;
        for (qsizetype i = 1; i < positional.size(); ++i) {
            const int k = FindListed(list, positional[i]);
            if (k < 0) {
                Report(io, "в таблице нет шаблона " + positional[i].toStdString());
                return kCheckFailed;
            }
            chosen.insert(k);
        }
        result = std::move(table);
        for (int k : chosen)
            result = DeleteTemplate(result, list[static_cast<size_t>(k)]);
    }
    if (const Result<> written = WriteWholeFile(tablePath.toStdString(), result); !written) {
        Report(io, written.error());
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
