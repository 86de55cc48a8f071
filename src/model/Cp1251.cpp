/*
 * Converts between the single-byte Windows-1251 code page and UTF-8. Bytes below 0x80 pass
 * unchanged, 0xC0..0xFF map arithmetically onto U+0410..U+044F, and 0x80..0xBF go through a
 * 64-entry table that encoding searches in reverse. NextCodePoint is the UTF-8 reader shared by
 * Utf8ToCp1251 and IsValidUtf8. Decoding never fails; encoding returns nullopt on malformed UTF-8
 * or on a code point with no byte.
 */
#include "model/Cp1251.h"

#include <array>
#include <cstdint>

namespace zw {

namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char32_t Decode(uint8_t b) {
    if (b < 0x80)
        return b;
    if (b >= 0xC0)
        return 0x0410 + (b - 0xC0);
    // Only 0x80..0xBF reach here, so the index is 0..63.
    return kHigh[b - 0x80];
}

int Encode(char32_t c) {
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<int>(0xC0 + (c - 0x0410));
    // This is a linear search of the table; -1 means the code point has no byte in this code page.
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Reads one code point at text[i]; advances i. Returns -1 on malformed input.
long NextCodePoint(std::string_view text, size_t& i) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    int len;
    char32_t c;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // The lead byte's high bits give the sequence length. A stray continuation byte or a byte of
    // 0xF8 and above falls to the final else.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
    } else
        return -1;
    // Callers loop only while i < size. This check makes sure the whole sequence fits before its
    // continuation bytes are read.
    if (i + len > text.size())
        return -1;
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return -1;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, surrogates and values beyond 0x10FFFF. For example, C0 80 decodes to
    // 0, which is below kMin[2] = 0x80, so it fails.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return -1;
    // i advances only on success.
    i += len;
    return static_cast<long>(c);
}

}  // namespace

// Worked example: U+0410 takes the two-byte branch, giving 0xC0|0x10 = 0xD0, then 0x80|0x10 =
// 0x90.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // A decoded byte can need up to three UTF-8 bytes, so this reserve is only a hint.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes)
        AppendUtf8(out, Decode(static_cast<uint8_t>(ch)));
    return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const long c = NextCodePoint(utf8, i);
        if (c < 0)
            return std::nullopt;
        const int b = Encode(static_cast<char32_t>(c));
        if (b < 0)
            return std::nullopt;
        out += static_cast<char>(b);
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size())
        if (NextCodePoint(text, i) < 0)
            return false;
    return true;
}

}  // namespace zw
