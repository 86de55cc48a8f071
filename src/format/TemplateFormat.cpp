/*
 * Gives the default bodies of the three optional format operations, each failing with the same
 * translated message, so a format overrides only what its ability bits claim. Also turns ability
 * bits into a comma-separated list of translated words.
 */
#include "format/TemplateFormat.h"

#include "i18n/Translate.h"

namespace zw {

namespace {

Failure Unable() { return Fail(translate("Formats", "Этот формат этого не умеет.")); }

}  // namespace

Result<std::vector<ReadTemplate>> TemplateFormat::Read(std::string_view) const { return Unable(); }

Result<FormatLosses> TemplateFormat::Write(const TRmg&, const WriteOptions&, const ByteSink&) const { return Unable(); }

Result<FormatLosses> TemplateFormat::WriteInto(std::string&, const TRmg&, int) const { return Unable(); }

// The words follow the bit order, whatever bits are set; zero gives an empty string and unknown
// bits are ignored.
std::string AbilityWords(unsigned abilities) {
    std::string words;
    const auto add = [&](const std::string& word) { words += (words.empty() ? "" : ", ") + word; };
    if (abilities & kReadsTemplates)
        add(translate("Formats", "чтение шаблонов"));
    if (abilities & kWritesOne)
        add(translate("Formats", "запись одного шаблона"));
    if (abilities & kWritesIntoMany)
        add(translate("Formats", "добавление и замена в файле многих шаблонов"));
    return words;
}

}  // namespace zw
