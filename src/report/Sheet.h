// The template sheet: one self-contained HTML page presenting a template
// for publishing (see Sheet.cpp).
#pragma once

#include "model/Template.h"
#include "project/FileIo.h"
#include "table/ImportLosses.h"

namespace zw {

// Writes the page of `t` to `sink` piece by piece as it is made. `losses`
// are what reading the template lost: a zone the reading left isolated
// says so.
void WriteTemplateSheet(const ByteSink& sink, const TRmg& t, const ImportLosses& losses);

}  // namespace zw
