// "Экспорт…" (SpeedButton27): the save dialog lists the formats of the
// registry, and the template is written through it.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QToolButton>
#include <sstream>

#include "GuiSupport.h"
#include "cli/Commands.h"
#include "project/ProjectFile.h"
#include "table/Catalogue.h"

using namespace zw::test;

namespace {

// Two zones of kind 0, owned by players 1 and 2 at grid x 4 and 8, joined by one default
// connection. The table export below accepts this template.
zw::TRmg TwoPlayers() {
    zw::TRmg t = TemplateNamed("Пара");
    for (int p = 1; p <= 2; ++p) {
        zw::TZone z = zw::DefaultZone;
        z.ZoneKind = 0;
        z.Owner = p;
        z.GridX = 4 * p;
        t.Zones.push_back(z);
    }
    zw::TConnection c = zw::DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 1;
    t.Connections.push_back(c);
    return t;
}

// A file that cannot be opened reads as empty, so a missing file fails the comparisons instead of
// stopping the test.
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What `zonewright-cli formats --json` lists as writing one template, as
// the entries of a save dialog's filter.
QStringList WritableFormatsOfTheCommandLine() {
    // Runs the command-line entry point in-process and captures its output. Only formats whose
    // abilities include write-one become entries, each in the "name (pattern pattern)" form that
    // Qt file dialog filters use.
    std::ostringstream out, err;
    EXPECT_EQ(zw::cli::RunCli({"formats", "--json"}, {out, err}), zw::cli::kOk) << err.str();
    QStringList entries;
    for (const QJsonValue v : QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).array()) {
        const QJsonObject f = v.toObject();
        if (!f["abilities"].toArray().contains(QStringLiteral("write-one")))
            continue;
        QStringList patterns;
        for (const QJsonValue p : f["patterns"].toArray())
            patterns << p.toString();
        entries << QStringLiteral("%1 (%2)").arg(f["name"].toString(), patterns.join(u' '));
    }
    return entries;
}

// The export button starts exactly where the save-picture button ends, lies left of the
// problems-panel button and has an icon.
TEST(Export, TheButtonFollowsThePictureButton) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.show();
    QToolButton* exportButton = w.Button(zw::CommandId::Export);
    ASSERT_NE(exportButton, nullptr);
    EXPECT_EQ(exportButton->objectName(), QStringLiteral("SpeedButton27"));
    EXPECT_EQ(exportButton->toolTip(), U("Экспорт…"));
    EXPECT_EQ(exportButton->x(),
              w.Button(zw::CommandId::SavePicture)->x() + w.Button(zw::CommandId::SavePicture)->width());
    EXPECT_LT(exportButton->x(), w.Button(zw::CommandId::ProblemsPanel)->x());
    EXPECT_FALSE(exportButton->icon().isNull());
}

// The fake records the filter string the save dialog was given. Split on ";;", it must equal the
// command line's six writable formats in the same order, and the dialog is passed
// ReplaceQuestion::Ask.
TEST(Export, TheDialogListsTheFormatsTheCommandLineWrites) {
    Harness h;
    zw::MainWindow& w = h.Start();
    h.prompts.files = {QString()};
    w.Button(zw::CommandId::Export)->click();
    ASSERT_EQ(h.prompts.saveFilters.size(), 1);
    const QStringList expected = WritableFormatsOfTheCommandLine();
    EXPECT_EQ(expected.size(), 6);
    EXPECT_EQ(h.prompts.saveFilters[0].split(QStringLiteral(";;")), expected);
    EXPECT_EQ(h.prompts.saveQuestions, std::vector{zw::Prompts::ReplaceQuestion::Ask});
}

// The same template is written three ways: chosen by the name's extension, by the chosen filter
// for a bare name, and as a table that cannot hold everything. Each result is read back from disk.
TEST(Export, WritesInTheFormatOfTheNameOrOfTheChosenFilter) {
    QTemporaryDir dir;
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Document().Replace(TwoPlayers());

    // By the name's extension, whatever filter is left chosen.
    h.prompts.files = {dir.filePath("pair.json")};
    w.Button(zw::CommandId::Export)->click();
    // The .json extension picks JSON output, which starts with the Name field at two-space
    // indentation.
    EXPECT_TRUE(Contents(dir.filePath("pair.json")).startsWith("{\n  \"Name\": \"Пара\""));

    // A bare name takes the chosen filter's format and extension.
    const QString bare = dir.filePath("pair"), tpz = bare + ".tpz";
    h.prompts.files = {bare};
    h.prompts.chosenFilters = {U("Проект шаблона (*.tpz)")};
    w.Button(zw::CommandId::Export)->click();
    // The .tpz written for the bare name loads back equal to the template, and no file with the
    // bare name itself exists.
    const zw::Result<zw::TRmg> saved = zw::LoadProjectFile(tpz.toStdString());
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_TRUE(*saved == TwoPlayers());
    EXPECT_FALSE(QFile::exists(bare));

    // The file the bare name leads to exists now: asked, and No keeps it.
    ASSERT_TRUE(QFile::remove(tpz));
    {
        QFile old(tpz);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    h.prompts.files = {bare};
    h.prompts.chosenFilters = {U("Проект шаблона (*.tpz)")};
    // The replace question names the target with native separators, and answering No leaves the
    // old bytes in place.
    h.prompts.answers = {zw::Prompts::Answer::No};
    w.Button(zw::CommandId::Export)->click();
    EXPECT_EQ(h.prompts.questions,
              QStringList{U("Файл %1 уже существует. Заменить его?").arg(QDir::toNativeSeparators(tpz))});
    EXPECT_EQ(Contents(tpz), QByteArray("old"));

    // A table: written, and told what it does not hold.
    const QString table = dir.filePath("rmg.txt");
    h.prompts.files = {table};
    w.Button(zw::CommandId::Export)->click();
    ASSERT_EQ(h.prompts.infos.size(), 1);
    EXPECT_TRUE(h.prompts.infos[0].startsWith(U("Файл записан, но этот формат не хранит всего:\r")))
        << h.prompts.infos[0].toStdString();
    // Reading the table back finds exactly one template, and the export recorded no history step.
    EXPECT_EQ(zw::ScanTemplates(Contents(table).toStdString()).size(), 1u);
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    EXPECT_FALSE(w.Document().History().CanStepBack()) << "the document is as it was";
}

TEST(Export, AFailureIsShownAndTheOldFileKept) {
    QTemporaryDir dir;
    Harness h;
    zw::MainWindow& w = h.Start();
    // The table refuses a template without start zones; the old file stays.
    w.Document().Replace(TemplateNamed("Пусто", 2));
    const QString table = dir.filePath("rmg.txt");
    {
        QFile old(table);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    h.prompts.files = {table};
    w.Button(zw::CommandId::Export)->click();
    ASSERT_EQ(h.prompts.errors.size(), 1);
    EXPECT_EQ(Contents(table), QByteArray("old"));

    h.prompts.files = {dir.filePath("missing/folder/a.svg")};
    w.Button(zw::CommandId::Export)->click();
    EXPECT_EQ(h.prompts.errors.size(), 2);
}

}  // namespace
