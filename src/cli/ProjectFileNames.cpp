/*
 * Turns template names into distinct project file names. ProjectFileStem replaces forbidden and
 * control characters and guards Windows device names. CutUtf8 shortens the result to the byte
 * limit without splitting a character. ProjectFileNames walks the names in order and remembers
 * every name given so far, compared case-folded. A duplicate gets " (N)", and per base name it
 * remembers the next N to try.
 */
#include "cli/ProjectFileNames.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>
#include <array>

namespace zw::cli {

namespace {

bool Replaced(char32_t c) {
    // C0 controls, DEL and the C1 range 0x80–0x9F are replaced. The c < 0x80 test keeps a
    // non-ASCII code point from being narrowed to a char that happens to match one of the listed
    // punctuation marks.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
        return true;
    return c < 0x80 && std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

// Names that Windows gives to devices whatever the extension.
bool IsDeviceName(const QString& word) {
    // The set is built once. It holds CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0–COM9 and
    // LPT0–LPT9, plus COM and LPT followed by superscript ¹, ² or ³. The lookup upper-cases the
    // word first.
    static const QSet<QString> kDevices = [] {
        QSet<QString> s{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
        for (const QString& port : {QString("COM"), QString("LPT")}) {
            for (char d = '0'; d <= '9'; ++d)
                s.insert(port + QChar(d));
            for (char16_t sup : {u'\u00B9', u'\u00B2', u'\u00B3'})
                s.insert(port + QChar(sup));
        }
        return s;
    }();
    return kDevices.contains(word.toUpper());
}

// The first `maxBytes` bytes of `utf8`, not ending inside a character.
std::string CutUtf8(const std::string& utf8, size_t maxBytes) {
    // The loop backs up from maxBytes while the byte there is a UTF-8 continuation byte
    // (10xxxxxx), so the cut falls before a lead byte. Example: for "aЖ" (bytes 61 D0 96) and
    // maxBytes 2, byte[2] is 0x96, so end becomes 1 and the result is "a".
    if (utf8.size() <= maxBytes)
        return utf8;
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.substr(0, end);
}

}  // namespace

std::string ProjectFileStem(std::string_view templateName) {
    QString stem;
    for (const char32_t c :
         QString::fromUtf8(templateName.data(), static_cast<qsizetype>(templateName.size())).toUcs4()) {
        if (Replaced(c))
            stem += QChar('_');
        else
            stem += QString::fromUcs4(&c, 1);
    }
    if (stem.isEmpty())
        return "_";
    // "CON", "con.old" and "CON " all name the console on Windows.
    const qsizetype dot = stem.indexOf('.');
    // The device word runs up to the first dot, with trailing spaces dropped. The '_' goes at that
    // point, so "con.old" becomes "con_.old" and "CON " becomes "CON_ ".
    qsizetype wordEnd = dot < 0 ? stem.size() : dot;
    while (wordEnd > 0 && stem[wordEnd - 1] == ' ')
        --wordEnd;
    if (IsDeviceName(stem.left(wordEnd)))
        stem.insert(wordEnd, QChar('_'));
    return stem.toStdString();
}

std::vector<std::string> ProjectFileNames(const std::vector<std::string>& templateNames) {
    const std::string extension = ".tpz";
    std::vector<std::string> names;
    names.reserve(templateNames.size());
    QSet<QString> taken;
    QHash<QString, int> nextNumber;  // so that many equal names cost no more than different ones
    for (const std::string& templateName : templateNames) {
        const std::string stem = ProjectFileStem(templateName);
        // The stem is cut so that stem plus ".tpz" stays within kMaxProjectFileNameBytes.
        std::string name = CutUtf8(stem, kMaxProjectFileNameBytes - extension.size()) + extension;
        const QString key = QString::fromStdString(name).toCaseFolded();
        if (taken.contains(key)) {
            // Example for names "A", "a", "A": the first gives "A.tpz". The second folds to the
            // same key, tries n=2, gets "a (2).tpz" and stores 3 as the next number. The third
            // starts at 3 and gets "A (3).tpz". The stem is cut shorter by the number's length.
            for (int n = nextNumber.value(key, 2);; ++n) {
                const std::string number = " (" + std::to_string(n) + ")";
                name = CutUtf8(stem, kMaxProjectFileNameBytes - extension.size() - number.size()) + number + extension;
                if (!taken.contains(QString::fromStdString(name).toCaseFolded())) {
                    nextNumber.insert(key, n + 1);
                    break;
                }
            }
        }
        // Numbered names are recorded too, so a later template literally named "A (2)" is numbered
        // in turn rather than clashing.
        taken.insert(QString::fromStdString(name).toCaseFolded());
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace zw::cli
