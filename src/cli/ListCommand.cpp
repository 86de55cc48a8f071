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
    std::vector<TTemplateInside> list;
    if (const int code = LoadListedTable(args[0], table, list, io); code >= 0)
        return code;
    for (size_t i = 0; i < list.size(); ++i)
        io.out << (i + 1) << '\t' << ListedName(list[i]) << '\t' << list[i].StartOffset << '\t'
               << list[i].ByteLength << '\n';
    return kOk;
}

}  // namespace zw::cli
