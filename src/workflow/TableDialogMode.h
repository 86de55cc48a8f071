// What the template table dialog is shown for.
#pragma once

namespace zw {

// Compile: pick the template to replace, or add; Import: pick the template
// to import.
enum class TableDialogMode { Compile, Import };

}  // namespace zw
