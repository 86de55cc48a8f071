// The editing tools on the editor state: create, connect, delete, move,
// copy and properties, their refusals and their history steps.
#include <gtest/gtest.h>

#include <functional>

#include "editor/EditingTools.h"
#include "render/SelfLoop.h"
#include "support/FakeDialogs.h"
#include "support/FakePrompts.h"

namespace zw {
namespace {

using test::FakeDialogs;
using test::FakePrompts;
using test::U;

// Pixel of a grid coordinate at zoom 2 with the origin at (0, 0).
int Px(double g) { return static_cast<int>(60 * g + 30); }

// Fixture for the editing-tool tests. Each test starts with an empty template, plus fake dialogs
// and prompts that record what they showed and return scripted answers. Setup goes through Set so
// it records no undo step, which lets Steps() count only what the tools themselves recorded.
class ToolsTest : public ::testing::Test {
protected:
    // Loops reset this whole with EditorState{} between cases. The fakes d and p keep their
    // records, so those have to be cleared by hand.
    EditorState s;
    FakeDialogs d;
    FakePrompts p;

    // Zones are appended, so the n-th call creates zone index n-1. The connection helpers and the
    // DragSource and HoverObject checks depend on that numbering.
    void AddZone(int gx, int gy) {
        TZone z = DefaultZone;
        z.GridX = gx;
        z.GridY = gy;
        Set([&](TRmg& t) { t.Zones.push_back(z); });
    }
    // The ends are zone indices as AddZone numbered them, and passages defaults to one. Nothing
    // checks that the indices exist.
    void AddConnection(int a, int b, int passages = 1) {
        TConnection c = DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = b;
        c.PassageCount = passages;
        Set([&](TRmg& t) { t.Connections.push_back(c); });
    }
    // A press as the window delivers it: the mouse moved there first.
    bool Press(EditTool tool, int x, int y) {
        // The hover is refreshed first because the tools act on what the hover names. A press
        // without it acts on a stale hover, as StaleHoverNeverIndexes shows.
        RefreshHover(s, x, y);
        return ToolLeftPress(s, tool, d, p, x, y);
    }
    bool Release(EditTool tool, int x, int y) {
        RefreshHover(s, x, y);
        return ToolLeftRelease(s, tool, d, p, x, y);
    }
    // Each end of the drag gets its own hover refresh. The result is the release's, since move,
    // copy and connect commit on release.
    bool Drag(EditTool tool, int x0, int y0, int x1, int y1) {
        Press(tool, x0, y0);
        return Release(tool, x1, y1);
    }
    // Grid values go through Px, so a fractional value such as 1.2 still lands inside a zone's
    // circle.
    bool DragNodes(EditTool tool, double gx0, double gy0, double gx1, double gy1) {
        return Drag(tool, Px(gx0), Px(gy0), Px(gx1), Px(gy1));
    }
    // The document as the test sets it up: no undo step.
    void Set(const std::function<void(TRmg&)>& change) { s.Document.StoreWithoutStep(change); }
    const TRmg& Doc() const { return s.Document.CurrentTemplate(); }
    // Set stores without a step, so the history position counts only steps the tools recorded.
    int Steps() const { return s.Document.History().Pos(); }
    // True only when the template compares equal and no step was recorded, which is what a refusal
    // or a cancel must leave behind.
    bool Unchanged(const TRmg& before) const { return Doc() == before && Steps() == 0; }
};

// Pixel 100 lies 10 pixels from Px(1) = 90, so the zone goes on node (1, 1). The dialog is shown a
// default-sized zone, and its edit to size 20 is stored as one step. Snapshot 0 holds the template
// before the step, with no zones. Afterwards the hover is 1, naming zone index 0.
TEST_F(ToolsTest, CreateZoneAtPixel100OpensDefaultZoneAndPlacesOnNode11) {
    d.editZone = [](TZone& z) { z.Size = 20; };
    EXPECT_TRUE(Press(EditTool::CreateZone, 100, 100));
    EXPECT_EQ(d.zoneCalls, 1);
    TZone shown = d.lastZoneShown;
    EXPECT_EQ(shown.Size, DefaultZone.Size);
    ASSERT_EQ(Doc().Zones.size(), 1u);
    EXPECT_EQ(Doc().Zones[0].GridX, 1);
    EXPECT_EQ(Doc().Zones[0].GridY, 1);
    EXPECT_EQ(Doc().Zones[0].Size, 20);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(s.Document.History().Snapshots()[0].Zones.empty());
    // The new zone is under the mouse now.
    EXPECT_EQ(s.HoverObject, 1);
}

// With confirm false the fake dialog is cancelled. The press returns false and neither the
// template nor the history changes.
TEST_F(ToolsTest, CreateZoneCancelledLeavesNothing) {
    d.confirm = false;
    const TRmg before = Doc();
    EXPECT_FALSE(Press(EditTool::CreateZone, 100, 100));
    EXPECT_TRUE(Unchanged(before));
}

// One zone sits at (1, 1). A new zone on its node or on any of the eight around it, including
// diagonal (2, 2) and (0, 0), is refused with an info prompt and no dialog. (3, 1) is two nodes
// away and is accepted.
TEST_F(ToolsTest, PlacementRuleOnCreate) {
    struct Case {
        int gx, gy;
        bool accepted;
    };
    for (const Case c : {Case{2, 2, false}, Case{1, 1, false}, Case{0, 0, false}, Case{3, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.gx << "," << c.gy);
        // Clear the state and the fakes' records so each case's counts of zones, steps, dialogs
        // and prompts start from zero.
        s = EditorState{};
        AddZone(1, 1);
        p.shown.clear();
        d.zoneCalls = 0;
        EXPECT_EQ(Press(EditTool::CreateZone, Px(c.gx), Px(c.gy)), c.accepted);
        EXPECT_EQ(Doc().Zones.size(), c.accepted ? 2u : 1u);
        EXPECT_EQ(Steps(), c.accepted ? 1 : 0);
        EXPECT_EQ(d.zoneCalls, c.accepted ? 1 : 0);
        if (!c.accepted) {
            ASSERT_EQ(p.shown.size(), 1u);
            EXPECT_EQ(p.shown[0].kind, "info");
            EXPECT_EQ(p.shown[0].text, U(kPlacementRefused));
        }
    }
}

// Zones sit at (1, 1) and (5, 1). The first drag creates connection 0-1 with the dialog not in
// add-passage mode. Each reverse drag for n = 2..8 opens the dialog in add-passage mode on the
// stored connection, with PassageCount n-1. It then stores count n without swapping the ends, for
// eight steps in all.
TEST_F(ToolsTest, ConnectCreatesThenAddsPassagesThenRefusesNinth) {
    AddZone(1, 1);
    AddZone(5, 1);
    EXPECT_TRUE(DragNodes(EditTool::Connect, 1, 1, 5, 1));
    ASSERT_EQ(Doc().Connections.size(), 1u);
    EXPECT_EQ(Doc().Connections[0].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[0].ZoneB, 1);
    EXPECT_EQ(d.addPassage.back(), false);
    // After the release, DragSource still holds the source zone's index 0; it is not cleared.
    EXPECT_EQ(s.DragSource, 0);  // the release leaves the source zone's index

    // The other way round adds a passage to the same connection.
    for (int n = 2; n <= 8; ++n) {
        EXPECT_TRUE(DragNodes(EditTool::Connect, 5, 1, 1, 1));
        EXPECT_TRUE(d.addPassage.back());
        EXPECT_EQ(d.lastConnectionShown.PassageCount, n - 1);
        ASSERT_EQ(Doc().Connections.size(), 1u);
        EXPECT_EQ(Doc().Connections[0].PassageCount, n);
        EXPECT_EQ(Doc().Connections[0].ZoneA, 0);  // own ends kept
    }
    EXPECT_EQ(Steps(), 8);
    const TRmg before = Doc();
    const int calls = d.connectionCalls;
    // A ninth passage is refused before any dialog opens, so connectionCalls stays the same and
    // neither the template nor the history moves.
    EXPECT_FALSE(DragNodes(EditTool::Connect, 1, 1, 5, 1));
    EXPECT_EQ(d.connectionCalls, calls);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, U(kTooManyPassages));
    EXPECT_EQ(Doc(), before);
    EXPECT_EQ(Steps(), 8);
}

// Grid (3, 1) is midway between the two zones, on their connection. (3, 4) and (6, 6) are empty
// canvas, and (1.2, 1.1) is still inside zone 0. Only a drag with exactly one end on a zone shows
// the message; empty-to-empty and same-zone drags fail silently.
TEST_F(ToolsTest, ConnectWithoutZoneAtOneEnd) {
    AddZone(1, 1);
    AddZone(5, 1);
    AddConnection(0, 1);
    const TRmg before = Doc();
    struct Case {
        double x0, y0, x1, y1;
        bool message;
    };
    for (const Case c : {Case{1, 1, 3, 4, true},          // zone -> empty canvas
                         Case{3, 4, 1, 1, true},          // empty canvas -> zone
                         Case{1, 1, 3, 1, true},          // zone -> connection
                         Case{3, 4, 6, 6, false},         // empty -> empty
                         Case{1, 1, 1.2, 1.1, false}}) {  // same zone
        p.shown.clear();
        // Every case fails before any dialog opens, so the template and history stay as set up.
        EXPECT_FALSE(DragNodes(EditTool::Connect, c.x0, c.y0, c.x1, c.y1));
        ASSERT_EQ(p.shown.size(), c.message ? 1u : 0u);
        if (c.message)
            EXPECT_EQ(p.shown[0].text, U(kNoZoneForConnection));
    }
    EXPECT_EQ(d.connectionCalls, 0);
    EXPECT_TRUE(Unchanged(before));
}

// The dialog opens once but is cancelled, so nothing is stored and no step is recorded.
TEST_F(ToolsTest, ConnectDialogCancelledRecordsNothing) {
    AddZone(1, 1);
    AddZone(5, 1);
    d.confirm = false;
    const TRmg before = Doc();
    EXPECT_FALSE(DragNodes(EditTool::Connect, 1, 1, 5, 1));
    EXPECT_EQ(d.connectionCalls, 1);
    EXPECT_TRUE(Unchanged(before));
}

// Zones are 0 at (1,1), 1 at (5,1) and 2 at (3,5), with connections 0-1, 1-2 and 0-2. After a Yes,
// deleting zone 1 drops both connections touching it. Zone 2 moves down to index 1, so connection
// 0-2 becomes 0-1.
TEST_F(ToolsTest, DeleteZoneTwoOfThreeRenumbers) {
    AddZone(1, 1);
    AddZone(5, 1);
    AddZone(3, 5);
    AddConnection(0, 1);
    AddConnection(1, 2);
    AddConnection(0, 2);
    p.answers = {Prompts::Answer::Yes};
    EXPECT_TRUE(Press(EditTool::Delete, Px(5), Px(1)));
    EXPECT_EQ(p.shown.at(0).text, U(kDeleteZoneQuestion));
    const TRmg& t = Doc();
    ASSERT_EQ(t.Zones.size(), 2u);
    EXPECT_EQ(t.Zones[1].GridX, 3);
    ASSERT_EQ(t.Connections.size(), 1u);
    EXPECT_EQ(t.Connections[0].ZoneA, 0);
    EXPECT_EQ(t.Connections[0].ZoneB, 1);
    EXPECT_EQ(Steps(), 1);
    // Nothing is under the mouse any more: a second click does nothing.
    EXPECT_EQ(s.HoverObject, 0);
    p.answers = {Prompts::Answer::Yes};
    // This press is called directly, without a hover refresh. The delete itself left HoverObject
    // 0, so the same pixel now finds nothing and the press fails.
    EXPECT_FALSE(ToolLeftPress(s, EditTool::Delete, d, p, Px(5), Px(1)));
    EXPECT_EQ(t.Zones.size(), 2u);
}

// Two connections join zones 0 and 1, the second with two passages, and Px(3) lies on them. One No
// press is made on a connection and one on zone 0, and neither changes anything. The Yes press
// then removes the one-passage connection. That leaves the two-passage one at index 0, which the
// hover names as -1.
TEST_F(ToolsTest, DeleteConnectionAndNoAnswer) {
    AddZone(1, 1);
    AddZone(5, 1);
    AddConnection(0, 1);
    AddConnection(1, 0, 2);
    const TRmg before = Doc();
    p.answers = {Prompts::Answer::No};
    EXPECT_FALSE(Press(EditTool::Delete, Px(3), Px(1)));
    EXPECT_EQ(p.shown.at(0).text, U(kDeleteConnectionQuestion));
    EXPECT_TRUE(Unchanged(before));
    p.answers = {Prompts::Answer::No};
    EXPECT_FALSE(Press(EditTool::Delete, Px(1), Px(1)));
    EXPECT_TRUE(Unchanged(before));

    p.answers = {Prompts::Answer::Yes};
    EXPECT_TRUE(Press(EditTool::Delete, Px(3), Px(1)));
    ASSERT_EQ(Doc().Connections.size(), 1u);
    EXPECT_EQ(Doc().Connections[0].PassageCount, 2);
    EXPECT_EQ(Steps(), 1);
    // The hover now names the remaining connection under the mouse.
    EXPECT_EQ(s.HoverObject, -1);
}

// Hover and drag values that name no object are checked before use. Positive 5 with one zone,
// negative -3 with no connections, and DragSource 9 all fail with no prompt and no step, even with
// Yes answers queued.
TEST_F(ToolsTest, StaleHoverNeverIndexes) {
    AddZone(1, 1);
    s.HoverObject = 5;  // no zone 5
    p.answers = {Prompts::Answer::Yes, Prompts::Answer::Yes};
    EXPECT_FALSE(ToolLeftPress(s, EditTool::Delete, d, p, 0, 0));
    s.HoverObject = -3;  // no connection 3
    EXPECT_FALSE(ToolLeftPress(s, EditTool::Delete, d, p, 0, 0));
    EXPECT_FALSE(ToolRightPress(s, d, 0, 0));
    s.DragSource = 9;
    EXPECT_FALSE(ToolLeftRelease(s, EditTool::Move, d, p, Px(5), Px(5)));
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(Steps(), 0);
}

// Zone moves and copies follow the placement rule, except that a moving zone does not count
// against its own target.
TEST_F(ToolsTest, MoveAndCopyZoneWithPlacementRule) {
    AddZone(1, 1);
    // Moving one node away is a move; a copy there would touch the original.
    EXPECT_TRUE(DragNodes(EditTool::Move, 1, 1, 2, 1));
    EXPECT_EQ(Doc().Zones[0].GridX, 2);
    EXPECT_EQ(Steps(), 1);
    // A copy at (3, 1) would sit next to the original still at (2, 1), so it is refused with the
    // placement prompt.
    EXPECT_FALSE(DragNodes(EditTool::Copy, 2, 1, 3, 1));
    EXPECT_EQ(p.shown.at(0).text, U(kPlacementRefused));
    EXPECT_EQ(Steps(), 1);
    // Releasing on the zone's own node still records a move.
    EXPECT_TRUE(DragNodes(EditTool::Move, 2, 1, 2, 1));
    EXPECT_EQ(Steps(), 2);

    // The size is changed without a step so the copy below can be checked to carry every field of
    // its source except GridX.
    Set([](TRmg& t) { t.Zones[0].Size = 33; });
    EXPECT_TRUE(DragNodes(EditTool::Copy, 2, 1, 4, 1));
    ASSERT_EQ(Doc().Zones.size(), 2u);
    TZone expected = Doc().Zones[0];
    expected.GridX = 4;
    EXPECT_EQ(Doc().Zones[1], expected);
    EXPECT_EQ(Steps(), 3);
    // Moving next to another zone is refused.
    EXPECT_FALSE(DragNodes(EditTool::Move, 4, 1, 3, 2));
    EXPECT_EQ(Doc().Zones[1].GridX, 4);
    // Pressing on empty canvas drags nothing.
    EXPECT_FALSE(DragNodes(EditTool::Move, 8, 8, 10, 10));
    EXPECT_EQ(Steps(), 3);
}

// The zone centres are at pixels 90 and 450, with the midpoint at 270. A press at 200 is 110 from
// A and 250 from B, so it takes the A end. A press at 340 is 250 from A and 110 from B, so it
// takes B. At 270 both ends are 180 away and the tie goes to B. In every case DragSource -1 names
// connection 0.
TEST_F(ToolsTest, ConnectionEndNearerToPressPointTiesToB) {
    AddZone(1, 1);  // A, pixel x 90
    AddZone(7, 1);  // B, pixel x 450
    AddConnection(0, 1);
    struct Case {
        int x;
        bool endIsA;
    };
    for (const Case c : {Case{200, true}, Case{340, false}, Case{270, false}}) {
        Press(EditTool::Move, c.x, Px(1));
        EXPECT_EQ(s.DragSource, -1) << c.x;
        EXPECT_EQ(s.DragEndIsA, c.endIsA) << c.x;
    }
}

// Zones are 0 at (1,1), 1 at (7,1) and 2 at (4,5), joined by connection 0-1. A press at pixel 340
// takes the ZoneB end.
TEST_F(ToolsTest, MoveAndCopyConnectionEnd) {
    AddZone(1, 1);
    AddZone(7, 1);
    AddZone(4, 5);
    AddConnection(0, 1);
    // Nearer the ZoneB end, dropped on the third zone.
    EXPECT_TRUE(Drag(EditTool::Copy, 340, Px(1), Px(4), Px(5)));
    ASSERT_EQ(Doc().Connections.size(), 2u);
    EXPECT_EQ(Doc().Connections[0].ZoneB, 1);
    EXPECT_EQ(Doc().Connections[1].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[1].ZoneB, 2);
    EXPECT_EQ(Steps(), 1);
    // Copying it again onto the same zone: the pair is joined already.
    EXPECT_FALSE(Drag(EditTool::Copy, 340, Px(1), Px(4), Px(5)));
    EXPECT_EQ(p.shown.at(0).text, U(kConnectionExists));
    EXPECT_EQ(Steps(), 1);
    // Move makes no such test: a second connection between 1 and 3.
    EXPECT_TRUE(Drag(EditTool::Move, 340, Px(1), Px(4), Px(5)));
    ASSERT_EQ(Doc().Connections.size(), 2u);
    EXPECT_EQ(Doc().Connections[0].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[0].ZoneB, 2);
    EXPECT_EQ(Steps(), 2);
}

// The B end is dropped on zone 0 (its other end), on zone 1 (where it already is) and on empty
// canvas at (4, 6). Each drop fails for both tools, with no prompt and no step.
TEST_F(ToolsTest, ConnectionDroppedOnOwnZoneOrEmptyCanvasDoesNothing) {
    AddZone(1, 1);
    AddZone(7, 1);
    AddConnection(0, 1);
    const TRmg before = Doc();
    for (EditTool tool : {EditTool::Move, EditTool::Copy}) {
        EXPECT_FALSE(Drag(tool, 340, Px(1), Px(1), Px(1)));
        EXPECT_FALSE(Drag(tool, 340, Px(1), Px(7), Px(1)));
        EXPECT_FALSE(Drag(tool, 340, Px(1), Px(4), Px(6)));
    }
    EXPECT_TRUE(p.shown.empty());
    EXPECT_TRUE(Unchanged(before));
}

// A right press takes no tool; it opens the properties dialog for whatever the hover names. Fields
// that fix an object's place are restored after the dialog: the zone keeps GridX 1 though the
// dialog set 99, and the connection keeps ZoneA 0 though it set 5. Other edits are stored, one
// step each.
TEST_F(ToolsTest, RightClickEditsWhateverTheTool) {
    AddZone(1, 1);
    AddZone(7, 1);
    AddConnection(0, 1);
    d.editZone = [](TZone& z) {
        z.Size = 40;
        z.GridX = 99;
    };
    // The delete tool is down, but a right click only edits.
    RefreshHover(s, Px(1), Px(1));
    EXPECT_TRUE(ToolRightPress(s, d, Px(1), Px(1)));
    EXPECT_EQ(Doc().Zones.size(), 2u);
    EXPECT_EQ(Doc().Zones[0].Size, 40);
    EXPECT_EQ(Doc().Zones[0].GridX, 1);  // own place kept
    EXPECT_EQ(Steps(), 1);

    d.editConnection = [](TConnection& c) {
        c.ZoneA = 5;
        c.Passages[0].GuardStrength = 777;
    };
    RefreshHover(s, Px(4), Px(1));
    EXPECT_TRUE(ToolRightPress(s, d, Px(4), Px(1)));
    // Editing properties opens the connection dialog in its non-add-passage mode.
    EXPECT_FALSE(d.addPassage.back());
    EXPECT_EQ(Doc().Connections[0].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[0].Passages[0].GuardStrength, 777);
    EXPECT_EQ(Steps(), 2);

    // A cancelled dialog returns false and records no step, for a zone as well as for a
    // connection.
    d.confirm = false;
    RefreshHover(s, Px(1), Px(1));
    EXPECT_FALSE(ToolRightPress(s, d, Px(1), Px(1)));
    RefreshHover(s, Px(4), Px(1));
    EXPECT_FALSE(ToolRightPress(s, d, Px(4), Px(1)));
    EXPECT_EQ(Steps(), 2);
}

// A connection whose two ends are the same zone (tables hold such passages)
// under every tool, pointed at on its loop outside the zone's circle.
class SelfConnectionTest : public ToolsTest {
protected:
    // The pixel of the self-connection's loop apex, filled in by SetUp.
    int sx = 0, sy = 0;
    // Zones are 0 at (1,1), 1 at (5,1) and 2 at (5,5). Connection 0 joins zone 0 to itself with
    // two passages, and connection 1 joins zones 1 and 2. The apex of the first loop that
    // SelfLoops returns is used as the point on the self-connection.
    void SetUp() override {
        AddZone(1, 1);
        AddZone(5, 1);
        AddZone(5, 5);
        AddConnection(0, 0, 2);
        AddConnection(1, 2);
        const QPointF on = SelfLoops(Doc(), s.View).at(0).Apex();
        sx = static_cast<int>(on.x());
        sy = static_cast<int>(on.y());
    }
    // Connection 0, which is the self-connection as long as no earlier connection is removed.
    const TConnection& Self() const { return Doc().Connections[0]; }
};

// The hover at the apex names connection 0 as -1. The dialog sees both ends as zone 0, and its
// edit to the second passage is stored. The delete then leaves connection 1-2 at index 0, for two
// steps in all.
TEST_F(SelfConnectionTest, PropertiesAndDelete) {
    RefreshHover(s, sx, sy);
    ASSERT_EQ(s.HoverObject, -1);
    d.editConnection = [](TConnection& c) { c.Passages[1].GuardStrength = 4321; };
    EXPECT_TRUE(ToolRightPress(s, d, sx, sy));
    EXPECT_EQ(d.lastConnectionShown.ZoneA, 0);
    EXPECT_EQ(d.lastConnectionShown.ZoneB, 0);
    EXPECT_EQ(Self().ZoneA, 0);
    EXPECT_EQ(Self().ZoneB, 0);
    EXPECT_EQ(Self().Passages[1].GuardStrength, 4321);

    p.answers = {Prompts::Answer::Yes};
    EXPECT_TRUE(Press(EditTool::Delete, sx, sy));
    EXPECT_EQ(p.shown.back().text, U(kDeleteConnectionQuestion));
    ASSERT_EQ(Doc().Connections.size(), 1u);
    EXPECT_EQ(Doc().Connections[0].ZoneA, 1);
    EXPECT_EQ(Steps(), 2);
}

// Deleting zone 0 drops the self-connection along with it, and connection 1-2 is renumbered 0-1.
TEST_F(SelfConnectionTest, DeletingItsZoneTakesItAlong) {
    p.answers = {Prompts::Answer::Yes};
    EXPECT_TRUE(Press(EditTool::Delete, Px(1), Px(1)));
    ASSERT_EQ(Doc().Zones.size(), 2u);
    ASSERT_EQ(Doc().Connections.size(), 1u);
    EXPECT_EQ(Doc().Connections[0].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[0].ZoneB, 1);
}

// The 0-0 connection is not taken as joining zones 0 and 1. The second drag therefore opens the
// dialog in new-connection mode and appends 0-1 as connection 2, leaving the self-connection at
// two passages.
TEST_F(SelfConnectionTest, ConnectNeverMeetsIt) {
    // From its zone to itself: nothing, as for any zone.
    EXPECT_FALSE(DragNodes(EditTool::Connect, 1, 1, 1, 1));
    EXPECT_EQ(d.connectionCalls, 0);
    // To another zone: a new connection; the one to itself is no match.
    EXPECT_TRUE(DragNodes(EditTool::Connect, 1, 1, 5, 1));
    EXPECT_FALSE(d.addPassage.back());
    ASSERT_EQ(Doc().Connections.size(), 3u);
    EXPECT_EQ(Self().PassageCount, 2);
    EXPECT_EQ(Doc().Connections[2].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[2].ZoneB, 1);
}

// The copy appends 0-2 and leaves the self-connection alone. Dropping on zone 0 does nothing
// because the end is already there. Moving to zone 1 turns the self-connection into 0-1, for two
// steps in all.
TEST_F(SelfConnectionTest, MovingAndCopyingAnEndJoinAnotherZone) {
    // Both ends are at the same distance: the ZoneB end goes along.
    EXPECT_TRUE(Drag(EditTool::Copy, sx, sy, Px(5), Px(5)));
    ASSERT_EQ(Doc().Connections.size(), 3u);
    EXPECT_EQ(Doc().Connections[2].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[2].ZoneB, 2);
    EXPECT_EQ(Self().ZoneB, 0) << "the copied one stays";
    // Dropped on its own zone: nothing.
    EXPECT_FALSE(Drag(EditTool::Move, sx, sy, Px(1), Px(1)));
    EXPECT_TRUE(Drag(EditTool::Move, sx, sy, Px(5), Px(1)));
    EXPECT_EQ(Self().ZoneA, 0);
    EXPECT_EQ(Self().ZoneB, 1);
    EXPECT_EQ(Steps(), 2);
}

// Moving zone 0 to (1, 8) keeps both ends on it. Copying it to (9, 8) adds a fourth zone but no
// connection.
TEST_F(SelfConnectionTest, MovingAndCopyingItsZone) {
    EXPECT_TRUE(DragNodes(EditTool::Move, 1, 1, 1, 8));
    EXPECT_EQ(Doc().Zones[0].GridY, 8);
    EXPECT_EQ(Self().ZoneA, 0);
    EXPECT_EQ(Self().ZoneB, 0);
    EXPECT_TRUE(DragNodes(EditTool::Copy, 1, 8, 9, 8));
    EXPECT_EQ(Doc().Zones.size(), 4u);
    EXPECT_EQ(Doc().Connections.size(), 2u) << "a copied zone takes no connection along";
}

// RemoveZone on a bare template with 4 zones and connections 3-0, 1-2, 2-3, 0-2 and 2-2. Removing
// zone 2 drops the four connections touching it, the self-connection included. Indices above 2 go
// down by one, so 3-0 becomes 2-0. Index 3, now past the end, and index -1 then change nothing.
TEST(RemoveZoneTest, DropsAttachedAndKeepsOrder) {
    TRmg t;
    t.Zones.resize(4);
    auto conn = [](int a, int b) {
        TConnection c;
        c.ZoneA = a;
        c.ZoneB = b;
        return c;
    };
    t.Connections = {conn(3, 0), conn(1, 2), conn(2, 3), conn(0, 2), conn(2, 2)};
    RemoveZone(t, 2);
    ASSERT_EQ(t.Zones.size(), 3u);
    ASSERT_EQ(t.Connections.size(), 1u);
    EXPECT_EQ(t.Connections[0].ZoneA, 2);
    EXPECT_EQ(t.Connections[0].ZoneB, 0);
    RemoveZone(t, 3);
    RemoveZone(t, -1);
    EXPECT_EQ(t.Zones.size(), 3u);
}

}  // namespace
}  // namespace zw
