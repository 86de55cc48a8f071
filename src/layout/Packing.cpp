#include "layout/Packing.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zw::tidy {

namespace {

struct Box {
    int64_t MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

Box BoxOf(const std::vector<Node>& nodes) {
    Box b{nodes[0].X, nodes[0].Y, nodes[0].X, nodes[0].Y};
    for (Node p : nodes) {
        b.MinX = std::min(b.MinX, p.X);
        b.MinY = std::min(b.MinY, p.Y);
        b.MaxX = std::max(b.MaxX, p.X);
        b.MaxY = std::max(b.MaxY, p.Y);
    }
    return b;
}

Box Shifted(Box b, Node t) { return {b.MinX + t.X, b.MinY + t.Y, b.MaxX + t.X, b.MaxY + t.Y}; }

Vec Centre(Box b) { return {(b.MinX + b.MaxX) / 2.0, (b.MinY + b.MaxY) / 2.0}; }

double HalfDiagonal(Box b) { return Length({(b.MaxX - b.MinX) / 2.0, (b.MaxY - b.MinY) / 2.0}); }

// Placed boxes, listed in square cells of the plane so that a test looks
// only at boxes near the box tested.
class PlacedBoxes {
public:
    explicit PlacedBoxes(int64_t gap) : gap_(gap) {}

    bool Free(Box b) const {
        for (int64_t cx = Cell(b.MinX - gap_); cx <= Cell(b.MaxX + gap_); ++cx)
            for (int64_t cy = Cell(b.MinY - gap_); cy <= Cell(b.MaxY + gap_); ++cy) {
                const auto it = cells_.find(Key(cx, cy));
                if (it == cells_.end())
                    continue;
                for (int k : it->second) {
                    const Box& o = boxes_[static_cast<size_t>(k)];
                    const bool apart = b.MaxX + gap_ <= o.MinX || o.MaxX + gap_ <= b.MinX || b.MaxY + gap_ <= o.MinY ||
                                       o.MaxY + gap_ <= b.MinY;
                    if (!apart)
                        return false;
                }
            }
        return true;
    }

    void Add(Box b) {
        const int k = static_cast<int>(boxes_.size());
        boxes_.push_back(b);
        for (int64_t cx = Cell(b.MinX); cx <= Cell(b.MaxX); ++cx)
            for (int64_t cy = Cell(b.MinY); cy <= Cell(b.MaxY); ++cy)
                cells_[Key(cx, cy)].push_back(k);
    }

private:
    static constexpr int64_t kCell = 16;
    int64_t gap_;
    std::vector<Box> boxes_;
    std::unordered_map<uint64_t, std::vector<int>> cells_;

    static int64_t Cell(int64_t v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }
    static uint64_t Key(int64_t x, int64_t y) {
        return (static_cast<uint64_t>(x) << 32) ^ (static_cast<uint64_t>(y) & 0xFFFFFFFFull);
    }
};

// Zones without connections up to this many are each placed near where the
// user had them; more go into a grid beside the drawing.
constexpr size_t kMaxLoneSearched = 32;
// The rings searched around a part's wanted place (about 4 r^2 places
// tested, each against the boxes nearby).
constexpr int64_t kMaxRing = 48;

}  // namespace

std::vector<Node> PackParts(const std::vector<Part>& parts, int n, int64_t gap) {
    std::vector<Node> result(static_cast<size_t>(std::max(n, 0)));
    if (parts.empty())
        return result;
    // Largest first; then those the user had nearest to it; then by number.
    size_t first = 0;
    for (size_t k = 1; k < parts.size(); ++k)
        if (parts[k].Nodes.size() > parts[first].Nodes.size())
            first = k;
    const Vec home = parts[first].Original;
    std::vector<size_t> order(parts.size());
    for (size_t k = 0; k < parts.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (parts[a].Nodes.size() != parts[b].Nodes.size())
            return parts[a].Nodes.size() > parts[b].Nodes.size();
        const Vec da = parts[a].Original - home, db = parts[b].Original - home;
        const double la = Dot(da, da), lb = Dot(db, db);
        if (la != lb)
            return la < lb;
        return parts[a].Nodes.front() < parts[b].Nodes.front();
    });

