// The commands that show the whole template: fit it to the window, give it
// the tidy layout, and save its picture as PNG or SVG. Free functions over
// the view, the document and the prompts; the window calls them and then
// brings its own widgets in line.
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "layout/TidyLayout.h"
#include "model/TemplateDocument.h"
#include "render/View.h"

namespace zw {

class Prompts;

// The largest side, in pixels, of a saved picture: the zoom is the largest
// at which the whole template stays within it.
inline constexpr int kMaxPictureSide = 4096;

// Only the view changes: the lowest zoom level at which every zone fits on
// a canvas of `canvas` pixels, centred (FitToCanvas).
void FitToWindow(ViewState& view, const TRmg& t, QSize canvas);

// Works out the tidy positions of a template; none when the user cancelled.
using TidyRunner = std::function<std::optional<std::vector<GridPosition>>(const TRmg&)>;

// Re-places the zones with the tidy layout as one undoable step, the
// positions worked out by `run`. A template the layout refuses is told in
// an error box and stays as it was; a layout that moves no zone, or that
// the user cancelled, records no step. True when the document changed.
bool TidyLayoutCommand(TemplateDocument& doc, Prompts& prompts, const TidyRunner& run);

// The file filters of the picture's save dialog.
QString PictureSaveFilter();

// Asks for a file name and writes the whole template's picture there, with
// one free node around the zones, as SVG when the name ends in ".svg", as
// PNG when it ends in ".png"; a name ending in neither gets the extension of
// the filter chosen in the dialog. Replacing a file the dialog has not asked
// about asks first. The file is written whole or not at all; a failure is
// shown. True when written.
bool SavePictureCommand(const TRmg& t, Prompts& prompts);

}  // namespace zw
