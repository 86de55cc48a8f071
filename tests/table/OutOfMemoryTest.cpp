// Running out of memory in the core's entry points is an error message, not
// an exception: each is run in a child process whose address space leaves
// only a few megabytes free.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "../core/ProjectTestUtil.h"
#include "model/Limits.h"
#include "project/ProjectFile.h"
#include "table/TableFile.h"

using namespace zw;

#if defined(__SANITIZE_ADDRESS__)
#define ZW_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZW_ASAN 1
#endif
#endif

namespace {

long VmSizeBytes()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmSize:", 7) == 0)
            kib = std::atol(line + 7);
    std::fclose(f);
    return kib < 0 ? -1 : kib * 1024;
}

// Runs `body` in a child limited to its present address space plus 4 MB;
// the child's exit status is body's result (0 for success).
int InTightChild(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const long size = VmSizeBytes();
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(size + (4L << 20));
        if (size < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(100);
        int code = 101;
        try {
            code = body();
        } catch (...) {
            code = 102;  // an exception escaped
        }
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

bool SaysOutOfMemory(const std::string& error) { return error.find(kOutOfMemoryMessage) != std::string::npos; }

}  // namespace

TEST(OutOfMemory, EntryPointsReportIt)
{
#ifdef ZW_ASAN
    GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
#else
    // The largest template a project may hold: its table text is about 20 MB.
    TRmg big = DefaultTemplate;
    big.Zones.assign(static_cast<size_t>(kMaxTemplateZones), DefaultZone);
    TConnection c = DefaultConnection;
    c.PassageCount = kMaxPassages;
    for (int64_t i = 0; i < kMaxTemplateConnections; ++i) {
        c.ZoneA = static_cast<int32_t>(i % kMaxTemplateZones);
        c.ZoneB = static_cast<int32_t>((i * 7 + 1) % kMaxTemplateZones);
        big.Connections.push_back(c);
    }
    EXPECT_EQ(InTightChild([&] {
                  std::string table = "header\r\n", error;
                  const bool ok = CompileIntoTable(table, big, "Big", error);
                  return !ok && SaysOutOfMemory(error) && table == "header\r\n" && big.Zones[0] == DefaultZone ? 0 : 1;
              }),
              0);

    // A project that unpacks to 16 MB (less than the payload cap).
    const std::string bomb =
        test::FileOf(test::ShortName("b") + test::DefaultHeader() + test::Le32(0) + test::Le32(0) +
                     std::string(size_t{16} << 20, '\0'));
    EXPECT_EQ(InTightChild([&] {
                  const ProjectReadResult r = ReadProject(bomb);
                  return !r.ok && r.error.find("Недостаточно памяти") != std::string::npos ? 0 : 1;
              }),
              0);

    // A template of 10000 zones: its layout needs 12.5 MB of links.
    std::string table = "header\r\nZ\t1\t2\t1\r\n";
    for (int64_t z = 2; z <= kMaxTemplateZones; ++z)
        table += "\t\t\t" + std::to_string(z) + "\r\n";
    const auto list = ScanTemplates(table);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(InTightChild([&] {
                  GraphLayout layout;
                  layout.Random.State = 5;
                  TRmg t;
                  std::string error;
                  std::vector<std::string> losses{"stale"};
                  const bool ok = ImportChosen(table, list[0], layout, t, error, &losses);
                  return !ok && SaysOutOfMemory(error) && layout.Random.State == 5 && losses.empty() &&
                                 t.Zones.empty()
                             ? 0
                             : 1;
              }),
              0);
#endif
}
