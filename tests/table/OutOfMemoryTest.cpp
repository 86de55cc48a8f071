// Running out of memory in the core's entry points is an error message, not
// an exception. The test program's allocator can be told to refuse every
// block above a size, as a machine without memory to spare would refuse the
// large ones first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "model/Limits.h"
#include "project/ProjectFile.h"
#include "support/ProjectTestUtil.h"
#include "support/ResultAssert.h"
#include "table/TableFile.h"

using zw::test::Ok;

namespace {

// The largest block that may be allocated; 0 without limit.
std::size_t gLargestBlock = 0;

void* Allocate(std::size_t n) {
    if (gLargestBlock > 0 && n > gLargestBlock)
        throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

// Refuses blocks larger than `bytes` while it lives.
class LargestBlock {
public:
    explicit LargestBlock(std::size_t bytes) { gLargestBlock = bytes; }
    ~LargestBlock() { gLargestBlock = 0; }
};

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace zw;

namespace {

bool SaysOutOfMemory(const std::string& error) { return error.find("Недостаточно памяти") != std::string::npos; }

}  // namespace

TEST(OutOfMemory, CompileReportsItAndChangesNothing) {
    TRmg big = DefaultTemplate;
    big.Zones.assign(2000, DefaultZone);
    TConnection c = DefaultConnection;
    c.PassageCount = kMaxPassages;
    for (int32_t i = 0; i < 4000; ++i) {
        c.ZoneA = i % 2000;
        c.ZoneB = (i * 7 + 1) % 2000;
        big.Connections.push_back(c);
    }
    const TRmg before = big;
    // Too little to copy the template, then enough to copy it but not to
    // hold its 3 MB of rows.
    for (const std::size_t budget : {std::size_t{64} << 10, std::size_t{2} << 20}) {
        std::string table = "header\r\n";
        Result<> compiled;
        {
            LargestBlock limit(budget);
            compiled = CompileIntoTable(table, big, "Big");
        }
        EXPECT_FALSE(compiled.ok()) << budget;
        EXPECT_TRUE(SaysOutOfMemory(compiled.error())) << budget << ": " << compiled.error();
        EXPECT_EQ(table, "header\r\n") << budget;
        EXPECT_EQ(big, before) << budget;
    }
}

TEST(OutOfMemory, ReadingAProjectReportsIt) {
    const std::string file = test::FileOf(test::ShortName("b") + test::DefaultHeader() + test::Le32(0) + test::Le32(0) +
                                          std::string(size_t{4} << 20, '\0'));
    Result<TRmg> r = Fail("not read");
    {
        LargestBlock limit(64 << 10);
        r = ReadProject(file);
    }
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(SaysOutOfMemory(r.error())) << r.error();
}

TEST(OutOfMemory, ImportReportsItAndLeavesTheGeneratorAsItWas) {
    // 3000 zones of about 200 bytes each.
    std::string table = "header\r\nZ\t1\t2\t1\r\n";
    for (int z = 2; z <= 3000; ++z)
        table += "\t\t\t" + std::to_string(z) + "\r\n";
    const auto list = ScanTemplates(table);
    ASSERT_EQ(list.size(), 1u);
    GraphLayout layout;
    layout.Random.State = 5;
    ImportLosses losses{{"stale"}, {0}};
    Result<TRmg> t = Fail("not imported");
    {
        LargestBlock limit(64 << 10);
        t = ImportChosen(table, list[0], layout, &losses);
    }
    EXPECT_FALSE(t.ok());
    EXPECT_TRUE(SaysOutOfMemory(t.error())) << t.error();
    EXPECT_EQ(layout.Random.State, 5u);
    EXPECT_TRUE(losses.empty());
    EXPECT_TRUE(losses.zonesLosingPassages.empty());
    // With memory to spare the same import succeeds.
    TRmg again;
    EXPECT_TRUE(Ok(ImportChosen(table, list[0], layout), again));
    EXPECT_EQ(again.Zones.size(), 3000u);
}
