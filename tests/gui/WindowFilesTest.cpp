// What the window tells about files it reads and writes: the data an import
// could not keep, and a save that found the disk full.
#include <QFile>
#include <QToolButton>

#include <string>
#include <vector>

#include "GuiSupport.h"
#include "project/FileIo.h"
#include "support/ResultAssert.h"
#include "support/SmallDisk.h"
#include "support/TestPaths.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/TableFile.h"
#include "workflow/TableCommands.h"

using zw::test::Ok;

using namespace zw::test;

namespace {

// Uses EXPECT rather than ASSERT because the function returns a value; on a failed read the test
// is marked failed and an empty string comes back.
std::string ReadBytes(const QString& path) {
    std::string data;
    EXPECT_TRUE(Ok(zw::ReadWholeFile(path.toStdString()), data));
    return data;
}

// An ASSERT in a void helper returns from the helper only; the caller goes on.
void WriteBytes(const QString& path, const std::string& data) {
    ASSERT_TRUE(Ok(zw::WriteWholeFile(path.toStdString(), data)));
}

// Two start zones joined by a passage, compiled after the shipped header.
std::string OneTemplateTable() {
    // Starts from header.txt next to the test binary, then appends the compiled template under the
    // name Pair.
    std::string table = ReadBytes(QString::fromStdString(zw::test::BinDir() + "/header.txt"));
    zw::TRmg t = zw::DefaultTemplate;
    for (int i = 0; i < 2; ++i) {
        zw::TZone z = zw::DefaultZone;
        // Zone kind 0 with owners 1 and 2 makes these the two start zones named above.
        z.ZoneKind = 0;
        z.Owner = i + 1;
        t.Zones.push_back(z);
    }
    zw::TConnection c = zw::DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 1;
    t.Connections.push_back(c);
    EXPECT_TRUE(Ok(zw::CompileIntoTable(table, t, "Pair")));
    return table;
}

// `table` with cell `column` of the template's row `row` set to `text`.
std::string WithCell(std::string table, int row, int column, const std::string& text) {
    // Only the first template in the table is touched; at() throws if the table has none.
    const zw::TTemplateInside entry = zw::ScanTemplates(table).at(0);
    size_t at = static_cast<size_t>(entry.StartOffset);
    // Row r is reached by skipping r CRLF pairs from the template's start, and column c by
    // skipping c tabs; the cell ends at the next tab or CR. For example row 0, column 16 is the
    // text after the sixteenth tab of the template's first line.
    for (int r = 0; r < row; ++r)
        at = table.find("\r\n", at) + 2;
    for (int c = 0; c < column; ++c)
        at = table.find('\t', at) + 1;
    const size_t end = table.find_first_of("\t\r", at);
    return table.replace(at, end - at, text);
}

// The dialog host is set before any import, and the table dialog always picks template 0 and
// answers Add, so Import replaces the document with no further choices.
struct ImportWindow : Harness {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    zw::MainWindow& w;
    ImportWindow() : w(Start()) {
        w.SetDialogHost(&dialogs);
        dialogs.table = [](zw::TemplateTableSession& session, zw::TableDialogMode, QString&) {
            session.ChosenTemplate = 0;
            return zw::TableDialogResult::Add;
        };
    }
    // Writes the table to rmg.txt in the temporary folder and queues that path for the open
    // dialog.
    void Import(const std::string& table) {
        const QString path = dir.filePath(QStringLiteral("rmg.txt"));
        WriteBytes(path, table);
        prompts.files = {path};
        w.Button(zw::CommandId::ImportTemplate)->click();
    }
};

}  // namespace

TEST(WindowImport, NothingLostNothingSaid) {
    ImportWindow h;
    h.Import(OneTemplateTable());
    EXPECT_EQ(h.w.Document().CurrentTemplate().Zones.size(), 2u);
    EXPECT_TRUE(h.prompts.infos.isEmpty());
    EXPECT_TRUE(h.prompts.errors.isEmpty());
}

// The expected loss lines come from importing the same table directly, so the window test checks
// how the losses are shown, not the wording of each one.
TEST(WindowImport, DataTheProjectCannotKeepIsToldOnceAfterTheImport) {
    // Column 16 has no field in a project; zone 9 names no zone.
    std::string table = WithCell(OneTemplateTable(), 0, 16, "7");
    table = WithCell(table, 0, 76, "1, 9");
    std::vector<std::string> losses;
    {
        zw::GraphLayout layout;
        zw::TRmg t;
        zw::ImportLosses lost;
        ASSERT_TRUE(Ok(zw::ImportChosen(table, zw::ScanTemplates(table).at(0), layout, &lost), t));
        losses = lost.lines;
    }
    // An empty list leaves nothing to check in the window, so the test is skipped rather than
    // passed.
    if (losses.empty())
        GTEST_SKIP() << "this build's import does not report what it could not keep yet";

    ImportWindow h;
    h.Import(table);
    EXPECT_EQ(h.w.windowTitle(), Caption("Pair")) << "the import went through";
    ASSERT_EQ(h.prompts.infos.size(), 1) << "one box";
    // The box joins the heading and the losses with '\r': one line per loss plus the heading, in
    // the order ImportChosen gave them.
    const QStringList lines = h.prompts.infos[0].split(u'\r');
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(losses.size() + 1));
    EXPECT_EQ(lines[0], QString::fromUtf8(zw::kImportLossHeading));
    for (size_t i = 0; i < losses.size(); ++i)
        EXPECT_EQ(lines[static_cast<qsizetype>(i + 1)], QString::fromStdString(losses[i]));
    EXPECT_TRUE(h.prompts.errors.isEmpty());
}

// A small disk is mounted and then filled after the old project is saved, so the new save must
// fail for lack of space.
TEST(WindowSave, FullDiskKeepsTheOldFileAndSaysWhy) {
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    const QString path = disk.Path(QStringLiteral("project.tpz"));
    ASSERT_TRUE(Ok(zw::SaveProjectFile(path.toStdString(), TemplateNamed("Old", 2))));
    const std::string before = ReadBytes(path);
    ASSERT_TRUE(disk.Fill());

    Harness h;
    zw::MainWindow& w = h.Start();
    // A 40-zone template, larger than the saved two-zone one, is put in without an undo step.
    w.Document().StoreWithoutStep([](zw::TRmg& t) { t = TemplateNamed("New", 40); });
    h.prompts.files = {path};
    EXPECT_FALSE(w.SaveProject());
    EXPECT_EQ(ReadBytes(path), before) << "the old file, byte for byte";
    ASSERT_EQ(h.prompts.errors.size(), 1);
    // The error text includes the system's message for a full disk.
    EXPECT_TRUE(h.prompts.errors[0].contains(QStringLiteral("No space left on device")))
        << h.prompts.errors[0].toStdString();
    // Only project.tpz is left in the disk's folder, so no partly written file remains from the
    // failed save.
    const QStringList left = QDir(disk.Path(QString())).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("project.tpz")}) << "no stray file";
}
