/*
 * Reads and writes project files. ReadProject checks the signature, Inflate unpacks the single
 * zlib stream behind it under a size cap, and ParsePayload walks the payload with PayloadReader:
 * the name first, then the header and player kinds, then the counted zone and connection records
 * through RecordLayout. WriteProject builds the payload in the same order, picks the shortest name
 * encoding and compresses it after the signature. Each failure returns a translated message
 * through Fail, and the loaders turn std::bad_alloc into a message as well.
 */
#include "project/ProjectFile.h"

#include <zlib.h>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "i18n/Translate.h"
#include "model/Cp1251.h"
#include "model/Limits.h"
#include "model/Ranges.h"
#include "project/FileIo.h"
#include "project/RecordLayout.h"

namespace zw {

const char* const kProjectLoadFailedMessage = QT_TRANSLATE_NOOP("ProjectFile", "Не удалось загрузить файл шаблона!");

namespace {

constexpr std::string_view kSignature = "TMPLv099";

// The largest payload a project may unpack to. A template of a thousand
// zones and connections needs well under a megabyte; the cap only stops a
// small file from unpacking into gigabytes.
constexpr size_t kMaxPayload = size_t{64} << 20;

// This tag byte comes before the name. WriteProject emits only kNameShort, kNameLong and
// kNameUtf8, while ReadName accepts all four.
enum NameType : unsigned char {
    kNameShort = 0x06,  // 1-byte length, Windows-1251
    kNameLong = 0x0C,   // int32 length, Windows-1251
    kNameUtf16 = 0x12,  // int32 count of UTF-16LE code units (read only)
    kNameUtf8 = 0x14,   // int32 byte count, UTF-8
};

std::string Corrupt(const std::string& why) {
    return WithArgs(translate("ProjectFile", "Файл шаблона повреждён: %1"), {why});
}

// Unpacks the zlib stream that must fill `packed` exactly.
Result<std::string> Inflate(std::string_view packed) {
    std::string out;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        return Fail(Corrupt(translate("ProjectFile", "не удалось начать распаковку")));
    }
    // Ends the stream however this returns, running out of memory included.
    struct StreamEnd {
        z_stream& zs;
        ~StreamEnd() { inflateEnd(&zs); }
    } streamEnd{zs};
    auto in = reinterpret_cast<const Bytef*>(packed.data());
    size_t inLeft = packed.size();
    // Each inflate call writes into this 64 KiB chunk. Each chunk is checked against kMaxPayload
    // before it is appended, so `out` never grows past the cap.
    char chunk[1 << 16];
    int rc = Z_OK;
    for (;;) {
        if (zs.avail_in == 0 && inLeft > 0) {
            // avail_in is a uInt, so any input larger than UINT_MAX is fed in slices.
            const auto n = static_cast<uInt>(std::min<size_t>(inLeft, UINT_MAX));
            zs.next_in = const_cast<Bytef*>(in);
            zs.avail_in = n;
            in += n;
            inLeft -= n;
        }
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - zs.avail_out;
        if (out.size() + produced > kMaxPayload)
            return Fail(Corrupt(WithArgs(translate("ProjectFile", "распакованные данные больше допустимых %1 МБ"),
                                         {std::to_string(kMaxPayload >> 20)})));
        out.append(chunk, produced);
        if (rc == Z_STREAM_END) {
            // The stream must end exactly where the file does. Unread input left in zs or in the
            // remaining slice means there are trailing bytes.
            if (zs.avail_in != 0 || inLeft != 0)
                return Fail(Corrupt(translate("ProjectFile", "после сжатых данных есть лишние байты")));
            return out;
        }
        // A fresh output chunk is given on every call, so Z_BUF_ERROR means no progress was
        // possible. All input consumed with nothing produced likewise means the stream stops
        // short.
        if (rc == Z_BUF_ERROR || (rc == Z_OK && produced == 0 && zs.avail_in == 0 && inLeft == 0))
            return Fail(Corrupt(translate("ProjectFile", "сжатые данные обрываются")));
        if (rc != Z_OK)
            return Fail(Corrupt(translate("ProjectFile", "сжатые данные испорчены")));
    }
}

// Sequential reader over the payload; every read checks the bytes left.
class PayloadReader {
public:
    explicit PayloadReader(std::string_view data) : data_(data) {}
    size_t Left() const { return data_.size() - pos_; }
    // When fewer than n bytes remain, this returns false without moving, so a failed read leaves
    // the position unchanged.
    bool Take(size_t n, std::string_view& out) {
        if (n > Left())
            return false;
        out = data_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    bool Int(int32_t& v) {
        std::string_view b;
        if (!Take(4, b))
            return false;
        v = ReadInt32(b.data());
        return true;
    }
    bool Byte(unsigned char& v) {
        std::string_view b;
        if (!Take(1, b))
            return false;
        v = static_cast<unsigned char>(b[0]);
        return true;
    }

private:
    std::string_view data_;
    size_t pos_ = 0;
};

// A high surrogate must be followed by a low one. For example, D83D DE00 gives 0x10000 + (0x3D <<
// 10) + 0x200 = U+1F600. A lone low surrogate is refused as well.
bool Utf16LeToUtf8(std::string_view bytes, std::string& out) {
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i])) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8);
    };
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= units)
                return false;
            const uint32_t lo = unit(i + 1);
            if (lo < 0xDC00 || lo > 0xDFFF)
                return false;
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
            ++i;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        } else {
            AppendUtf8(out, u);
        }
    }
    return true;
}

