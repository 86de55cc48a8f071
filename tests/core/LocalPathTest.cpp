// File names as bytes: every byte of an argument comes back as itself, and
// a name a file dialog cannot show exactly is refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QTemporaryDir>
#include <clocale>
#include <string>

#include "project/FileIo.h"
#include "project/LocalPath.h"

namespace zw {
namespace {

TEST(LocalPath, EveryByteComesBackUnderEveryLocale) {
    const std::string cases[] = {
        "plain.txt",
        "\xd0\x9f\xd1\x80\xd0\xb8.txt",  // UTF-8 "При.txt"
        "\xcf\xf0\xe8.txt",              // Windows-1251 "При.txt"
        "bad\xff\xfe.txt",
        "\xc0\xaf",                       // an overlong '/'
        "\xed\xa0\x80",                   // an encoded surrogate
        "\xe2\x82",                       // cut short
        "\xf4\x90\x80\x80",               // above U+10FFFF
        "\xf0\x9f\x98\x80 \xef\xbf\xbd",  // a pair of surrogates in Qt, and a real U+FFFD
    };
    for (const char* locale : {"C", "C.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        for (const std::string& bytes : cases) {
            EXPECT_EQ(LocalPath(LocalPathText(bytes)), bytes) << locale << ": " << bytes;
            if (IsUtf8(bytes))
                EXPECT_EQ(LocalPathText(bytes), QString::fromUtf8(bytes.c_str())) << bytes;
        }
    }
    std::setlocale(LC_ALL, "C");
    EXPECT_FALSE(IsUtf8("bad\xff\xfe.txt"));
    // Two names Qt reads alike stay two names.
    EXPECT_NE(LocalPathText("bad\xff\xfe.txt"), LocalPathText("bad\xef\xbf\xbd\xef\xbf\xbd.txt"));
}

TEST(LocalPath, ADialogNameThatHidesOtherBytesIsRefused) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    ASSERT_TRUE(WriteWholeFile(folder + "\xcf\xf0\xe8.txt", "cp1251").ok());
    ASSERT_TRUE(WriteWholeFile(folder + "real\xef\xbf\xbd.txt", "utf8").ok());
    // What the dialog shows for the Windows-1251 name.
    const QString shown = dir.filePath(QString(3, QChar::ReplacementCharacter) + ".txt");
    const std::string problem = UnrepresentablePathProblem(shown);
    EXPECT_NE(problem.find("UTF-8"), std::string::npos) << problem;
    // A name that holds U+FFFD itself, and plain names, are what they say.
    EXPECT_EQ(UnrepresentablePathProblem(dir.filePath(QString("real") + QChar::ReplacementCharacter + ".txt")), "");
    EXPECT_EQ(UnrepresentablePathProblem(dir.filePath("new.tpz")), "");
    ::unlink((folder + "\xcf\xf0\xe8.txt").c_str());  // QTemporaryDir cannot name it
}

}  // namespace
}  // namespace zw
