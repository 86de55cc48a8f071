#include "cli/Commands.h"

namespace zw::cli {

int RunDump(const QStringList&, Io io) {
    io.err << "zonewright-cli: dump is not available yet\n";
    return kUsage;
}

}  // namespace zw::cli
