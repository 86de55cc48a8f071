/*
 * Runs the check and dump commands through RunCli with in-memory streams and checks their exit
 * codes, their stdout and stderr text, and the JSON shape of dump. Projects are saved into a
 * temporary directory for each test, and Raw writes arbitrary bytes for files the loader must
 * reject. Duel builds a two-player template whose unusual name and non-default passage fields must
 * reach the dump unchanged. Sink is a streambuf that either counts write sizes or refuses all
 * output. It lets the last test show that dump writes in small pieces and that a failing output
 * becomes kFileError.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <sstream>

#include "cli/Commands.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"

using zw::test::Ok;

namespace zw::cli {
namespace {

// Exit code and the captured stdout and stderr of one RunCli call.
struct CliRun {
    int code;
    std::string out, err;
};

CliRun Cli(const QStringList& args) {
    std::ostringstream out, err;
    // RunCli writes to the two given streams in place of stdout and stderr, so the test can read
    // both.
    const int code = RunCli(args, {out, err});
    return {code, out.str(), err.str()};
}

class CheckDump : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Save(const char* name, const TRmg& t) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(Ok(SaveProjectFile(path.toStdString(), t)));
        return path;
    }
    QString Raw(const char* name, const std::string& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(Ok(WriteWholeFile(path.toStdString(), bytes)));
        return path;
    }
};

TRmg Duel() {
    TRmg t = DefaultTemplate;
    // Cyrillic letters, quotes, a backslash, a control byte and a tab test JSON escaping; the dump
    // test expects the name back unchanged.
    t.Name = "Дуэль \"1\"\\\x01\t";
    for (int owner : {1, 2}) {
        TZone z = DefaultZone;
        z.ZoneKind = 0;
        z.Owner = owner;
        z.GridX = owner * 4;
        t.Zones.push_back(z);
    }
    TConnection c = DefaultConnection;
    c.ZoneB = 1;
    c.PassageCount = 2;
    c.Passages[1].PassageKind = 2;
    c.Passages[1].AutoConditions = false;
    // Passage 7 lies beyond PassageCount 2, yet the dump test still finds its negative guard, so
    // all passage slots are written.
    c.Passages[7].GuardStrength = -7;
    t.Connections.push_back(c);
    return t;
}

TEST_F(CheckDump, CheckResults) {
    // DefaultTemplate has no zones, so player 1 has no start zone and check must fail.
    TRmg noStart = DefaultTemplate;
    const CliRun passed = Cli({"check", Save("duel.tpz", Duel())});
    EXPECT_EQ(passed.code, kOk);
    EXPECT_EQ(passed.out, "Ошибок не обнаружено\n");
    EXPECT_EQ(passed.err, "");

    const CliRun failed = Cli({"check", Save("empty.tpz", noStart)});
    EXPECT_EQ(failed.code, kCheckFailed);
    // The two sentences are separated by a newline here, where lint's JSON keeps a carriage
    // return.
    EXPECT_EQ(failed.out, "Обнаружена логическая ошибка.\nУ игрока 1 нет стартовой локации\n");
    EXPECT_EQ(failed.err, "");
}

TEST_F(CheckDump, UsageAndFileErrors) {
    // Input whose remainder the loader rejects as corrupt compressed data, going by the expected
    // message.
    const std::string zlibGarbage = "TMPLv099garbage";
    struct Case {
        const char* what;
        QStringList args;
        int code;
        std::string errPart;
    };
    // File-error cases must print exactly one stderr line. Checking /dev/zero, which never ends,
    // must still end in a file error.
    const Case cases[] = {
        {"check without a project", {"check"}, kUsage, "использование: zonewright-cli check ПРОЕКТ.tpz"},
        {"check with two projects", {"check", "a.tpz", "b.tpz"}, kUsage, "использование: zonewright-cli check"},
        {"check with an unknown option", {"check", "--frobnicate", "a.tpz"}, kUsage, "frobnicate"},
        {"dump without a project", {"dump"}, kUsage, "использование: zonewright-cli dump ПРОЕКТ.tpz"},
        {"check a missing file", {"check", dir.filePath("missing.tpz")}, kFileError, "missing.tpz"},
        {"dump a missing file", {"dump", dir.filePath("missing.tpz")}, kFileError, "missing.tpz"},
        {"check a file of another kind",
         {"check", Raw("text.tpz", "hello")},
         kFileError,
         "text.tpz: Не удалось загрузить файл шаблона!"},
        {"dump a corrupt project",
         {"dump", Raw("bad.tpz", zlibGarbage)},
         kFileError,
         "bad.tpz: Файл шаблона повреждён: сжатые данные испорчены"},
        {"check an endless device", {"check", "/dev/zero"}, kFileError, "/dev/zero"},
    };
    for (const Case& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.what << ": " << r.err;
        // One newline in stderr means one line per file error.
        if (c.code == kFileError)
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what;
    }
    for (const char* command : {"check", "dump"}) {
        const CliRun help = Cli({command, "--help"});
        EXPECT_EQ(help.code, kOk) << command;
        // rfind(..., 0) == 0 means the help text begins with the usage line. Help goes to stdout
        // with kOk, unlike a usage error.
        EXPECT_EQ(help.out.rfind(std::string("использование: zonewright-cli ") + command + " ПРОЕКТ.tpz", 0), 0u)
            << help.out;
    }
}

TEST_F(CheckDump, DumpIsOneJsonObjectWithEveryField) {
    const CliRun r = Cli({"dump", Save("duel.tpz", Duel())});
    ASSERT_EQ(r.code, kOk) << r.err;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << r.out;
    const QJsonObject root = doc.object();

    // Collects the keys into a set, so each comparison checks the exact key set regardless of
    // order.
    auto keys = [](const QJsonObject& o) {
        std::set<std::string> k;
        for (const QString& key : o.keys())
            k.insert(key.toStdString());
        return k;
    };
    EXPECT_EQ(keys(root), (std::set<std::string>{"Name", "MinSize", "MaxSize", "PlayerCountIndex", "PlayerKinds",
                                                 "Zones", "Connections"}));
    EXPECT_EQ(root["Name"].toString().toStdString(), Duel().Name);
    EXPECT_EQ(root["MinSize"].toInt(), 4);
    EXPECT_EQ(root["PlayerKinds"].toArray().size(), 8);

    const QJsonArray zones = root["Zones"].toArray();
    ASSERT_EQ(zones.size(), 2);
    const QJsonObject z = zones[1].toObject();
    EXPECT_EQ(keys(z), (std::set<std::string>{"ZoneKind",
                                              "Size",
                                              "Owner",
                                              "TownMode",
                                              "PlayerCastles",
                                              "PlayerTowns",
                                              "NeutralCastles",
                                              "NeutralTowns",
                                              "TownsSameType",
                                              "TownTypes",
                                              "Mines",
                                              "TerrainMatchesTown",
                                              "Terrains",
                                              "MonsterStrength",
                                              "MonstersMatchTown",
                                              "MonsterTypes",
                                              "Treasure",
                                              "ExistenceMode",
                                              "MinHumans",
                                              "MaxHumans",
                                              "MinTotal",
                                              "MaxTotal",
                                              "GridX",
                                              "GridY"}));
    EXPECT_EQ(z["Owner"].toInt(), 2);
    EXPECT_EQ(z["GridX"].toInt(), 8);
    // TownsSameType must be written as a JSON bool, not as a number.
    EXPECT_TRUE(z["TownsSameType"].isBool());
    // The arrays have fixed lengths: 9 town types, 7 mines, 8 terrains, 10 monster types and 3
    // treasure groups.
    EXPECT_EQ(z["TownTypes"].toArray().size(), 9);
    EXPECT_EQ(z["TownTypes"].toArray()[0], QJsonValue(true));
    EXPECT_EQ(z["Mines"].toArray().size(), 7);
    EXPECT_EQ(z["Terrains"].toArray().size(), 8);
    EXPECT_EQ(z["MonsterTypes"].toArray().size(), 10);
    const QJsonArray treasure = z["Treasure"].toArray();
    ASSERT_EQ(treasure.size(), 3);
    EXPECT_EQ(keys(treasure[2].toObject()), (std::set<std::string>{"Low", "High", "Density"}));
    EXPECT_EQ(treasure[2].toObject()["Density"].toInt(), 9);

    const QJsonArray connections = root["Connections"].toArray();
    ASSERT_EQ(connections.size(), 1);
    const QJsonObject c = connections[0].toObject();
    EXPECT_EQ(keys(c), (std::set<std::string>{"ZoneA", "ZoneB", "PassageCount", "Passages"}));
    EXPECT_EQ(c["ZoneB"].toInt(), 1);
    EXPECT_EQ(c["PassageCount"].toInt(), 2);
    const QJsonArray passages = c["Passages"].toArray();
    // All 8 passage slots are written even with PassageCount 2.
    ASSERT_EQ(passages.size(), 8);
    EXPECT_EQ(keys(passages[7].toObject()), (std::set<std::string>{"PassageKind", "GuardStrength", "AutoConditions",
                                                                   "MinHumans", "MaxHumans", "MinTotal", "MaxTotal"}));
    EXPECT_EQ(passages[1].toObject()["AutoConditions"], QJsonValue(false));
    EXPECT_EQ(passages[1].toObject()["PassageKind"].toInt(), 2);
    EXPECT_EQ(passages[7].toObject()["GuardStrength"].toInt(), -7);
}

TEST_F(CheckDump, DumpOfAnEmptyTemplate) {
    const CliRun r = Cli({"dump", Save("empty.tpz", DefaultTemplate)});
    ASSERT_EQ(r.code, kOk) << r.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(root["Name"].toString(), "Unnamed template");
    EXPECT_TRUE(root["Zones"].isArray());
    EXPECT_TRUE(root["Zones"].toArray().isEmpty());
    EXPECT_TRUE(root["Connections"].toArray().isEmpty());
}

// Records how the output arrives, or refuses it like a full disk behind stdout.
class Sink : public std::streambuf {
public:
    explicit Sink(bool fail = false) : fail_(fail) {}
    // Bytes accepted in total, and the largest single write.
    size_t total = 0, largest = 0;

protected:
    // Returning 0 reports that nothing was written, which makes the ostream set badbit; RunCli
    // must then return kFileError.
    std::streamsize xsputn(const char*, std::streamsize n) override {
        if (fail_)
            return 0;
        total += static_cast<size_t>(n);
        largest = std::max(largest, static_cast<size_t>(n));
        return n;
    }
    // Sink has no buffer, so a character the ostream writes alone arrives here and counts as a
    // write of 1.
    int_type overflow(int_type c) override {
        if (fail_)
            return traits_type::eof();
        // eof is only a flush request, so it is not counted as a character.
        if (c != traits_type::eof())
            xsputn(nullptr, 1);
        return traits_type::not_eof(c);
    }

private:
    bool fail_;
};

TEST_F(CheckDump, DumpStreamsWithoutBuildingTheTextFirst) {
    TRmg big = Duel();
    // 3000 default zones, each joined to zone 0, make the dump larger than 5 MiB.
    for (int i = 0; i < 3000; ++i) {
        big.Zones.push_back(DefaultZone);
        TConnection c = DefaultConnection;
        c.ZoneA = 0;
        c.ZoneB = static_cast<int32_t>(big.Zones.size() - 1);
        big.Connections.push_back(c);
    }
    const QString path = Save("big.tpz", big);
    Sink sink;
    std::ostream out(&sink);
    std::ostringstream err;
    EXPECT_EQ(RunCli({"dump", path}, {out, err}), kOk) << err.str();
    // 5 << 20 is 5,242,880 bytes.
    EXPECT_GT(sink.total, size_t{5} << 20);
    // A largest write below 4096 bytes means the JSON arrives piece by piece, not as one string of
    // the whole size.
    EXPECT_LT(sink.largest, size_t{4096});  // no piece of the size of the whole

    // An output that fails (a full disk behind stdout) is an error, not a success.
    Sink full(true);
    std::ostream failing(&full);
    // Clears the text left in err by the first run, so the check below sees only the second run.
    err.str("");
    // The failing output must turn into kFileError with a message naming JSON, not into kOk.
    EXPECT_EQ(RunCli({"dump", path}, {failing, err}), kFileError);
    EXPECT_NE(err.str().find("JSON"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace zw::cli
