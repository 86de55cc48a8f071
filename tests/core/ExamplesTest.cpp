#include <gtest/gtest.h>

#include <filesystem>

#include "model/Check.h"
#include "project/FileIo.h"
#include "project/ProjectFile.h"

namespace zw {
namespace {

// Every project shipped under examples/ loads, passes the check and is saved
// back byte for byte.
TEST(Examples, LoadPassAndSaveUnchanged) {
    const std::filesystem::path dir = std::filesystem::path(ZW_SOURCE_DIR) / "examples";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".tpz") continue;
        ++count;
        const std::string path = entry.path().string();
        std::string bytes, error;
        ASSERT_TRUE(ReadWholeFile(path, bytes, error)) << error;
        const ProjectReadResult r = ReadProject(bytes);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        const CheckResult check = chkerror(r.tmpl);
        EXPECT_TRUE(check.ok) << path << ": " << check.message;
        EXPECT_FALSE(r.tmpl.Zones.empty()) << path;
        std::string again;
        ASSERT_TRUE(WriteProject(r.tmpl, again, error)) << error;
        EXPECT_EQ(again, bytes) << path;
    }
    EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace zw
