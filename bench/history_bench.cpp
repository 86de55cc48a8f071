// Cost of one undo step: PushSnapshot of a 200-zone, 400-connection template.
#include <benchmark/benchmark.h>

#include "model/History.h"

namespace {

zw::TRmg LargeTemplate() {
    zw::TRmg t = zw::DefaultTemplate;
    t.Name = "Large benchmark template";
    for (int i = 0; i < 200; ++i) {
        zw::TZone z = zw::DefaultZone;
        z.GridX = (i % 20) * 3;
        z.GridY = (i / 20) * 3;
        t.Zones.push_back(z);
    }
    for (int i = 0; i < 400; ++i) {
        zw::TConnection c = zw::DefaultConnection;
        c.ZoneA = i % 200;
        c.ZoneB = (i * 7 + 1) % 200;
        t.Connections.push_back(c);
    }
    return t;
}

size_t DataBytes(const zw::TRmg& t) {
    return t.Name.size() + 3 * sizeof(int32_t) + sizeof(t.PlayerKinds) + t.Zones.size() * sizeof(zw::TZone) +
           t.Connections.size() * sizeof(zw::TConnection);
}

// What a snapshot holds: its object, the name's buffer (when not stored
// inline) and the two arrays' capacities.
size_t SnapshotBytes(const zw::TRmg& s) {
    const size_t nameHeap = s.Name.capacity() > 15 ? s.Name.capacity() + 1 : 0;
    return sizeof(zw::TRmg) + nameHeap + s.Zones.capacity() * sizeof(zw::TZone) +
           s.Connections.capacity() * sizeof(zw::TConnection);
}

void BM_PushSnapshot(benchmark::State& state) {
    const zw::TRmg current = LargeTemplate();
    zw::EditHistory history;
    for (auto _ : state) {
        history.PushSnapshot(current);
        if (history.Pos() >= 256) {
            state.PauseTiming();
            history.Clear();
            state.ResumeTiming();
        }
    }
    const zw::TRmg& snapshot = history.Snapshots().front();
    state.counters["snapshot_bytes"] = static_cast<double>(SnapshotBytes(snapshot));
    state.counters["template_data_bytes"] = static_cast<double>(DataBytes(current));
    state.counters["bytes_per_second"] =
        benchmark::Counter(static_cast<double>(DataBytes(current)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PushSnapshot)->Unit(benchmark::kMicrosecond);

// The copy alone, into memory the allocator can reuse: separates the cost of
// copying the records from the cost of fresh pages for a growing history.
void BM_CopyTemplate(benchmark::State& state) {
    const zw::TRmg current = LargeTemplate();
    zw::TRmg snapshot;
    for (auto _ : state) {
        zw::CopyTemplate(current, snapshot);
        benchmark::DoNotOptimize(snapshot.Zones.data());
    }
    state.counters["bytes_per_second"] =
        benchmark::Counter(static_cast<double>(DataBytes(current)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CopyTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
