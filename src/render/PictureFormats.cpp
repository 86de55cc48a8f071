/*
 * Exposes the canvas picture as two writable template formats, PNG and SVG, registered in that
 * order. Both go through FrameOf, which refuses when there is no graphical application object and
 * otherwise takes the caller's frame or the largest whole-template view. PNG is then encoded in
 * memory and handed to the sink as one piece, while SVG streams into the sink as it is drawn.
 */
#include "render/PictureFormats.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "i18n/Translate.h"
#include "render/Fit.h"
#include "render/PictureFile.h"

namespace zw {

namespace {

// The view and pixel size of one picture, as FrameOf chooses them.
struct Frame {
    ViewState view;
    QSize size;
};

// The frame to draw, or why there is none.
Result<Frame> FrameOf(const TRmg& t, const WriteOptions& options) {
    if (const Result<> possible = DrawingPossible(); !possible)
        return possible.failure();
    if (options.frame) {
        const PictureFrame& f = *options.frame;
        // Only the zoom and the origin come from the frame; every other view field keeps its
        // default.
        ViewState view;
        view.ZoomLevel = f.zoom;
        view.ViewOriginX = f.originX;
        view.ViewOriginY = f.originY;
        return Frame{view, QSize(f.width, f.height)};
    }
    // When the zones are too far apart to fit within 4096 pixels on the longest side, there is no
    // view and the write fails with a message.
    const std::optional<WholePicture> whole = LargestWholePicture(t, kWholePictureSide);
    if (!whole)
        return Fail(translate("Formats", "Зоны шаблона лежат слишком далеко друг от друга для одного изображения."));
    return Frame{whole->View, QSize(static_cast<int>(whole->Width), static_cast<int>(whole->Height))};
}

}  // namespace

std::string PngFormat::Name() const { return translate("Formats", "Изображение PNG"); }

Result<FormatLosses> PngFormat::Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const {
    const Result<Frame> frame = FrameOf(t, options);
    if (!frame)
        return frame.failure();
    const Result<QByteArray> picture = EncodePicture(&t, frame->view, frame->size, PictureFormat::Png);
    if (!picture)
        return picture.failure();
    sink(std::string_view(picture->constData(), static_cast<size_t>(picture->size())));
    return FormatLosses{};
}

std::string SvgFormat::Name() const { return translate("Formats", "Изображение SVG"); }

Result<FormatLosses> SvgFormat::Write(const TRmg& t, const WriteOptions& options, const ByteSink& sink) const {
    const Result<Frame> frame = FrameOf(t, options);
    if (!frame)
        return frame.failure();
    WriteTemplateSvg(sink, &t, frame->view, frame->size, QString::fromStdString(t.Name));
    return FormatLosses{};
}

Result<> DrawingPossible() {
    // qobject_cast yields null both when there is no application object and when it is a plain
    // QCoreApplication.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Fail(translate("Formats", "для рисования нужен графический объект приложения"));
    return {};
}

void RegisterPictureFormats(FormatRegistry& registry) {
    registry.Add(std::make_unique<PngFormat>());
    registry.Add(std::make_unique<SvgFormat>());
}

}  // namespace zw
