// A file format templates are read from or written to. Each format is one
// class deriving TemplateFormat, registered once (format/FormatRegistry.h);
// the window and the command-line tool find it there by its id or by the
// name of a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/Template.h"
#include "project/FileIo.h"
#include "table/ImportLosses.h"

namespace zw {

// What a format can do (bits of TemplateFormat::Abilities).
enum FormatAbility : unsigned {
    kReadsTemplates = 1u << 0,  // reads the templates a file holds
    kWritesOne = 1u << 1,       // writes one template as a whole file
    kWritesIntoMany = 1u << 2,  // adds a template to, or replaces one in, an existing file of many
};

// One template of a file, as read.
struct ReadTemplate {
    std::string name;  // UTF-8
    TRmg tmpl;
    ImportLosses losses;  // what reading could not keep
};

// The part of the canvas a picture shows: the zoom (0..5), the grid node at
// its top left and its size in pixels.
struct PictureFrame {
    int32_t zoom = 2;
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The choices for writing a template.
struct WriteOptions {
    // For pictures: the frame; none draws the whole template, as large as
    // a picture may be.
    std::optional<PictureFrame> frame;
    // What reading the template lost (a page names the zones the reading
    // left isolated).
    ImportLosses sourceLosses;
};

// What the written file cannot hold: one line for the user per kind of
// data, empty when nothing was lost.
using FormatLosses = std::vector<std::string>;

class TemplateFormat {
public:
    virtual ~TemplateFormat() = default;
    // Stable, for the command line: "sod-table", "png", ...
    virtual std::string_view Id() const = 0;
    // For the user, translated.
    virtual std::string Name() const = 0;
    // File-name patterns, "*.txt"; the first is the one a written file gets.
    virtual std::vector<std::string> Patterns() const = 0;
    // FormatAbility bits.
    virtual unsigned Abilities() const = 0;
    bool Can(FormatAbility ability) const { return (Abilities() & ability) != 0; }

    // kReadsTemplates: the templates of a file's bytes, at least one.
    virtual Result<std::vector<ReadTemplate>> Read(std::string_view bytes) const;
    // kWritesOne: the file of `t`, handed to `sink` piece by piece. Fails
    // with a message for the user; the caller then keeps any old file.
    virtual Result<FormatLosses> Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const;
    // kWritesIntoMany: adds `t` to the file `bytes` (`replace` < 0) or puts
    // it in the place of template `replace` (from 0, in the order Read
    // gives). `bytes` is changed only on success.
    virtual Result<FormatLosses> WriteInto(std::string& bytes, const TRmg& t, int replace) const;
};

// The abilities as words for the user, "чтение шаблонов, запись одного
// шаблона", translated.
std::string AbilityWords(unsigned abilities);

}  // namespace zw
