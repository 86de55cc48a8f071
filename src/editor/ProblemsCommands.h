// The problems panel's commands, free of widgets: the texts of a finding's
// line, and bringing what a finding concerns into view on the canvas.
#pragma once

#include <QSize>
#include <QString>

#include "analysis/Finding.h"
#include "model/Template.h"
#include "render/Highlight.h"
#include "render/View.h"

namespace zw {

// How long the canvas marks what a finding concerns, in milliseconds.
inline constexpr int kHighlightMilliseconds = 1500;

// The message on one line: each line break shown as a space.
QString FindingLine(const Finding& f);
// Zone or connection numbers as the canvas shows them (1-based): "3, 7".
QString ObjectNumbers(const std::vector<int>& indexes);

// The zones and connections of `f` that the template has.
Highlight FindingHighlight(const TRmg& t, const Finding& f);

// Moves the origin so that grid position (gx, gy) is as near the centre of
// a canvas of `canvas` pixels as whole nodes allow; the zoom stays. The
// origin stops at the ends of the 32-bit grid.
void CentreOn(ViewState& v, double gx, double gy, QSize canvas);

// Centres the first zone of `f` (or, with none, the middle of its first
// connection) on the canvas. False, and the view unchanged, when `f`
// concerns nothing the template has.
bool CentreOnFinding(ViewState& v, const TRmg& t, const Finding& f, QSize canvas);

}  // namespace zw
