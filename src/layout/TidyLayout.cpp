// The steps of the tidy layout, for each connected part of the template:
//   1. hop distances between all its zones (breadth-first search);
//   2. a few starting drawings: the zones' current positions, one by pivot
//      multidimensional scaling, for small parts some scattered ones, and
//      for planar parts a drawing without crossings (Planarity.h), which
//      stress majorization then improves without letting crossings in;
//   3. stress majorization of each (Stress.h);
//   4. turning each so that connections follow the grid's directions and
//      the start zones keep their sides (Orientation.h);
//   5. snapping to grid nodes under the placing rule and a local search
//      against crossings (GridLayout.h); the best drawing is searched on,
//      and zones still too near a connection or joined by a short line
//      are moved to places free of both;
// then the parts are put side by side (Packing.h) and the whole is moved to
// where the template was. The whole layout has a budget of work counted in
// steps, not time, so that it ends on every input with the same drawing:
// once spent, each step keeps the best drawing it has.
#include "layout/TidyLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "i18n/Translate.h"
#include "layout/GridLayout.h"
#include "layout/LayoutGraph.h"
#include "layout/LayoutMeasures.h"
#include "layout/Orientation.h"
#include "layout/Packing.h"
#include "layout/Planarity.h"
#include "layout/Stress.h"

