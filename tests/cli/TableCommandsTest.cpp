/*
 * Tests each table subcommand of the zonewright-cli program by running it as a child process
 * through Cli and checking its exit code, stdout, stderr and the files it leaves behind. Each
 * fixture test builds a scratch folder, writes tables from kHead and Tpl rows or from saved
 * projects, then runs list, compile, import or delete against them. Across the tests, 0 means
 * success, 1 means nothing matched or the data is invalid, 2 means bad usage, and 3 means an input
 * or output file was refused. Most failure cases also check that every file keeps its bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "CliTestSupport.h"
#include "model/Check.h"
#include "model/Cp1251.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"
#include "table/Layout.h"
#include "table/TableFile.h"

using zw::test::Ok;

using namespace zw;
using namespace zw::test;

namespace {

// Fixture giving each test its own temporary folder, removed with the fixture; P builds paths
// inside it and Files snapshots its entries for before-and-after comparisons.
class TableCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.filePath(name); }
    // Wrapped in ASSERT_TRUE, so a failed save stops only this helper; callers go on unless they
    // check HasFatalFailure.
    void SaveProject(const char* file, const TRmg& t) { ASSERT_TRUE(Ok(SaveProjectFile(P(file).toStdString(), t))); }
    QStringList Files() const {
        // Hidden and system entries are listed too, so that FIFOs, dot files or stray outputs are
        // not missed when the lists are compared.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// Works in the test's folder, so that relative names are the folder's.
class InFolder {
public:
    // Saves the current folder before switching, so the destructor can restore it when the scope
    // ends.
    explicit InFolder(const QString& path) : old_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

// Header row of 6 bytes (h, three tabs, CR LF); it comes before any template, so the first
// template starts at offset 6.
const std::string kHead = "h\t\t\t\r\n";
// A minimal template row of name.size() + 7 bytes: the name, three tab-separated cells and a CR
// LF.
std::string Tpl(const std::string& name) { return name + "\t4\t9\t\r\n"; }
const std::string kPng = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";

}  // namespace

TEST_F(TableCommands, ListPrintsNumberNameOffsetLength) {
    // Row sizes: Tpl("One") is 3 + 7 = 10 bytes at offset 6; "Tw\no" is 11 bytes at 16; the third,
    // with a 3-byte name, is 10 bytes at 27.
    Write(P("t.txt"), kHead + Tpl("One") + Tpl("Tw\no") + Tpl("\xD0\xE0\xE7"));
    const CliRun r = Cli({"list", P("t.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    // The bare LF inside the second name is not a row break, since rows end with CR LF, and it is
    // left out of the printed name but still counted in the length 11.
    EXPECT_EQ(r.out, "1\tOne\t6\t10\n2\tTwo\t16\t11\n3\tРаз\t27\t10\n");
    Write(P("empty.txt"), kHead);
    const CliRun empty = Cli({"list", P("empty.txt")});
    // A table that holds only the header is not an error of the file but an empty result, so code
    // 1 rather than 3.
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, "zonewright-cli: Не найдено ни одного шаблона!\n");
    EXPECT_EQ(Cli({"list", P("missing.txt")}).code, 3);
    EXPECT_EQ(Cli({"list"}).code, 2);
}

TEST_F(TableCommands, ListEscapesControlCharactersInNames) {
    // ESC would start a terminal sequence; 0x98 is U+0098, a C1 control.
    Write(P("t.txt"), kHead + Tpl("Red\x1b[31m") + Tpl("Bell\x07!") +
                          Tpl("A\x01"
                              "B\x7f") +
                          Tpl("\x98x"));
    const CliRun r = Cli({"list", P("t.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    QStringList names;
    for (const QString& line : QString::fromStdString(r.out).split('\n', Qt::SkipEmptyParts))
        names << line.split('\t')[1];
    EXPECT_EQ(names, (QStringList{"Red\\x1b[31m", "Bell\\x07!", "A\\x01B\\x7f", "\\u0098x"}));
    // This byte check alone would let 0x7f through, so the names comparison above is what proves
    // DEL is escaped.
    for (const char c : r.out)
        EXPECT_TRUE(c == '\t' || c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

TEST_F(TableCommands, WhatIsNotATextTableIsRefusedWithItsReason) {
    std::string project;
    // A real project file, so that the first case refuses a table path that holds a project.
    ASSERT_TRUE(Ok(WriteProject(TwoPlayers("P")), project));
    struct Case {
        const char* file;
        std::string bytes;
        int code;
        std::vector<std::string> lines;  // parts of each stderr line
    } cases[] = {
        {"p.tpz", project, 3, {"проекта"}},
        {"pic.png", kPng, 3, {"PNG"}},
        {"nul.txt", kHead + Tpl(std::string("A\0B", 3)), 3, {"нулевые байты"}},
        {"utf16.txt", std::string("\xFF\xFEh\0\t\0\r\0\n\0A\0\t\0", 16), 3, {"UTF-16"}},
        {"cr.txt", "h\t\t\t\rA\t4\t9\t\r", 1, {"Не найдено ни одного шаблона!", "CR LF"}},
        {"lf.txt", "h\t\t\t\nA\t4\t9\t\n", 1, {"Не найдено ни одного шаблона!", "только символом LF"}},
    };
    for (const Case& c : cases) {
        Write(P(c.file), c.bytes);
        // Every case goes through all three readers, to show they share one check and give the
        // same code and message.
        for (const char* command : {"list", "delete", "import"}) {
            QStringList args{command, P(c.file), "#1"};
            // list takes no selector and import needs an output path, so the common argument list
            // is adjusted per command.
            if (QString(command) == "list")
                args.removeLast();
            if (QString(command) == "import")
                args << P("out.tpz");
            const CliRun r = Cli(args);
            EXPECT_EQ(r.code, c.code) << c.file << " " << command;
            EXPECT_EQ(r.out, "");
            const QStringList lines = QString::fromStdString(r.err).split('\n', Qt::SkipEmptyParts);
            // The count of stderr lines must match the expected parts exactly, so an extra line
            // such as a usage text fails the case.
            ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.lines.size())) << r.err;
            for (size_t i = 0; i < c.lines.size(); ++i)
                EXPECT_TRUE(lines[static_cast<qsizetype>(i)].contains(QString::fromStdString(c.lines[i])))
                    << c.file << ": " << r.err;
            // A refused file is never rewritten, not even by delete.
            EXPECT_EQ(Read(P(c.file)), c.bytes);
        }
    }
    EXPECT_FALSE(QFile::exists(P("out.tpz")));
}

TEST_F(TableCommands, InputsThatAreNotRegularFilesOrAreTooLargeAreRefusedAtOnce) {
    // A FIFO without a writer would keep a reader waiting; the devices
    // never end; a table larger than any that is read is refused by its
    // size (a sparse file: it takes no disk space).
    ASSERT_EQ(::mkfifo(P("fifo").toLocal8Bit().constData(), 0666), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    QFile big(P("big.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.write(kHead.data(), static_cast<qint64>(kHead.size())) > 0);
    // Resized to one byte over kMaxTableFileSize, so the check must use the size alone without
    // reading the data.
    ASSERT_TRUE(big.resize(static_cast<qint64>(kMaxTableFileSize) + 1));
    big.close();
    const char* const special = "устройство, канал или сокет";
    struct Case {
        QString input;
        const char* reason;  // a project is read with a lower limit than a table
    } inputs[] = {
        {"/dev/zero", special}, {"/dev/urandom", special},     {P("fifo"), special},
        {P("folder"), "папка"}, {P("big.txt"), "файл больше"},
    };
    for (const Case& c : inputs) {
        const QString out = P("out.tpz");
        // Every command that reads the file given as c.input, including project readers such as
        // check and stats, must refuse it the same way.
        const QStringList commands[] = {
            {"list", c.input},
            {"import", c.input, "#1", out},
            {"import", c.input, "--all", P("all")},
            {"delete", c.input, "#1"},
            {"lint", c.input},
            {"stats", c.input},
            {"check", c.input},
            {"compile", c.input, P("t.txt")},
        };
        for (const QStringList& args : commands) {
            const CliRun r = Cli(args);
            const std::string what = args.join(' ').toStdString();
            EXPECT_EQ(r.code, 3) << what;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << what << ": " << r.err;
            EXPECT_NE(r.err.find(c.input.toStdString()), std::string::npos) << what << ": " << r.err;
            // Exactly one newline: the refusal is a single line naming both the reason and the
            // path.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": " << r.err;
        }
    }
    EXPECT_FALSE(QFile::exists(P("out.tpz")));
    EXPECT_FALSE(QFile::exists(P("all")));
}

TEST_F(TableCommands, CompileIntoNewEmptyAndExistingTables) {
    SaveProject("a.tpz", TwoPlayers("Duel"));
    const std::string projectBytes = Read(P("a.tpz"));
    // header.txt beside the built program is the source for the head of a new table.
    const std::string header = Read(QString::fromStdString(zw::test::BinDir()) + "/header.txt");
    ASSERT_FALSE(header.empty());
    // A missing table and an empty one both start from header.txt beside the program.
    Write(P("empty.txt"), "");
    for (const char* target : {"new.txt", "empty.txt"}) {
        const CliRun r = Cli({"compile", P("a.tpz"), P(target)});
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string created = Read(P(target));
        // The created table starts with the header bytes, followed by the single compiled
        // template.
        EXPECT_EQ(created.compare(0, header.size(), header), 0) << target;
        ASSERT_EQ(ScanTemplates(created).size(), 1u) << target;
        // The template takes the project's name, Duel, when no --name is given.
        EXPECT_EQ(Cli({"list", P(target)}).out.find("1\tDuel\t"), 0u);
    }
    // Compiling never modifies the project it reads.
    EXPECT_EQ(Read(P("a.tpz")), projectBytes);

    // One template of the same name (A-Z case aside) is replaced and moves to the end.
    Write(P("t.txt"), kHead + Tpl("DUEL") + Tpl("Other"));
    CliRun r = Cli({"compile", P("a.tpz"), P("t.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string after = Read(P("t.txt"));
    const std::string kept = kHead + Tpl("Other");
    // Other keeps its place right after the header; the compiled Duel replaces DUEL and is
    // appended after it.
    EXPECT_EQ(after.substr(0, kept.size()), kept);
    const auto list = ScanTemplates(after);
    ASSERT_EQ(list.size(), 2u);
    // The new entry uses the project's spelling, Duel, not the DUEL it replaced.
    EXPECT_EQ(list[1].TemplateName, "Duel");

    r = Cli({"compile", P("a.tpz"), P("t.txt"), "--name", "Новый"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The name given in UTF-8 is stored as five bytes, one per letter, in the table's single-byte
    // encoding.
    EXPECT_EQ(ScanTemplates(Read(P("t.txt"))).back().TemplateName, "\xCD\xEE\xE2\xFB\xE9");
}

TEST_F(TableCommands, CompileAmongSeveralTemplatesOfTheNameMustBeTold) {
    SaveProject("a.tpz", TwoPlayers("Anarchy"));
    const std::string table = kHead + Tpl("Anarchy") + Tpl("Other") + Tpl("ANARCHY");
    Write(P("t.txt"), table);
    CliRun r = Cli({"compile", P("a.tpz"), P("t.txt")});
    EXPECT_EQ(r.code, 2);
    // Both matches, #1 and #3, are listed by number, and --replace is suggested, with code 2 and
    // the table untouched.
    EXPECT_NE(r.err.find("#1, #3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--replace"), std::string::npos) << r.err;
    EXPECT_EQ(Read(P("t.txt")), table);

    auto names = [&] {
        std::vector<std::string> n;
        for (const TTemplateInside& e : ScanTemplates(Read(P("t.txt"))))
            n.push_back(e.TemplateName);
        return n;
    };
    r = Cli({"compile", P("a.tpz"), P("t.txt"), "--replace", "#3"});
    ASSERT_EQ(r.code, 0) << r.err;
    // #3 is replaced; the rows before it stay byte for byte, as the prefix check below shows.
    EXPECT_EQ(names(), (std::vector<std::string>{"Anarchy", "Other", "Anarchy"}));
    EXPECT_EQ(Read(P("t.txt")).substr(0, (kHead + Tpl("Anarchy") + Tpl("Other")).size()),
              kHead + Tpl("Anarchy") + Tpl("Other"));
    r = Cli({"compile", P("a.tpz"), P("t.txt"), "--add"});
    ASSERT_EQ(r.code, 0) << r.err;
    // --add appends one more template even though the name already exists.
    EXPECT_EQ(names(), (std::vector<std::string>{"Anarchy", "Other", "Anarchy", "Anarchy"}));
    // --replace may name any template, also under another name.
    r = Cli({"compile", P("a.tpz"), P("t.txt"), "--replace=Other"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Other was replaced by the compiled Anarchy, so four templates remain and Other is gone.
    EXPECT_EQ(names(), (std::vector<std::string>{"Anarchy", "Anarchy", "Anarchy", "Anarchy"}));

    const std::string before = Read(P("t.txt"));
    // A number past the end is code 1; --replace together with --add is contradictory usage, code
    // 2.
    EXPECT_EQ(Cli({"compile", P("a.tpz"), P("t.txt"), "--replace", "#9"}).code, 1);
    EXPECT_EQ(Cli({"compile", P("a.tpz"), P("t.txt"), "--replace", "#1", "--add"}).code, 2);
    EXPECT_EQ(Read(P("t.txt")), before);
}

TEST_F(TableCommands, CompileRefusesBeforeWritingAnything) {
    TRmg bad = TwoPlayers("Bad");
    bad.Zones[1].Owner = 0;  // a start zone without owner
    SaveProject("bad.tpz", bad);
    SaveProject("good.tpz", TwoPlayers("Good"));
    SaveProject("unnamed.tpz", TwoPlayers(""));
    // 1025 characters, one over the 1024 limit that the error message names.
    SaveProject("long.tpz", TwoPlayers(std::string(1025, 'L')));
    SaveProject("other.tpz", TwoPlayers("Other"));
    Write(P("t.txt"), kHead + Tpl("A"));
    Write(P("nul.txt"), kHead + std::string("A\0", 2));
    Write(P("pic.png"), kPng);
    Write(P("ro.txt"), kHead + Tpl("A"));
    // Read-only by mode 0444, so compile must refuse it before writing rather than fail partway.
    ASSERT_EQ(::chmod(P("ro.txt").toLocal8Bit().constData(), 0444), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(P("fifo").toLocal8Bit().constData(), 0666), 0);

    struct Case {
        QStringList args;
        int code;
        const char* errPart;
    } cases[] = {
        {{"compile", P("bad.tpz"), P("t.txt")}, 1, "логическая ошибка"},
        {{"compile", P("good.tpz"), P("t.txt"), "--name", "a\tb"}, 2, "табуляцию"},
        {{"compile", P("good.tpz"), P("t.txt"), "--name", "日本"}, 2, "Windows-1251"},
        {{"compile", P("good.tpz"), P("t.txt"), "--name", ""}, 2, "пустым"},
        {{"compile", P("good.tpz"), P("t.txt"), "--name", QString(1025, 'n')}, 2, "1024"},
        {{"compile", P("unnamed.tpz"), P("t.txt")}, 1, "пустым"},
        {{"compile", P("long.tpz"), P("t.txt")}, 1, "1024"},
        {{"compile", P("good.tpz"), P("t.txt"), "--name"}, 2, "использование"},
        {{"compile", P("good.tpz"), P("t.txt"), "--name", "x", "--name", "y"}, 2, "больше одного раза"},
        {{"compile", P("good.tpz")}, 2, "использование"},
        {{"compile", P("none.tpz"), P("t.txt")}, 3, "none.tpz"},
        {{"compile", P("good.tpz"), P("no/such/dir/t.txt")}, 3, "no/such/dir"},
        // Targets that are not text tables.
        {{"compile", P("good.tpz"), P("other.tpz")}, 3, "проекта"},
        {{"compile", P("good.tpz"), P("nul.txt")}, 3, "нулевые байты"},
        {{"compile", P("good.tpz"), P("pic.png")}, 3, "PNG"},
        {{"compile", P("good.tpz"), P("ro.txt")}, 3, "только для чтения"},
        {{"compile", P("good.tpz"), P("folder")}, 3, "папка"},
        {{"compile", P("good.tpz"), P("fifo")}, 3, "канал"},
        {{"compile", P("good.tpz"), "/dev/null"}, 3, "устройство"},
    };
    const QStringList files = Files();
    std::map<QString, std::string> bytes;
    // Only regular files are read: reading the FIFO with no writer would block, and the folder has
    // no bytes.
    for (const QString& f : files)
        if (QFileInfo(P(f)).isFile())
            bytes[f] = Read(P(f));
    for (const Case& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.args.join(' ').toStdString() << ": " << r.err;
        EXPECT_EQ(r.out, "");
        // Usage errors (code 2) may be followed by the usage text; every other refusal is one
        // line.
        if (c.code != 2)
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // No case created or removed a file, and the loop below checks every regular file still has
    // its bytes.
    EXPECT_EQ(Files(), files);
    for (const auto& [f, b] : bytes)
        EXPECT_EQ(Read(P(f)), b) << f.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    // /dev/null is still a character device, so compile did not replace it with a file.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(TableCommands, ImportByNumberOrName) {
    SaveProject("a.tpz", TwoPlayers("Duel"));
    // The first compile creates t.txt with First as #1; the second appends Duel as #2.
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt"), "--name", "First"}).code, 0);
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    // Selection by number or by name, and names match regardless of case.
    for (QString which : {"#2", "Duel", "dUEL"}) {
        const CliRun r = Cli({"import", P("t.txt"), which, P("out.tpz")});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const Result<TRmg> back = LoadProjectFile(P("out.tpz").toStdString());
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back->Name, "Duel");
        EXPECT_EQ(back->Zones.size(), 2u);
        // The imported project passes chkerror, so it has no logical errors.
        EXPECT_TRUE(chkerror(*back).ok());
    }
    // The same layout every time.
    Cli({"import", P("t.txt"), "#1", P("x.tpz")});
    Cli({"import", P("t.txt"), "#1", P("y.tpz")});
    // Two imports of one template give identical bytes, so the layout does not depend on chance or
    // time.
    EXPECT_EQ(Read(P("x.tpz")), Read(P("y.tpz")));
    // A number too large for any table is simply not found, code 1, rather than a parse error.
    for (QString missing : {"#3", "Nope", "#99999999999999"})
        EXPECT_EQ(Cli({"import", P("t.txt"), missing, P("z.tpz")}).code, 1) << missing.toStdString();
    // #0 and a bare # are malformed selectors, code 2.
    for (QString malformed : {"#0", "#"})
        EXPECT_EQ(Cli({"import", P("t.txt"), malformed, P("z.tpz")}).code, 2) << malformed.toStdString();
    EXPECT_FALSE(QFile::exists(P("z.tpz")));
    // import with a selector but no output path is a usage error.
    EXPECT_EQ(Cli({"import", P("t.txt"), "#1"}).code, 2);
}

TEST_F(TableCommands, ImportWarnsOfDataTheProjectCannotKeep) {
    // Column 16 holds a value no project field keeps, and a passage names
    // zone 99 of a two-zone template.
    SaveProject("a.tpz", TwoPlayers("Lossy"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    std::string table = Read(P("t.txt"));
    const TTemplateInside entry = ScanTemplates(table).front();
    std::vector<std::string> lines;
    // Splits the template's bytes into its CR LF rows; start moves past each CR LF, two bytes,
    // until the template's end.
    for (size_t start = static_cast<size_t>(entry.StartOffset), end;
         start < static_cast<size_t>(entry.StartOffset + entry.ByteLength); start = end + 2) {
        end = table.find("\r\n", start);
        lines.push_back(table.substr(start, end - start));
    }
    // Replaces cell number column, counted from 0, of one row; for "A\tB\tC", column 1 and "x"
    // give begin 2, end 3 and "A\tx\tC".
    auto setCell = [](std::string& line, int column, const std::string& value) {
        size_t begin = 0;
        for (int c = 0; c < column; ++c)
            begin = line.find('\t', begin) + 1;
        const size_t end = line.find('\t', begin);
        line.replace(begin, end - begin, value);
    };
    setCell(lines[0], 16, "7");
    // These two cells, with column 77 set to 99, make the passage to zone 99 named in the comment
    // above.
    setCell(lines[0], 76, "1");
    setCell(lines[0], 77, "99");
    std::string block;
    for (const std::string& l : lines)
        block += l + "\r\n";
    // The edited rows go back in place of the template's original bytes.
    table.replace(static_cast<size_t>(entry.StartOffset), static_cast<size_t>(entry.ByteLength), block);
    Write(P("t.txt"), table);

    for (const QStringList& args : {QStringList{"import", P("t.txt"), "#1", P("out.tpz")},
                                    QStringList{"import", P("t.txt"), "--all", P("all")}}) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, 0) << r.err;
        const QStringList warnings = QString::fromStdString(r.err).split('\n', Qt::SkipEmptyParts);
        // The data is kept as far as possible: code 0 and exactly two warnings, the same for a
        // single import and for --all.
        ASSERT_EQ(warnings.size(), 2) << args.join(' ').toStdString() << ": " << r.err;
        for (const QString& w : warnings)
            EXPECT_TRUE(w.startsWith("zonewright-cli: предупреждение: ")) << r.err;
        EXPECT_TRUE(warnings.join('\n').contains("16")) << r.err;
    }
    EXPECT_TRUE(LoadProjectFile(P("out.tpz").toStdString()).ok());
    EXPECT_TRUE(LoadProjectFile(P("all/Lossy.tpz").toStdString()).ok());
}

TEST_F(TableCommands, ImportAllWritesOneProjectPerTemplateLaidOutInOneRun) {
    const std::string longName(60, '\xC6');  // 60 Cyrillic letters, 120 UTF-8 bytes
    const QString longUtf8 = QString::fromStdString(Cp1251ToUtf8(longName));
    const QStringList names{"Duel", "duel", "a/b:c*?", "CON", longUtf8, "Esc\x1b", "Jebus"};
    for (int i = 0; i < names.size(); ++i) {
        TRmg t = TwoPlayers("x");
        // Template i gets i extra zones, so every template differs and a file written from the
        // wrong one would not compare equal.
        for (int z = 0; z < i; ++z)
            t.Zones.push_back(DefaultZone);  // templates of different sizes
        SaveProject("a.tpz", t);
        // A name with control characters can only come from another program.
        const bool control = names[i].contains('\x1b');
        // Control-character names are compiled under a placeholder and then renamed in the table
        // directly.
        const CliRun r = Cli({"compile", P("a.tpz"), P("t.txt"), "--add", "--name", control ? "Stand-in" : names[i]});
        ASSERT_EQ(r.code, 0) << names[i].toStdString() << ": " << r.err;
        if (control)
            RenameLastTemplate(P("t.txt"), names[i].toStdString());
    }
    const QString longFile = longUtf8.left(48) + ".tpz";  // 96 + 4 bytes
    // Name to file: "duel" clashes with Duel regardless of case and gets " (2)"; each of / : * ?
    // becomes _; CON gets a trailing _; ESC becomes _.
    const QStringList files{"Duel.tpz", "duel (2).tpz", "a_b_c__.tpz", "CON_.tpz", longFile, "Esc_.tpz", "Jebus.tpz"};

    CliRun r = Cli({"import", P("t.txt"), "--all", P("out")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    QStringList expectedOut;
    for (int i = 0; i < files.size(); ++i)
        expectedOut << QString("%1\t%2").arg(i + 1).arg(P("out/" + files[i]));
    EXPECT_EQ(QString::fromStdString(r.out), expectedOut.join('\n') + '\n');
    QStringList written = QDir(P("out")).entryList(QDir::Files);
    QStringList sorted = files;
    // Both lists are sorted because the folder listing order need not match table order.
    written.sort();
    sorted.sort();
    EXPECT_EQ(written, sorted);

    // Laid out one after another by one generator, as the editor does.
    const std::string table = Read(P("t.txt"));
    const std::vector<TTemplateInside> list = ScanTemplates(table);
    // One GraphLayout is passed through all templates in table order, so each expected project
    // matches only if --all lays them out in that same order and state.
    GraphLayout layout;
    for (int i = 0; i < files.size(); ++i) {
        TRmg expected;
        ASSERT_TRUE(Ok(ImportChosen(table, list[static_cast<size_t>(i)], layout), expected));
        const Result<TRmg> back = LoadProjectFile(P("out/" + files[i]).toStdString());
        ASSERT_TRUE(back.ok()) << files[i].toStdString();
        EXPECT_EQ(*back, expected) << files[i].toStdString();
    }

    // Existing files stay unless --force; nothing is written when one is in the way.
    ASSERT_TRUE(QDir(dir.path()).mkdir("again"));
    Write(P("again/Jebus.tpz"), "mine");
    r = Cli({"import", P("t.txt"), "--all", P("again")});
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("Jebus.tpz"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(Read(P("again/Jebus.tpz")), "mine");
    // The clash is found before writing, so no other file of the set appears.
    EXPECT_EQ(QDir(P("again")).entryList(QDir::Files), QStringList{"Jebus.tpz"});
    r = Cli({"import", P("t.txt"), "--all", P("again"), "--force"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Read(P("again/Jebus.tpz")), Read(P("out/Jebus.tpz")));
    // With --force, Jebus.tpz is overwritten and all seven files are written.
    EXPECT_EQ(QDir(P("again")).entryList(QDir::Files).size(), files.size());

    // --force is usage only with --all; a selector with --all, or --all without a folder, is also
    // code 2.
    EXPECT_EQ(Cli({"import", P("t.txt"), "#1", P("x.tpz"), "--force"}).code, 2);
    EXPECT_EQ(Cli({"import", P("t.txt"), "#1", "--all", P("out")}).code, 2);
    EXPECT_EQ(Cli({"import", P("t.txt"), "--all"}).code, 2);
}

TEST_F(TableCommands, ImportAllGoesOnPastATemplateItCannotImport) {
    SaveProject("a.tpz", TwoPlayers("Good"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    // The appended Huge template has a 10000-row body, which import refuses.
    std::string table = Read(P("t.txt")) + "Huge\t4\t9\t1\r\n";
    for (int i = 0; i < 10000; ++i)
        table += "\t\t\t1\r\n";
    Write(P("t.txt"), table);
    // After is compiled as #3, behind the template that cannot be imported.
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt"), "--name", "After"}).code, 0);
    const CliRun r = Cli({"import", P("t.txt"), "--all", P("out")});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The one error line names the template by number and name, and mentions the row count.
    EXPECT_NE(r.err.find("шаблон #2 Huge: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("10000"), std::string::npos) << r.err;
    // Good and After are still written, so the failure of #2 does not stop the run, though the
    // code is 3.
    EXPECT_EQ(QDir(P("out")).entryList(QDir::Files), (QStringList{"After.tpz", "Good.tpz"}));
}

TEST_F(TableCommands, DeleteNamedOrAll) {
    const std::string a = Tpl("A"), b = Tpl("B"), c = Tpl("C");
    Write(P("t.txt"), kHead + a + b + c);
    // #3 and C name the same template and it is deleted once; b matches B regardless of case.
    EXPECT_EQ(Cli({"delete", P("t.txt"), "#3", "b", "C"}).code, 0);
    EXPECT_EQ(Read(P("t.txt")), kHead + a);

    Write(P("t.txt"), kHead + a + b + c);
    // One selector not found means code 1 and nothing deleted, not even A.
    EXPECT_EQ(Cli({"delete", P("t.txt"), "A", "Missing"}).code, 1);
    EXPECT_EQ(Read(P("t.txt")), kHead + a + b + c);
    // --all with a selector, or no selector at all, is code 2.
    EXPECT_EQ(Cli({"delete", P("t.txt"), "--all", "A"}).code, 2);
    EXPECT_EQ(Cli({"delete", P("t.txt")}).code, 2);
    EXPECT_EQ(Read(P("t.txt")), kHead + a + b + c);
    // Options go anywhere.
    EXPECT_EQ(Cli({"delete", "--all", P("t.txt")}).code, 0);
    EXPECT_EQ(Read(P("t.txt")), kHead);
    // --all on a table with no templates is code 1 and the header stays.
    EXPECT_EQ(Cli({"delete", P("t.txt"), "--all"}).code, 1);
    EXPECT_EQ(Read(P("t.txt")), kHead);
}

TEST_F(TableCommands, UnknownOptionsAreUsageErrorsAndCreateNothing) {
    SaveProject("a.tpz", TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    const std::string table = Read(P("t.txt"));
    // Relative names below resolve inside the temporary folder, so a wrongly created file would
    // show in Files().
    InFolder here(dir.path());
    const QStringList bad[] = {
        {"compile", "a.tpz", "--force"},
        {"compile", "a.tpz", "t.txt", "--force"},
        {"import", "t.txt", "#1", "--force"},
        {"import", "t.txt", "#1", "x.tpz", "--bogus"},
        {"list", "--bogus"},
        {"list", "t.txt", "-x"},
        {"delete", "--bogus", "t.txt"},
        {"delete", "t.txt", "#1", "--force"},
        {"check", "a.tpz", "--bogus"},
        {"dump", "-q", "a.tpz"},
        {"render", "a.tpz", "x.png", "--bogus"},
    };
    const QStringList files = Files();
    for (const QStringList& args : bad) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        // import knows --force, but only with --all.
        if (args.size() != 4 || args[3] != "--force" || args[0] != "import")
            EXPECT_NE(r.err.find("Неизвестный параметр"), std::string::npos) << r.err;
        // The usage line names the command that was misused.
        EXPECT_NE(r.err.find("использование: zonewright-cli " + args[0].toStdString()), std::string::npos) << r.err;
    }
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(Read(P("t.txt")), table);
}

TEST_F(TableCommands, FilesNamedLikeOptionsAreReachable) {
    SaveProject("a.tpz", TwoPlayers("Duel"));
    InFolder here(dir.path());
    // A ./ prefix makes the name a path, not an option.
    CliRun r = Cli({"compile", "a.tpz", "./--force"});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(QFile::exists(P("--force")));
    EXPECT_EQ(Cli({"list", "./--force"}).code, 0);
    // After --, every argument is an operand, even one starting with dashes.
    r = Cli({"list", "--", "--force"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("1\tDuel\t", 0), 0u) << r.out;
    r = Cli({"import", "--", "--force", "#1", "-x.tpz"});
    EXPECT_EQ(r.code, 0) << r.err;
    // -x.tpz after -- was taken as the output path.
    EXPECT_TRUE(LoadProjectFile(P("-x.tpz").toStdString()).ok());
}

TEST_F(TableCommands, AnOutputThatIsAnInputOfAnotherRoleIsRefused) {
    SaveProject("a.tpz", TwoPlayers("Duel"));
    ASSERT_EQ(Cli({"compile", P("a.tpz"), P("t.txt")}).code, 0);
    // The link target is relative, so it resolves against the link's folder.
    ASSERT_EQ(::symlink("t.txt", P("link.txt").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::link(P("t.txt").toLocal8Bit().constData(), P("hard.txt").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("a.tpz", P("link.tpz").toLocal8Bit().constData()), 0);
    const std::string table = Read(P("t.txt")), project = Read(P("a.tpz"));
    const QStringList bad[] = {
        {"import", P("t.txt"), "#1", P("t.txt")},       {"import", P("t.txt"), "#1", P("link.txt")},
        {"import", P("link.txt"), "#1", P("hard.txt")}, {"compile", P("a.tpz"), P("a.tpz")},
        {"compile", P("link.tpz"), P("a.tpz")},
    };
    for (const QStringList& args : bad) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("один и тот же файл"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Read(P("t.txt")), table);
    EXPECT_EQ(Read(P("a.tpz")), project);
    // A table rewritten through a link to itself is its own file, not another role.
    EXPECT_EQ(Cli({"compile", P("a.tpz"), P("link.txt")}).code, 0);
    // Compile writes through the link, so link.txt stays a symlink and the table it points at is
    // rewritten.
    EXPECT_TRUE(QFileInfo(P("link.txt")).isSymLink());
    EXPECT_EQ(Cli({"delete", P("link.txt"), "#1"}).code, 0);
}

TEST(CliHelp, EveryCommandAnswersHelpAlike) {
    for (const char* command :
         {"check", "dump", "list", "compile", "import", "delete", "render", "lint", "stats", "layout"}) {
        for (const char* help : {"--help", "-h"}) {
            const CliRun r = Cli({command, help});
            EXPECT_EQ(r.code, 0) << command;
            // The help text goes to stdout, starts with the command's usage line and lists its
            // options, including --help.
            EXPECT_EQ(r.out.rfind(std::string("использование: zonewright-cli ") + command, 0), 0u) << r.out;
            EXPECT_NE(r.out.find("Параметры:"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("--help"), std::string::npos) << r.out;
            EXPECT_EQ(r.err, "") << command;
        }
    }
    const CliRun top = Cli({"--help"});
    EXPECT_EQ(top.code, 0);
    // The general help shows each command's synopsis line.
    EXPECT_NE(top.out.find("zonewright-cli import ТАБЛИЦА --all ПАПКА"), std::string::npos) << top.out;
    for (const char* line :
         {"zonewright-cli lint ФАЙЛ...", "zonewright-cli stats ФАЙЛ", "zonewright-cli layout ПРОЕКТ.tpz"})
        EXPECT_NE(top.out.find(line), std::string::npos) << top.out;
    EXPECT_NE(top.out.find("--version"), std::string::npos) << top.out;
    // No arguments or an unknown command is a usage error.
    EXPECT_EQ(Cli({}).code, 2);
    EXPECT_EQ(Cli({"frobnicate"}).code, 2);
}

TEST(CliVersion, PrintsTheNameAndVersion) {
    const CliRun r = Cli({"--version"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    // The whole output is one line: the program name and a dotted version of two or more numbers.
    EXPECT_TRUE(QString::fromStdString(r.out).contains(QRegularExpression("^zonewright-cli \\d+\\.\\d+(\\.\\d+)*\\n$")))
        << r.out;
}
