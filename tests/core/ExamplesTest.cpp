/*
 * Loads each .tpz project in the source tree's examples folder and runs chkerror on it. It
 * requires at least one zone, saves the project again with WriteProject and compares the bytes
 * with the file as read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/Check.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"

using zw::test::Ok;

namespace zw {
namespace {

// Every project shipped under examples/ loads, passes the check and is saved
// back byte for byte.
TEST(Examples, LoadPassAndSaveUnchanged) {
    const std::filesystem::path dir = std::filesystem::path(zw::test::SourceDir()) / "examples";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".tpz")
            continue;
        ++count;
        const std::string path = entry.path().string();
        std::string bytes;
        ASSERT_TRUE(Ok(ReadWholeFile(path), bytes));
        const Result<TRmg> r = ReadProject(bytes);
        ASSERT_TRUE(r.ok()) << path << ": " << r.error();
        const Result<> check = chkerror(*r);
        EXPECT_TRUE(check.ok()) << path << ": " << check.error();
        EXPECT_FALSE(r->Zones.empty()) << path;
        std::string again;
        ASSERT_TRUE(Ok(WriteProject(*r), again));
        EXPECT_EQ(again, bytes) << path;
    }
    // At least three projects must be found, so an emptied or moved examples folder fails instead
    // of passing with nothing checked.
    EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace zw
