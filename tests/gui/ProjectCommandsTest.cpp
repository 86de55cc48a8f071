// New, load, save, closing, the save-changes question, step back/forward.
#include <QCloseEvent>
#include <QFile>
#include <QToolButton>

#include "GuiSupport.h"
#include "editor/HoverPanel.h"
#include "model/History.h"
#include "workflow/FileNames.h"

using namespace zw::test;
using Answer = zw::Prompts::Answer;

namespace {

// The save-changes question. Tests compare the recorded questions to it exactly, so any change to
// its wording must be made here too.
const QString kQuestion = QStringLiteral("Сохранить изменения?");

// A window with one recorded edit: the template was renamed to "Edited".
struct EditedWindow : Harness {
    FakeDialogs dialogs;
    zw::MainWindow& w;
    // Starts the window, routes dialogs to the fakes, and renames the template to "Edited" through
    // Template Properties. History is left at position 1.
    EditedWindow() : w(Start()) {
        w.SetDialogHost(&dialogs);
        dialogs.editTemplate = Rename("Edited");
        w.Button(zw::CommandId::TemplateProperties)->click();
    }
    // Sends a close event straight to the window and reports whether it was accepted. Any question
    // the window asks is answered from the queued prompt answers.
    bool Close() {
        QCloseEvent e;
        QApplication::sendEvent(&w, &e);
        return e.isAccepted();
    }
};

}  // namespace

TEST(ProjectCommands, TemplateDialogRecordsOneStepAndSetsTheCaption) {
    EditedWindow e;
    EXPECT_EQ(e.dialogs.templateCalls, 1);
    EXPECT_EQ(e.w.windowTitle(), Caption("Edited"));
    EXPECT_EQ(e.w.Document().History().Pos(), 1);
    EXPECT_TRUE(e.w.Button(zw::CommandId::Undo)->isEnabled());
    // With confirm false, the fake dialog is cancelled, so history must stay at position 1.
    e.dialogs.confirm = false;
    e.w.Button(zw::CommandId::TemplateProperties)->click();
    EXPECT_EQ(e.w.Document().History().Pos(), 1) << "a cancelled dialog records nothing";
}

TEST(ProjectCommands, UndoRedoThroughTheWorkedExample) {
    // S0 is the fresh template, S1 is "Edited" and S2 is "Second"; redo is disabled at the newest
    // state.
    EditedWindow e;  // S0 -> S1 "Edited"
    zw::MainWindow& w = e.w;
    e.dialogs.editTemplate = Rename("Second");
    w.Button(zw::CommandId::TemplateProperties)->click();  // S2
    EXPECT_FALSE(w.Button(zw::CommandId::Redo)->isEnabled());

    // Undoing from S2 keeps all three snapshots, and both undo and redo become enabled.
    w.Button(zw::CommandId::Undo)->click();
    EXPECT_EQ(w.windowTitle(), Caption("Edited"));
    EXPECT_EQ(w.Document().History().Snapshots().size(), 3u);
    EXPECT_TRUE(w.Button(zw::CommandId::Undo)->isEnabled());
    EXPECT_TRUE(w.Button(zw::CommandId::Redo)->isEnabled());

    // At S0 the template counts as unchanged, so closing is accepted without a question.
    w.Button(zw::CommandId::Undo)->click();
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
    EXPECT_FALSE(w.Button(zw::CommandId::Undo)->isEnabled());
    EXPECT_FALSE(w.Document().History().Changed());
    EXPECT_TRUE(e.Close()) << "unchanged: closes without a question";
    EXPECT_TRUE(e.prompts.questions.isEmpty());

    w.Button(zw::CommandId::Redo)->click();
    EXPECT_EQ(w.windowTitle(), Caption("Edited"));
    w.Button(zw::CommandId::Redo)->click();
    EXPECT_EQ(w.windowTitle(), Caption("Second"));
    EXPECT_FALSE(w.Button(zw::CommandId::Redo)->isEnabled());

    // A new edit made at S1 drops S2, so redo stays disabled.
    w.Button(zw::CommandId::Undo)->click();  // at S1
    e.dialogs.editTemplate = Rename("Third");
    w.Button(zw::CommandId::TemplateProperties)->click();
    EXPECT_FALSE(w.Button(zw::CommandId::Redo)->isEnabled()) << "the dropped state cannot be reached";
    EXPECT_EQ(w.Document().History().Snapshots().size(), 2u);
}

