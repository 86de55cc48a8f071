/*
 * Adapts the program's project file to the template format interface: reading turns the file into
 * exactly one template named after its own Name, and writing hands the whole written text to the
 * sink in one call and reports no losses.
 */
#include "format/project/ProjectFormat.h"

#include "i18n/Translate.h"
#include "project/ProjectFile.h"

namespace zw {

std::string ProjectFormat::Name() const { return translate("Formats", "Проект шаблона"); }

Result<std::vector<ReadTemplate>> ProjectFormat::Read(std::string_view bytes) const {
    Result<TRmg> t = ReadProject(bytes);
    if (!t)
        return t.failure();
    std::vector<ReadTemplate> read(1);
    read[0].name = t->Name;
    read[0].tmpl = std::move(*t);
    return read;
}

Result<FormatLosses> ProjectFormat::Write(const TRmg& t, const WriteOptions&, const ByteSink& sink) const {
    const Result<std::string> bytes = WriteProject(t);
    if (!bytes)
        return bytes.failure();
    sink(*bytes);
    return FormatLosses{};
}

}  // namespace zw
