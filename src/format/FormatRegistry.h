// The formats the program knows. Each layer registers its own at start
// (one line per format): the core's table and project, the render layer's
// pictures, the report library's page and JSON.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "format/TemplateFormat.h"

namespace zw {

class FormatRegistry {
public:
    // Adds a format; one whose id is taken is a mistake of the program and
    // is dropped (false).
    bool Add(std::unique_ptr<TemplateFormat> format);
    // By id; null when none has it.
    const TemplateFormat* Find(std::string_view id) const;
    // Every format, in the order they were added.
    std::vector<const TemplateFormat*> All() const;
    // The formats with `ability` whose patterns match the file name of
    // `path` (letter case aside), in order.
    std::vector<const TemplateFormat*> Matching(const std::string& path, FormatAbility ability) const;

private:
    std::vector<std::unique_ptr<TemplateFormat>> formats_;
};

// Whether `pattern` ("*.txt", letter case aside) matches the file name of `path`.
bool NameMatches(std::string_view pattern, const std::string& path);

// The format to write one template to `path`: the one named `id`, or with
// an empty id the one whose patterns match `path`. Fails with a message for
// the user: an unknown id, a format that cannot write one template, a name
// that no format or several formats match.
Result<const TemplateFormat*> ChooseWriteFormat(const FormatRegistry& registry, std::string_view id,
                                                const std::string& path);

// Writes `t` in `format` to `path`, whole or not at all (a failure keeps any
// old file byte for byte). A failure of the format names the file. Returns
// what the file cannot hold.
Result<FormatLosses> ExportTemplate(const TemplateFormat& format, const std::string& path, const TRmg& t,
                                    const WriteOptions& options = {});
// The same with the format chosen by ChooseWriteFormat.
Result<FormatLosses> ExportTemplate(const FormatRegistry& registry, std::string_view id, const std::string& path,
                                    const TRmg& t, const WriteOptions& options = {});

}  // namespace zw