namespace zw {

namespace {

using tidy::Graph;
using tidy::Node;
using tidy::Vec;

// Connected zones should lie one grid node apart with one free node
// between them: two grid units, or more where their circles leave less
// than the minimum of visible line.
constexpr double kUnit = 2.0;
// Boxes of separate parts keep this many grid units between them.
constexpr int64_t kPartGap = 3;
// Work limits, in the rough units of one pair looked at: they bound the
// time for hostile templates and make it independent of the machine.
constexpr double kStressWork = 1e7;
constexpr int64_t kRefineWork = 12'000'000;
constexpr int64_t kRepairWork = 2'000'000;
constexpr int64_t kPlanarWork = 10'000'000;
// The whole layout's budget, shared by its parts in turn.
constexpr int64_t kLayoutWork = 400'000'000;
// Planar parts larger than this start from the usual drawings only (the
// majorization that keeps them planar grows with the square of the size).
constexpr int kMaxPlanarStart = 500;
// The most the planar drawing of a planar part is spread to keep its
// connections clear of zones (the search then makes it compact again
// without letting a crossing in).
// Small parts (real templates) may spread far: scoring them stays cheap.
// Larger non-planar parts are left to the search.
constexpr double kMaxPlanarSpread = 16.0;
constexpr int kMaxSmallPart = 64;
constexpr double kMaxSmallSpread = 1024.0;

struct Work {
    int64_t Left = kLayoutWork;
    const std::atomic<bool>* Cancel = nullptr;
    bool Cancelled() const { return Cancel && Cancel->load(std::memory_order_relaxed); }
    int64_t Take(int64_t want) const { return std::max<int64_t>(0, std::min(want, Left)); }
};

// A small deterministic generator for the extra starting drawings
// (SplitMix64).
class Mixer {
public:
    explicit Mixer(uint64_t seed) : state_(seed) {}
    double Next()  // [-1, 1)
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    uint64_t state_;
};

bool Spread(const std::vector<Vec>& pos) {
    for (const Vec& p : pos)
        if (p.X != pos[0].X || p.Y != pos[0].Y)
            return true;
    return false;
}

// The larger side of the box around `pos`.
double Extent(const std::vector<Vec>& pos) {
    double minX = pos[0].X, maxX = minX, minY = pos[0].Y, maxY = minY;
    for (const Vec& p : pos) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return std::max(maxX - minX, maxY - minY);
}

// Starting drawings: the user's own, the one from pivot scaling and, for
// small parts where there is time for them, a few scattered ones.
std::vector<std::vector<Vec>> StartingDrawings(const tidy::StressModel& model, const std::vector<Vec>& original,
                                               size_t edges, double unit) {
    const int k = model.N();
    std::vector<std::vector<Vec>> starts;
    // A large, dense part gets one drawing: comparing drawings means
    // counting all their crossings, which grows with the square of the
    // connections.
    const bool large = static_cast<double>(k) * static_cast<double>(edges) > 2e6;
    if (Spread(original) && !large)
        starts.push_back(original);
    starts.push_back(tidy::PivotMds(model, 50));
    const int extra = large ? 0 : (k <= 40 ? 6 : (k <= 100 ? 3 : (k <= 250 ? 1 : 0)));
    for (int s = 0; s < extra; ++s) {
        Mixer mix(0x7A6F6E65ull + static_cast<uint64_t>(s));
        std::vector<Vec> pos(static_cast<size_t>(k));
        const double side = unit * std::sqrt(static_cast<double>(k));
        for (Vec& p : pos)
            p = {mix.Next() * side, mix.Next() * side};
        starts.push_back(std::move(pos));
    }
    // Nudge every drawing a little, the same way each time, so that no
    // drawing lies on one line (majorization would keep it there).
    Mixer nudge(0x6E75646765ull);
    std::vector<Vec> offsets(static_cast<size_t>(k));
    for (Vec& o : offsets)
        o = {nudge.Next() * 0.01 * unit, nudge.Next() * 0.01 * unit};
    for (auto& pos : starts) {
        Vec centre;
        for (const Vec& p : pos)
            centre = centre + p;
        centre = centre * (1.0 / k);
        double spread = 0;
        for (const Vec& p : pos)
            spread = std::max(spread, Length(p - centre));
        const double scale = spread > 0 ? spread / (unit * std::sqrt(static_cast<double>(k))) : 1.0;
        for (size_t i = 0; i < pos.size(); ++i)
            pos[i] = pos[i] - centre + offsets[i] * scale;
    }
    return starts;
}

// The planar drawing of a planar part made compact: majorized without
// letting crossings in, and turned to the grid.
std::vector<Vec> PlanarStart(const Graph& g, const tidy::StressModel& model, const std::vector<Vec>& original,
                             const std::vector<int>& starts, Work& work) {
    std::vector<Vec> pos = tidy::PlanarDrawing(g);
    if (pos.empty())
        return pos;
    tidy::ScaleToModel(pos, model);
    int64_t used = 0;
    tidy::MajorizeKeepingPlanar(pos, model, g, 200, used, work.Take(kPlanarWork));
    work.Left -= used;
    tidy::Orient(pos, g.Edges, original, starts);
    return pos;
}

// `pos` scaled up by the least factor (in steps of a sixth, up to
// `most`) at which its snapping to grid nodes keeps every connection
// clear of other zones and long enough, with at most `crossings`
// crossings; empty if there is none. (Scaling far enough always succeeds,
// as every distance between a zone and a connection grows with it while
// snapping moves each zone by less than a unit; but a drawing spread far
// is no tidy drawing, and slow to score.)
std::vector<Node> SafeSnap(const std::vector<Vec>& pos, const tidy::GridProblem& problem, int64_t crossings,
                           size_t edges, double most, Work& work) {
    const auto cost = static_cast<int64_t>(pos.size() + edges) * 256;
    for (double s = 1.0; s <= most && work.Left > 0 && !work.Cancelled(); s *= 7.0 / 6.0) {
        std::vector<Vec> scaled = pos;
        for (Vec& p : scaled)
            p = p * s;
        std::vector<Node> nodes = tidy::SnapToGrid(scaled);
        const tidy::GridScore score = problem.Score(nodes);
        work.Left -= cost;
        if (score.Conflicts == 0 && score.ShortLines == 0 && score.Crossings <= crossings)
            return nodes;
    }
    return {};
}

// One connected part of two or more zones, on grid nodes of its own frame.
std::vector<Node> LayoutPart(const Graph& g, const std::vector<Vec>& original, const std::vector<int>& starts,
                             const std::vector<double>& radius, Work& work) {
    const int k = g.N;
    double unit = 0;
    for (auto [a, b] : g.Edges)
        unit += tidy::kMinVisibleLine + radius[static_cast<size_t>(a)] + radius[static_cast<size_t>(b)];
    unit = std::max(kUnit, unit / static_cast<double>(g.Edges.size()));
    const tidy::StressModel model(k, tidy::HopDistances(g), unit);
    work.Left -= static_cast<int64_t>(k) * static_cast<int64_t>(g.Edges.size() + static_cast<size_t>(k));
    const bool planar = k <= kMaxPlanarStart && tidy::IsPlanar(g);
    tidy::GridCosts costs;
    if (planar)
        costs.Crossing = tidy::kPlanarCrossing;
    tidy::GridProblem problem(g, model, radius, starts, original, costs);
    problem.SetCancel(work.Cancel);
    const auto drawings = StartingDrawings(model, original, g.Edges.size(), unit);
    const bool single = drawings.size() == 1 && !planar;
    // The user's drawing as it stands is a candidate too, so that laying
    // out a tidy template again keeps it (or improves it) rather than
    // trading it for another drawing of the same worth.
    // (Not when it is spread over a huge area: then it is no tidy drawing,
    // and its long connections would only cost time.)
    const bool asDrawn = !single && Spread(original) && Extent(original) <= 64.0 + 8.0 * k;
    const double pairs = static_cast<double>(k) * static_cast<double>(k);
    const double stressWork = std::min(kStressWork, static_cast<double>(work.Take(kLayoutWork)) / 4);
    const int sweeps =
        static_cast<int>(std::clamp(stressWork / static_cast<double>(drawings.size()) / pairs, 1.0, 300.0));
    // A planar part: its planar drawing, snapped without crossings.
    std::vector<Node> planarStart;
    if (planar && !work.Cancelled()) {
        const std::vector<Vec> pos = PlanarStart(g, model, original, starts, work);
        if (!pos.empty())
            planarStart = SafeSnap(pos, problem, 0, g.Edges.size(),
                                   k <= kMaxSmallPart ? kMaxSmallSpread : kMaxPlanarSpread, work);
    }
    // Half the search is shared among the candidates, the rest goes to
    // improving the best of them further.
    int64_t budget = work.Take(kRefineWork * std::max<int64_t>(1, k / 200));
    const int64_t given = budget;
    const size_t candidates = drawings.size() + (asDrawn ? 1 : 0) + (planarStart.empty() ? 0 : 1);
    const int64_t share = budget / 2 / static_cast<int64_t>(candidates);

    std::vector<Node> best;
    tidy::GridScore bestScore;
    auto consider = [&](std::vector<Node> nodes, int64_t give) {
        int64_t left = give;
        problem.Refine(nodes, left);
        budget -= give - left;
        const tidy::GridScore score = single ? tidy::GridScore{} : problem.Score(nodes);
        if (best.empty() || score.Total < bestScore.Total) {
            best = std::move(nodes);
            bestScore = score;
        }
    };
    if (!planarStart.empty())
        consider(planarStart, share);
    if (asDrawn)
        consider(tidy::SnapToGrid(original), share);
    std::vector<std::vector<Vec>> majorized;
    for (std::vector<Vec> pos : drawings) {
        if (work.Cancelled() && !best.empty())
            break;
        tidy::ScaleToModel(pos, model);
        tidy::MajorizeStress(pos, model, sweeps, 1e-4);
        work.Left -= static_cast<int64_t>(pairs) * sweeps;
        tidy::Orient(pos, g.Edges, original, starts);
        consider(tidy::SnapToGrid(pos), share);
        majorized.push_back(std::move(pos));
    }
    // When no compact drawing keeps clearance and the visible line, the
    // stress drawings spread until theirs do.
    for (const std::vector<Vec>& pos : majorized) {
        if (single || k > kMaxSmallPart || (bestScore.Conflicts == 0 && bestScore.ShortLines == 0))
            break;
        std::vector<Node> safe =
            SafeSnap(pos, problem, std::numeric_limits<int64_t>::max(), g.Edges.size(), kMaxSmallSpread, work);
        if (!safe.empty())
            consider(std::move(safe), std::min(share, budget));
    }
    problem.Refine(best, budget);
    work.Left -= given - budget;
    int64_t repair = work.Take(kRepairWork * std::max<int64_t>(1, k / 200));
    const int64_t repairGiven = repair;
    problem.Repair(best, repair);
    work.Left -= repairGiven - repair;
    return best;
}

std::string ZoneCountMessage(size_t n) {
    return WithArgs(
        translate("TidyLayout",
                  "Шаблон содержит слишком много локаций (%1); упорядочить расположение можно, когда их не более %2."),
        {std::to_string(n), std::to_string(kMaxTidyZones)});
}

std::string ConnectionCountMessage(size_t n) {
    return WithArgs(
        translate(
            "TidyLayout",
            "Шаблон содержит слишком много переходов (%1); упорядочить расположение можно, когда их не более %2."),
        {std::to_string(n), std::to_string(kMaxTidyConnections)});
}

}  // namespace

Result<> TidyLayoutProblem(const TRmg& t) {
    if (t.Zones.size() > static_cast<size_t>(kMaxTidyZones))
        return Fail(ErrorKind::Invalid, ZoneCountMessage(t.Zones.size()));
    if (t.Connections.size() > static_cast<size_t>(kMaxTidyConnections))
        return Fail(ErrorKind::Invalid, ConnectionCountMessage(t.Connections.size()));
    return {};
}

std::vector<GridPosition> TidyPositions(const TRmg& t) {
    std::optional<std::vector<GridPosition>> p = TidyPositions(t, nullptr);
    return p ? std::move(*p) : std::vector<GridPosition>{};
}

std::optional<std::vector<GridPosition>> TidyPositions(const TRmg& t, const std::atomic<bool>* cancel) {
    const size_t n = t.Zones.size();
    std::vector<GridPosition> result(n);
    for (size_t i = 0; i < n; ++i)
        result[i] = {t.Zones[i].GridX, t.Zones[i].GridY};
    if (n == 0 || !TidyLayoutProblem(t))
        return result;
    Work work;
    work.Cancel = cancel;

    std::vector<Vec> original(n);
    Vec centre;
    for (size_t i = 0; i < n; ++i) {
        original[i] = {static_cast<double>(t.Zones[i].GridX), static_cast<double>(t.Zones[i].GridY)};
        centre = centre + original[i];
    }
    centre = centre * (1.0 / static_cast<double>(n));
    // Positions relative to a whole-number point near the centre stay whole
    // numbers, so the drawing as it stands snaps onto itself.
    const Vec anchor{std::round(centre.X), std::round(centre.Y)};
    std::vector<std::pair<int, int>> links;
    const auto count = static_cast<int64_t>(n);
    for (const TConnection& c : t.Connections)
        if (c.ZoneA >= 0 && c.ZoneA < count && c.ZoneB >= 0 && c.ZoneB < count)
            links.emplace_back(c.ZoneA, c.ZoneB);
    const Graph g = tidy::BuildGraph(static_cast<int>(n), links);

    std::vector<tidy::Part> parts;
    for (const std::vector<int>& members : tidy::Components(g)) {
        tidy::Part part;
        part.Nodes = members;
        std::vector<Vec> own;
        std::vector<int> starts;
        std::vector<double> radius;
        for (size_t i = 0; i < members.size(); ++i) {
            const size_t z = static_cast<size_t>(members[i]);
            own.push_back(original[z] - anchor);
            part.Original = part.Original + own.back();
            radius.push_back(DrawnZoneRadius(t.Zones[z].Size));
            if (t.Zones[z].ZoneKind == 0)
                starts.push_back(static_cast<int>(i));
        }
        part.Original = part.Original * (1.0 / static_cast<double>(members.size()));
        if (members.size() == 1)
            part.Local = {Node{}};
        else
            part.Local = LayoutPart(tidy::Subgraph(g, members), own, starts, radius, work);
        if (work.Cancelled())
            return std::nullopt;
        parts.push_back(std::move(part));
    }
    std::vector<Node> nodes = tidy::PackParts(parts, static_cast<int>(n), kPartGap);

    // Put the drawing's centre where the template's was, inside the range
    // of grid positions.
    Vec mean;
    for (Node p : nodes)
        mean = mean + tidy::ToVec(p);
    mean = mean * (1.0 / static_cast<double>(n));
    int64_t minX = nodes[0].X, maxX = minX, minY = nodes[0].Y, maxY = minY;
    for (Node p : nodes) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    auto shiftFor = [&](double want, int64_t least, int64_t most) {
        const int64_t s = std::llround(std::clamp(want, -4e9, 4e9));
        return std::clamp(s, lo - least, hi - most);
    };
    const int64_t sx = shiftFor(centre.X - mean.X, minX, maxX);
    const int64_t sy = shiftFor(centre.Y - mean.Y, minY, maxY);
    for (size_t i = 0; i < n; ++i)
        result[i] = {static_cast<int32_t>(nodes[i].X + sx), static_cast<int32_t>(nodes[i].Y + sy)};
    return result;
}

Result<> ApplyTidyLayout(TRmg& t) {
    if (Result<> refused = TidyLayoutProblem(t); !refused)
        return refused;
    const std::vector<GridPosition> positions = TidyPositions(t);
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        t.Zones[i].GridX = positions[i].X;
        t.Zones[i].GridY = positions[i].Y;
    }
    return {};
}

}  // namespace zw
