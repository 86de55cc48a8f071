/*
 * Helpers shared by the table commands: picking a template by `#N` or by name, reading a table
 * with its text checks, taking a file lock with an adjustable wait, and printing problems on
 * stderr. Report is where every *OrReport function prints. Each one prints its line, then returns
 * the failing Result unchanged, so a caller only has to return it. LoadListedTable reads and scans
 * the table, then leaves the checks to CheckListedTable, so the checks run on the same bytes that
 * were scanned.
 */
#include "cli/TableArgs.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>

#include "cli/CommandLine.h"
#include "i18n/Translate.h"
#include "model/Cp1251.h"
#include "project/FileLock.h"
#include "project/LocalPath.h"
#include "table/TableFile.h"

namespace zw::cli {

// LF bytes are removed before the CP1251 conversion, so a name stored over several lines prints
// and compares as one line.
std::string ListedName(const TTemplateInside& entry) {
    std::string name = entry.TemplateName;
    std::erase(name, '\n');
    return Cp1251ToUtf8(name);
}

// Fast path: the scan stops at the first byte that may need escaping, and everything before it is
// copied as is. 0xC2 stops the scan because it leads U+0080..U+00BF, although only U+0080..U+009F
// are escaped.
std::string EscapeControls(std::string_view utf8) {
    // Almost every text has nothing to escape: copied whole.
    const auto plain = std::find_if(utf8.begin(), utf8.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F || c == 0xC2;
    });
    std::string out(utf8.begin(), plain);
    if (plain == utf8.end())
        return out;
    out.reserve(utf8.size() + 8);
    // The loop resumes at the first flagged byte, since `out` already holds the plain prefix.
    for (size_t i = out.size(); i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char buf[8];
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            // Example: ESC (0x1B) becomes `\x1b`; `buf` has room for those four characters and the
            // NUL.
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

// Malformed: a bare `#`, anything other than ASCII digits after it, or only zeros (`#0`, `#000`).
// `#007` is well-formed.
bool MalformedTemplateNumber(const QString& arg) {
    if (!arg.startsWith('#'))
        return false;
    const QString digits = arg.mid(1);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return true;
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == '0'; });
}

// The malformed check comes first, so the number branch below only sees ASCII digits with at least
// one nonzero among them.
Result<int> PickTemplate(const std::vector<TTemplateInside>& list, const QString& arg) {
    const std::string text = arg.toStdString();
    if (MalformedTemplateNumber(arg))
        return Fail(
            ErrorKind::Usage,
            WithArgs(translate("Cli", "«%1» — не номер шаблона: после # пишется номер шаблона в таблице, с 1 ('#1')"),
                     {EscapeControls(text)}));
    if (!text.empty() && text[0] == '#') {
        std::string digits = text.substr(1);
        // Leading zeros are stripped; at least one nonzero digit remains, so find_first_not_of
        // finds a position. Example: `#007` becomes "7", which gives index 6 if the table has at
        // least 7 entries.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        // Ten digits or fewer fit in long long, so stoll cannot overflow. Longer numbers, or
        // numbers past the list size, fail as NotFound.
        if (digits.size() <= 10) {
            const long long n = std::stoll(digits);
            if (n <= static_cast<long long>(list.size()))
                return static_cast<int>(n - 1);
        }
        return Fail(ErrorKind::NotFound, WithArgs(translate("Cli", "в таблице нет шаблона %1; шаблонов в ней — %2"),
                                                  {EscapeControls(text), std::to_string(list.size())}));
    }
    // Exact listed-name matches are tried first. SameTemplateName is used only when none matches
    // exactly, so an exact name wins over a near variant.
    std::vector<int> same;
    for (size_t i = 0; i < list.size(); ++i)
        if (ListedName(list[i]) == text)
            same.push_back(static_cast<int>(i));
    if (same.empty())
        for (size_t i = 0; i < list.size(); ++i)
            if (SameTemplateName(ListedName(list[i]), text))
                same.push_back(static_cast<int>(i));
    if (same.size() == 1)
        return same.front();
    // Example: matches at indexes 2 and 5 give "#3, #6" and suggest '#3'.
    if (same.size() > 1) {
        std::string numbers;
        for (int k : same)
            numbers += (numbers.empty() ? "#" : ", #") + std::to_string(k + 1);
        return Fail(ErrorKind::Usage, WithArgs(translate("Cli",
                                                         "в таблице несколько шаблонов с названием %1 (%2); выберите "
                                                         "один по номеру, например '#%3'"),
                                               {EscapeControls(text), numbers, std::to_string(same.front() + 1)}));
    }
    std::string message = WithArgs(translate("Cli", "в таблице нет шаблона %1"), {EscapeControls(text)});
    // `list` prints numbers without `#`; a name made of digits is still a
    // name (a template may be called "1"), so only say how to pick by number.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        message += WithArgs(translate("Cli", "; шаблон по номеру выбирается так: '#%1'"), {text});
    return Fail(ErrorKind::NotFound, std::move(message));
}