    // Many zones without connections go into a grid beside the drawing
    // rather than each to its own place; so does a part for which the
    // search of places near the wanted one finds none within its bound.
    size_t lone = 0;
    for (const Part& part : parts)
        lone += part.Nodes.size() == 1 ? 1 : 0;
    const bool loneInGrid = lone > kMaxLoneSearched;

    PlacedBoxes placed(gap);
    Box all{};
    bool any = false;
    Vec anchor;  // where the first part's box centre went
    std::vector<size_t> beside;
    auto place = [&](const Part& part, Box box, Node shift) {
        const Box moved = Shifted(box, shift);
        placed.Add(moved);
        if (!any)
            all = moved;
        all = {std::min(all.MinX, moved.MinX), std::min(all.MinY, moved.MinY), std::max(all.MaxX, moved.MaxX),
               std::max(all.MaxY, moved.MaxY)};
        any = true;
        for (size_t i = 0; i < part.Nodes.size(); ++i)
            result[static_cast<size_t>(part.Nodes[i])] = {part.Local[i].X + shift.X, part.Local[i].Y + shift.Y};
    };
    for (size_t k : order) {
        const Part& part = parts[k];
        const Box box = BoxOf(part.Local);
        const Vec centre = Centre(box);
        if (!any) {
            const Node shift{-static_cast<int64_t>(std::floor(centre.X)), -static_cast<int64_t>(std::floor(centre.Y))};
            anchor = centre + ToVec(shift);
            place(part, box, shift);
            continue;
        }
        if (loneInGrid && part.Nodes.size() == 1) {
            beside.push_back(k);
            continue;
        }
        // Where the user had it, pulled in to touch the drawing so far.
        Vec wanted = anchor + (part.Original - home);
        const Vec middle = Centre(all);
        const Vec away = wanted - middle;
        const double reach = HalfDiagonal(all) + HalfDiagonal(box) + static_cast<double>(gap);
        const double len = Length(away);
        if (len > reach)
            wanted = middle + away * (reach / len);
        const Vec ideal = wanted - centre;
        const Node start{std::llround(ideal.X), std::llround(ideal.Y)};
        // Rings of growing radius around the wanted place; the first ring
        // with a free place gives the one nearest to it.
        bool found = false;
        Node shift{};
        for (int64_t r = 0; r <= kMaxRing && !found; ++r) {
            double bestDist = 0;
            for (int64_t dy = -r; dy <= r; ++dy)
                for (int64_t dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r)
                        continue;
                    const Node t{start.X + dx, start.Y + dy};
                    if (!placed.Free(Shifted(box, t)))
                        continue;
                    const Vec d = ToVec(t) - ideal;
                    if (!found || Dot(d, d) < bestDist) {
                        found = true;
                        bestDist = Dot(d, d);
                        shift = t;
                    }
                }
        }
        if (found)
            place(part, box, shift);
        else
            beside.push_back(k);
    }

    // The rest in columns to the right of the drawing, each column about
    // as high as the drawing, or as the rest would make a square.
    std::stable_sort(beside.begin(), beside.end(), [&](size_t a, size_t b) {
        if (parts[a].Original.X != parts[b].Original.X)
            return parts[a].Original.X < parts[b].Original.X;
        return parts[a].Original.Y < parts[b].Original.Y;
    });
    double area = 0;
    for (size_t k : beside) {
        const Box box = BoxOf(parts[k].Local);
        area += static_cast<double>(box.MaxX - box.MinX + gap) * static_cast<double>(box.MaxY - box.MinY + gap);
    }
    const int64_t top = all.MinY;
    const int64_t height = std::max(all.MaxY - all.MinY, static_cast<int64_t>(std::ceil(std::sqrt(area))));
    int64_t x = all.MaxX + gap, y = top, width = 0;
    for (size_t k : beside) {
        const Box box = BoxOf(parts[k].Local);
        const int64_t w = box.MaxX - box.MinX, h = box.MaxY - box.MinY;
        if (y > top && y + h > top + height) {
            x += width + gap;
            y = top;
            width = 0;
        }
        place(parts[k], box, {x - box.MinX, y - box.MinY});
        y += h + gap;
        width = std::max(width, w);
    }
    return result;
}

}  // namespace zw::tidy
