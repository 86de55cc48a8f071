#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "model/Check.h"

namespace zw::cli {

int RunCheck(const QStringList& args, Io io) {
    QString path;
    const int parsed = ParseProjectArgument(
        args, kCheckSynopsis,
        "Checks the players of a template project: one start zone for every player and no zone of an "
        "absent player. Prints the first error found, or that no errors were found.",
        io, path);
    if (parsed >= 0) return parsed;
    TRmg t;
    if (!LoadProjectOrReport(path, t, io)) return kFileError;
    const CheckResult r = chkerror(t);
    if (r.ok) {
        io.out << kCheckPassedMessage << "\n";
        return kOk;
    }
    std::string text = r.message;
    for (char& c : text)
        if (c == '\r') c = '\n';
    io.out << text << "\n";
    return kCheckFailed;
}

}  // namespace zw::cli
