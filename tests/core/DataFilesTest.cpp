// Finding the files the programs ship with: beside the program, then in the
// installed data folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "project/DataFiles.h"

namespace {

// Creates an empty file, making its folders first. A failed open ends only this helper, not the
// calling test.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

// Each case builds a prefix holding bin and share/zonewright and puts only the listed files there.
// The copy beside the program wins when both exist. With neither, the installed path is returned
// when share/zonewright exists and the bin path otherwise. A folder named header.txt does not
// count as the file.
TEST(DataFiles, BesideTheProgramFirstThenTheInstalledFolder) {
    struct Case {
        const char* what;
        std::vector<const char*> present;  // relative to the prefix
        const char* expected;
    } cases[] = {
        {"build or Windows folder", {"bin/header.txt"}, "bin/header.txt"},
        {"installed", {"share/zonewright/header.txt"}, "share/zonewright/header.txt"},
        {"both: beside wins", {"bin/header.txt", "share/zonewright/header.txt"}, "bin/header.txt"},
        {"missing, installed folder there", {"share/zonewright/Readme&help.txt"}, "share/zonewright/header.txt"},
        {"missing everywhere", {}, "bin/header.txt"},
        {"a folder of that name is no file",
         {"bin/header.txt/x", "share/zonewright/header.txt"},
         "share/zonewright/header.txt"},
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix;
        for (const char* file : c.present)
            Touch(prefix.filePath(QString::fromUtf8(file)));
        // bin always exists, as a program's own folder would.
        QDir().mkpath(prefix.filePath(QStringLiteral("bin")));
        EXPECT_EQ(zw::FindDataFile(prefix.filePath(QStringLiteral("bin")), QStringLiteral("header.txt")),
                  prefix.filePath(QString::fromUtf8(c.expected)))
            << c.what;
    }
}

TEST(DataFiles, CandidatesAreCleanPaths) {
    // The installed folder is the program folder's parent plus share/zonewright, and the name is
    // appended unchanged, '&' included.
    EXPECT_EQ(zw::DataFileCandidates(QStringLiteral("/usr/bin"), QStringLiteral("Readme&help.txt")),
              (QStringList{QStringLiteral("/usr/bin/Readme&help.txt"),
                           QStringLiteral("/usr/share/zonewright/Readme&help.txt")}));
}