std::string NameCut() { return translate("ProjectFile", "данные обрываются в названии шаблона"); }

Failure NameTooLong() {
    return Fail(WithArgs(
        translate("ProjectFile", "Название шаблона длиннее %1 байт; открыть можно шаблон с более коротким названием."),
        {std::to_string(kMaxProjectNameBytes)}));
}

// The name as read, unless it is longer than a project may hold.
Result<std::string> CappedName(std::string name) {
    if (name.size() > kMaxProjectNameBytes)
        return NameTooLong();
    return name;
}

Result<std::string> ReadName(PayloadReader& r) {
    unsigned char type = 0;
    if (!r.Byte(type)) {
        return Fail(Corrupt(NameCut()));
    }
    int64_t length = 0;
    if (type == kNameShort) {
        unsigned char n = 0;
        if (!r.Byte(n)) {
            return Fail(Corrupt(NameCut()));
        }
        length = n;
    } else if (type == kNameLong || type == kNameUtf8 || type == kNameUtf16) {
        int32_t n = 0;
        if (!r.Int(n)) {
            return Fail(Corrupt(NameCut()));
        }
        if (n < 0) {
            return Fail(Corrupt(
                WithArgs(translate("ProjectFile", "отрицательная длина названия шаблона (%1)"), {std::to_string(n)})));
        }
        // UTF-16 lengths count two-byte units, so 5 units take 10 bytes. int64 holds the doubled
        // value of any int32.
        length = type == kNameUtf16 ? int64_t{n} * 2 : n;
    } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", type);
        return Fail(Corrupt(WithArgs(translate("ProjectFile", "неизвестный тип названия шаблона (%1)"), {hex})));
    }
    std::string_view text;
    // The length is compared in 64 bits before the cast, so a length that cannot fit in size_t is
    // refused rather than wrapped.
    if (static_cast<uint64_t>(length) > r.Left() || !r.Take(static_cast<size_t>(length), text)) {
        return Fail(Corrupt(NameCut()));
    }
    // Every stored byte of a Windows-1251 or UTF-8 name, and every two of a
    // UTF-16 one, give at least one byte of the name: a longer one is
    // refused before it is converted.
    if (static_cast<uint64_t>(length) > (type == kNameUtf16 ? 2 : 1) * uint64_t{kMaxProjectNameBytes})
        return NameTooLong();
    switch (type) {
    case kNameShort:
    case kNameLong:
        // A Windows-1251 letter may become two UTF-8 bytes, so the cap is checked again after
        // conversion.
        return CappedName(Cp1251ToUtf8(text));
    case kNameUtf8:
        if (!IsValidUtf8(text)) {
            return Fail(Corrupt(translate("ProjectFile", "название шаблона не является правильным текстом UTF-8")));
        }
        // UTF-8 is kept byte for byte, so the length check above already bounds it.
        return std::string(text);
    default: {
        std::string name;
        if (!Utf16LeToUtf8(text, name)) {
            return Fail(Corrupt(translate("ProjectFile", "в названии шаблона непарный суррогат UTF-16")));
        }
        return CappedName(std::move(name));
    }
    }
}

