// The canvas picture as the bytes of a file: a PNG image or an SVG
// document of the same drawing (real circles, lines and text, no embedded
// bitmap). The caller writes the bytes whole, or streams the SVG document
// into the file as it is drawn.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

#include "model/Result.h"
#include "model/Template.h"
#include "project/FileIo.h"
#include "render/View.h"

namespace zw {

enum class PictureFormat { Png, Svg };

// The largest picture that is drawn, in pixels (8192 x 8192, a 256 MiB
// image): a larger one is refused before anything is allocated for it.
constexpr int64_t kMaxPicturePixels = int64_t{64} << 20;

// Whether a picture of `size` is within kMaxPicturePixels.
bool PictureWithinBudget(QSize size);

// SVG for a name ending in ".svg" (in any case), PNG for every other.
PictureFormat PictureFormatOf(const QString& fileName);

// The name with the extension of `whenNone` (".png" or ".svg") appended
// unless it already ends in ".png" or ".svg", in any letter case.
QString WithPictureExtension(const QString& fileName, PictureFormat whenNone = PictureFormat::Png);

// The SVG document of PaintTemplate's picture, titled `title`.
QByteArray RenderTemplateSvg(const TRmg* t, const ViewState& view, QSize size, const QString& title);

// The same document written piece by piece to `sink` as it is drawn (see
// render/SvgWriter.h); without `xmlDeclaration` it can stand inside a page.
// False when the sink refused a piece.
bool WriteTemplateSvg(const ByteSink& sink, const TRmg* t, const ViewState& view, QSize size, const QString& title,
                      bool xmlDeclaration = true);

// A sample of the picture's marks for its legend: the connections and
// zones of `sample` over the canvas colour, without the grid, showing the
// pixels of `area` (in the view's coordinates), as a document for a page.
bool WriteSampleSvg(const ByteSink& sink, const TRmg& sample, const ViewState& view, QRect area);

// The file's bytes in `format`. Fails with a message when the picture is
// larger than kMaxPicturePixels, when there is not enough memory for it and
// when encoding fails.
Result<QByteArray> EncodePicture(const TRmg* t, const ViewState& view, QSize size, PictureFormat format);

}  // namespace zw