// Cancel keeps the document. No replaces it without saving. Yes saves and then replaces it, unless
// the save dialog returns an empty path. Changed stays true only when the document was kept.
TEST(ProjectCommands, NewAnswersTheQuestion) {
    struct Case {
        Answer answer;
        bool saveDialogCancelled;
        bool replaced;
    };
    QTemporaryDir dir;
    for (Case c : {Case{Answer::Cancel, false, false}, Case{Answer::No, false, true}, Case{Answer::Yes, false, true},
                   Case{Answer::Yes, true, false}}) {
        EditedWindow e;
        e.prompts.answers = {c.answer};
        if (c.answer == Answer::Yes)
            e.prompts.files = {c.saveDialogCancelled ? QString() : QDir(dir.path()).filePath("saved")};
        e.w.Button(zw::CommandId::NewTemplate)->click();
        EXPECT_EQ(e.prompts.questions, QStringList{kQuestion});
        EXPECT_EQ(e.w.windowTitle(), Caption(c.replaced ? "Unnamed template" : "Edited"));
        EXPECT_EQ(e.w.Document().History().Changed(), !c.replaced);
        if (c.answer == Answer::Yes && !c.saveDialogCancelled) {
            EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("saved.tpz")));
        }
    }
}

TEST(ProjectCommands, NewResetsTheViewAndReleasesTheTools) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Button(zw::CommandId::ZoomIn)->click();
    w.Button(zw::CommandId::ZoomIn)->click();
    w.Button(zw::CommandId::ScrollRight)->click();
    w.Button(zw::CommandId::ScrollUp)->click();
    w.Button(zw::CommandId::MoveTool)->click();
    w.State().DragSource = 7;
    // After two zoom-ins from the default view, ZoomIn is disabled. New must enable it again along
    // with resetting the view.
    ASSERT_FALSE(w.Button(zw::CommandId::ZoomIn)->isEnabled());
    w.Button(zw::CommandId::NewTemplate)->click();
    EXPECT_EQ(w.State().View, zw::ViewState{});
    EXPECT_TRUE(w.Button(zw::CommandId::ZoomIn)->isEnabled());
    EXPECT_EQ(w.ActiveTool(), zw::EditTool::None);
    // New releases the move tool without running its handler, so the drag source set beforehand
    // stays at 7.
    EXPECT_EQ(w.State().DragSource, 7) << "released without running the tool handler";
}

TEST(ProjectCommands, LoadAnswersTheQuestionAndKeepsTheView) {
    QTemporaryDir dir;
    const QString file = SaveTemp(dir, "other.tpz", TemplateNamed("Other", 3));
    struct Case {
        Answer answer;
        bool saveDialogCancelled;
        bool loaded;
    };
    // These are the same four answers as for New. The view must survive any of them, and the tool
    // is released before the question is asked.
    for (Case c : {Case{Answer::Cancel, false, false}, Case{Answer::No, false, true}, Case{Answer::Yes, false, true},
                   Case{Answer::Yes, true, false}}) {
        EditedWindow e;
        e.w.Button(zw::CommandId::ZoomOut)->click();
        e.w.Button(zw::CommandId::ScrollDown)->click();
        e.w.Button(zw::CommandId::ZoneTool)->click();
        const zw::ViewState view = e.w.State().View;
        e.prompts.answers = {c.answer};
        if (c.answer == Answer::Yes)
            e.prompts.files = {c.saveDialogCancelled ? QString() : QDir(dir.path()).filePath("kept.TPZ")};
        if (c.loaded)
            e.prompts.files.push_back(file);
        e.w.Button(zw::CommandId::OpenProject)->click();
        EXPECT_EQ(e.w.ActiveTool(), zw::EditTool::None) << "released before the question";
        EXPECT_EQ(e.w.windowTitle(), Caption(c.loaded ? "Other" : "Edited"));
        EXPECT_EQ(e.w.Document().History().Changed(), !c.loaded);
        EXPECT_EQ(e.w.State().View, view);
        if (c.loaded) {
            EXPECT_EQ(e.w.Document().CurrentTemplate().Zones.size(), 3u);
            // A loaded project starts with empty undo history.
            EXPECT_FALSE(e.w.Button(zw::CommandId::Undo)->isEnabled());
        }
        if (c.answer == Answer::Yes && !c.saveDialogCancelled) {
            EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("kept.TPZ")));
        }
    }
}

