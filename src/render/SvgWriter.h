// An SVG document written element by element while it is painted: every
// line, polygon, circle and text a QPainter draws goes out to a byte sink
// at once (in pieces of a few kilobytes), so the document of a picture of
// any size never sits whole in memory. Elements that share a pen and brush
// are grouped, which keeps the document small. Drawing calls of a picture
// (PaintTemplate, PaintObjects) are what it is made for: solid colours,
// plain and dotted pens, translations; no images.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "project/FileIo.h"

class QPainter;

namespace zw {

struct SvgOptions {
    QSize size;                  // the picture in pixels, one user unit each
    QString title;               // written as the document's title; empty: none
    bool xmlDeclaration = true;  // false for a document inside a page
};

// Paints with `paint` into an SVG document written to `sink`. False when
// the sink refused a piece (the rest is then not written).
bool WriteSvg(const ByteSink& sink, const SvgOptions& options, const std::function<void(QPainter&)>& paint);

}  // namespace zw
