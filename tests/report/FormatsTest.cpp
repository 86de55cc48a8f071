// The registry of formats: every registered format, choosing a format for a
// file, writing whole or not at all, and the table's add and replace.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "format/FormatRegistry.h"
#include "format/sod-table/SodTableFormat.h"
#include "model/Check.h"
#include "project/FileIo.h"
#include "report/ReportFormats.h"
#include "support/Application.h"
#include "support/ResultAssert.h"
#include "table/Catalogue.h"

namespace zw {
namespace {

using test::Ok;

// Two players' start zones joined through a treasure zone, one connection
// with two passages, zones off the origin.
TRmg Sample(const std::string& name = "Образец") {
    // Starting from DefaultTemplate keeps every field not set below at its default, so the
    // round-trip test, which compares whole templates with ==, also checks those defaults.
    TRmg t = DefaultTemplate;
    t.Name = name;
    // Two start zones of kind 0, owned by players 1 and 2, at grid x 6 and 12 on row -4, so
    // neither lies at the origin.
    for (int p = 1; p <= 2; ++p) {
        TZone z = DefaultZone;
        z.ZoneKind = 0;
        z.Owner = p;
        z.GridX = p * 6;
        z.GridY = -4;
        t.Zones.push_back(z);
    }
    TZone treasure = DefaultZone;
    treasure.ZoneKind = 1;
    // The treasure zone keeps the default GridX but moves to row 5; it is zone index 2, which both
    // connections below name as ZoneB.
    treasure.GridY = 5;
    t.Zones.push_back(treasure);
    // Connections 0–2 and 1–2; only the second one then gets a second passage.
    for (int a : {0, 1}) {
        TConnection c = DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = 2;
        t.Connections.push_back(c);
    }
    t.Connections[1].PassageCount = 2;
    // The second passage's guard is set to 9000, so a round trip only matches if the format
    // carries more than the first passage.
    t.Connections[1].Passages[1].GuardStrength = 9000;
    return t;
}

// Joins every piece Write hands to the sink into one string; the sink always returns true. A
// failed Write becomes a Fail with the same error text, and the collected bytes are dropped.
Result<std::string> Bytes(const TemplateFormat& f, const TRmg& t) {
    std::string bytes;
    const Result<FormatLosses> written = f.Write(t, {}, [&](std::string_view piece) {
        bytes += piece;
        return true;
    });
    if (!written)
        return Fail(written.error());
    return bytes;
}

std::string Contents(const QString& path) {
    const Result<std::string> data = ReadWholeFile(path.toStdString());
    return data ? *data : std::string("<none>");
}

// A format for the registry's own rules: reads nothing, writes `bytes` and
// then fails when told to.
class FakeFormat : public TemplateFormat {
public:
    // abilities is the bitmask returned unchanged by Abilities; fails makes Write return an error
    // after it has already sent bytes.
    FakeFormat(std::string id, std::vector<std::string> patterns, unsigned abilities, bool fails = false)
        : id_(std::move(id)), patterns_(std::move(patterns)), abilities_(abilities), fails_(fails) {}
    std::string_view Id() const override { return id_; }
    std::string Name() const override { return id_; }
    std::vector<std::string> Patterns() const override { return patterns_; }
    unsigned Abilities() const override { return abilities_; }
    Result<FormatLosses> Write(const TRmg&, const WriteOptions&, const ByteSink& sink) const override {
        // Bytes go to the sink before the failure is decided, so a failing write has already
        // produced partial output; the export test relies on this to show the old file survives.
        sink("half of it");
        if (fails_)
            return Fail("it broke");
        // On success it reports exactly one loss, which ExportTemplate must pass back as it is.
        return FormatLosses{"one loss"};
    }

private:
    std::string id_;
    std::vector<std::string> patterns_;
    unsigned abilities_;
    bool fails_;
};

TEST(Formats, TheProgramKnowsEachFormatOnceUnderItsStableId) {
    test::App();
    std::vector<std::string> ids;
    for (const TemplateFormat* f : ProgramFormats().All()) {
        ids.emplace_back(f->Id());
        EXPECT_FALSE(f->Name().empty()) << f->Id();
        EXPECT_FALSE(f->Patterns().empty()) << f->Id();
        EXPECT_NE(f->Abilities(), 0u) << f->Id();
    }
    // The ids are compared as an ordered vector, so this fixes the order All returns as well as
    // the set of formats.
    EXPECT_EQ(ids, (std::vector<std::string>{"sod-table", "project", "png", "svg", "sheet-html", "json"}));

    FormatRegistry r;
    EXPECT_TRUE(r.Add(std::make_unique<FakeFormat>("a", std::vector<std::string>{"*.a"}, kWritesOne)));
    // Adding an id already held returns false and keeps the first entry, as the patterns found
    // under "a" show.
    EXPECT_FALSE(r.Add(std::make_unique<FakeFormat>("a", std::vector<std::string>{"*.b"}, kWritesOne)));
    EXPECT_EQ(r.All().size(), 1u);
    EXPECT_EQ(r.Find("a")->Patterns(), std::vector<std::string>{"*.a"});
}

// Read, write, read again: the same template, and the same bytes the second
// time. Whatever a format can read is covered, also a format added later.
TEST(Formats, EveryFormatThatReadsGivesBackWhatItWrote) {
    test::App();
    std::set<std::string> readers;
    for (const TemplateFormat* f : ProgramFormats().All()) {
        // Only formats with the kReadsTemplates bit take part, and each of them must also have
        // kWritesOne.
        if (!f->Can(kReadsTemplates))
            continue;
        SCOPED_TRACE(std::string(f->Id()));
        readers.insert(std::string(f->Id()));
        ASSERT_TRUE(f->Can(kWritesOne));
        std::string first, second;
        ASSERT_TRUE(Ok(Bytes(*f, Sample()), first));
        std::vector<ReadTemplate> once, twice;
        ASSERT_TRUE(Ok(f->Read(first), once));
        ASSERT_EQ(once.size(), 1u);
        EXPECT_EQ(once[0].name, "Образец");
        // A format reading its own output reports no losses.
        EXPECT_TRUE(once[0].losses.empty());
        ASSERT_TRUE(Ok(Bytes(*f, once[0].tmpl), second));
        ASSERT_TRUE(Ok(f->Read(second), twice));
        ASSERT_EQ(twice.size(), 1u);
        // The second read is compared with the first read, not with Sample, because a format may
        // drop data such as positions; only the project format is compared with Sample below.
        EXPECT_TRUE(twice[0].tmpl == once[0].tmpl);
        // Equal bytes on the second write show that the output is stable once a template has
        // passed through the format.
        EXPECT_EQ(second, first);
    }
    EXPECT_EQ(readers, (std::set<std::string>{"sod-table", "project"}));
    // The project keeps everything, positions too.
    std::vector<ReadTemplate> project;
    ASSERT_TRUE(
        Ok(ProgramFormats().Find("project")->Read(*Bytes(*ProgramFormats().Find("project"), Sample())), project));
    EXPECT_TRUE(project[0].tmpl == Sample());
}

TEST(Formats, ReadingRefusesWhatIsNotItsFormat) {
    test::App();
    const TemplateFormat& table = *ProgramFormats().Find("sod-table");
    const TemplateFormat& project = *ProgramFormats().Find("project");
    const std::string projectBytes = *Bytes(project, Sample());
    const Result<std::vector<ReadTemplate>> asTable = table.Read(projectBytes);
    ASSERT_FALSE(asTable);
    // The table reader recognises project bytes and refuses them with this specific message, not a
    // general parse error.
    EXPECT_EQ(asTable.error(), "Это файл проекта шаблона, а не таблица шаблонов.");
    EXPECT_FALSE(table.Read("no templates here\r\n"));
    EXPECT_FALSE(project.Read(*Bytes(table, Sample())));
    // A picture reads nothing.
    EXPECT_FALSE(ProgramFormats().Find("png")->Read(projectBytes));
}

TEST(Formats, TheTableAddsReplacesAndNamesWhatItCannotHold) {
    test::App();
    const TemplateFormat& table = *ProgramFormats().Find("sod-table");
    ASSERT_TRUE(table.Can(kWritesIntoMany));
    std::string bytes = *Bytes(table, Sample("Первый"));
    // Index -1 appends, so the table now holds two templates.
    ASSERT_TRUE(Ok(table.WriteInto(bytes, Sample("Второй"), -1)));
    TRmg bigger = Sample("Третий");
    bigger.Zones.push_back(DefaultZone);
    FormatLosses losses;
    // Index 0 replaces the first template; the extra fourth zone costs exactly one loss, its place
    // on the canvas.
    ASSERT_TRUE(Ok(table.WriteInto(bytes, bigger, 0), losses));
    EXPECT_EQ(losses.size(), 1u) << "the zones' places on the canvas";
    std::vector<ReadTemplate> read;
    ASSERT_TRUE(Ok(table.Read(bytes), read));
    ASSERT_EQ(read.size(), 2u);
    // After replacing index 0, the appended template is read first and the replacement last, so a
    // replacement does not keep its old position.
    EXPECT_EQ(read[0].name, "Второй");
    EXPECT_EQ(read[1].name, "Третий");
    EXPECT_EQ(read[1].tmpl.Zones.size(), 4u);

    // Refused, and the table as it was: no such template, a template the
    // check refuses, a name the table cannot hold.
    const std::string before = bytes;
    // Each refused call must leave bytes as they were: index 2 when only 0 and 1 exist, a template
    // with one start zone left, and a name containing a tab.
    EXPECT_FALSE(table.WriteInto(bytes, Sample(), 2));
    TRmg noStart = Sample();
    noStart.Zones[1].Owner = 0;
    EXPECT_FALSE(table.WriteInto(bytes, noStart, -1));
    EXPECT_FALSE(table.WriteInto(bytes, Sample("tab\there"), -1));
    EXPECT_EQ(bytes, before);
    std::string projectBytes = *Bytes(*ProgramFormats().Find("project"), Sample());
    // Project bytes are not a table, so writing into them is refused as well.
    EXPECT_FALSE(table.WriteInto(projectBytes, Sample(), -1));
}

TEST(Formats, AFormatIsChosenByIdOrByTheFilesName) {
    test::App();
    const FormatRegistry& formats = ProgramFormats();
    struct Case {
        std::string id, path, chosen;  // chosen empty: refused
    };
    const Case cases[] = {
        {"", "out/table.txt", "sod-table"},
        {"", "a.TPZ", "project"},
        {"", "/x/y/pic.png", "png"},
        {"", "pic.Svg", "svg"},
        {"", "page.htm", "sheet-html"},
        {"", "page.html", "sheet-html"},
        {"", "dump.json", "json"},
        {"json", "dump.txt", "json"},
        {"", "noextension", ""},
        {"", "file.xyz", ""},
        {"", "txt", ""},
        {"bmp", "a.png", ""},
        {"PNG", "a.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " " + c.path);
        // An explicit id wins over the path: "json" with dump.txt gives json. An unknown or
        // wrongly cased id ("bmp", "PNG") is refused even when the path matches png. Extensions
        // match regardless of case (a.TPZ, pic.Svg), and a bare "txt" matches nothing.
        const Result<const TemplateFormat*> f = ChooseWriteFormat(formats, c.id, c.path);
        if (c.chosen.empty()) {
            EXPECT_FALSE(f);
            EXPECT_FALSE(f.error().empty());
        } else {
            ASSERT_TRUE(Ok(f));
            EXPECT_EQ((*f)->Id(), c.chosen);
        }
    }
    EXPECT_EQ(ChooseWriteFormat(formats, "bmp", "a.png").error(), "неизвестный формат «bmp»");

    FormatRegistry r;
    r.Add(std::make_unique<FakeFormat>("reader", std::vector<std::string>{"*.r"}, kReadsTemplates));
    r.Add(std::make_unique<FakeFormat>("one", std::vector<std::string>{"*.txt"}, kWritesOne));
    r.Add(std::make_unique<FakeFormat>("two", std::vector<std::string>{"*.TXT", "*.two"}, kWritesOne));
    // Naming a format that lacks kWritesOne is refused with a message that names it; by file name,
    // a pattern that only a reader matches is refused too.
    EXPECT_EQ(ChooseWriteFormat(r, "reader", "a.r").error(), "формат «reader» не записывает шаблоны");
    EXPECT_FALSE(ChooseWriteFormat(r, "", "a.r")) << "a name only a reader matches";
    // "*.txt" and "*.TXT" both match a.txt, so the two writers tie and the error lists them in the
    // order they were added; giving an id settles the tie.
    EXPECT_EQ(ChooseWriteFormat(r, "", "a.txt").error(),
              "имени a.txt подходят несколько форматов (one, two); укажите один");
    EXPECT_EQ((*ChooseWriteFormat(r, "one", "a.txt"))->Id(), "one");
    EXPECT_EQ((*ChooseWriteFormat(r, "", "a.two"))->Id(), "two");
}

TEST(Formats, ExportWritesTheWholeFileOrKeepsTheOldOne) {
    test::App();
    QTemporaryDir dir;
    const QString path = dir.filePath("out.dat");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    FormatRegistry r;
    r.Add(std::make_unique<FakeFormat>("good", std::vector<std::string>{"*.dat"}, kWritesOne));
    r.Add(std::make_unique<FakeFormat>("bad", std::vector<std::string>{"*.bad"}, kWritesOne, true));
    const Result<FormatLosses> failed = ExportTemplate(r, "bad", path.toStdString(), Sample());
    ASSERT_FALSE(failed);
    // The failing format has already sent bytes, yet the file still reads "old"; the error gets
    // the path added in parentheses.
    EXPECT_EQ(failed.error(), "it broke (" + path.toStdString() + ")");
    EXPECT_EQ(Contents(path), "old");

    FormatLosses losses;
    // With no id, "*.dat" selects good; its losses come back as they were, and the file holds
    // exactly what the sink received.
    ASSERT_TRUE(Ok(ExportTemplate(r, "", path.toStdString(), Sample()), losses));
    EXPECT_EQ(losses, FormatLosses{"one loss"});
    EXPECT_EQ(Contents(path), "half of it");

    // Through the program's registry, by the name: a table of one template.
    const QString table = dir.filePath("rmg.txt");
    ASSERT_TRUE(Ok(ExportTemplate(ProgramFormats(), "", table.toStdString(), Sample())));
    // The name alone sends rmg.txt to sod-table, and ScanTemplates finds the single template
    // written there.
    const std::vector<TTemplateInside> list = ScanTemplates(Contents(table));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].TemplateName, "\xCE\xE1\xF0\xE0\xE7\xE5\xF6");  // "Образец" in Windows-1251
}

}  // namespace
}  // namespace zw
