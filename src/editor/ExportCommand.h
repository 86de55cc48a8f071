// "Экспорт…": the current template written in any format that can write one
// template, found in the registry of formats.
#pragma once

#include <QString>

#include "format/FormatRegistry.h"
#include "model/Template.h"

namespace zw {

class Prompts;

// The save dialog's filter: one entry per format that writes one template,
// in the registry's order, "Изображение PNG (*.png)", joined by ";;".
QString ExportFilter(const FormatRegistry& formats);

// Asks for a file name, then writes `t` there in the format the name shows
// (its extension), or else in the format of the chosen filter, whose
// extension the name then gets. An existing file is replaced only after the
// dialog or the question "Файл %1 уже существует. Заменить его?" agreed.
// A failure is shown and keeps any old file; what the format cannot hold is
// told after writing. True when the file was written.
bool ExportCommand(const TRmg& t, Prompts& prompts, const FormatRegistry& formats);

}  // namespace zw
