#include <QCommandLineParser>

#include "cli/Commands.h"
#include "model/Check.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw::cli {

namespace {

const char* const kUsageLine = "usage: zonewright-cli check PROJECT.tpz";

// Reads the project at `path`; on failure writes one line naming the file.
bool LoadForCheck(const std::string& path, TRmg& t, std::ostream& err) {
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, error)) {
        err << "zonewright-cli: " << error << "\n";
        return false;
    }
    ProjectReadResult r = ReadProject(bytes);
    if (!r.ok) {
        for (char& c : r.error)
            if (c == '\r' || c == '\n') c = ' ';
        err << "zonewright-cli: " << path << ": " << r.error << "\n";
        return false;
    }
    t = std::move(r.tmpl);
    return true;
}

}  // namespace

int RunCheck(const QStringList& args, Io io) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Checks the players of a template project: one start zone for every player and no zone of an "
        "absent player. Prints the first error found, or that no errors were found.");
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument("PROJECT.tpz", "The template project to check.");
    if (!parser.parse(QStringList{"zonewright-cli check"} + args)) {
        io.err << "zonewright-cli check: " << parser.errorText().toStdString() << "\n" << kUsageLine << "\n";
        return kUsage;
    }
    if (parser.isSet(help) || parser.isSet("help-all")) {
        std::string text = parser.helpText().toStdString();
        text.replace(0, text.find('\n'), kUsageLine);
        io.out << text;
        return kOk;
    }
    if (parser.positionalArguments().size() != 1) {
        io.err << kUsageLine << "\n";
        return kUsage;
    }
    TRmg t;
    if (!LoadForCheck(parser.positionalArguments().front().toStdString(), t, io.err)) return kFileError;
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
