// The canvas picture: background, grid with labels, connections and zones.
// A pure function of the template, the view and the size; the canvas, the
// command-line tool and the tests share it.
#pragma once

#include <QImage>
#include <QSize>

#include "model/Template.h"
#include "render/Highlight.h"
#include "render/View.h"

class QPainter;

namespace zw {

// Paints the picture of `t` (or only the background and the grid when t is
// null) as seen through `view` on `painter`, over the area (0, 0) to `size`:
// the same drawing fills an image and an SVG document. The objects of
// `highlight` are marked over the finished picture; with none marked the
// picture is exactly as without it.
void PaintTemplate(QPainter& painter, const TRmg* t, const ViewState& view, QSize size,
                   const Highlight& highlight = {});

// Paints only the connections and zones of `t` over what `painter` holds
// (no background, no grid), as PaintTemplate draws them: the samples of the
// picture's legend are drawn by this.
void PaintObjects(QPainter& painter, const TRmg& t, const ViewState& view, QSize size);

// Draws `t` (or only the background and the grid when t is null) on a
// picture of `size` logical pixels. With devicePixelRatio > 1 the image has
// size * ratio physical pixels and the same logical geometry. A null image
// when there is not enough memory for it.
QImage RenderTemplate(const TRmg* t, const ViewState& view, QSize size, qreal devicePixelRatio = 1.0,
                      const Highlight& highlight = {});

}  // namespace zw
