#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "project/ProjectFile.h"
#include "table/TableFile.h"

namespace zw::cli {

int RunImport(const QStringList& args, Io io) {
    if (args.size() != 3) {
        io.err << "usage: zonewright-cli import TABLE TEMPLATE OUT.tpz\n";
        return kUsage;
    }
    std::string table;
    std::vector<TTemplateInside> list;
    if (const int code = LoadListedTable(args[0], table, list, io); code >= 0)
        return code;
    const int k = FindListed(list, args[1]);
    if (k < 0) {
        Report(io, "в таблице нет шаблона " + args[1].toStdString());
        return kCheckFailed;
    }
    // A fresh layout, as for the first import after the program starts, so
    // the same table always gives the same positions.
    std::string error;
    GraphLayout layout;
    TRmg t;
    if (!ImportChosen(table, list[static_cast<size_t>(k)], layout, t, error)) {
        Report(io, error);
        return kFileError;
    }
    if (!SaveProjectFile(args[2].toStdString(), t, error)) {
        Report(io, error);
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
