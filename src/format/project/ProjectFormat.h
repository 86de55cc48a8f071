// The program's own project file (.tpz): one template with everything the
// editor knows of it.
#pragma once

#include "format/TemplateFormat.h"

namespace zw {

class ProjectFormat : public TemplateFormat {
public:
    std::string_view Id() const override { return "project"; }
    std::string Name() const override;
    std::vector<std::string> Patterns() const override { return {"*.tpz"}; }
    unsigned Abilities() const override { return kReadsTemplates | kWritesOne; }
    Result<std::vector<ReadTemplate>> Read(std::string_view bytes) const override;
    Result<FormatLosses> Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const override;
};

}  // namespace zw
