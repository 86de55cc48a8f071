// The window's command modules without a window: the project commands, the
// canvas's presses and releases, and the hover.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "editor/CanvasMouse.h"
#include "project/ProjectFile.h"
#include "support/FakeDialogs.h"
#include "support/FakePrompts.h"
#include "support/ResultAssert.h"
#include "workflow/HoverCommands.h"
#include "workflow/ProjectCommands.h"

using zw::test::Ok;

namespace zw {
namespace {

using Answer = Prompts::Answer;
using test::FakeDialogs;
using test::FakePrompts;

// A document with one recorded edit.
void Edited(EditorState& s) {
    // Edit records one history step, so afterwards History().Pos() is 1 and the document counts as
    // changed.
    s.Document.Edit([](TRmg& t) { t.Name = "Edited"; });
}

TEST(ProjectCommandModule, SaveChangesQuestion) {
    struct Case {
        bool changed;
        std::optional<Answer> answer;  // none: no question
        bool saved;                    // what the save reports
        bool goesOn;
        int saves;
    };
    // The cases run as follows. An unchanged document asks nothing and goes on. Cancel stops the
    // flow. No goes on without saving. Yes saves once and goes on only when the save reports
    // success; the last case shows that a failed save stops the flow.
    for (const Case c : {Case{false, {}, false, true, 0}, Case{true, Answer::Cancel, true, false, 0},
                         Case{true, Answer::No, true, true, 0}, Case{true, Answer::Yes, true, true, 1},
                         Case{true, Answer::Yes, false, false, 1}}) {
        EditorState s;
        if (c.changed)
            Edited(s);
        FakePrompts p;
        p.strict = true;
        // Only cases that expect a question queue an answer, and the question count checked below
        // must match.
        if (c.answer)
            p.answers = {*c.answer};
        int saves = 0;
        // The save callback counts its calls and returns the case's result, so the save can be
        // seen both to run and to fail.
        EXPECT_EQ(AskSaveChanges(s.Document, p,
                                 [&] {
                                     ++saves;
                                     return c.saved;
                                 }),
                  c.goesOn);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(p.questions.size(), c.answer ? 1 : 0);
    }
}

TEST(ProjectCommandModule, NewResetsTheDocumentAndTheViewOnlyWhenAllowed) {
    EditorState s;
    Edited(s);
    // A view away from the default makes the reset visible; the refused New below must leave it
    // and the edit untouched.
    s.View = ViewState{4, 3, -2};
    EXPECT_FALSE(NewProject(s, [] { return false; }));
    EXPECT_EQ(s.Document.CurrentTemplate().Name, "Edited");
    EXPECT_EQ(s.View, (ViewState{4, 3, -2}));
    EXPECT_TRUE(NewProject(s, [] { return true; }));
    EXPECT_EQ(s.Document.CurrentTemplate(), DefaultTemplate);
    EXPECT_FALSE(s.Document.History().Changed());
    EXPECT_EQ(s.View, ViewState{});
}

TEST(ProjectCommandModule, LoadTakesTheStartupFileOnceAndKeepsTheDocumentOnFailure) {
    QTemporaryDir dir;
    TRmg loaded = DefaultTemplate;
    loaded.Name = "Loaded";
    const QString good = dir.filePath("good.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(good.toStdString(), loaded)));

    EditorState s;
    Edited(s);
    FakePrompts p;
    p.strict = true;
    // A startup file is taken before any file prompt. If it is missing, there is one error, the
    // name is cleared so it is not retried, and the edited document stays at step 1.
    s.StartupFile = dir.filePath("missing.tpz");
    EXPECT_FALSE(LoadProject(s, p, QStringLiteral("Import"), [] { return true; }));
    EXPECT_EQ(p.errors.size(), 1);
    EXPECT_TRUE(s.StartupFile.isEmpty()) << "consumed";
    EXPECT_EQ(s.Document.CurrentTemplate().Name, "Edited");
    EXPECT_EQ(s.Document.History().Pos(), 1);

    // With no startup file left, the name comes from the prompts and is asked for with the project
    // open filter; the loaded file is the new unchanged starting point.
    p.files = {good};
    EXPECT_TRUE(LoadProject(s, p, QStringLiteral("Import"), [] { return true; }));
    EXPECT_EQ(p.openFilters, QStringList{QString::fromUtf8(kProjectOpenFilter)});
    EXPECT_EQ(s.Document.CurrentTemplate(), loaded);
    EXPECT_FALSE(s.Document.History().Changed());
}

TEST(ProjectCommandModule, TemplatePropertiesChangeTheirFieldsOnly) {
    EditorState s;
    // StoreWithoutStep sets two zones without a history step, so the history position stays 0
    // until the dialog's edit.
    s.Document.StoreWithoutStep([](TRmg& t) { t.Zones.assign(2, DefaultZone); });
    FakeDialogs d;
    d.editTemplate = [](TRmg& t) {
        t.Name = "Renamed";
        t.MaxSize = 9;
        t.PlayerKinds[3] = 1;
        t.Zones.clear();  // beyond what the dialog shows: not taken
    };
    // Only the name, size and player kinds come back from the dialog; the zone list stays at two,
    // and the change is one step.
    EXPECT_TRUE(EditTemplateProperties(s.Document, d));
    const TRmg& t = s.Document.CurrentTemplate();
    EXPECT_EQ(t.Name, "Renamed");
    EXPECT_EQ(t.MaxSize, 9);
    EXPECT_EQ(t.PlayerKinds[3], 1);
    EXPECT_EQ(t.Zones.size(), 2u);
    EXPECT_EQ(s.Document.History().Pos(), 1);
    // A dialog that is not confirmed changes nothing and adds no step.
    d.confirm = false;
    EXPECT_FALSE(EditTemplateProperties(s.Document, d));
    EXPECT_EQ(s.Document.History().Pos(), 1);
}

TEST(CanvasMouseModule, OnlyAReleaseAfterALeftPressActs) {
    EditorState s;
    FakeDialogs d;
    FakePrompts p;
    // Left and right presses act, middle does not. A release acts only after a left press, and
    // only once.
    EXPECT_TRUE(PressActs(Qt::LeftButton));
    EXPECT_TRUE(PressActs(Qt::RightButton));
    EXPECT_FALSE(PressActs(Qt::MiddleButton));
    EXPECT_FALSE(ReleaseActs(s, Qt::LeftButton)) << "a stray release";
    CanvasPress(s, Qt::RightButton, EditTool::None, d, p, 10, 10);
    EXPECT_FALSE(ReleaseActs(s, Qt::LeftButton)) << "after a right press";
    CanvasPress(s, Qt::LeftButton, EditTool::None, d, p, 10, 10);
    EXPECT_FALSE(ReleaseActs(s, Qt::RightButton));
    EXPECT_TRUE(ReleaseActs(s, Qt::LeftButton));
    CanvasRelease(s, EditTool::None, d, p, 10, 10);
    EXPECT_FALSE(ReleaseActs(s, Qt::LeftButton)) << "one release per press";
    CanvasPress(s, Qt::LeftButton, EditTool::None, d, p, 10, 10);
    // PressInterrupted forgets the pending press, so the release that follows does nothing.
    PressInterrupted(s);
    EXPECT_FALSE(ReleaseActs(s, Qt::LeftButton)) << "a dialog took the release";
}

TEST(HoverModule, EntersStaysAndLeaves) {
    EditorState s;
    s.Document.StoreWithoutStep([](TRmg& t) { t.Zones.assign(1, DefaultZone); });  // node (0, 0): pixel (30, 30)
    HoverPanelContent content;
    // Entering the node sets HoverObject to 1 and fills the panel. (33, 31) is still the same
    // node, (300, 300) is empty and resets HoverObject to 0, and coming back counts as entering
    // again.
    EXPECT_EQ(TrackHover(s, content, 30, 30), HoverChange::Entered);
    EXPECT_EQ(s.HoverObject, 1);
    EXPECT_FALSE(content.Label1.isEmpty());
    EXPECT_EQ(TrackHover(s, content, 33, 31), HoverChange::Same);
    EXPECT_EQ(TrackHover(s, content, 300, 300), HoverChange::Nothing);
    EXPECT_EQ(s.HoverObject, 0);
    EXPECT_EQ(TrackHover(s, content, 30, 30), HoverChange::Entered);
    // Here x is 10 + 140 = 150 and y is 200 + 140 − 26 = 314.
    EXPECT_EQ(PanelToCanvas(QPoint(10, 200), QPoint(140, 140), 26), QPoint(150, 314));
}

}  // namespace
}  // namespace zw
