// The canvas picture as the bytes of a file: a PNG image or an SVG
// document of the same drawing (real circles, lines and text, no embedded
// bitmap). The caller writes the bytes whole.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "model/Result.h"
#include "model/Template.h"
#include "render/View.h"

namespace zw {

enum class PictureFormat { Png, Svg };

// SVG for a name ending in ".svg" (in any case), PNG for every other.
PictureFormat PictureFormatOf(const QString& fileName);

// The name with the extension of `whenNone` (".png" or ".svg") appended
// unless it already ends in ".png" or ".svg", in any letter case.
QString WithPictureExtension(const QString& fileName, PictureFormat whenNone = PictureFormat::Png);

// The SVG document of PaintTemplate's picture, titled `title`.
QByteArray RenderTemplateSvg(const TRmg* t, const ViewState& view, QSize size, const QString& title);

// The file's bytes in `format`; fails with a message when encoding fails.
Result<QByteArray> EncodePicture(const TRmg* t, const ViewState& view, QSize size, PictureFormat format);

}  // namespace zw
