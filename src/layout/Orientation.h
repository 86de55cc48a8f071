// Turning a drawing whose rotation is free (stress does not depend on it)
// into the position that suits the grid and the user's own drawing.
#pragma once

#include <utility>
#include <vector>

#include "layout/Geometry.h"

namespace zw::tidy {

// How many pairs of the nodes `starts` keep the signs of their x and y
// differences between `a` and `b`. Differences smaller than `deadZone` in
// `a` count as zero; `b` is compared exactly.
int PairsKeepingSigns(const std::vector<Vec>& a, const std::vector<Vec>& b, const std::vector<int>& starts,
                      double deadZone);

// Centres `pos` on the origin, turns it so that its connections run along
// the grid's eight directions as far as possible, then picks among the
// eight quarter and half turns and their mirror images the one that keeps
// most pairs of `starts` on the same sides of each other as in `original`
// and, among those, lies closest to `original` as a whole.
void Orient(std::vector<Vec>& pos, const std::vector<std::pair<int, int>>& edges, const std::vector<Vec>& original,
            const std::vector<int>& starts);

}  // namespace zw::tidy
