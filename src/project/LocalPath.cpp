/*
 * Converts between file-name bytes and QString without losing a byte. Utf8SequenceAt decodes one
 * strict UTF-8 sequence. LocalPathText turns each valid sequence into its character and each other
 * byte into U+DC00 plus that byte, and LocalPath undoes it. IsUtf8 runs the same decoder to tell
 * whether Qt's own conversion would be lossless. UnrepresentablePathProblem uses it on Unix to
 * find directory entries whose lossy reading equals a name picked in a dialog.
 */
#include "project/LocalPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "i18n/Translate.h"

#if defined(Q_OS_UNIX)
#include <dirent.h>
#endif

namespace zw {

const char* const kUnrepresentableName = QT_TRANSLATE_NOOP(
    "FileIo", "Имя файла %1 нельзя представить как текст: в нём есть байты не в кодировке UTF-8. Переименуйте файл.");

namespace {

// The length of the valid UTF-8 sequence at `i` (shortest form, no
// surrogates, at most U+10FFFF), or 0.
size_t Utf8SequenceAt(std::string_view s, size_t i, char32_t& cp) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t n = 0;
    char32_t min = 0;
    // Lead bytes 0xC0 and 0xC1 fall to the else branch, since they could only begin an overlong
    // two-byte form. The `min` bound rejects the other overlong forms: E0 80 80 decodes to 0,
    // which is below 0x800.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

}  // namespace

QString LocalPathText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        if (const size_t n = Utf8SequenceAt(bytes, i, cp); n > 0) {
            const char32_t one[1] = {cp};
            text += QString::fromUcs4(one, 1);
            i += n;
        } else {
            // Only bytes 0x80..0xFF reach here, because every byte below 0x80 is a valid sequence,
            // so the result stays in U+DC80..U+DCFF. For example, byte 0xC8 becomes U+DCC8.
            text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return text;
}

std::string LocalPath(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // This is exactly the range LocalPathText produces for invalid bytes, so U+DCC8 turns back
        // into byte 0xC8.
        if (u >= 0xDC80 && u <= 0xDCFF) {
            bytes += static_cast<char>(u - 0xDC00);
            continue;
        }
        qsizetype n = 1;
        // A surrogate pair goes to toStdString together so that it encodes as one four-byte UTF-8
        // character rather than two separate halves.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            n = 2;
        bytes += text.mid(i, n).toStdString();
        i += n - 1;
    }
    return bytes;
}

bool IsUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t n = Utf8SequenceAt(bytes, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

QStringList LocalArguments(int argc, char** argv) {
    QStringList args;
    // Starting at 1 drops argv[0], the program's name.
    for (int i = 1; i < argc; ++i)
        args << LocalPathText(argv[i]);
    return args;
}

std::string UnrepresentablePathProblem(const QString& path) {
    // Only a path holding U+FFFD can equal Qt's reading of a name whose non-UTF-8 bytes were shown
    // as U+FFFD.
    if (!path.contains(QChar::ReplacementCharacter))
        return {};
#if defined(Q_OS_UNIX)
    const QFileInfo info(path);
    const QString name = info.fileName();
    const std::string folder = LocalPath(info.absolutePath());
    bool clash = false;
    // A folder on the way whose name is not UTF-8 hides every file in it.
    if (info.absolutePath().contains(QChar::ReplacementCharacter) && !QFileInfo(info.absolutePath()).isDir())
        clash = true;
    // If the folder cannot be opened, no entry is compared and only the folder check above can set
    // clash.
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string_view entry = e->d_name;
            // An entry clashes only when its bytes are not UTF-8 and Qt's lossy reading of them
            // equals the chosen name.
            if (!IsUtf8(entry) && QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())) == name) {
                clash = true;
                break;
            }
        }
        ::closedir(dir);
    }
    if (clash)
        return WithArgs(translate("FileIo", kUnrepresentableName), {path.toStdString()});
#endif
    return {};
}

}  // namespace zw
