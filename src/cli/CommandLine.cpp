#include "cli/CommandLine.h"

#include <QSet>

namespace zw::cli {

namespace {

std::string CommandOf(const char* synopsis) {
    const std::string s = synopsis;
    return s.substr(0, s.find(' '));
}

}  // namespace

int UsageError(Io io, const char* synopsis, const std::string& message) {
    io.err << "zonewright-cli " << CommandOf(synopsis) << ": " << message << "\n"
           << "usage: zonewright-cli " << synopsis << "\n";
    return kUsage;
}

int ParseCommandLine(QCommandLineParser& parser, const QStringList& args, const char* synopsis,
                     const char* description, Io io) {
    parser.setApplicationDescription(QString::fromUtf8(description));
    const QCommandLineOption help = parser.addHelpOption();
    const QString program = QString::fromStdString("zonewright-cli " + CommandOf(synopsis));
    if (!parser.parse(QStringList{program} + args))
        return UsageError(io, synopsis, parser.errorText().toStdString());
    if (parser.isSet(help) || parser.isSet("help-all")) {
        // Qt's own first line names "[options]"; ours is the synopsis.
        std::string text = parser.helpText().toStdString();
        text.replace(0, text.find('\n'), std::string("usage: zonewright-cli ") + synopsis);
        io.out << text;
        return kOk;
    }
    QSet<QString> seen;
    for (const QString& name : parser.optionNames()) {
        if (seen.contains(name))
            return UsageError(io, synopsis, "option '" + name.toStdString() + "' given more than once");
        seen.insert(name);
    }
    return -1;
}

}  // namespace zw::cli
