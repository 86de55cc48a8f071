#include "cli/Commands.h"

namespace zw::cli {

int RunCompile(const QStringList&, Io io) {
    io.err << "zonewright-cli: compile is not available yet\n";
    return kUsage;
}

}  // namespace zw::cli
