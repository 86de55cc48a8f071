// The compile and import commands of the window, on the editor state with
// scripted prompts and a scripted template table dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "model/Cp1251.h"
#include "project/FileIo.h"
#include "project/FileLock.h"
#include "project/ProjectFile.h"
#include "support/FakeDialogs.h"
#include "support/FakePrompts.h"
#include "support/ResultAssert.h"
#include "support/TableFixtures.h"
#include "support/TestPaths.h"
#include "table/Catalogue.h"
#include "table/TableFile.h"
#include "workflow/FileNames.h"
#include "workflow/TableCommands.h"

using zw::test::Ok;

namespace zw {
namespace {

using test::FakeDialogs;
using test::FakePrompts;
using test::ProgramFolder;
using test::ReadBytes;
using test::SmallTemplate;
using test::TableWith;
using test::U;
using test::WriteBytes;

// The table text of `table` with t compiled in under `name`.
std::string Appended(std::string table, TRmg t, const std::string& name) {
    // The table is taken by value, so the caller's text is untouched. If compiling fails, the
    // EXPECT records it and the partly built text is returned.
    EXPECT_TRUE(Ok(CompileIntoTable(table, t, name)));
    return table;
}

// Each test gets a fresh temporary folder, a document holding SmallTemplate("Alpha") and a save
// dialog scripted to return rmg.txt in that folder.
class CompileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    EditorState s;
    FakeDialogs d;
    FakePrompts p;
    QString target;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath("rmg.txt");
        s.Document.Replace(SmallTemplate("Alpha"));
        p.files = {target};
    }
    // The folder is where CompileCommand looks for header.txt; passing an empty folder makes that
    // file missing.
    bool Compile(const QString& folder = ProgramFolder()) { return CompileCommand(s, p, d, folder); }
};

// ".txt" is appended unless the last path component already ends in ".txt" in any letter case.
// "/x.txt/rmg" still gets it, because the folder's ending does not count, and "rmg.txt.bak" gets
// it too.
TEST(TableExtension, AppendedUnlessTxtInAnyCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {Case{"/x/rmg", "/x/rmg.txt"}, Case{"/x/rmg.txt", "/x/rmg.txt"},
                         Case{"/x/RMG.TxT", "/x/RMG.TxT"}, Case{"/x/rmg.dat", "/x/rmg.dat.txt"},
                         Case{"/x.txt/rmg", "/x.txt/rmg.txt"}, Case{"/x/rmg.txt.bak", "/x/rmg.txt.bak.txt"}}) {
        EXPECT_EQ(WithExtension(U(c.in), QStringLiteral(".txt")), U(c.out));
    }
}

// For a new file, the table is the header followed by the compiled rows, and no table dialog is
// shown. The document takes the recomputed numbers but gains no history step, so Pos stays 0 with
// no snapshots.
TEST_F(CompileTest, NewTableIsHeaderThenRowsAndNumbersAreStoredWithoutHistoryStep) {
    p.files = {dir.filePath("rmg")};  // ".txt" is appended
    EXPECT_TRUE(Compile());
    EXPECT_EQ(d.tableCalls, 0);
    const TRmg before = SmallTemplate("Alpha");
    EXPECT_EQ(ReadBytes(target), Appended(TableWith({}), before, "Alpha"));
    EXPECT_EQ(p.Kinds(), std::vector<QString>{"save"});
    EXPECT_EQ(p.shown[0].text, U(kTableFileFilter));
    // Existence numbers recomputed into the document (2 players: 1, 2, 2, 2).
    EXPECT_EQ(s.Document.CurrentTemplate().Zones[2].MaxHumans, 2);
    EXPECT_EQ(s.Document.CurrentTemplate().Connections[0].Passages[0].MaxTotal, 2);
    EXPECT_NE(s.Document.CurrentTemplate(), before);
    EXPECT_EQ(s.Document.History().Pos(), 0);
    EXPECT_TRUE(s.Document.History().Snapshots().empty());
}