// Reads a record count and checks it against the cap and the bytes left.
Result<size_t> ReadCount(PayloadReader& r, size_t recordSize, int64_t cap, const std::string& what) {
    int32_t n = 0;
    if (!r.Int(n)) {
        return Fail(Corrupt(WithArgs(translate("ProjectFile", "данные обрываются перед количеством %1"), {what})));
    }
    if (n < 0) {
        return Fail(
            Corrupt(WithArgs(translate("ProjectFile", "отрицательное количество %1 (%2)"), {what, std::to_string(n)})));
    }
    // Too many records is reported without the corruption prefix, as a limit of this program
    // rather than damage to the file.
    if (n > cap) {
        return Fail(WithArgs(
            translate("ProjectFile",
                      "Шаблон содержит слишком много %1 (%2); открыть можно шаблон, в котором их не более %3."),
            {what, std::to_string(n), std::to_string(cap)}));
    }
    // The check against the bytes left comes before reserve, so a forged count cannot allocate
    // more than the file can fill. A non-negative int32 times a record size fits in 64 bits.
    if (static_cast<uint64_t>(n) * recordSize > r.Left()) {
        return Fail(
            Corrupt(WithArgs(translate("ProjectFile", "количество %1 (%2) больше, чем помещается в оставшихся данных"),
                             {what, std::to_string(n)})));
    }
    return static_cast<size_t>(n);
}

