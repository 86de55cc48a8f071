// Drives the real main window through thousands of random actions: every
// tool at random points, right clicks, dialogs confirmed or cancelled at
// random, undo, redo, zoom and pan. After every step the document must be
// sound and the history buttons must mirror the history; stepping back to
// the start must give the first template back byte for byte.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "GuiSupport.h"
#include "editor/Canvas.h"
#include "model/History.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"
#include "table/Catalogue.h"

using zw::test::Ok;

namespace {

using zw::TConnection;
using zw::TRmg;
using zw::TZone;

// Answers every dialog from the run's generator; confirmed dialogs may
// change what they show, within what the real dialogs allow.
class RandomDialogs : public zw::DialogHost {
public:
    // Holds a reference to the test's own generator, so dialog answers draw from the same stream
    // as the test's picks and one seed replays the whole run; the generator must outlive this
    // object.
    explicit RandomDialogs(std::mt19937& rng) : rng_(rng) {}

    // Declines three times in ten: Chance(70) fails for draws 70..99. A confirmed edit overwrites
    // size with 1..60, owner with 0..8 and kind with 0..2, all bounds inclusive.
    bool EditZone(TZone& z) override {
        if (!Chance(70))
            return false;
        z.Size = Pick(1, 60);
        z.Owner = Pick(0, 8);
        z.ZoneKind = Pick(0, 2);
        return true;
    }
    // When a passage is being added and there is room, the first passage is copied into the next
    // free slot. Then, three times in ten, the count is redrawn anywhere in 1..kMaxPassages, which
    // is the range ExpectSound accepts.
    bool EditConnection(TConnection& c, bool addPassage) override {
        if (!Chance(70))
            return false;
        if (addPassage && c.PassageCount < zw::kMaxPassages) {
            c.Passages[c.PassageCount] = c.Passages[0];
            ++c.PassageCount;
        }
        if (Chance(30))
            c.PassageCount = Pick(1, zw::kMaxPassages);
        // Only passage 0 gets new guard and kind values; the other passages keep whatever they
        // held.
        c.Passages[0].GuardStrength = Pick(0, 100000);
        c.Passages[0].PassageKind = Pick(0, 2);
        return true;
    }
    // Template edits are always declined and the table dialog always discards, so neither path can
    // change the document during the run.
    bool EditTemplate(TRmg&) override { return false; }
    zw::TableDialogResult TemplateTable(zw::TemplateTableSession&, zw::TableDialogMode, QString&) override {
        return zw::TableDialogResult::Discard;
    }

private:
    // Pick(0, 99) has 100 equally likely values, so Chance(30) is true for draws 0..29, that is 30
    // in 100.
    bool Chance(int percent) { return Pick(0, 99) < percent; }
    // A fresh distribution is built on each call; both bounds are inclusive.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::mt19937& rng_;
};

// Templates are compared by their serialized project bytes. If writing fails, the EXPECT records
// the failure and the string Ok left behind is returned.
std::string ProjectBytes(const TRmg& t) {
    std::string bytes;
    EXPECT_TRUE(Ok(zw::WriteProject(t), bytes));
    return bytes;
}

// Checks every connection for two distinct in-range zone indices and a passage count in
// 1..kMaxPassages; checks that no two zones share or touch a grid node; and checks that the
// history position and the Undo and Redo buttons agree with the history.
void ExpectSound(const zw::MainWindow& w) {
    const TRmg& t = w.Document().CurrentTemplate();
    const auto n = static_cast<int64_t>(t.Zones.size());
    for (const TConnection& c : t.Connections) {
        ASSERT_TRUE(c.ZoneA >= 0 && c.ZoneA < n && c.ZoneB >= 0 && c.ZoneB < n) << c.ZoneA << "-" << c.ZoneB;
        ASSERT_NE(c.ZoneA, c.ZoneB);
        ASSERT_TRUE(c.PassageCount >= 1 && c.PassageCount <= zw::kMaxPassages) << c.PassageCount;
    }
    for (size_t i = 0; i < t.Zones.size(); ++i)
        for (size_t j = i + 1; j < t.Zones.size(); ++j) {
            // The coordinates are widened to int64_t before subtracting, so extreme grid values
            // cannot overflow. Zones at (3,4) and (4,6) give max(1,2) = 2 and pass; zones at (3,4)
            // and (4,5) give 1 and fail as neighbours.
            const int64_t dx = std::abs(int64_t{t.Zones[i].GridX} - t.Zones[j].GridX);
            const int64_t dy = std::abs(int64_t{t.Zones[i].GridY} - t.Zones[j].GridY);
            ASSERT_GT(std::max(dx, dy), 1) << "zones " << i + 1 << " and " << j + 1;
        }
    const zw::EditHistory& h = w.Document().History();
    ASSERT_GE(h.Pos(), 0);
    // Pos may equal the number of snapshots, but it may not exceed it.
    ASSERT_LE(static_cast<size_t>(h.Pos()), h.Snapshots().size());
    ASSERT_EQ(w.Button(zw::CommandId::Undo)->isEnabled(), h.CanStepBack());
    ASSERT_EQ(w.Button(zw::CommandId::Redo)->isEnabled(), h.CanStepForward());
}

class RandomizedWindow : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomizedWindow, ThousandsOfActionsKeepTheDocumentSound) {
    const unsigned seed = GetParam();
    // Every failure report names the seed, so a failing run can be replayed exactly.
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    zw::test::App();
    // Yes or No at random; the save question is never asked here.
    zw::test::FakePrompts prompts;
    // The prompt answers also come from rng, which keeps the sequence reproducible for a given
    // seed.
    prompts.answer = [&rng](const QString&) { return rng() % 2 ? zw::Prompts::Answer::Yes : zw::Prompts::Answer::No; };
    RandomDialogs dialogs(rng);
    zw::InMemoryFileAssociation association;
    zw::MainWindowEnvironment env;
    env.prompts = &prompts;
    env.association = &association;
    env.programPath = QStringLiteral("/opt/zw/zonewright");
    zw::MainWindow w(env);
    w.SetDialogHost(&dialogs);
    // The window is shown and sized and events are processed before any picks, so the canvas has a
    // real width and height by the time point() draws across it.
    w.showNormal();
    w.resize(900, 700);
    QApplication::processEvents();

