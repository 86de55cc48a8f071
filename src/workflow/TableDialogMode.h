// What the template table dialog is shown for, and what it closes with.
#pragma once

namespace zw {

// Compile: pick the template to replace, or add; Import: pick the template
// to import.
enum class TableDialogMode { Compile, Import };

// What the caller does with the table once the dialog closed; the values
// are the dialog's modal results.
enum class TableDialogResult {
    Add = 1,            // add (compile) or import the chosen template
    SaveDeletions = 6,  // write the table the deletions left
    Discard = 7,        // leave the table as it was
};

}  // namespace zw
