// The analysis and the tidy layout on templates decoded from the input.
// The layout must keep the placing rule (every zone on its own node, no
// two zones on the same or neighbouring nodes), give the same positions on
// every run, keep the template's zone count, and stay within a work budget;
// the analysis must give the same findings on every run, naming only zones
// and connections that exist.
//
// The input is a compact template: byte 0 gives the number of zones (1 to
// 64), then four bytes a zone (kind and owner, size, grid x, grid y), then
// two bytes a connection (its two zones), up to 2,000 connections. An input
// that starts with the project signature is read as a project instead.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "RoundTrip.h"
#include "analysis/Analyse.h"
#include "layout/TidyLayout.h"
#include "project/ProjectFile.h"

namespace {

using zwfuzz::Fail;

constexpr size_t kMaxZones = 64;
constexpr size_t kMaxConnections = 2000;
// Processor time, not wall time (fuzzing shares the machine): generous for
// 64 zones even under the sanitizers; a layout that needs more has lost
// its bound.
constexpr double kLayoutSecondsBudget = 5.0;

zw::TRmg Decode(std::string_view in) {
    zw::TRmg t = zw::DefaultTemplate;
    t.Name = "Fuzz";
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(in[i]); };
    const size_t zones = 1 + byte(0) % kMaxZones;
    size_t at = 1;
    for (size_t z = 0; z < zones; ++z, at += 4) {
        zw::TZone zone = zw::DefaultZone;
        if (at + 4 <= in.size()) {
            zone.ZoneKind = byte(at) % 3;
            zone.Owner = zone.ZoneKind == 2 ? 0 : (byte(at) >> 2) % 9;
            zone.Size = 1 + byte(at + 1) % 100;
            zone.GridX = static_cast<int8_t>(byte(at + 2));
            zone.GridY = static_cast<int8_t>(byte(at + 3));
        } else {
            zone.GridX = static_cast<int32_t>(z);
        }
        t.Zones.push_back(zone);
    }
    for (; at + 2 <= in.size() && t.Connections.size() < kMaxConnections; at += 2) {
        zw::TConnection c = zw::DefaultConnection;
        c.ZoneA = byte(at) % static_cast<int>(zones);
        c.ZoneB = byte(at + 1) % static_cast<int>(zones);
        t.Connections.push_back(c);
    }
    t.PlayerCountIndex = 0;
    for (const zw::TZone& z : t.Zones)
        if (z.Owner >= 2)
            t.PlayerCountIndex = std::max(t.PlayerCountIndex, z.Owner - 2);
    return t;
}

bool SameFindings(const std::vector<zw::Finding>& a, const std::vector<zw::Finding>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].message != b[i].message || a[i].zones != b[i].zones ||
            a[i].connections != b[i].connections || !(a[i].arguments == b[i].arguments))
            return false;
    return true;
}

void CheckAnalysis(const zw::TRmg& t) {
    const std::vector<zw::Finding> first = zw::Analyse(t);
    if (!SameFindings(first, zw::Analyse(t)))
        Fail("the analysis differs between two runs");
    for (const zw::Finding& f : first) {
        if (f.id.empty() || f.message.empty())
            Fail("a finding without id or message");
        for (int z : f.zones)
            if (z < 0 || static_cast<size_t>(z) >= t.Zones.size())
                Fail("a finding names a missing zone", f.id);
        for (int c : f.connections)
            if (c < 0 || static_cast<size_t>(c) >= t.Connections.size())
                Fail("a finding names a missing connection", f.id);
    }
}

void CheckLayout(const zw::TRmg& t) {
    if (!zw::TidyLayoutProblem(t))
        return;
    const std::clock_t start = std::clock();
    const std::vector<zw::GridPosition> positions = zw::TidyPositions(t);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (seconds > kLayoutSecondsBudget)
        Fail("the tidy layout went over its work budget", std::to_string(seconds) + " s");
    if (positions.size() != t.Zones.size())
        Fail("the tidy layout lost or added zones");
    for (size_t a = 0; a < positions.size(); ++a)
        for (size_t b = a + 1; b < positions.size(); ++b) {
            const int64_t dx = std::abs(int64_t{positions[a].X} - positions[b].X);
            const int64_t dy = std::abs(int64_t{positions[a].Y} - positions[b].Y);
            if (std::max(dx, dy) < 2)
                Fail("two zones on the same or neighbouring nodes", std::to_string(a) + " and " + std::to_string(b));
        }
    if (zw::TidyPositions(t) != positions)
        Fail("the tidy layout differs between two runs");
    zw::TRmg laid = t;
    if (!zw::ApplyTidyLayout(laid).ok())
        Fail("a template the layout accepts was refused");
    for (size_t z = 0; z < laid.Zones.size(); ++z)
        if (laid.Zones[z].GridX != positions[z].X || laid.Zones[z].GridY != positions[z].Y)
            Fail("ApplyTidyLayout placed a zone elsewhere than TidyPositions");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    if (in.empty())
        return 0;
    zw::TRmg t;
    if (in.substr(0, 8) == "TMPLv099") {
        zw::Result<zw::TRmg> project = zw::ReadProject(std::string(in));
        if (!project || project->Zones.size() > kMaxZones)
            return 0;
        t = std::move(*project);
    } else {
        t = Decode(in);
    }
    CheckAnalysis(t);
    CheckLayout(t);
    return 0;
}