TEST(ProjectCommands, CloseAnswersTheQuestion) {
    QTemporaryDir dir;
    struct Case {
        Answer answer;
        QString savePath;  // empty: the save dialog is cancelled
        bool closes;
    };
    const QString good = QDir(dir.path()).filePath("closing.tpz");
    const QString unwritable = QDir(dir.path()).filePath("no/such/folder/x.tpz");
    // There are five cases. The unwritable path points into folders that do not exist: saving
    // fails with one error message and the window stays open.
    for (const Case& c : {Case{Answer::Cancel, {}, false}, Case{Answer::No, {}, true}, Case{Answer::Yes, good, true},
                          Case{Answer::Yes, {}, false}, Case{Answer::Yes, unwritable, false}}) {
        EditedWindow e;
        e.prompts.answers = {c.answer};
        if (c.answer == Answer::Yes)
            e.prompts.files = {c.savePath};
        EXPECT_EQ(e.Close(), c.closes) << c.savePath.toStdString();
        EXPECT_EQ(e.prompts.questions, QStringList{kQuestion});
        if (c.savePath == unwritable)
            EXPECT_EQ(e.prompts.errors.size(), 1);
    }
}

TEST(ProjectCommands, SaveKeepsHistoryAndAppendsTheExtension) {
    EditedWindow e;
    QTemporaryDir dir;
    e.prompts.files = {QDir(dir.path()).filePath("plain")};
    // The save dialog receives the filter string shown, and "plain" is written as "plain.tpz". The
    // file loads back equal to the current template.
    EXPECT_TRUE(e.w.SaveProject());
    EXPECT_EQ(e.prompts.saveFilters, QStringList{QStringLiteral("Файл шаблона (*.tpz);;Любой файл (*)")});
    const zw::Result<zw::TRmg> back = zw::LoadProjectFile(QDir(dir.path()).filePath("plain.tpz").toStdString());
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, e.w.Document().CurrentTemplate());
    // Saving does not clear the changed state, so New still asks the question.
    EXPECT_TRUE(e.w.Document().History().Changed()) << "a saved template still counts as changed";
    e.prompts.answers = {Answer::No};
    e.w.Button(zw::CommandId::NewTemplate)->click();
    EXPECT_EQ(e.prompts.questions, QStringList{kQuestion});
}

// Saving over an existing file asks first, unless the dialog itself asked
// about that very name; No writes nothing and the save counts as not done.
TEST(ProjectCommands, SavingOverAnotherFileAsksFirst) {
    struct Case {
        const char* typed;  // the name the dialog returns
        bool dialogAsks;    // the dialog asks about replacing the file it returns
        Answer answer;      // to our question, when asked
        bool asked;
        bool written;
    };
    // When the name is typed without ".tpz", the dialog's own question was about a different name,
    // so the window asks about the real target. When ".tpz" was typed and the dialog asked, the
    // question is not repeated. For "fresh" there is nothing to replace. The file holds "Edited"
    // only when it was written.
    const Case cases[] = {
        {"other", true, Answer::No, true, false},  // ".tpz" appended: the dialog saw another name
        {"other", true, Answer::Yes, true, true},
        {"other.tpz", true, Answer::No, false, true},  // the dialog asked already
        {"other.tpz", false, Answer::No, true, false},
        {"fresh", true, Answer::No, false, true},  // nothing to replace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.dialogAsks ? " (dialog asks)" : ""));
        QTemporaryDir dir;
        SaveTemp(dir, "other.tpz", TemplateNamed("Other", 3));
        EditedWindow e;
        e.prompts.strict = false;
        e.prompts.saveDialogAsksReplace = c.dialogAsks;
        e.prompts.files = {dir.filePath(QString::fromUtf8(c.typed))};
        e.prompts.answers = {c.answer};
        // The target is the typed name with ".tpz" appended by the same rule that saving uses.
        const QString target = zw::WithExtension(dir.filePath(QString::fromUtf8(c.typed)), QStringLiteral(".tpz"));
        EXPECT_EQ(e.w.SaveProject(), c.written);
        EXPECT_EQ(e.prompts.questions,
                  c.asked
                      ? QStringList{U("Файл %1 уже существует. Заменить его?").arg(QDir::toNativeSeparators(target))}
                      : QStringList{});
        EXPECT_EQ(e.prompts.saveQuestions, std::vector{zw::Prompts::ReplaceQuestion::Ask});
        const zw::Result<zw::TRmg> back = zw::LoadProjectFile(target.toStdString());
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back->Name, c.written ? "Edited" : "Other");
    }
}

