#include "cli/Commands.h"

namespace zw::cli {

int RunCheck(const QStringList&, Io io) {
    io.err << "zonewright-cli: check is not available yet\n";
    return kUsage;
}

}  // namespace zw::cli
