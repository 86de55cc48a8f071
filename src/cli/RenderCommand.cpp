#include "cli/Commands.h"

namespace zw::cli {

int RunRender(const QStringList&, Io io) {
    io.err << "zonewright-cli: render is not available yet\n";
    return kUsage;
}

}  // namespace zw::cli