TEST_F(CompileTest, CheckFailureStopsBeforeTheSaveDialog) {
    // Zone 1 is given owner 1, so player 2 has no start zone. The check fails, only an info box is
    // shown, no save dialog follows and no file is written.
    s.Document.StoreWithoutStep([](TRmg& t) { t.Zones[1].Owner = 1; });  // player 2 has no start zone
    EXPECT_FALSE(Compile());
    ASSERT_EQ(p.Kinds(), std::vector<QString>{"info"});
    EXPECT_TRUE(p.shown[0].text.startsWith(U("Обнаружена логическая ошибка.")));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(CompileTest, SaveDialogCancelledDoesNothing) {
    // An empty file list scripts the save dialog as cancelled.
    p.files.clear();
    EXPECT_FALSE(Compile());
    EXPECT_EQ(s.Document.CurrentTemplate(), SmallTemplate("Alpha"));
}

// The table already holds "alpha" and "Beta". The dialog replaces by name, and the expectations
// show that the lower-case "alpha" entry is removed, with "Alpha" then appended after "Beta".
TEST_F(CompileTest, ExistingTableWithSameNameReplacesIt) {
    const std::string table = TableWith({"alpha", "Beta"});
    WriteBytes(target, table);
    d.table = [](TemplateTableSession& session, TableDialogMode mode, QString& name) {
        EXPECT_EQ(mode, TableDialogMode::Compile);
        EXPECT_EQ(session.TemplateList.size(), 2u);
        session.ReplaceByName(name.toStdString());
        return TableDialogResult::Add;
    };
    EXPECT_TRUE(Compile());
    // The table is added to, not replaced: nobody asks about replacing it.
    EXPECT_EQ(p.saveQuestions, std::vector{Prompts::ReplaceQuestion::DontAsk});
    EXPECT_TRUE(p.questions.isEmpty());
    // The dialog's name box opens with the document's name.
    EXPECT_EQ(d.lastNameBox, U("Alpha"));
    const auto list = ScanTemplates(table);
    const std::string expected = Appended(DeleteTemplate(table, list[0]), SmallTemplate("Alpha"), "Alpha");
    EXPECT_EQ(ReadBytes(target), expected);
    const auto after = ScanTemplates(expected);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].TemplateName, "Beta");
    EXPECT_EQ(after[1].TemplateName, "Alpha");
}

TEST_F(CompileTest, NameTypedInTheDialogIsWrittenButNotStored) {
    const std::string table = TableWith({"Beta"});
    WriteBytes(target, table);
    // The dialog's name is written into the table, encoded in Windows-1251, while the document
    // keeps its own name.
    d.table = [](TemplateTableSession&, TableDialogMode, QString& name) {
        name = U("Гамма");
        return TableDialogResult::Add;
    };
    EXPECT_TRUE(Compile());
    const auto list = ScanTemplates(ReadBytes(target));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].TemplateName, "\xC3\xE0\xEC\xEC\xE0");  // Windows-1251
    EXPECT_EQ(s.Document.CurrentTemplate().Name, "Alpha");
}

TEST_F(CompileTest, CancelWithAndWithoutDeletions) {
    const std::string table = TableWith({"One", "Two", "Three"});
    // The dialog deletes entry 1 and then cancels. SaveDeletions writes the table without that
    // entry, while Discard leaves the file as it was. Both return false and leave the document
    // alone.
    for (const TableDialogResult result : {TableDialogResult::SaveDeletions, TableDialogResult::Discard}) {
        SCOPED_TRACE(static_cast<int>(result));
        WriteBytes(target, table);
        p.files = {target};
        d.table = [result](TemplateTableSession& session, TableDialogMode, QString&) {
            session.DeleteOne(1);
            return result;
        };
        EXPECT_FALSE(Compile());
        const std::string expected =
            result == TableDialogResult::SaveDeletions ? DeleteTemplate(table, ScanTemplates(table)[1]) : table;
        EXPECT_EQ(ReadBytes(target), expected);
        EXPECT_EQ(s.Document.CurrentTemplate(), SmallTemplate("Alpha"));
    }
}

// A file with text but no templates gets the template appended after its existing text, with no
// dialog shown.
TEST_F(CompileTest, TableWithoutTemplatesGetsOneWithoutDialog) {
    const std::string header = "just a header line\r\n";
    WriteBytes(target, header);
    EXPECT_TRUE(Compile());
    EXPECT_EQ(d.tableCalls, 0);
    EXPECT_EQ(ReadBytes(target), Appended(header, SmallTemplate("Alpha"), "Alpha"));
}