    zw::Canvas* canvas = w.CanvasWidget();
    // This is the baseline for the final check, taken before any action.
    const std::string first = ProjectBytes(w.Document().CurrentTemplate());
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Mostly points on or near existing zones, so that tools hit something.
    auto point = [&]() {
        // Draws below 50 aim at a zone's own node, draws 50..69 at a node up to 3 away, and either
        // is jittered by up to 8 pixels. For example, a draw of 55 gives spread 3. Draws from 70
        // up, or an empty template, give any canvas pixel.
        const TRmg& t = w.Document().CurrentTemplate();
        const zw::ViewState& v = w.State().View;
        const int where = pick(0, 99);
        if (!t.Zones.empty() && where < 70) {
            const TZone& z = t.Zones[pick(0, static_cast<int>(t.Zones.size()) - 1)];
            const int spread = where < 50 ? 0 : 3;
            const zw::PixelPos p = zw::NodeToPixel(v, z.GridX + pick(-spread, spread), z.GridY + pick(-spread, spread));
            return QPoint(static_cast<int>(p.x) + pick(-8, 8), static_cast<int>(p.y) + pick(-8, 8));
        }
        // The canvas must be at least one pixel wide and high, or the range would be inverted.
        return QPoint(pick(0, canvas->width() - 1), pick(0, canvas->height() - 1));
    };
    using zw::CommandId;
    const CommandId tools[] = {CommandId::ZoneTool, CommandId::ConnectionTool, CommandId::DeleteTool,
                               CommandId::MoveTool, CommandId::CopyTool};
    constexpr int kSteps = 3000;
    size_t maxZones = 0, maxConnections = 0, maxSteps = 0;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // The draw of 0..99 splits into actions: 0..7 switch tool (8%), 8..59 press and release
        // (52%), 60..71 right click (12%), 72..83 undo (12%), 84..89 redo (6%), 90..99 view
        // command (10%).
        const int action = pick(0, 99);
        if (action < 8) {
            w.Button(tools[pick(0, 4)])->click();
        } else if (action < 60) {
            const QPoint a = point();
            // One draw in four releases at the press point, giving a plain click; the rest drag to
            // a second point.
            const QPoint b = pick(0, 3) == 0 ? a : point();
            // The pointer is moved onto the press point first, so the canvas sees it there before
            // the press arrives.
            QTest::mouseMove(canvas, a);
            QTest::mousePress(canvas, Qt::LeftButton, {}, a);
            QTest::mouseMove(canvas, b);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
        } else if (action < 72) {
            const QPoint a = point();
            QTest::mouseMove(canvas, a);
            QTest::mouseClick(canvas, Qt::RightButton, {}, a);
        } else if (action < 84) {
            w.Undo();
        } else if (action < 90) {
            w.Redo();
        } else {
            const CommandId views[] = {CommandId::ZoomIn,        CommandId::ZoomOut,    CommandId::ScrollUp,
                                       CommandId::ScrollDown,    CommandId::ScrollLeft, CommandId::ScrollRight,
                                       CommandId::ReturnToOrigin};
            QToolButton* b = w.Button(views[pick(0, 6)]);
            // Only enabled view buttons are clicked; a disabled one is skipped for this step.
            if (b->isEnabled())
                b->click();
        }
        ExpectSound(w);
        ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(' ').toStdString();
        // An ASSERT that fails inside ExpectSound returns only from that helper, so this check is
        // what ends the test on the first broken step.
        if (HasFatalFailure())
            return;
        // These maxima feed the printed summary and the floor checks after the loop.
        maxZones = std::max(maxZones, w.Document().CurrentTemplate().Zones.size());
        maxConnections = std::max(maxConnections, w.Document().CurrentTemplate().Connections.size());
        maxSteps = std::max(maxSteps, w.Document().History().Snapshots().size());
    }
    // The run reached documents worth checking.
    std::printf("seed %u: up to %zu zones, %zu connections, %zu history steps\n", seed, maxZones, maxConnections,
                maxSteps);
    // These floors make a run that never built a real document fail, instead of passing trivially.
    EXPECT_GE(maxZones, 5u);
    EXPECT_GE(maxConnections, 3u);
    // Undo is repeated until the history reports no earlier step; the template left must then
    // serialize to the same bytes as at the start.
    while (w.Document().History().CanStepBack())
        w.Undo();
    EXPECT_EQ(ProjectBytes(w.Document().CurrentTemplate()), first);
}

// Each seed runs as its own instance of the test.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomizedWindow, ::testing::Values(1u, 20240611u));

}  // namespace
