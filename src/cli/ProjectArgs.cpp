#include "cli/ProjectArgs.h"

#include <QCommandLineParser>
#include <string>

#include "cli/TableArgs.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw::cli {

bool LoadProjectOrReport(const QString& path, TRmg& t, Io io) {
    std::string bytes, error;
    if (!ReadWholeFile(path.toStdString(), bytes, error, kMaxProjectFileSize)) {
        Report(io, error);
        return false;
    }
    ProjectReadResult r = ReadProject(bytes);
    if (!r.ok) {
        Report(io, path.toStdString() + ": " + r.error);
        return false;
    }
    t = std::move(r.tmpl);
    return true;
}

int ParseProjectArgument(const QStringList& args, const char* command, const char* description, Io io,
                         QString& path) {
    const std::string usage = std::string("usage: zonewright-cli ") + command + " PROJECT.tpz";
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument("PROJECT.tpz", "The template project.");
    if (!parser.parse(QStringList{QString("zonewright-cli ") + command} + args)) {
        io.err << "zonewright-cli " << command << ": " << parser.errorText().toStdString() << "\n"
               << usage << "\n";
        return kUsage;
    }
    if (parser.isSet(help) || parser.isSet("help-all")) {
        std::string text = parser.helpText().toStdString();
        text.replace(0, text.find('\n'), usage);
        io.out << text;
        return kOk;
    }
    if (parser.positionalArguments().size() != 1) {
        io.err << usage << "\n";
        return kUsage;
    }
    path = parser.positionalArguments().front();
    return -1;
}

}  // namespace zw::cli