TEST_F(CompileTest, NamesTheTableCannotHoldAreRefusedBeforeWriting) {
    const std::string table = TableWith({"Beta"});
    // These names are refused: a tab, a CR, an LF, characters that Windows-1251 cannot encode, and
    // control bytes. Even the deletion the dialog made is not written, because the table stays
    // byte for byte.
    for (const char* bad : {"A\tB", "A\rB", "A\nB", "名字", "A\x01B", "\x1f"}) {
        SCOPED_TRACE(bad);
        WriteBytes(target, table);
        p.files = {target};
        p.shown.clear();
        d.table = [bad](TemplateTableSession& session, TableDialogMode, QString& name) {
            session.DeleteOne(0);
            name = U(bad);
            return TableDialogResult::Add;
        };
        EXPECT_FALSE(Compile());
        EXPECT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
        EXPECT_EQ(ReadBytes(target), table);
        EXPECT_EQ(s.Document.CurrentTemplate(), SmallTemplate("Alpha"));
    }
    // A new table is not created either, whichever control byte the
    // project's name holds (a NUL byte among them).
    for (const std::string& bad : {std::string("New\ttable"), std::string("A\0B", 3)}) {
        s.Document.StoreWithoutStep([&](TRmg& t) { t.Name = bad; });
        const QString fresh = dir.filePath("fresh.txt");
        p.files = {fresh};
        p.shown.clear();
        EXPECT_FALSE(Compile());
        EXPECT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
        EXPECT_FALSE(QFile::exists(fresh));
    }
}

TEST_F(CompileTest, MissingHeaderOrUnwritableTargetIsReported) {
    QTemporaryDir empty;
    // An empty program folder has no header.txt, and the error names that file. Then a target
    // inside a folder that does not exist is reported as well.
    EXPECT_FALSE(Compile(empty.path()));
    EXPECT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
    EXPECT_TRUE(p.shown[1].text.contains(U("header.txt")));
    EXPECT_FALSE(QFile::exists(target));

    p.shown.clear();
    p.files = {dir.filePath("no-such-folder/rmg.txt")};
    EXPECT_FALSE(Compile());
    EXPECT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
}

TEST_F(CompileTest, EmptyAndOverlongNamesAreRefusedBeforeWriting) {
    const std::string table = TableWith({"Beta"});
    // The limit counts the bytes of the table (Windows-1251), not of UTF-8.
    auto repeat = [](const char* piece, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += piece;
        return out;
    };
    struct Case {
        std::string name;
        bool ok;
    };
    for (const Case& c : {Case{"", false}, Case{repeat("x", 1025), false}, Case{repeat("ж", 1025), false},
                          Case{repeat("x", 1024), true}, Case{repeat("ж", 1024), true}}) {
        SCOPED_TRACE(c.name.size());
        WriteBytes(target, table);
        p.files = {target};
        p.shown.clear();
        // The lambda holds c by reference; it is called only inside Compile, while c is still
        // alive.
        d.table = [&c](TemplateTableSession&, TableDialogMode, QString& name) {
            name = QString::fromStdString(c.name);
            return TableDialogResult::Add;
        };
        EXPECT_EQ(Compile(), c.ok);
        if (c.ok) {
            EXPECT_EQ(p.Kinds(), std::vector<QString>{"save"});
            // The accepted name is written in its Windows-1251 form.
            EXPECT_EQ(ReadBytes(target), Appended(table, SmallTemplate("Alpha"), *Utf8ToCp1251(c.name)));
        } else {
            EXPECT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
            EXPECT_EQ(ReadBytes(target), table);
        }
    }
    // A new table is not created under an empty name either.
    s.Document.Replace(SmallTemplate(""));
    const QString fresh = dir.filePath("fresh.txt");
    p.files = {fresh};
    p.shown.clear();
    EXPECT_FALSE(Compile());
    EXPECT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
    EXPECT_EQ(p.shown[1].text, U("Название шаблона не может быть пустым."));
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST_F(CompileTest, TargetsThatAreNotTextTablesAreRefused) {
    // Real project bytes are made by saving to a temporary file and reading it back; that folder
    // is removed when the lambda returns.
    const std::string project = [] {
        const QTemporaryDir tmp;
        const QString path = tmp.filePath("p.tpz");
        EXPECT_TRUE(Ok(SaveProjectFile(path.toStdString(), SmallTemplate("P"))));
        return ReadBytes(path);
    }();
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"project file", project, "файл проекта"},
        {"PNG picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "PNG"},
        {"NUL byte in a table", TableWith({"Beta"}) + std::string(1, '\0'), "нулевые байты"},
        {"UTF-16 table", std::string("\xFF\xFEH\0e\0a\0d\0\r\0\n\0", 14), "UTF-16"},
    };
    // Each kind of target that is not a text table is refused with a message naming the kind. No
    // table dialog is shown, the file keeps its bytes and the document is unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(target, c.bytes);
        p.files = {target};
        p.shown.clear();
        EXPECT_FALSE(Compile());
        ASSERT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
        EXPECT_TRUE(p.shown[1].text.contains(U(c.says))) << p.shown[1].text.toStdString();
        EXPECT_EQ(d.tableCalls, 0);
        EXPECT_EQ(ReadBytes(target), c.bytes);
        EXPECT_EQ(s.Document.CurrentTemplate(), SmallTemplate("Alpha"));
    }
}

