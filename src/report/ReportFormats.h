// The report library's formats: the template sheet ("sheet-html") and the
// template as JSON ("json"), and the registry of every format the programs
// know.
#pragma once

#include "format/FormatRegistry.h"

namespace zw {

// The self-contained HTML page of report/Sheet.h.
class SheetFormat : public TemplateFormat {
public:
    std::string_view Id() const override { return "sheet-html"; }
    std::string Name() const override;
    std::vector<std::string> Patterns() const override { return {"*.html", "*.htm"}; }
    unsigned Abilities() const override { return kWritesOne; }
    Result<FormatLosses> Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const override;
};

// The object of report/TemplateJson.h.
class JsonFormat : public TemplateFormat {
public:
    std::string_view Id() const override { return "json"; }
    std::string Name() const override;
    std::vector<std::string> Patterns() const override { return {"*.json"}; }
    unsigned Abilities() const override { return kWritesOne; }
    Result<FormatLosses> Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const override;
};

void RegisterReportFormats(FormatRegistry& registry);

// Every format of the program, registered on first use by each layer in
// turn: the core's, the pictures, the report library's.
const FormatRegistry& ProgramFormats();

}  // namespace zw
