// Qt warns that XDG_RUNTIME_DIR is not set whenever a graphical application
// starts without it (under cron, in containers, over ssh, from some
// terminals) and then uses a private folder of its own. Neither program
// needs anything from that folder, so the warning is only noise on stderr.
#pragma once

namespace zw {

// Installs a message handler that drops that one warning and passes every
// other message on to the handler installed before. Call it once, before
// the application object is made.
void QuietRuntimeDirWarning();

}  // namespace zw