// An empty file is treated like a new one: the header followed by the single compiled template.
TEST_F(CompileTest, EmptyTableFileStartsFromTheHeader) {
    WriteBytes(target, "");
    EXPECT_TRUE(Compile());
    EXPECT_EQ(d.tableCalls, 0);
    EXPECT_EQ(ReadBytes(target), Appended(TableWith({}), SmallTemplate("Alpha"), "Alpha"));
    EXPECT_EQ(ScanTemplates(ReadBytes(target)).size(), 1u);
}

// The table is locked only to re-read and write it: never while the dialog
// is open, and not after.
TEST_F(CompileTest, TableIsLockedOnlyForTheWrite) {
    WriteBytes(target, TableWith({"Beta"}));
    bool lockedDuringDialog = true;
    // Inside the dialog, a probe with a zero timeout takes the lock, which shows the command holds
    // none while the dialog is open.
    d.table = [&](TemplateTableSession&, TableDialogMode, QString&) {
        FileLock probe(target.toStdString());
        lockedDuringDialog = !probe.Lock(0).ok();
        return TableDialogResult::Add;
    };
    EXPECT_TRUE(Compile());
    EXPECT_FALSE(lockedDuringDialog);
    // After the command, no target.lock file is left behind.
    EXPECT_FALSE(QFile::exists(target + ".lock"));
}

TEST_F(CompileTest, ALockHeldByAnotherProgramIsReported) {
    const std::string table = TableWith({"Beta"});
    WriteBytes(target, table);
    // A second FileLock taken first stands in for another program holding the table.
    FileLock other(target.toStdString());
    ASSERT_TRUE(Ok(other.Lock(0)));
    d.table = [](TemplateTableSession&, TableDialogMode, QString&) { return TableDialogResult::Add; };
    EXPECT_FALSE(Compile());
    ASSERT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
    EXPECT_TRUE(p.shown[1].text.contains(U("другая программа"))) << p.shown[1].text.toStdString();
    EXPECT_EQ(ReadBytes(target), table);
}

// Another program writes the table while the dialog is open: neither the
// compiled template (result 1) nor the deletions (result 6) may overwrite it.
TEST_F(CompileTest, TableChangedWhileTheDialogWasOpenIsNotOverwritten) {
    const std::string theirs = TableWith({"Theirs", "Beta"});
    for (const TableDialogResult result : {TableDialogResult::Add, TableDialogResult::SaveDeletions}) {
        SCOPED_TRACE(static_cast<int>(result));
        WriteBytes(target, TableWith({"Beta"}));
        p.files = {target};
        p.shown.clear();
        // The dialog deletes an entry and writes a different table under the target at the same
        // time. The command must notice the change, report it and leave the other writer's bytes
        // in place.
        d.table = [&](TemplateTableSession& session, TableDialogMode, QString&) {
            session.DeleteOne(0);
            WriteBytes(target, theirs);
            return result;
        };
        EXPECT_FALSE(Compile());
        ASSERT_EQ(p.Kinds(), (std::vector<QString>{"save", "error"}));
        EXPECT_TRUE(p.shown[1].text.contains(U("изменился"))) << p.shown[1].text.toStdString();
        EXPECT_EQ(ReadBytes(target), theirs);
    }
}

