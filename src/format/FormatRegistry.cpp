/*
 * Keeps the known template formats in the order they were added and picks one for a file, either
 * by its id or by matching the file's name against each format's patterns. Name matching looks
 * only at the part after the last separator and uses a small recursive glob. ChooseWriteFormat
 * turns an unknown, unable or ambiguous choice into a translated message. ExportTemplate writes
 * through WriteWholeFileFrom: the format streams its bytes into the sink, and its losses are
 * returned only when the write succeeds.
 */
#include "format/FormatRegistry.h"

#include <algorithm>

#include "i18n/Translate.h"

namespace zw {

namespace {

// ASCII only: bytes outside A-Z, UTF-8 sequences included, must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `pattern` matches all of `text`: '*' stands for any run of
// bytes, '?' for one; letters A-Z match in either case.
bool Glob(std::string_view pattern, std::string_view text) {
    // Example: "*.TXT" against "a.txt": the star tries skipping 0 bytes (".TXT" against "a.txt"
    // fails), then 1 (".TXT" against ".txt" matches, case aside), so the result is true.
    if (pattern.empty())
        return text.empty();
    if (pattern.front() == '*') {
        for (size_t skip = 0; skip <= text.size(); ++skip)
            if (Glob(pattern.substr(1), text.substr(skip)))
                return true;
        return false;
    }
    if (text.empty())
        return false;
    // '?' needs one byte but accepts any.
    if (pattern.front() != '?' && Lower(pattern.front()) != Lower(text.front()))
        return false;
    return Glob(pattern.substr(1), text.substr(1));
}

std::string Ids(const std::vector<const TemplateFormat*>& formats) {
    std::string ids;
    for (const TemplateFormat* f : formats)
        ids += (ids.empty() ? "" : ", ") + std::string(f->Id());
    return ids;
}

}  // namespace

bool FormatRegistry::Add(std::unique_ptr<TemplateFormat> format) {
    // A null format is refused as well as a taken id.
    if (!format || Find(format->Id()))
        return false;
    formats_.push_back(std::move(format));
    return true;
}

const TemplateFormat* FormatRegistry::Find(std::string_view id) const {
    for (const auto& f : formats_)
        if (f->Id() == id)
            return f.get();
    return nullptr;
}

std::vector<const TemplateFormat*> FormatRegistry::All() const {
    std::vector<const TemplateFormat*> all;
    for (const auto& f : formats_)
        all.push_back(f.get());
    return all;
}

std::vector<const TemplateFormat*> FormatRegistry::Matching(const std::string& path, FormatAbility ability) const {
    std::vector<const TemplateFormat*> found;
    for (const auto& f : formats_) {
        if (!f->Can(ability))
            continue;
        // Patterns returns a vector by value, so it is fetched once per format and call.
        const std::vector<std::string> patterns = f->Patterns();
        if (std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return NameMatches(p, path); }))
            found.push_back(f.get());
    }
    return found;
}

bool NameMatches(std::string_view pattern, const std::string& path) {
#ifdef _WIN32
    // On Windows either separator ends the folder part, elsewhere only '/'; a path with none is
    // matched whole.
    const size_t slash = path.find_last_of("/\\");
#else
    const size_t slash = path.find_last_of('/');
#endif
    return Glob(pattern, std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1));
}

Result<const TemplateFormat*> ChooseWriteFormat(const FormatRegistry& registry, std::string_view id,
                                                const std::string& path) {
    // A given id wins over the name, so the path's extension is not checked then.
    if (!id.empty()) {
        const TemplateFormat* format = registry.Find(id);
        if (!format)
            return Fail(WithArgs(translate("Formats", "неизвестный формат «%1»"), {id}));
        if (!format->Can(kWritesOne))
            return Fail(WithArgs(translate("Formats", "формат «%1» не записывает шаблоны"), {id}));
        return format;
    }
    // Without an id exactly one writable format must match: a name that matches none fails, and
    // one that matches two fails naming both ids.
    const std::vector<const TemplateFormat*> found = registry.Matching(path, kWritesOne);
    if (found.empty())
        return Fail(WithArgs(translate("Formats", "по имени %1 не понять формат; укажите его"), {path}));
    if (found.size() > 1)
        return Fail(WithArgs(translate("Formats", "имени %1 подходят несколько форматов (%2); укажите один"),
                             {path, Ids(found)}));
    return found.front();
}

Result<FormatLosses> ExportTemplate(const TemplateFormat& format, const std::string& path, const TRmg& t,
                                    const WriteOptions& options) {
    FormatLosses losses;
    // A failure from the lambda carries the format's message with the path appended, e.g. "...
    // (out.png)"; losses are moved out only on success.
    const Result<> written = WriteWholeFileFrom(path, [&](const ByteSink& sink) -> Result<> {
        Result<FormatLosses> made = format.Write(t, options, sink);
        if (!made)
            return Fail(made.error() + " (" + path + ")");
        losses = std::move(*made);
        return {};
    });
    if (!written)
        return written.failure();
    return losses;
}

Result<FormatLosses> ExportTemplate(const FormatRegistry& registry, std::string_view id, const std::string& path,
                                    const TRmg& t, const WriteOptions& options) {
    const Result<const TemplateFormat*> format = ChooseWriteFormat(registry, id, path);
    if (!format)
        return format.failure();
    return ExportTemplate(**format, path, t, options);
}

}  // namespace zw
