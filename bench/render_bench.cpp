// Canvas redraw and hit test on a large template.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "render/Renderer.h"
#include "render/View.h"

namespace {

// Times redrawing a generated large template into a 1920 x 1080 image and hit testing points
// across it. LargeTemplate builds the data outside the timed loops. Before rendering,
// EnsureGuiApplication creates one QGuiApplication, on the offscreen platform unless
// QT_QPA_PLATFORM is set, and returns at once on later calls. BM_ObjectAt calls neither.
void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because the application keeps referring to them for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "zw_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// 256 zones on a 16 x 16 lattice two nodes apart, with every kind of
// marking, and 512 connections of one to four passages.
zw::TRmg LargeTemplate() {
    zw::TRmg t = zw::DefaultTemplate;
    for (int i = 0; i < 256; ++i) {
        zw::TZone z = zw::DefaultZone;
        // Zone i sits at column i % 16, row i / 16, two units apart: zone 37 lands at (10, 4).
        z.GridX = 2 * (i % 16);
        z.GridY = 2 * (i / 16);
        z.ZoneKind = i % 3;
        z.Owner = i % 9;
        z.TownMode = i % 4;
        z.PlayerCastles = i % 2;
        z.MonsterStrength = i % 4;
        z.ExistenceMode = i % 3;
        z.Size = 5 + i % 36;
        t.Zones.push_back(z);
    }
    auto connect = [&](int a, int b, int n) {
        zw::TConnection c = zw::DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = b;
        c.PassageCount = n;
        // Only single-passage links vary the first passage's kind; guard strength rises by 100 per
        // link and wraps at 20000.
        c.Passages[0].PassageKind = n == 1 ? static_cast<int>(t.Connections.size() % 3) : 0;
        c.Passages[0].GuardStrength = static_cast<int>(t.Connections.size() * 100 % 20000);
        c.Passages[1].AutoConditions = t.Connections.size() % 5 != 0;
        t.Connections.push_back(c);
    };
    // Right and down neighbours give 240 + 240 = 480 links, under the 512 cap, so this loop visits
    // all 256 zones.
    for (int i = 0; i < 256 && t.Connections.size() < 512; ++i) {
        const int x = i % 16, y = i / 16;
        const int n = 1 + static_cast<int>(t.Connections.size() % 4);
        if (x < 15)
            connect(i, i + 1, n);
        if (y < 15)
            connect(i, i + 16, n);
    }
    // The remaining 32 links join zones 0 to 31 to zone i + 17.
    for (int i = 0; t.Connections.size() < 512; ++i)
        connect(i, i + 17, 2);
    return t;
}

void BM_RedrawFullHd(benchmark::State& state) {
    EnsureGuiApplication();
    const zw::TRmg t = LargeTemplate();
    const zw::ViewState view{static_cast<int32_t>(state.range(0)), 0, 0};
    for (auto _ : state) {
        QImage image = zw::RenderTemplate(&t, view, QSize(1920, 1080));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["zones"] = static_cast<double>(t.Zones.size());
    state.counters["connections"] = static_cast<double>(t.Connections.size());
}
BENCHMARK(BM_RedrawFullHd)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ObjectAt(benchmark::State& state) {
    const zw::TRmg t = LargeTemplate();
    const zw::ViewState view;
    double x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zw::ObjectAt(t, view, x, y));
        // Each query moves 37.3 right, and 23.1 down when x passes 1920, wrapping inside 1920 x
        // 1080, so probes spread over the screen.
        x += 37.3;
        if (x > 1920) {
            x -= 1920;
            y += 23.1;
            if (y > 1080)
                y -= 1080;
        }
    }
}
BENCHMARK(BM_ObjectAt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
