// The tools and the table commands through the real window: mouse events
// on the canvas and clicks on the toolbar buttons.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include "GuiSupport.h"
#include "editor/Canvas.h"
#include "editor/EditingTools.h"
#include "editor/HoverPanel.h"
#include "project/FileIo.h"
#include "render/SelfLoop.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/TableFile.h"
#include "workflow/ProjectCommands.h"
#include "workflow/TableCommands.h"

using zw::test::Ok;

namespace {

using zw::test::FakeDialogs;

// Canvas pixel of a node at zoom 2 with the origin at (0, 0).
QPoint At(int gx, int gy) { return QPoint(60 * gx + 30, 60 * gy + 30); }

// Each test gets a fresh window at 900x700 with the fake dialogs as host; processEvents lets the
// show and the resize take effect, so that canvas pixels map to grid nodes as At expects.
class WindowTools : public ::testing::Test {
protected:
    zw::test::Harness h;
    FakeDialogs d;
    zw::MainWindow* w = nullptr;
    zw::Canvas* canvas = nullptr;

    void SetUp() override {
        w = &h.Start({}, QString::fromStdString(zw::test::BinDir()) + QStringLiteral("/zonewright"));
        w->SetDialogHost(&d);
        w->showNormal();
        w->resize(900, 700);
        QApplication::processEvents();
        canvas = w->CanvasWidget();
    }
    const zw::TRmg& Doc() const { return w->Document().CurrentTemplate(); }
    // Clicks the tool's button only when another tool is active, then checks that the wanted tool
    // is the active one.
    void Tool(zw::CommandId id) {
        if (w->ActiveTool() != zw::ActionOf(id).tool)
            w->Button(id)->click();
        ASSERT_EQ(w->ActiveTool(), zw::ActionOf(id).tool);
    }
    // The move before the press lets the canvas hover over the start point first, as a real mouse
    // would.
    void Drag(QPoint a, QPoint b) {
        QTest::mouseMove(canvas, a);
        QTest::mousePress(canvas, Qt::LeftButton, {}, a);
        QTest::mouseMove(canvas, b);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
    }
    void Click(QPoint a, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseMove(canvas, a);
        QTest::mouseClick(canvas, b, {}, a);
    }
};

// Each tool changes the document once, so after the delete the history stands at step 7: two
// zones, a connection, a move, a copy, an edit and a delete.
TEST_F(WindowTools, EachToolThroughTheCanvas) {
    const QImage blank = canvas->Picture();
    Tool(zw::CommandId::ZoneTool);
    // (100, 100) is 10 px off At(1, 1) = (90, 90), and the zone lands on node (1, 1).
    Click(QPoint(100, 100));
    ASSERT_EQ(Doc().Zones.size(), 1u);
    EXPECT_EQ(Doc().Zones[0].GridX, 1);
    EXPECT_EQ(Doc().Zones[0].GridY, 1);
    EXPECT_NE(canvas->Picture(), blank);  // redrawn
    EXPECT_TRUE(w->Button(zw::CommandId::Undo)->isEnabled());
    Click(At(5, 1));
    ASSERT_EQ(Doc().Zones.size(), 2u);

    Tool(zw::CommandId::ConnectionTool);
    // Dragging from zone 0 to zone 1 joins them in that order.
    Drag(At(1, 1), At(5, 1));
    ASSERT_EQ(Doc().Connections.size(), 1u);
    EXPECT_EQ(Doc().Connections[0].ZoneA, 0);
    EXPECT_EQ(Doc().Connections[0].ZoneB, 1);

    Tool(zw::CommandId::MoveTool);
    Drag(At(5, 1), At(5, 4));
    EXPECT_EQ(Doc().Zones[1].GridY, 4);

    Tool(zw::CommandId::CopyTool);
    // The copy drag from zone 0 to (1, 7) adds zone 2 there while zone 0 stays where it was.
    Drag(At(1, 1), At(1, 7));
    ASSERT_EQ(Doc().Zones.size(), 3u);
    EXPECT_EQ(Doc().Zones[2].GridY, 7);

    // A right click edits whatever the tool.
    d.editZone = [](zw::TZone& z) { z.Size = 44; };
    // A right click over zone 2 opens the zone dialog even with the copy tool active; the fake
    // dialog sets Size 44 and the change is stored.
    Click(At(1, 7), Qt::RightButton);
    EXPECT_EQ(Doc().Zones[2].Size, 44);

    Tool(zw::CommandId::DeleteTool);
    h.prompts.answers = {zw::Prompts::Answer::Yes};
    // Deleting zone 0 after a Yes also removes the connection that used it.
    Click(At(1, 1));
    EXPECT_EQ(h.prompts.questions.value(0), QString::fromUtf8(zw::kDeleteZoneQuestion));
    ASSERT_EQ(Doc().Zones.size(), 2u);
    EXPECT_TRUE(Doc().Connections.empty());
    EXPECT_EQ(w->Document().History().Pos(), 7);
    // The hover was evaluated again: nothing stands there now.
    EXPECT_EQ(w->State().HoverObject, 0);
    EXPECT_FALSE(w->HoverPanelWidget()->isVisible());

    // Undo all the way gives the empty document back.
    while (w->Button(zw::CommandId::Undo)->isEnabled())
        w->Button(zw::CommandId::Undo)->click();
    EXPECT_TRUE(Doc().Zones.empty());
    EXPECT_EQ(canvas->Picture(), blank);
}

// A passage from a zone to itself on a real-sized zone (real tables hold
// them: 6LM10 joins zone 13 to itself) is a loop outside the zone's circle:
// the mouse finds it there, the panel sums it up, a right click opens its
// dialog and the delete tool removes it and not the zone.
TEST_F(WindowTools, LoopOfAZoneJoinedToItself) {
    // Two zones of size 30 on row 3; connection 1 joins zone 0 to itself with passage kind 2, and
    // connection 0 joins zone 0 to zone 1.
    zw::TRmg t = zw::test::TemplateNamed("Loop");
    for (int x : {2, 7}) {
        zw::TZone z = zw::DefaultZone;
        z.GridX = x;
        z.GridY = 3;
        z.Size = 30;
        t.Zones.push_back(z);
    }
    zw::TConnection self = zw::DefaultConnection;
    self.ZoneA = self.ZoneB = 0;
    self.Passages[0].PassageKind = 2;
    zw::TConnection other = zw::DefaultConnection;
    other.ZoneA = 0;
    other.ZoneB = 1;
    t.Connections = {other, self};
    w->Document().StoreWithoutStep([&](zw::TRmg& doc) { doc = t; });
    // The loop's geometry comes from the same SelfLoops function, for the window's current view.
    const zw::SelfLoop loop = zw::SelfLoops(Doc(), w->State().View).at(0);
    // A point of the ring beside the zone, a quarter turn from its apex.
    const QPoint on = (loop.Centre + QPointF(-loop.Outward.y(), loop.Outward.x()) * loop.Radius).toPoint();
    const QPoint centre = At(2, 3);
    // The point must lie outside the zone's circle, or the hover could find the zone and the test
    // would prove nothing about the loop.
    ASSERT_GT(std::hypot(on.x() - centre.x(), on.y() - centre.y()), zw::ZoneRadius(w->State().View, t.Zones[0]));

    QTest::mouseMove(canvas, on);
    // Here connection 1 reads as -2, and further down zone 0 reads as 1.
    EXPECT_EQ(w->State().HoverObject, -2);
    ASSERT_TRUE(w->HoverPanelWidget()->isVisible());
    // Passage kind 2 is summed up by this text in the panel's second label.
    EXPECT_EQ(w->HoverPanelWidget()->Label(1)->text(), QStringLiteral("Переход со стражем границы"));
    // At the apex the canvas draws the guard's bar in black.
    EXPECT_EQ(canvas->Picture().pixelColor(loop.Apex().toPoint()), QColor(Qt::black)) << "the guard's bar on the loop";

    d.editConnection = [](zw::TConnection& c) { c.Passages[0].GuardStrength = 4321; };
    // A right click on the loop opens the connection dialog once and never the zone dialog; the
    // edit is stored on connection 1.
    Click(on, Qt::RightButton);
    EXPECT_EQ(d.connectionCalls, 1);
    EXPECT_EQ(d.zoneCalls, 0);
    EXPECT_EQ(d.lastConnectionShown.ZoneA, 0);
    EXPECT_EQ(d.lastConnectionShown.ZoneB, 0);
    EXPECT_EQ(Doc().Connections[1].Passages[0].GuardStrength, 4321);

    // The zone's centre is still the zone.
    QTest::mouseMove(canvas, centre);
    EXPECT_EQ(w->State().HoverObject, 1);

    // With the delete tool a click on the ring asks the connection question and removes connection
    // 1, leaving both zones and the 0-1 connection.
    Tool(zw::CommandId::DeleteTool);
    h.prompts.answers = {zw::Prompts::Answer::Yes};
    Click(on);
    EXPECT_EQ(h.prompts.questions.value(0), QString::fromUtf8(zw::kDeleteConnectionQuestion));
    EXPECT_EQ(Doc().Zones.size(), 2u);
    ASSERT_EQ(Doc().Connections.size(), 1u);
    EXPECT_EQ(Doc().Connections[0].ZoneB, 1);
    EXPECT_EQ(w->State().HoverObject, 0);
}

// Pressing on the zone shows the hover panel, which can then lie under the release point; the
// release must still finish the move.
TEST_F(WindowTools, DragReleasedOverTheHoverPanelCompletes) {
    Tool(zw::CommandId::ZoneTool);
    Click(At(2, 2));
    Tool(zw::CommandId::MoveTool);
    QTest::mouseMove(canvas, At(2, 2));
    QTest::mousePress(canvas, Qt::LeftButton, {}, At(2, 2));
    ASSERT_TRUE(w->HoverPanelWidget()->isVisible());
    // Released over the panel, at canvas point At(6, 2).
    const QPoint target = At(6, 2);
    // Converts the canvas point to panel coordinates: subtract the panel's position and add the
    // canvas's vertical offset within the window.
    const QPoint inPanel(target.x() - w->HoverPanelWidget()->x(),
                         target.y() + canvas->y() - w->HoverPanelWidget()->y());
    QTest::mouseRelease(w->HoverPanelWidget(), Qt::LeftButton, {}, inPanel);
    EXPECT_EQ(Doc().Zones[0].GridX, 6);
    // Two history steps: the added zone and the move.
    EXPECT_EQ(w->Document().History().Pos(), 2);
}

TEST_F(WindowTools, CompileButtonWritesANewTable) {
    QTemporaryDir dir;
    zw::TRmg t = zw::test::TemplateNamed("Duo", 2);
    t.Zones[0].ZoneKind = t.Zones[1].ZoneKind = 0;
    t.Zones[0].Owner = 1;
    t.Zones[1].Owner = 2;
    w->Document().StoreWithoutStep([&](zw::TRmg& doc) { doc = t; });
    const QString target = dir.filePath("rmg.txt");
    // The bare name rmg is saved as rmg.txt, the file read back below.
    h.prompts.files = {dir.filePath("rmg")};
    w->Button(zw::CommandId::CompileProject)->click();
    EXPECT_TRUE(h.prompts.errors.isEmpty()) << h.prompts.errors.join(" ").toStdString();
    std::string table;
    ASSERT_TRUE(Ok(zw::ReadWholeFile(target.toStdString()), table));
    const auto list = zw::ScanTemplates(table);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].TemplateName, "Duo");
    // Compiling writes a file but leaves the history at 0, since the document was stored without a
    // step.
    EXPECT_EQ(w->Document().History().Pos(), 0);
    EXPECT_EQ(h.prompts.saveFilters.value(0), QString::fromUtf8(zw::kTableFileFilter));
}