// The layout lives in the fixture, so its state carries across imports within one test. The save
// question counts how often it is asked and answers with goOn.
class ImportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    EditorState s;
    FakeDialogs d;
    FakePrompts p;
    GraphLayout layout;
    int saveQuestions = 0;
    bool goOn = true;

    // Chooses entry k, as a double-click and "Импорт" would.
    void Choose(int k) {
        // The dialog must be in import mode, with the name box holding the fixed prompt text. The
        // session's chosen entry is set to k and the result is Add.
        d.table = [k](TemplateTableSession& session, TableDialogMode mode, QString& name) {
            EXPECT_EQ(mode, TableDialogMode::Import);
            EXPECT_EQ(name, U(kChooseImportedTemplate));
            session.ChosenTemplate = k;
            return TableDialogResult::Add;
        };
    }
    bool Import(const QString& path) {
        p.files = {path};
        return ImportCommand(s, p, d, layout, [this] {
            ++saveQuestions;
            return goOn;
        });
    }
    // A document with a history and a moved view, to be replaced.
    void Edited() {
        // One edit leaves Pos at 1, and the view and hover are moved, so each test can see whether
        // the import reset them.
        s.Document.Replace(DefaultTemplate);
        s.Document.Edit([](TRmg& t) { t = SmallTemplate("Old"); });
        s.View.ZoomLevel = 4;
        s.View.ViewOriginX = 7;
        s.HoverObject = 2;
    }
};

TEST_F(ImportTest, SyntheticTableChosenTemplateReplacesTheDocument) {
    const QString path = dir.filePath("rmg.txt");
    const std::string table = TableWith({"One", "Two"});
    WriteBytes(path, table);
    Edited();
    Choose(1);
    // The save question is asked once, and the only prompt is the open dialog with the table
    // filter. The result must equal ImportChosen run on a fresh layout.
    EXPECT_TRUE(Import(path));
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(p.Kinds(), std::vector<QString>{"open"});
    EXPECT_EQ(p.shown[0].text, U(kTableFileFilter));
    GraphLayout reference;
    TRmg expected;
    ASSERT_TRUE(Ok(ImportChosen(table, ScanTemplates(table)[1], reference), expected));
    EXPECT_EQ(s.Document.CurrentTemplate(), expected);
    EXPECT_EQ(s.Document.CurrentTemplate().Name, "Two");
    // Import clears the history and resets the view and the hover object.
    EXPECT_TRUE(s.Document.History().Snapshots().empty());
    EXPECT_EQ(s.Document.History().Pos(), 0);
    EXPECT_EQ(s.View, ViewState{});
    EXPECT_EQ(s.HoverObject, 0);
    EXPECT_EQ(ReadBytes(path), table);  // the table is not written
}

TEST_F(ImportTest, RealTableAndSecondImportContinuesTheLayoutSequence) {
    const std::filesystem::path data(zw::test::TestDataDir());
    std::error_code ec;
    if (!std::filesystem::is_directory(data, ec))
        GTEST_SKIP() << "no template tables in " << data << "; real-table import not tested";
    std::string chosen;
    // The lexicographically smallest .txt name is taken, so the same table is chosen on every run.
    for (const auto& e : std::filesystem::directory_iterator(data, ec))
        if (e.path().extension() == ".txt" && (chosen.empty() || e.path().string() < chosen))
            chosen = e.path().string();
    if (chosen.empty())
        GTEST_SKIP() << "no .txt table in " << data;
    std::string table;
    ASSERT_TRUE(Ok(LoadTable(chosen), table));
    const auto list = ScanTemplates(table);
    ASSERT_FALSE(list.empty()) << chosen;

    GraphLayout reference;
    TRmg first, second;
    // The reference layout imports twice, and the window's two imports must match those results in
    // turn. This shows the second import continues from the layout state left by the first.
    ASSERT_TRUE(Ok(ImportChosen(table, list[0], reference), first));
    ASSERT_TRUE(Ok(ImportChosen(table, list[0], reference), second));
    Choose(0);
    ASSERT_TRUE(Import(QString::fromStdString(chosen)));
    EXPECT_EQ(s.Document.CurrentTemplate(), first);
    EXPECT_FALSE(s.Document.CurrentTemplate().Zones.empty());
    ASSERT_TRUE(Import(QString::fromStdString(chosen)));
    EXPECT_EQ(s.Document.CurrentTemplate(), second);
    // After both imports, the window's layout has reached the same random state as the reference.
    EXPECT_EQ(layout.Random.State, reference.Random.State);
}

