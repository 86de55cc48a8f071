/*
 * Runs the check command: it parses the project path, loads the project, runs chkerror on it, and
 * prints either the passed message or the first error.
 */
#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "i18n/Translate.h"
#include "model/Check.h"

namespace zw::cli {

int RunCheck(const QStringList& args, Io io) {
    QString path;
    const Result<> parsed = ParseProjectArgument(
        args, kCheckSynopsis,
        QT_TRANSLATE_NOOP("Cli",
                          "Проверяет игроков проекта шаблона: у каждого игрока одна стартовая локация и нет локаций "
                          "отсутствующего игрока. Выводит первую найденную ошибку или сообщение, что ошибок нет."),
        io, path);
    if (!parsed)
        return ExitCode(parsed);
    TRmg t;
    if (const Result<> loaded = LoadProjectOrReport(path, t, io); !loaded)
        return ExitCode(loaded);
    const Result<> r = chkerror(t);
    if (r) {
        io.out << translate("Check", kCheckPassedMessage) << "\n";
        return kOk;
    }
    std::string text = r.error();
    // The error text may separate its lines with CR; these become newlines so the terminal shows
    // each line.
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    io.out << text << "\n";
    return ExitCode(r);
}

}  // namespace zw::cli