// `index` is written only on success. A malformed `#N` is reported as a usage error with
// `synopsis`; every other failure is printed as one line led by `where`.
Result<> PickTemplateOrReport(const std::vector<TTemplateInside>& list, const QString& arg, const char* synopsis, Io io,
                              int& index, const std::string& where) {
    const Result<int> pick = PickTemplate(list, arg);
    if (pick) {
        index = *pick;
        return {};
    }
    if (MalformedTemplateNumber(arg))
        return ReportUsage(io, synopsis, pick.error());
    Report(io, where + pick.error());
    return pick.failure();
}

// A read failure is printed as LoadTable worded it. A text-check failure is prefixed with the
// path.
Result<> LoadTableOrReport(const QString& path, std::string& table, Io io) {
    Result<std::string> read = LoadTable(LocalPath(path));
    if (!read) {
        Report(io, read.error());
        return read.failure();
    }
    table = std::move(*read);
    if (Result<> notATable = TextTableProblem(table); !notATable) {
        Report(io, LocalPath(path) + ": " + notATable.error());
        return notATable;
    }
    return {};
}

Result<> CheckListedTable(const QString& path, std::string_view table, const std::vector<TTemplateInside>& list,
                          Io io) {
    if (Result<> notATable = TextTableProblem(table); !notATable) {
        Report(io, LocalPath(path) + ": " + notATable.error());
        return notATable;
    }
    Result<> listed = TemplatesListed(table, list.size());
    if (!listed) {
        // The message, then the likely cause on a line of its own.
        const std::string& message = listed.error();
        // CR separates the message from its cause, and each part becomes its own line. This split
        // happens before Report, because Report would turn the CR into a space. Example: "A\rB"
        // prints "A" and then "B"; an empty message still prints one line.
        for (size_t start = 0, end; start <= message.size(); start = end + 1) {
            end = std::min(message.find('\r', start), message.size());
            Report(io, message.substr(start, end - start));
        }
    }
    return listed;
}

Result<> LoadListedTable(const QString& path, std::string& table, std::vector<TTemplateInside>& list, Io io) {
    // Read without LoadTableOrReport's text check: CheckListedTable makes it.
    Result<std::string> read = LoadTable(LocalPath(path));
    if (!read) {
        Report(io, read.error());
        return read.failure();
    }
    table = std::move(*read);
    list = ScanTemplates(table);
    return CheckListedTable(path, table, list, io);
}

// The variable is parsed as an int. When it is unset, not a number or negative, the wait is 10000
// ms.
int LockWaitMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ZONEWRIGHT_LOCK_WAIT_MS", &ok);
    return ok && ms >= 0 ? ms : 10000;
}

Result<> LockOrReport(FileLock& lock, Io io) {
    Result<> locked = lock.Lock(LockWaitMs());
    if (!locked)
        Report(io, locked.error());
    return locked;
}

void Report(Io io, const std::string& message) {
    std::string line = message;
    // CR and LF become spaces before escaping, so the message stays on one line instead of showing
    // `\r` or `\n` escapes.
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    io.err << "zonewright-cli: " << EscapeControls(line) << "\n";
}

void Warn(Io io, const std::string& message) {
    Report(io, WithArgs(translate("Cli", "предупреждение: %1"), {message}));
}

}  // namespace zw::cli
