// Reads arbitrary bytes as a project file; whatever loads must be written
// and read back to the same template, and, checked and compiled into a small
// table, must be listed there under its name and import back to what was
// written.
//
// An input that starts with 'P' is taken as a raw payload and packed behind
// the signature first, so that mutations reach the record parser instead of
// only breaking the zlib stream's checksum.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <zlib.h>

#include "RoundTrip.h"
#include "model/Check.h"
#include "project/ProjectFile.h"

namespace {

std::string PackPayload(std::string_view payload) {
    uLongf size = compressBound(static_cast<uLong>(payload.size()));
    std::string out = "TMPLv099";
    out.resize(8 + size);
    compress2(reinterpret_cast<Bytef*>(out.data() + 8), &size, reinterpret_cast<const Bytef*>(payload.data()),
              static_cast<uLong>(payload.size()), 1);
    out.resize(8 + size);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string packed;
    if (!input.empty() && input[0] == 'P') {
        packed = PackPayload(input.substr(1));
        input = packed;
    }
    const zw::Result<zw::TRmg> first = zw::ReadProject(input);
    if (!first) {
        if (first.error().empty()) {
            std::fprintf(stderr, "failed read without a message\n");
            std::abort();
        }
        return 0;
    }
    const zw::Result<std::string> bytes = zw::WriteProject(*first);
    if (!bytes) {
        std::fprintf(stderr, "a loaded template cannot be written: %s\n", bytes.error().c_str());
        std::abort();
    }
    const zw::Result<zw::TRmg> second = zw::ReadProject(*bytes);
    if (!second || !(*second == *first)) {
        std::fprintf(stderr, "round trip changed the template: %s\n", second.error().c_str());
        std::abort();
    }
    const zw::Result<std::string> again = zw::WriteProject(*second);
    if (!again || *again != *bytes) {
        std::fprintf(stderr, "saving a loaded project is not byte-identical\n");
        std::abort();
    }

    const zw::Result<> check = zw::chkerror(*first);
    if (check.ok() != check.error().empty())
        zwfuzz::Fail("the check's result and message disagree");
    const zw::Result<std::string> name = zw::TableName(first->Name);
    zwfuzz::CheckComesBack(*first, name ? *name : std::string("Fuzz"));
    return 0;
}