TEST_F(ImportTest, SaveQuestionCancelledStopsBeforeTheOpenDialog) {
    Edited();
    const TRmg before = s.Document.CurrentTemplate();
    // When the save question answers no, nothing is shown and the document keeps its edit at Pos
    // 1.
    goOn = false;
    EXPECT_FALSE(Import(dir.filePath("rmg.txt")));
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(s.Document.CurrentTemplate(), before);
    EXPECT_EQ(s.Document.History().Pos(), 1);
}

TEST_F(ImportTest, TableWithoutTemplates) {
    const QString path = dir.filePath("rmg.txt");
    WriteBytes(path, TableWith({}));
    Edited();
    const TRmg before = s.Document.CurrentTemplate();
    // A table with no templates is reported without opening the table dialog.
    EXPECT_FALSE(Import(path));
    EXPECT_EQ(p.Kinds(), (std::vector<QString>{"open", "error"}));
    EXPECT_EQ(p.shown[1].text, U("Не найдено ни одного шаблона!"));
    EXPECT_EQ(d.tableCalls, 0);
    EXPECT_EQ(s.Document.CurrentTemplate(), before);
}

TEST_F(ImportTest, UnreadableFileIsReported) {
    Edited();
    const TRmg before = s.Document.CurrentTemplate();
    EXPECT_FALSE(Import(dir.filePath("missing.txt")));
    EXPECT_EQ(p.Kinds(), (std::vector<QString>{"open", "error"}));
    EXPECT_EQ(s.Document.CurrentTemplate(), before);
}

TEST_F(ImportTest, CancelWritesDeletionsOnlyWhenAsked) {
    const QString path = dir.filePath("rmg.txt");
    const std::string table = TableWith({"One", "Two"});
    Edited();
    const TRmg before = s.Document.CurrentTemplate();
    // In import mode too, deletions are written only for SaveDeletions. The document and its
    // history stay untouched either way.
    for (const TableDialogResult result : {TableDialogResult::SaveDeletions, TableDialogResult::Discard}) {
        SCOPED_TRACE(static_cast<int>(result));
        WriteBytes(path, table);
        d.table = [result](TemplateTableSession& session, TableDialogMode, QString&) {
            session.DeleteOne(0);
            return result;
        };
        EXPECT_FALSE(Import(path));
        const std::string expected =
            result == TableDialogResult::SaveDeletions ? DeleteTemplate(table, ScanTemplates(table)[0]) : table;
        EXPECT_EQ(ReadBytes(path), expected);
        EXPECT_EQ(s.Document.CurrentTemplate(), before);
        EXPECT_EQ(s.Document.History().Pos(), 1);
    }
}

TEST_F(ImportTest, DeletionsAreNotSavedOverATableChangedMeanwhile) {
    const QString path = dir.filePath("rmg.txt");
    const std::string theirs = TableWith({"Theirs", "One", "Two"});
    WriteBytes(path, TableWith({"One", "Two"}));
    Edited();
    // Deletions are refused for a table that changed while the dialog was open, and the other
    // writer's bytes stay.
    d.table = [&](TemplateTableSession& session, TableDialogMode, QString&) {
        session.DeleteOne(0);
        WriteBytes(path, theirs);
        return TableDialogResult::SaveDeletions;
    };
    EXPECT_FALSE(Import(path));
    ASSERT_EQ(p.Kinds(), (std::vector<QString>{"open", "error"}));
    EXPECT_TRUE(p.shown[1].text.contains(U("изменился")));
    EXPECT_EQ(ReadBytes(path), theirs);
}

TEST_F(ImportTest, NoTemplateFoundNamesTheLikelyCause) {
    const QString path = dir.filePath("rmg.txt");
    std::string lfOnly = TableWith({"One"});
    // Each pass erases the CR of the first remaining CR LF pair and searches again from the start,
    // until only bare LF line ends are left.
    for (size_t at; (at = lfOnly.find("\r\n")) != std::string::npos;)
        lfOnly.erase(at, 1);
    WriteBytes(path, lfOnly);
    EXPECT_FALSE(Import(path));
    ASSERT_EQ(p.Kinds(), (std::vector<QString>{"open", "error"}));
    // The error has two lines split by CR: the usual message, then a hint that names CR LF.
    const QStringList lines = p.shown[1].text.split(u'\r');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], U("Не найдено ни одного шаблона!"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("CR LF")));
}

}  // namespace
}  // namespace zw