Result<TRmg> ParsePayload(std::string_view payload) {
    PayloadReader r(payload);
    TRmg t;
    Result<std::string> name = ReadName(r);
    if (!name)
        return Fail(name.error());
    t.Name = std::move(*name);
    // The header fields are MinSize, MaxSize and PlayerCountIndex in that order, the same order
    // WriteProject uses.
    if (!r.Int(t.MinSize) || !r.Int(t.MaxSize) || !r.Int(t.PlayerCountIndex)) {
        return Fail(Corrupt(translate("ProjectFile", "данные обрываются в заголовке шаблона")));
    }
    for (int32_t& k : t.PlayerKinds)
        if (!r.Int(k)) {
            return Fail(Corrupt(translate("ProjectFile", "данные обрываются в списке игроков")));
        }
    std::string_view rec;
    const Result<size_t> zones = ReadCount(r, kZoneRecordSize, kMaxTemplateZones, translate("ProjectFile", "локаций"));
    if (!zones)
        return Fail(zones.error());
    t.Zones.reserve(*zones);
    for (size_t i = 0; i < *zones; ++i) {
        // Take cannot fail here, because ReadCount already checked the count times the record size
        // against Left().
        r.Take(kZoneRecordSize, rec);
        t.Zones.push_back(ParseZone(rec));
    }
    const Result<size_t> connections =
        ReadCount(r, kConnectionRecordSize, kMaxTemplateConnections, translate("ProjectFile", "переходов"));
    if (!connections)
        return Fail(connections.error());
    t.Connections.reserve(*connections);
    for (size_t i = 0; i < *connections; ++i) {
        r.Take(kConnectionRecordSize, rec);
        t.Connections.push_back(ParseConnection(rec));
    }
    // Bytes after the last connection are ignored, as the editor always
    // did; bytes after the zlib stream are not.
    for (size_t i = 0; i < t.Connections.size(); ++i) {
        const TConnection& c = t.Connections[i];
        if (HasValidEnds(t, c))
            continue;
        // The report names ZoneA when it lies outside 0..Zones.size()-1, otherwise ZoneB. Numbers
        // are shown one-based, and int64 keeps INT32_MAX + 1 from overflowing.
        const int32_t bad = (c.ZoneA < 0 || static_cast<size_t>(c.ZoneA) >= t.Zones.size()) ? c.ZoneA : c.ZoneB;
        return Fail(Corrupt(WithArgs(
            translate("ProjectFile", "переход %1 ссылается на несуществующую локацию %2 (локаций в шаблоне: %3)"),
            {std::to_string(i + 1), std::to_string(int64_t{bad} + 1), std::to_string(t.Zones.size())})));
    }
    return t;
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

Result<TRmg> ReadProject(std::string_view fileBytes) {
    // A short or wrong signature gives the plain load-failed message rather than a corruption
    // report.
    if (fileBytes.size() < kSignature.size() || fileBytes.substr(0, kSignature.size()) != kSignature)
        return Fail(translate("ProjectFile", kProjectLoadFailedMessage));
    try {
        const Result<std::string> payload = Inflate(fileBytes.substr(kSignature.size()));
        if (!payload)
            return Fail(payload.error());
        return ParsePayload(*payload);
    } catch (const std::bad_alloc&) {
        return Fail(translate("ProjectFile", "Недостаточно памяти, чтобы открыть файл шаблона"));
    }
}

Result<std::string> WriteProject(const TRmg& t) {
    std::string payload;
    const std::string& name = t.Name;
    if (!IsValidUtf8(name)) {
        return Fail(translate("ProjectFile", "Название шаблона не является правильным текстом UTF-8"));
    }
    // What could not be opened again is not written.
    if (name.size() > kMaxProjectNameBytes) {
        return Fail(WithArgs(translate("ProjectFile", "Название шаблона длиннее %1 байт; сократите его."),
                             {std::to_string(kMaxProjectNameBytes)}));
    }
    // An ASCII name of up to 255 bytes takes the short header. Longer ASCII uses the Windows-1251
    // tag with an int32 length, because ASCII bytes read the same in Windows-1251. Anything else
    // is stored as UTF-8. For example, a 300-byte ASCII name gets tag 0x0C and length 300.
    if (IsAscii(name) && name.size() <= 255) {
        payload += static_cast<char>(kNameShort);
        payload += static_cast<char>(name.size());
    } else {
        payload += static_cast<char>(IsAscii(name) ? kNameLong : kNameUtf8);
        AppendInt32(payload, static_cast<int32_t>(name.size()));
    }
    payload += name;
    AppendInt32(payload, t.MinSize);
    AppendInt32(payload, t.MaxSize);
    AppendInt32(payload, t.PlayerCountIndex);
    for (int32_t k : t.PlayerKinds)
        AppendInt32(payload, k);
    AppendInt32(payload, static_cast<int32_t>(t.Zones.size()));
    for (const TZone& z : t.Zones)
        AppendZone(payload, z);
    AppendInt32(payload, static_cast<int32_t>(t.Connections.size()));
    for (const TConnection& c : t.Connections)
        AppendConnection(payload, c);

    // compressBound gives room for the worst case, so compress2 can write straight into `out`.
    // compress2 then sets packedSize to the real length, and the string is trimmed to it.
    uLongf packedSize = compressBound(static_cast<uLong>(payload.size()));
    std::string out(kSignature);
    out.resize(kSignature.size() + packedSize);
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data() + kSignature.size()), &packedSize,
                             reinterpret_cast<const Bytef*>(payload.data()), static_cast<uLong>(payload.size()),
                             Z_BEST_COMPRESSION);
    if (rc != Z_OK) {
        return Fail(translate("ProjectFile", "Не удалось сжать данные шаблона"));
    }
    out.resize(kSignature.size() + packedSize);
    return out;
}

Result<TRmg> LoadProjectFile(const std::string& path) {
    try {
        // The size cap refuses a larger file before any of it is read.
        const Result<std::string> bytes = ReadWholeFile(path, kMaxProjectFileSize);
        if (!bytes)
            return Fail(bytes.error());
        return ReadProject(*bytes);
    } catch (const std::bad_alloc&) {
        return Fail(WithArgs(translate("ProjectFile", "Недостаточно памяти, чтобы открыть файл шаблона %1"), {path}));
    }
}

Result<> SaveProjectFile(const std::string& path, const TRmg& t) {
    const Result<std::string> bytes = WriteProject(t);
    if (!bytes)
        return Fail(bytes.error());
    return WriteWholeFile(path, *bytes);
}

}  // namespace zw
