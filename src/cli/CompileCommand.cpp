#include <QCoreApplication>
#include <QFileInfo>

#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "model/Check.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "table/Compile.h"
#include "table/TableFile.h"

namespace zw::cli {

namespace {

int Usage(Io io) {
    io.err << "usage: zonewright-cli compile PROJECT.tpz TABLE [--name NAME]\n";
    return kUsage;
}

}  // namespace

int RunCompile(const QStringList& args, Io io) {
    QStringList positional;
    QString name;
    bool hasName = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--name") {
            if (hasName || i + 1 >= args.size())
                return Usage(io);
            hasName = true;
            name = args[++i];
        } else {
            positional << args[i];
        }
    }
    if (positional.size() != 2)
        return Usage(io);
    const QString projectPath = positional[0];
    const QString tablePath = positional[1];

    TRmg t;
    if (!LoadProjectOrReport(projectPath, t, io)) return kFileError;
    const CheckResult check = chkerror(t);
    if (!check.ok) {
        Report(io, check.message);
        return kCheckFailed;
    }
    std::string nameCp1251, error;
    if (!TableName(hasName ? name.toStdString() : t.Name, nameCp1251, error)) {
        Report(io, error);
        return hasName ? kUsage : kCheckFailed;
    }

    std::string table;
    if (QFileInfo::exists(tablePath)) {
        if (!LoadTableOrReport(tablePath, table, io))
            return kFileError;
    } else {
        const QString header = QCoreApplication::applicationDirPath() + "/header.txt";
        if (!LoadTableOrReport(header, table, io))
            return kFileError;
    }
    TemplateTableSession session;
    session.SetTable(std::move(table));
    session.ReplaceByName(nameCp1251);
    if (!CompileIntoTable(session.TableText, t, nameCp1251, error)) {
        Report(io, error);
        return kFileError;
    }
    if (!WriteWholeFile(tablePath.toStdString(), session.TableText, error)) {
        Report(io, error);
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
