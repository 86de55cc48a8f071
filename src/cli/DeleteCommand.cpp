#include "cli/Commands.h"

namespace zw::cli {

int RunDelete(const QStringList&, Io io) {
    io.err << "zonewright-cli: delete is not available yet\n";
    return kUsage;
}

}  // namespace zw::cli
