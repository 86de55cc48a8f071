// Helpers that build project files byte by byte for the tests.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zw::test {

// Little-endian: Le32(4) gives 04 00 00 00, and going through uint32_t turns a negative value into
// its two's complement bytes.
inline std::string Le32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>(u >> 24)};
}

inline std::string Deflate(std::string_view payload, int level = 9) {
    // The buffer starts at zlib's worst-case size for this input and is cut to the size compress2
    // reports.
    uLongf size = compressBound(static_cast<uLong>(payload.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(payload.data()),
              static_cast<uLong>(payload.size()), level);
    out.resize(size);
    return out;
}

inline std::string Inflate(std::string_view packed) {
    // Output is limited to 1 MiB; a payload that inflates past that, like a broken stream, gives
    // the text "<bad stream>" rather than an error.
    std::string out(1 << 20, '\0');
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK)
        return "<bad stream>";
    out.resize(size);
    return out;
}

// A file is the eight bytes "TMPLv099" followed by the zlib stream of the payload.
inline std::string FileOf(std::string_view payload) { return "TMPLv099" + Deflate(payload); }

// The 44 bytes of the header and player blocks of the default template.
inline std::string DefaultHeader() { return Le32(4) + Le32(9) + Le32(0) + std::string(32, '\0'); }

// A 0x06 byte, the name's length in one byte, then the name.
inline std::string ShortName(std::string_view name) {
    return std::string{'\x06', static_cast<char>(name.size())} + std::string(name);
}

}  // namespace zw::test
