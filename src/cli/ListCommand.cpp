#include "cli/Commands.h"

namespace zw::cli {

int RunList(const QStringList&, Io io) {
    io.err << "zonewright-cli: list is not available yet\n";
    return kUsage;
}

}  // namespace zw::cli
