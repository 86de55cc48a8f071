/*
 * Defines the two report formats and the registry of every format. SheetFormat first checks
 * DrawingPossible, then writes the page of WriteTemplateSheet straight to the sink. JsonFormat
 * streams WriteTemplateJson through SinkBuffer. ProgramFormats builds its registry once, on first
 * call, adding the core, picture and report formats in that order.
 */
#include "report/ReportFormats.h"

#include <ostream>
#include <streambuf>

#include "format/CoreFormats.h"
#include "i18n/Translate.h"
#include "render/PictureFormats.h"
#include "report/Sheet.h"
#include "report/TemplateJson.h"

namespace zw {

namespace {

// A stream buffer that hands what is written to a sink in small pieces (as
// an output stream's own buffer would), so no piece grows with the template.
class SinkBuffer : public std::streambuf {
public:
    // The put area is the whole 2048-byte vector. When it is full, overflow passes it to the sink.
    explicit SinkBuffer(const ByteSink& sink) : sink_(sink), buffer_(2048) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    // The put area is reset even after a refusal, so later writes keep landing in the buffer. Once
    // ok_ is false, they are discarded at the next flush.
    bool Flush() {
        if (ok_ && pptr() > pbase())
            ok_ = sink_(std::string_view(pbase(), static_cast<size_t>(pptr() - pbase())));
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return ok_;
    }

protected:
    // Called when the buffer is full. It flushes first and then stores ch as the first byte of the
    // empty buffer. Returning eof after a refusal makes the ostream set badbit and stop writing.
    int_type overflow(int_type ch) override {
        if (!Flush())
            return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    // Lets std::flush on the stream push out a partly filled buffer.
    int sync() override { return Flush() ? 0 : -1; }

private:
    const ByteSink& sink_;
    std::vector<char> buffer_;
    bool ok_ = true;
};

}  // namespace

std::string SheetFormat::Name() const { return translate("Formats", "Страница шаблона HTML"); }

Result<FormatLosses> SheetFormat::Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const {
    if (const Result<> possible = DrawingPossible(); !possible)
        return possible.failure();
    WriteTemplateSheet(sink, t, options.sourceLosses);
    return FormatLosses{};
}

std::string JsonFormat::Name() const { return translate("Formats", "Шаблон в JSON"); }

Result<FormatLosses> JsonFormat::Write(const TRmg& t, const WriteOptions&, const ByteSink& sink) const {
    // The buffer is declared before the stream, so it outlives it. The final Flush hands over
    // whatever overflow has not yet sent.
    SinkBuffer buffer(sink);
    std::ostream os(&buffer);
    WriteTemplateJson(os, t);
    buffer.Flush();
    return FormatLosses{};
}

void RegisterReportFormats(FormatRegistry& registry) {
    registry.Add(std::make_unique<SheetFormat>());
    registry.Add(std::make_unique<JsonFormat>());
}

const FormatRegistry& ProgramFormats() {
    // A function-local static is initialised once, on the first call, even when several threads
    // call at once.
    static const FormatRegistry registry = [] {
        FormatRegistry r;
        RegisterCoreFormats(r);
        RegisterPictureFormats(r);
        RegisterReportFormats(r);
        return r;
    }();
    return registry;
}

}  // namespace zw
