// The workflows both programs run on a template table: one locking policy
// for every change, and one compile for the window and the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <sstream>
#include <thread>

#include "cli/Commands.h"
#include "model/Template.h"
#include "project/FileIo.h"
#include "project/FileLock.h"
#include "project/ProjectFile.h"
#include "support/Application.h"
#include "support/FakeDialogs.h"
#include "support/FakePrompts.h"
#include "support/ResultAssert.h"
#include "support/TableFixtures.h"
#include "support/TestPaths.h"
#include "table/Compile.h"
#include "table/TableFile.h"
#include "workflow/CompileToTable.h"
#include "workflow/DeleteFromTable.h"
#include "workflow/EditorState.h"
#include "workflow/TableCommands.h"
#include "workflow/TableWrite.h"

namespace zw {
namespace {

using test::FakeDialogs;
using test::FakePrompts;
using test::Ok;
using test::ProgramFolder;
using test::ReadBytes;
using test::SmallTemplate;
using test::TableWith;
using test::WriteBytes;

class TableWorkflows : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString table;

    void SetUp() override {
        test::App();
        ASSERT_TRUE(dir.isValid());
        table = dir.filePath("rmg.txt");
    }
};

// A dialog listed the table, another program wrote it before the write:
// each change made from the listing is refused and their table stays;
// from an unchanged listing the same change is written.
TEST_F(TableWorkflows, AChangeMadeFromAListingIsRefusedWhenTheTableChangedSince) {
    const std::string ours = TableWith({"Beta"});
    const std::string theirs = TableWith({"Theirs", "Beta"});
    const std::string withoutBeta = TableWith({});
    const struct {
        const char* what;
        std::function<Result<>(const TableListing&)> write;
        std::string written;  // from the unchanged listing
    } cases[] = {
        {"compile",
         [&](const TableListing& listed) -> Result<> {
             CompileTarget target{table.toStdString(), ProgramFolder(), 200, listed};
             TRmg t = SmallTemplate("Alpha");
             const Result<CompiledInto> done = CompileToTable(t, "Alpha", target, nullptr);
             return done ? Result<>() : Fail(done.error());
         },
         TableWith({"Beta", "Alpha"})},
        {"delete",
         [&](const TableListing& listed) -> Result<> {
             const Result<DeletedFrom> done = DeleteFromTable({table.toStdString(), 200, listed}, nullptr);
             return done ? Result<>() : Fail(done.error());
         },
         withoutBeta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(table, ours);
        // The dialog's text: the compile keeps Beta, the delete took it out.
        const TableListing listed{TableOrigin::Of(ours), std::string(c.what) == "compile" ? ours : withoutBeta};
        WriteBytes(table, theirs);
        const Result<> refused = c.write(listed);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find("изменился"), std::string::npos) << refused.error();
        EXPECT_EQ(ReadBytes(table), theirs);
        EXPECT_FALSE(QFile::exists(table + ".lock"));

        WriteBytes(table, ours);
        ASSERT_TRUE(Ok(c.write(listed)));
        EXPECT_EQ(ReadBytes(table), c.written);
    }
}

// Without a listing (the command line) the table is read only once the lock
// is held: a held lock makes the change wait, and a change another program
// made before it let go is what the change starts from.
TEST_F(TableWorkflows, WithoutAListingTheTableIsReadUnderTheLock) {
    const std::string before = TableWith({"Beta"});
    const std::string theirs = TableWith({"Beta", "Theirs"});
    WriteBytes(table, before);
    bool changed = false;
    const TableChange append = [&](const std::string& current) -> Result<std::string> {
        changed = true;
        return current + "x";
    };
    {
        FileLock held(table.toStdString());
        ASSERT_TRUE(Ok(held.Lock(0)));
        const Result<> refused = UpdateTable(table.toStdString(), std::nullopt, 100, append);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find("другая программа"), std::string::npos) << refused.error();
        EXPECT_FALSE(changed);
        EXPECT_EQ(ReadBytes(table), before);
    }
    std::thread other([&] {
        FileLock held(table.toStdString());
        ASSERT_TRUE(Ok(held.Lock(0)));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        WriteBytes(table, theirs);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Result<> waited = UpdateTable(table.toStdString(), std::nullopt, 10000, append);
    other.join();
    ASSERT_TRUE(Ok(waited));
    EXPECT_EQ(ReadBytes(table), theirs + "x");
    EXPECT_FALSE(QFile::exists(table + ".lock"));
}

// The window's compile command and the command line's `compile` write the
// same bytes for the same template and table: into a new table, and
// replacing the template of the same name in an existing one.
TEST_F(TableWorkflows, WindowAndCommandLineCompileTheSameTable) {
    const QString project = dir.filePath("alpha.tpz");
    ASSERT_TRUE(Ok(SaveProjectFile(project.toStdString(), SmallTemplate("Alpha"))));
    for (const std::vector<std::string>& before :
         {std::vector<std::string>{}, std::vector<std::string>{"Beta", "Alpha", "Gamma"}}) {
        SCOPED_TRACE(before.size());
        const QString byCli = dir.filePath("cli.txt");
        const QString byWindow = dir.filePath("window.txt");
        QFile::remove(byCli);
        QFile::remove(byWindow);
        if (!before.empty()) {
            WriteBytes(byCli, TableWith(before));
            WriteBytes(byWindow, TableWith(before));
        }

        std::ostringstream out, err;
        ASSERT_EQ(cli::RunCli({"compile", project, byCli}, {out, err}), 0) << err.str();

        EditorState s;
        s.Document.Replace(SmallTemplate("Alpha"));
        FakePrompts p;
        p.files = {byWindow};
        FakeDialogs d;
        // "Добавить шаблон" in the dialog: the template of the same name goes.
        d.table = [](TemplateTableSession& session, TableDialogMode, QString& name) {
            session.ReplaceByName(name.toStdString());
            return TableDialogResult::Add;
        };
        ASSERT_TRUE(CompileCommand(s, p, d, ProgramFolder())) << p.errors.join(' ').toStdString();

        EXPECT_EQ(ReadBytes(byWindow), ReadBytes(byCli));
        EXPECT_EQ(ScanTemplates(ReadBytes(byCli)).size(), before.empty() ? 1u : before.size());
    }
}

}  // namespace
}  // namespace zw
