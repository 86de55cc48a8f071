// The canvas picture as a format: a PNG image ("png") or an SVG document
// ("svg"). Without a frame the picture shows the whole template, as large
// as kWholePictureSide allows.
#pragma once

#include "format/FormatRegistry.h"

namespace zw {

// The longest side of a whole-template picture, in pixels.
inline constexpr int kWholePictureSide = 4096;

class PngFormat : public TemplateFormat {
public:
    std::string_view Id() const override { return "png"; }
    std::string Name() const override;
    std::vector<std::string> Patterns() const override { return {"*.png"}; }
    unsigned Abilities() const override { return kWritesOne; }
    Result<FormatLosses> Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const override;
};

class SvgFormat : public TemplateFormat {
public:
    std::string_view Id() const override { return "svg"; }
    std::string Name() const override;
    std::vector<std::string> Patterns() const override { return {"*.svg"}; }
    unsigned Abilities() const override { return kWritesOne; }
    Result<FormatLosses> Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const override;
};

void RegisterPictureFormats(FormatRegistry& registry);

// Drawing needs a graphical application object; fails with the message for
// the user when there is none.
Result<> DrawingPossible();

}  // namespace zw
