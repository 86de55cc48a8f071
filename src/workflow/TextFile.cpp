/*
 * Drops a leading UTF-8 byte order mark. The rest is decoded as UTF-8 when valid, otherwise
 * converted from Windows-1251.
 */
#include "workflow/TextFile.h"

#include "model/Cp1251.h"

namespace zw {

QString DecodeTextFile(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kBom.size()) == kBom)
        bytes.remove_prefix(kBom.size());
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

}  // namespace zw
