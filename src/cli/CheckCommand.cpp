#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "i18n/Translate.h"
#include "model/Check.h"

namespace zw::cli {

int RunCheck(const QStringList& args, Io io) {
    QString path;
    const int parsed = ParseProjectArgument(
        args, kCheckSynopsis,
        QT_TRANSLATE_NOOP("Cli",
                          "Проверяет игроков проекта шаблона: у каждого игрока одна стартовая локация и нет локаций "
                          "отсутствующего игрока. Выводит первую найденную ошибку или сообщение, что ошибок нет."),
        io, path);
    if (parsed >= 0) return parsed;
    TRmg t;
    if (!LoadProjectOrReport(path, t, io)) return kFileError;
    const CheckResult r = chkerror(t);
    if (r.ok) {
        io.out << translate("Check", kCheckPassedMessage) << "\n";
        return kOk;
    }
    std::string text = r.message;
    for (char& c : text)
        if (c == '\r') c = '\n';
    io.out << text << "\n";
    return kCheckFailed;
}

}  // namespace zw::cli
