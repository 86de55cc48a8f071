#include <algorithm>
#include <set>

#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "project/FileIo.h"
#include "table/TableFile.h"

namespace zw::cli {

int RunDelete(const QStringList& args, Io io) {
    const bool all = args.contains("--all");
    if (args.size() < 2 || (all && args.size() != 2)) {
        io.err << "usage: zonewright-cli delete TABLE TEMPLATE... | delete TABLE --all\n";
        return kUsage;
    }
    const QString tablePath = args[0];
    std::string table;
    if (!LoadTableOrReport(tablePath, table, io))
        return kFileError;
    const std::vector<TTemplateInside> list = ScanTemplates(table);
    std::string result;
    if (all) {
        if (list.empty()) {
            Report(io, kNoTemplateFoundMessage);
            return kCheckFailed;
        }
        result = DeleteAllTemplates(table, list);
    } else {
        // Every name is found in the table as it was loaded; each template
        // goes once, the later ones first so earlier offsets stay valid.
        std::set<int, std::greater<int>> chosen;
        for (int i = 1; i < args.size(); ++i) {
            const int k = FindListed(list, args[i]);
            if (k < 0) {
                Report(io, "в таблице нет шаблона " + args[i].toStdString());
                return kCheckFailed;
            }
            chosen.insert(k);
        }
        result = std::move(table);
        for (int k : chosen)
            result = DeleteTemplate(result, list[static_cast<size_t>(k)]);
    }
    std::string error;
    if (!WriteWholeFile(tablePath.toStdString(), result, error)) {
        Report(io, error);
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
