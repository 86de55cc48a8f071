#include "cli/TableArgs.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>

#include "i18n/Translate.h"
#include "model/Cp1251.h"
#include "project/FileLock.h"
#include "project/LocalPath.h"
#include "table/TableFile.h"

namespace zw::cli {

std::string ListedName(const TTemplateInside& entry)
{
    std::string name = entry.TemplateName;
    std::erase(name, '\n');
    return Cp1251ToUtf8(name);
}

std::string EscapeControls(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char buf[8];
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080..U+009F: terminals read some of them as control sequences.
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(utf8[++i]));
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int FindListed(const std::vector<TTemplateInside>& list, const QString& arg)
{
    const std::string text = arg.toStdString();
    if (text.size() > 1 && text[0] == '#' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::string digits = text.substr(1);
        if (digits.size() > 10)
            return -1;
        const long long n = std::stoll(digits);
        return (n >= 1 && n <= static_cast<long long>(list.size())) ? static_cast<int>(n - 1) : -1;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (ListedName(list[i]) == text)
            return static_cast<int>(i);
    for (size_t i = 0; i < list.size(); ++i)
        if (SameTemplateName(ListedName(list[i]), text))
            return static_cast<int>(i);
    return -1;
}

bool LoadTableOrReport(const QString& path, std::string& table, Io io)
{
    Result<std::string> read = LoadTable(LocalPath(path));
    if (!read) {
        Report(io, read.error());
        return false;
    }
    table = std::move(*read);
    if (const std::string problem = TextTableProblem(table); !problem.empty()) {
        Report(io, LocalPath(path) + ": " + problem);
        return false;
    }
    return true;
}

int LoadListedTable(const QString& path, std::string& table, std::vector<TTemplateInside>& list, Io io)
{
    if (!LoadTableOrReport(path, table, io))
        return kFileError;
    list = ScanTemplates(table);
    if (list.empty()) {
        Report(io, translate("TableFile", kNoTemplateFoundMessage));
        if (const std::string hint = NoTemplateHint(table); !hint.empty())
            Report(io, hint);
        return kCheckFailed;
    }
    return -1;
}

int LockWaitMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ZONEWRIGHT_LOCK_WAIT_MS", &ok);
    return ok && ms >= 0 ? ms : 10000;
}

bool LockOrReport(FileLock& lock, Io io)
{
    const Result<> locked = lock.Lock(LockWaitMs());
    if (!locked)
        Report(io, locked.error());
    return locked.ok();
}

void Report(Io io, const std::string& message)
{
    std::string line = message;
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    io.err << "zonewright-cli: " << EscapeControls(line) << "\n";
}

void Warn(Io io, const std::string& message)
{
    Report(io, WithArgs(translate("Cli", "предупреждение: %1"), {message}));
}

}  // namespace zw::cli
