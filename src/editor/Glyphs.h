// The pictures of the toolbar: a glyph per speed button (with its greyed
// form for the disabled state) and the small decorative picture Image3.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zw {

inline constexpr int kGlyphSize = 16;

// The glyph of SpeedButton<number>; normal and disabled pixmaps.
QIcon ButtonGlyph(int number);
// 104 x 17, transparent background.
QPixmap ToolbarDecoration();

}  // namespace zw
