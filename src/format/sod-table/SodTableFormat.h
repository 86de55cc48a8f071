// The game's template table ("sod-table"): a text table of many templates
// in Windows-1251. Reads each template as the import does (a fresh layout
// for each); writes one template as a new table after the program's
// header.txt, or adds it to / replaces it in an existing table as
// compiling does.
#pragma once

#include "format/TemplateFormat.h"

namespace zw {

class SodTableFormat : public TemplateFormat {
public:
    std::string_view Id() const override { return "sod-table"; }
    std::string Name() const override;
    std::vector<std::string> Patterns() const override { return {"*.txt"}; }
    unsigned Abilities() const override { return kReadsTemplates | kWritesOne | kWritesIntoMany; }
    Result<std::vector<ReadTemplate>> Read(std::string_view bytes) const override;
    Result<FormatLosses> Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const override;
    Result<FormatLosses> WriteInto(std::string& bytes, const TRmg& t, int replace) const override;
};

}  // namespace zw
