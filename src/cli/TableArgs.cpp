#include "cli/TableArgs.h"

#include <algorithm>

#include "model/Cp1251.h"
#include "table/TableFile.h"

namespace zw::cli {

std::string ListedName(const TTemplateInside& entry)
{
    std::string name = entry.TemplateName;
    std::erase(name, '\n');
    return Cp1251ToUtf8(name);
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
    std::string error;
    if (LoadTable(path.toStdString(), table, error))
        return true;
    Report(io, error);
    return false;
}

int LoadListedTable(const QString& path, std::string& table, std::vector<TTemplateInside>& list, Io io)
{
    if (!LoadTableOrReport(path, table, io))
        return kFileError;
    list = ScanTemplates(table);
    if (list.empty()) {
        Report(io, kNoTemplateFoundMessage);
        return kCheckFailed;
    }
    return -1;
}

void Report(Io io, const std::string& message)
{
    std::string line = message;
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    io.err << "zonewright-cli: " << line << "\n";
}

}  // namespace zw::cli
