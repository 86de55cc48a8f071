// The document and the canvas state of the main window, in one plain value:
// the document being edited (template and edit history), the grid view, and
// the mouse state of the editing tools.
#pragma once

#include <cstdint>

#include <QString>

#include "model/TemplateDocument.h"
#include "render/View.h"

namespace zw {

struct EditorState {
    // Changed only through its entries (TemplateDocument.h).
    TemplateDocument Document;
    ViewState View;
    // Object last found under the mouse: n > 0 zone n-1, n < 0 connection
    // -n-1, 0 nothing.
    int32_t HoverObject = 0;
    // The pending press of the connect, move and copy tools.
    int32_t DragSource = 0;
    // For a connection being moved or copied: the end that goes along.
    bool DragEndIsA = false;
    // A left press on the canvas (or the panel) waits for its release.
    bool LeftPressSeen = false;
    // The project named on the command line, consumed by the first load.
    QString StartupFile;
};

}  // namespace zw