TEST_F(WindowTools, ImportButtonAsksFirstThenReplacesTheDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath("rmg.txt");
    std::string table;
    // The import source is header.txt plus a three-zone template with one connection ending at
    // zone 2, compiled under the name Imported.
    ASSERT_TRUE(Ok(zw::ReadWholeFile(zw::test::BinDir() + "/header.txt"), table));
    zw::TRmg src = zw::test::TemplateNamed("Imported", 3);
    src.Connections.push_back(zw::DefaultConnection);
    src.Connections[0].ZoneB = 2;
    ASSERT_TRUE(Ok(zw::CompileIntoTable(table, src, "Imported")));
    ASSERT_TRUE(Ok(zw::WriteWholeFile(path.toStdString(), table)));

    // An unsaved change and a tool down.
    Tool(zw::CommandId::ZoneTool);
    Click(At(1, 1));
    ASSERT_TRUE(w->Document().History().Changed());
    d.table = [](zw::TemplateTableSession& s, zw::TableDialogMode, QString&) {
        s.ChosenTemplate = 0;
        return zw::TableDialogResult::Add;
    };
    // Answering No to the save-changes question discards the change; the import then replaces the
    // document.
    h.prompts.answers = {zw::Prompts::Answer::No};
    h.prompts.files = {path};
    w->Button(zw::CommandId::ImportTemplate)->click();
    EXPECT_EQ(h.prompts.questions.value(0), QString::fromUtf8(zw::kSaveChangesQuestion));
    EXPECT_EQ(Doc().Name, "Imported");
    EXPECT_EQ(Doc().Zones.size(), 3u);
    EXPECT_EQ(Doc().Connections.size(), 1u);
    EXPECT_EQ(w->windowTitle(), zw::test::Caption("Imported"));
    // The imported document starts fresh: no undo, no unsaved change, no active tool and a default
    // view.
    EXPECT_FALSE(w->Button(zw::CommandId::Undo)->isEnabled());
    EXPECT_FALSE(w->Document().History().Changed());
    EXPECT_EQ(w->ActiveTool(), zw::EditTool::None);
    EXPECT_EQ(w->State().View, zw::ViewState{});
}

}  // namespace
