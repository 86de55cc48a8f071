// zonewright-cli dump: the project as JSON on the standard output, written by
// the format "json".
#include <string_view>

#include "cli/Commands.h"
#include "cli/ProjectArgs.h"
#include "cli/TableArgs.h"
#include "i18n/Translate.h"
#include "model/Template.h"
#include "report/ReportFormats.h"

namespace zw::cli {

int RunDump(const QStringList& args, Io io) {
    QString path;
    const Result<> parsed = ParseProjectArgument(
        args, kDumpSynopsis,
        QT_TRANSLATE_NOOP("Cli",
                          "Выводит проект шаблона одним объектом JSON (UTF-8), ключи которого — названия полей "
                          "шаблона, локаций и переходов."),
        io, path);
    if (!parsed)
        return ExitCode(parsed);
    TRmg t;
    if (const Result<> loaded = LoadProjectOrReport(path, t, io); !loaded)
        return ExitCode(loaded);
    // The format writes the file's bytes; here they go to the standard output.
    const Result<FormatLosses> written = ProgramFormats().Find("json")->Write(t, {}, [&](std::string_view bytes) {
        io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(io.out);
    });
    io.out.flush();
    if (!written || !io.out) {
        Report(io, translate("Cli", "не удалось вывести JSON: ошибка записи в стандартный вывод"));
        return kFileError;
    }
    return kOk;
}

}  // namespace zw::cli
