#include "cli/Commands.h"

namespace zw::cli {

int RunImport(const QStringList&, Io io) {
    io.err << "zonewright-cli: import is not available yet\n";
    return kUsage;
}

}  // namespace zw::cli
