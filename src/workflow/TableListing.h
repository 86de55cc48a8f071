// A table as the window's dialog listed it to the user.
#pragma once

#include <string>

#include "workflow/TableWrite.h"

namespace zw {

struct TableListing {
    // What the file held when it was read for the dialog.
    TableOrigin origin;
    // The table as the user left it in the dialog (templates deleted there).
    std::string text;
};

}  // namespace zw
