#include "render/QuietMessages.h"

#include <QString>
#include <QtGlobal>

namespace zw {

namespace {

QtMessageHandler previous = nullptr;

void DropRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A picture without memory is reported by whoever asked for it, once and
    // in the user's language.
    if (type == QtWarningMsg && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
                                 message.startsWith(QLatin1String("QImage: out of memory"))))
        return;
    if (previous)
        previous(type, context, message);
}

}  // namespace

void QuietRuntimeDirWarning() {
    if (previous)
        return;
    previous = qInstallMessageHandler(DropRuntimeDirWarning);
}

}  // namespace zw