// Closing with Yes to the save-changes question and No to replacing: the
// file is kept and the window stays open.
TEST(ProjectCommands, RefusingToReplaceKeepsTheWindowOpen) {
    QTemporaryDir dir;
    const QString other = SaveTemp(dir, "other.tpz", TemplateNamed("Other"));
    EditedWindow e;
    // The first answer is Yes to saving changes, and the second is No to replacing other.tpz.
    e.prompts.answers = {Answer::Yes, Answer::No};
    e.prompts.files = {dir.filePath(QStringLiteral("other"))};
    EXPECT_FALSE(e.Close());
    EXPECT_EQ(e.prompts.questions.size(), 2);
    EXPECT_EQ(zw::LoadProjectFile(other.toStdString())->Name, "Other");
}

TEST(ProjectCommands, ExtensionRule) {
    // The extension is added unless the name already ends in ".tpz" in any letter case. A dot in a
    // folder name does not count, and ".tpzx" is a different extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/t/a", "/t/a.tpz"},         {"/t/a.tpz", "/t/a.tpz"},     {"/t/a.TPZ", "/t/a.TPZ"},
        {"/t/a.txt", "/t/a.txt.tpz"}, {"/t/v.1/a", "/t/v.1/a.tpz"}, {"/t/a.tpzx", "/t/a.tpzx.tpz"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(zw::WithExtension(QString::fromUtf8(in), QStringLiteral(".tpz")), QString::fromUtf8(out)) << in;
}

TEST(ProjectCommands, FailedLoadChangesNothing) {
    QTemporaryDir dir;
    const QString wrongSignature = QDir(dir.path()).filePath("bad.tpz");
    {
        QFile f(wrongSignature);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TMPLv098 and more");
    }
    const QString corrupt = QDir(dir.path()).filePath("corrupt.tpz");
    {
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TMPLv099\x78\xda garbage");
    }
    struct Case {
        QString path;
        QString exactMessage;  // empty: any clear message
    };
    const QString wrongSignatureMessage =
        QStringLiteral("Не удалось открыть файл %1:\rНе удалось загрузить файл шаблона!")
            .arg(QDir::toNativeSeparators(wrongSignature));
    // There are three failed loads. Only the wrong-signature case checks the exact message, whose
    // carriage return and native separators must match. The others need only name the file. In
    // every case the template, history position, caption and undo button stay as they were.
    for (const Case& c : {Case{wrongSignature, wrongSignatureMessage}, Case{corrupt, {}},
                          Case{QDir(dir.path()).filePath("missing.tpz"), {}}}) {
        EditedWindow e;
        const zw::TRmg before = e.w.Document().CurrentTemplate();
        // No declines saving the edit before the load attempt, so only the failed load itself
        // could change anything.
        e.prompts.answers = {Answer::No};
        e.prompts.files = {c.path};
        e.w.Button(zw::CommandId::OpenProject)->click();
        ASSERT_EQ(e.prompts.errors.size(), 1) << c.path.toStdString();
        if (!c.exactMessage.isEmpty())
            EXPECT_EQ(e.prompts.errors[0], c.exactMessage);
        else
            EXPECT_TRUE(e.prompts.errors[0].contains(QDir::toNativeSeparators(c.path))) << "names the file";
        EXPECT_EQ(e.w.Document().CurrentTemplate(), before);
        EXPECT_EQ(e.w.Document().History().Pos(), 1);
        EXPECT_EQ(e.w.windowTitle(), Caption("Edited"));
        EXPECT_TRUE(e.w.Button(zw::CommandId::Undo)->isEnabled());
    }
}

TEST(ProjectCommands, ReplacingTheDocumentForgetsTheHover) {
    QTemporaryDir dir;
    const QString file = SaveTemp(dir, "z.tpz", TemplateNamed("Z", 1));
    Harness h;
    zw::MainWindow& w = h.Start({file});
    w.show();
    w.CanvasMouseMove(Qt::NoButton, Qt::NoModifier, 30, 30);  // zone 1 at node (0, 0)
    // Hovering the first zone sets HoverObject and shows the hover panel.
    ASSERT_EQ(w.State().HoverObject, 1);
    ASSERT_TRUE(w.HoverPanelWidget()->isVisible());
    // Replacing the document through New resets HoverObject to 0 and hides the hover panel.
    w.Button(zw::CommandId::NewTemplate)->click();
    EXPECT_EQ(w.State().HoverObject, 0);
    EXPECT_FALSE(w.HoverPanelWidget()->isVisible());
}
