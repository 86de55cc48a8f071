// zonewright-cli layout: the tidy layout of a project, written in place or
// into another project.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "layout/TidyLayout.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw::cli {

int RunLayout(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.addPositionalArgument("PROJECT.tpz", "The template project.");
    parser.addPositionalArgument("OUT.tpz", "The project to write; PROJECT.tpz itself when omitted.", "[OUT.tpz]");
    if (const int code = ParseCommandLine(
            parser, args, kLayoutSynopsis,
            "Gives a template project the tidy layout, which re-places its zones on the grid so that it "
            "reads well: every zone on a node, no two zones on the same or neighbouring nodes, connected "
            "zones close, few crossing connections, the start zones on the sides where they were; the "
            "same project always gives the same layout. Only the zones' positions change. The project is replaced whole or not at "
            "all; a template too large to lay out is refused and nothing is written.",
            io);
        code >= 0)
        return code;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || positional.size() > 2)
        return UsageError(io, kLayoutSynopsis, "expected PROJECT.tpz and at most one OUT.tpz");
    const QString& projectPath = positional[0];
    const std::string outPath = (positional.size() == 2 ? positional[1] : positional[0]).toStdString();
    if (const std::string problem = WriteTargetProblem(outPath); !problem.empty()) {
        Report(io, problem);
        return kFileError;
    }
    TRmg t;
    if (!LoadProjectOrReport(projectPath, t, io)) return kFileError;
    if (const Result<> tidy = ApplyTidyLayout(t); !tidy) {
        Report(io, projectPath.toStdString() + ": " + tidy.error());
        return kFileError;
    }
    const Result<std::string> bytes = WriteProject(t);
    const Result<> written = bytes ? WriteWholeFile(outPath, *bytes) : Fail(bytes.error());
    if (!written) {
        Report(io, written.error());
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
