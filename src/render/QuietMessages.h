// Qt warns that XDG_RUNTIME_DIR is not set whenever a graphical application
// starts without it (under cron, in containers, over ssh, from some
// terminals) and then uses a private folder of its own. Neither program
// needs anything from that folder, so the warning is only noise on stderr.
// Qt's "QImage: out of memory" is dropped too: the picture's code reports a
// picture it could not allocate itself.
#pragma once

namespace zw {

// Installs a message handler that drops those warnings and passes every
// other message on to the handler installed before. Call it once, before
// the application object is made.
void QuietRuntimeDirWarning();

}  // namespace zw
