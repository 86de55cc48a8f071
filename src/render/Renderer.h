// The canvas picture: background, grid with labels, connections and zones.
// A pure function of the template, the view and the size; the canvas, the
// command-line tool and the tests share it.
#pragma once

#include <QImage>
#include <QSize>

#include "render/Highlight.h"
#include "render/View.h"
#include "model/Template.h"

namespace zw {

// Draws `t` (or only the background and the grid when t is null) on a
// picture of `size` logical pixels. With devicePixelRatio > 1 the image has
// size * ratio physical pixels and the same logical geometry. The objects
// of `highlight` are marked over the finished picture; with none marked the
// picture is exactly as without it.
QImage RenderTemplate(const TRmg* t, const ViewState& view, QSize size, qreal devicePixelRatio = 1.0,
                      const Highlight& highlight = {});

}  // namespace zw
