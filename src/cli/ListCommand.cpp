#include "cli/Commands.h"
#include "cli/TableArgs.h"
#include "table/TableFile.h"

namespace zw::cli {

int RunList(const QStringList& args, Io io) {
    if (args.size() != 1) {
        io.err << "usage: zonewright-cli list TABLE\n";
        return kUsage;
    }
    std::string table;
    if (!LoadTableOrReport(args[0], table, io))
        return kFileError;
    const std::vector<TTemplateInside> list = ScanTemplates(table);
    if (list.empty()) {
        Report(io, kNoTemplateFoundMessage);
        return kCheckFailed;
    }
    for (size_t i = 0; i < list.size(); ++i)
        io.out << (i + 1) << '\t' << ListedName(list[i]) << '\t' << list[i].StartOffset << '\t'
               << list[i].ByteLength << '\n';
    return kOk;
}

}  // namespace zw::cli
