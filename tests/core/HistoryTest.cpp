#include <gtest/gtest.h>

#include "model/History.h"

namespace zw {
namespace {

TRmg State(int n) {
    TRmg t = DefaultTemplate;
    t.Name = "S" + std::to_string(n);
    t.Zones.assign(static_cast<size_t>(n), DefaultZone);
    return t;
}

struct Buttons {
    bool back, forward;
};

void ExpectState(const EditHistory& h, const TRmg& current, int pos, int state, Buttons b) {
    EXPECT_EQ(h.Pos(), pos);
    EXPECT_EQ(current, State(state));
    EXPECT_EQ(h.CanStepBack(), b.back);
    EXPECT_EQ(h.CanStepForward(), b.forward);
    EXPECT_EQ(h.Changed(), pos > 0);
}

TEST(History, WorkedExample) {
    EditHistory h;
    TRmg cur = State(0);
    ExpectState(h, cur, 0, 0, {false, false});
    EXPECT_FALSE(h.StepBack(cur));
    EXPECT_FALSE(h.StepForward(cur));

    h.PushSnapshot(cur);  // change 1
    cur = State(1);
    ExpectState(h, cur, 1, 1, {true, false});
    h.PushSnapshot(cur);  // change 2
    cur = State(2);
    ExpectState(h, cur, 2, 2, {true, false});
    ASSERT_EQ(h.Snapshots().size(), 2u);

    // The first step back stores S2 so that step forward can return to it.
    ASSERT_TRUE(h.StepBack(cur));
    ASSERT_EQ(h.Snapshots().size(), 3u);
    EXPECT_EQ(h.Snapshots()[2], State(2));
    ExpectState(h, cur, 1, 1, {true, true});
    ASSERT_TRUE(h.StepBack(cur));
    ExpectState(h, cur, 0, 0, {false, true});
    EXPECT_FALSE(h.StepBack(cur));

    ASSERT_TRUE(h.StepForward(cur));
    ExpectState(h, cur, 1, 1, {true, true});
    ASSERT_TRUE(h.StepForward(cur));
    ExpectState(h, cur, 2, 2, {true, false});
    EXPECT_FALSE(h.StepForward(cur));

    // A change at S1 overwrites entry 1 with S1 and drops S2 for good.
    ASSERT_TRUE(h.StepBack(cur));
    h.PushSnapshot(cur);
    cur = State(5);
    ASSERT_EQ(h.Snapshots().size(), 2u);
    EXPECT_EQ(h.Snapshots()[1], State(1));
    ExpectState(h, cur, 2, 5, {true, false});
    ASSERT_TRUE(h.StepBack(cur));
    ExpectState(h, cur, 1, 1, {true, true});
    ASSERT_TRUE(h.StepForward(cur));
    ExpectState(h, cur, 2, 5, {true, false});
}

TEST(History, SnapshotsAreIndependent) {
    EditHistory h;
    TRmg cur = State(2);
    h.PushSnapshot(cur);
    cur.Zones[0].Size = 99;
    cur.Name = "edited";
    EXPECT_EQ(h.Snapshots()[0], State(2));

    ASSERT_TRUE(h.StepBack(cur));
    EXPECT_EQ(cur, State(2));
    cur.Zones[1].GridX = 7;  // editing after a step back
    cur.Connections.push_back(DefaultConnection);
    EXPECT_EQ(h.Snapshots()[0], State(2));
    EXPECT_EQ(h.Snapshots()[1].Name, "edited");
    EXPECT_EQ(h.Snapshots()[1].Zones[1].GridX, 0);
}

TEST(History, ClearEmptiesEverything) {
    EditHistory h;
    TRmg cur = State(1);
    h.PushSnapshot(cur);
    h.PushSnapshot(cur);
    h.StepBack(cur);
    h.Clear();
    EXPECT_EQ(h.Pos(), 0);
    EXPECT_TRUE(h.Snapshots().empty());
    EXPECT_FALSE(h.CanStepBack());
    EXPECT_FALSE(h.CanStepForward());
    EXPECT_FALSE(h.Changed());
}

// A template in which every field differs from a default-constructed one.
// The structured binding names every field of TRmg: a field added later
// stops this from compiling until it is given a value here too.
TRmg EveryFieldSet() {
    TRmg t;
    auto& [name, minSize, maxSize, playerCountIndex, playerKinds, zones, connections] = t;
    name = "Все поля";
    minSize = 3;
    maxSize = 5;
    playerCountIndex = 4;
    playerKinds = {1, 0, 1, 0, 1, 0, 1, 1};
    TZone z = DefaultZone;
    z.Reserved42 = {0xAB, 0xCD};
    z.GridX = -7;
    zones = {z, DefaultZone};
    TConnection c = DefaultConnection;
    c.PassageCount = 2;
    c.Passages[7].GuardStrength = 12345;
    c.Passages[3].Reserved9 = {1, 2, 3};
    connections = {c};
    const TRmg none;
    const auto& [name0, minSize0, maxSize0, playerCountIndex0, playerKinds0, zones0, connections0] = none;
    EXPECT_NE(name, name0);
    EXPECT_NE(minSize, minSize0);
    EXPECT_NE(maxSize, maxSize0);
    EXPECT_NE(playerCountIndex, playerCountIndex0);
    EXPECT_NE(playerKinds, playerKinds0);
    EXPECT_NE(zones, zones0);
    EXPECT_NE(connections, connections0);
    return t;
}

TEST(History, CopyTemplateCopiesTheWholeRecord) {
    const TRmg src = EveryFieldSet();
    TRmg dst = State(3);
    dst.Connections.assign(4, DefaultConnection);
    CopyTemplate(src, dst);
    EXPECT_EQ(dst, src);
    CopyTemplate(TRmg{}, dst);
    EXPECT_EQ(dst, TRmg{});
    // Undo brings back every field, through the same copy.
    EditHistory h;
    TRmg cur = src;
    h.PushSnapshot(cur);
    cur = TRmg{};
    ASSERT_TRUE(h.StepBack(cur));
    EXPECT_EQ(cur, src);
}

}  // namespace
}  // namespace zw
