// The document and the canvas state of the main window, in one plain value:
// the template being edited, its edit history, the grid view, and the mouse
// state of the editing tools.
#pragma once

#include <cstdint>

#include <QString>

#include "editor/render/View.h"
#include "model/History.h"
#include "model/Template.h"

namespace zw {

struct EditorState {
    TRmg CurrentTemplate;
    EditHistory History;
    ViewState View;
    // Object last found under the mouse: n > 0 zone n-1, n < 0 connection
    // -n-1, 0 nothing.
    int32_t HoverObject = 0;
    // The pending press of the connect, move and copy tools.
    int32_t DragSource = 0;
    // For a connection being moved or copied: the end that goes along.
    bool DragEndIsA = false;
    // The project named on the command line, consumed by the first load.
    QString StartupFile;
};

}  // namespace zw
