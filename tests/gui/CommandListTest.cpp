// The command list: each command's id, button name and glyph, and the
// predicates that decide its enabled and checked state.
#include <QAction>
#include <QToolButton>

#include <set>
#include <string>
#include <vector>

#include "GuiSupport.h"
#include "editor/ActionList.h"

namespace zw {
namespace {

using test::Harness;

// The buttons' names, left to right: the names by which the toolbar's
// behaviour is known, so they never change.
const std::vector<std::string> kButtonNames = {
    "SpeedButton1",  "SpeedButton2",  "SpeedButton3",  "SpeedButton22", "SpeedButton4",  "SpeedButton5",
    "SpeedButton6",  "SpeedButton9",  "SpeedButton10", "SpeedButton7",  "SpeedButton8",  "SpeedButton21",
    "SpeedButton11", "SpeedButton12", "SpeedButton13", "SpeedButton16", "SpeedButton17", "SpeedButton18",
    "SpeedButton19", "SpeedButton20", "SpeedButton14", "SpeedButton15", "SpeedButton23", "SpeedButton24",
    "SpeedButton25", "SpeedButton27", "SpeedButton26",
};

TEST(CommandList, IdsNamesAndGlyphsAreUniqueAndTheNamesStay) {
    std::vector<std::string> names;
    std::set<CommandId> ids;
    std::set<std::string> uniqueNames;
    std::set<GlyphPainter> glyphs;
    for (const ActionSpec& spec : ToolbarActions()) {
        names.emplace_back(spec.objectName);
        EXPECT_TRUE(ids.insert(spec.id).second) << spec.objectName;
        EXPECT_TRUE(uniqueNames.insert(spec.objectName).second) << spec.objectName;
        ASSERT_NE(spec.glyph, nullptr) << spec.objectName;
        EXPECT_TRUE(glyphs.insert(spec.glyph).second) << spec.objectName << " shares its glyph";
        EXPECT_EQ(&ActionOf(spec.id), &spec) << spec.objectName;
        EXPECT_EQ(spec.kind == ActionKind::Tool, spec.tool != EditTool::None) << spec.objectName;
    }
    EXPECT_EQ(names, kButtonNames);
}

TEST(CommandList, EachCommandIsOneActionAndOneButtonByItsNames) {
    Harness h;
    MainWindow& w = h.Start();
    for (const ActionSpec& spec : ToolbarActions()) {
        const QString name = QString::fromLatin1(spec.objectName);
        QToolButton* b = w.findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << spec.objectName;
        EXPECT_EQ(w.Button(spec.id), b);
        EXPECT_EQ(w.findChild<QAction*>(name + QStringLiteral("Action")), w.Action(spec.id)) << spec.objectName;
        EXPECT_EQ(b->defaultAction(), w.Action(spec.id)) << spec.objectName;
        EXPECT_FALSE(b->icon().isNull()) << spec.objectName;
    }
}

// Every action shows what its predicates say of the window as it stands.
void ExpectStatesFollowThePredicates(const MainWindow& w, const char* when) {
    for (const ActionSpec& spec : ToolbarActions()) {
        const QAction* a = w.Action(spec.id);
        if (spec.enabled)
            EXPECT_EQ(a->isEnabled(), spec.enabled(w)) << spec.objectName << " " << when;
        else
            EXPECT_TRUE(a->isEnabled()) << spec.objectName << " " << when;
        if (spec.checked)
            EXPECT_EQ(a->isChecked(), spec.checked(w)) << spec.objectName << " " << when;
    }
}

// A change of the document from anywhere (not only from a button) brings
// every command's state in line: the step commands with the history, the
// zoom commands with a view that changed without telling the window.
TEST(CommandList, PredicatesDecideTheStatesAfterEveryDocumentChange) {
    Harness h;
    MainWindow& w = h.Start();
    ExpectStatesFollowThePredicates(w, "at the start");
    EXPECT_FALSE(w.Action(CommandId::Undo)->isEnabled());
    EXPECT_FALSE(w.Action(CommandId::Redo)->isEnabled());

    w.State().View.ZoomLevel = 0;  // the largest picture: no step larger
    w.Document().Edit([](TRmg& t) { t.Name = "Edited"; });
    ExpectStatesFollowThePredicates(w, "after an edit");
    EXPECT_TRUE(w.Action(CommandId::Undo)->isEnabled());
    EXPECT_FALSE(w.Action(CommandId::Redo)->isEnabled());
    EXPECT_FALSE(w.Action(CommandId::ZoomIn)->isEnabled());
    EXPECT_TRUE(w.Action(CommandId::ZoomOut)->isEnabled());

    w.State().View.ZoomLevel = 2;
    ASSERT_TRUE(w.Document().StepBack());
    ExpectStatesFollowThePredicates(w, "after a step back");
    EXPECT_FALSE(w.Action(CommandId::Undo)->isEnabled());
    EXPECT_TRUE(w.Action(CommandId::Redo)->isEnabled());
    EXPECT_TRUE(w.Action(CommandId::ZoomIn)->isEnabled());
}

}  // namespace
}  // namespace zw
