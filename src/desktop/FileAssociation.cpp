/*
 * Builds the .tpz association entries from the program's path and registers them through a
 * platform backend. On Windows the entries are four registry values: the in-memory backend only
 * records them, and the registry backend writes them under the current user's classes root. For
 * XDG desktops this file assembles three pieces: the embedded desktop entry with its Exec= lines
 * rewritten, the theme icon files and the embedded MIME package. It also merges the
 * default-application line into an existing mimeapps.list. XdgFileAssociation puts these into the
 * user's folders. PlatformFileAssociation picks the backend at compile time.
 */
#include "desktop/FileAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "desktop/ProgramIcon.h"
#include "desktop/XdgAssociation.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

// The resources live in a static library, so their registration has to be
// pulled in by name before the first use.
static void InitPackagingResources() { Q_INIT_RESOURCE(zonewright); }

namespace zw {

// The order matters to callers that compare lists. The extension names the type id, the id carries
// the description, the icon points at the program's first icon (",0"), and the open command quotes
// both the program and the file. For example, C:\zw\zw.exe gives "C:\zw\zw.exe" "%1".
std::vector<RegistryValue> WindowsAssociationValues(const QString& programPath) {
    const QString id = QString::fromLatin1(kProjectTypeId);
    return {
        {QStringLiteral(".tpz"), id},
        {id, QString::fromUtf8(kProjectTypeDescription)},
        {id + QStringLiteral("\\DefaultIcon"), programPath + QStringLiteral(",0")},
        {id + QStringLiteral("\\shell\\open\\command"),
         QStringLiteral("\"") + programPath + QStringLiteral("\" \"%1\"")},
    };
}

namespace {

// One argument of an Exec line: quoted, with the characters that are
// special inside quotes escaped, then escaped again as a string value.
QString ExecArgument(const QString& arg) {
    // The first pass escapes the characters that stay special inside a quoted Exec argument. The
    // second pass applies the string-value escapes on top, so the backslashes the first pass added
    // are doubled again. For example, /opt/a$b becomes /opt/a\$b and then /opt/a\\$b, which is
    // returned inside double quotes.
    QString quoted;
    for (QChar ch : arg) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            quoted += u'\\';
        quoted += ch;
    }
    QString value;
    for (QChar ch : quoted) {
        if (ch == u'\\')
            value += QStringLiteral("\\\\");
        else if (ch == u'\n')
            value += QStringLiteral("\\n");
        else if (ch == u'\r')
            value += QStringLiteral("\\r");
        else if (ch == u'\t')
            value += QStringLiteral("\\t");
        else if (ch == u'%')
            value += QStringLiteral("%%");
        else
            value += ch;
    }
    return QStringLiteral("\"") + value + QStringLiteral("\"");
}

// Compared against trimmed lines, so leading or trailing spaces around the header still match.
const QString kDefaultSection = QStringLiteral("[Default Applications]");

// A missing resource reads as empty bytes rather than failing, so the callers then produce empty
// or near-empty text.
QByteArray PackagingFile(const QString& name) {
    InitPackagingResources();
    QFile f(QStringLiteral(":/packaging/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString DefaultLine() { return QString::fromLatin1(kProjectMimeType) + u'=' + QString::fromLatin1(kDesktopFileName); }

}  // namespace

// Every line starting with Exec= is rewritten, in whichever group it stands. All other lines come
// back unchanged and joined with the same separator.
QString XdgDesktopEntry(const QString& programPath) {
    // The installed entry names the program as a command found on PATH; the
    // user's entry names this program's file.
    QStringList lines = QString::fromUtf8(PackagingFile(QString::fromLatin1(kDesktopFileName))).split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(QStringLiteral("Exec=")))
            line = QStringLiteral("Exec=") + ExecArgument(programPath) + QStringLiteral(" %f");
    }
    return lines.join(u'\n');
}

// Each icon gives one PNG per size in kProgramIconSizes and one scalable SVG, so 2 × (8 + 1) = 18
// files, with paths relative to the data home. "%1x%1" takes the size twice, because arg() fills
// every %1 before the context and name fill %2 and %3.
std::vector<ThemeIconFile> XdgThemeIcons() {
    const struct {
        const char* context;
        const char* name;
        QByteArray (*png)(int);
        QByteArray (*svg)();
    } icons[] = {
        {"apps", kIconName, ProgramIconPng, ProgramIconSvg},
        {"mimetypes", kProjectFileIconName, ProjectFileIconPng, ProjectFileIconSvg},
    };
    std::vector<ThemeIconFile> files;
    for (const auto& icon : icons) {
        const QString context = QString::fromLatin1(icon.context), name = QString::fromLatin1(icon.name);
        for (int size : kProgramIconSizes)
            files.push_back(
                {QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(context, name), icon.png(size)});
        files.push_back({QStringLiteral("icons/hicolor/scalable/%1/%2.svg").arg(context, name), icon.svg()});
    }
    return files;
}

QString XdgMimePackage() { return QString::fromUtf8(PackagingFile(QString::fromLatin1(kMimePackageFileName))); }

// The empty piece after a final newline is dropped first, so rejoining with one trailing newline
// does not add a blank line. An empty `existing` therefore becomes an empty list and the result is
// just the header and the default line, each followed by a newline.
QString MergeMimeAppsList(const QString& existing) {
    QStringList lines = existing.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString key = QString::fromLatin1(kProjectMimeType) + u'=';

    // Only the first [Default Applications] header is used; any later header with the same name is
    // left untouched.
    int section = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == kDefaultSection) {
            section = i;
            break;
        }
    }
    // With no section, one is appended at the end, after a blank line unless the text already ends
    // with one.
    if (section < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(kDefaultSection);
        lines.append(DefaultLine());
        return lines.join(u'\n') + u'\n';
    }
    // The section runs up to the next line whose trimmed text starts with '[', or to the end of
    // the list.
    int end = section + 1;
    while (end < lines.size() && !lines[end].trimmed().startsWith(u'['))
        ++end;
    bool replaced = false;
    // The first line for our type is replaced and any later duplicates are removed. Decrementing i
    // and end keeps both indices on the same lines after removeAt shifts the rest up. The key
    // includes '=', so a type whose name merely begins the same way does not match.
    for (int i = section + 1; i < end; ++i) {
        if (lines[i].trimmed().startsWith(key)) {
            if (!replaced) {
                lines[i] = DefaultLine();
                replaced = true;
            } else {
                lines.removeAt(i);
                --i;
                --end;
            }
        }
    }
    // A new line goes before the section's trailing blank lines, so the gap before the next header
    // is kept. For example, with the header at 0, "a=b" at 1, a blank line at 2 and a header at 3:
    // end is 3, at steps back to 2, and the line is inserted at 2.
    if (!replaced) {
        int at = end;
        while (at > section + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, DefaultLine());
    }
    return lines.join(u'\n') + u'\n';
}

// Every call is counted, failing ones included; on failure `values` keeps what it held before.
Result<> InMemoryFileAssociation::Register(const QString& programPath) {
    ++registrations;
    if (!failWith.isEmpty())
        return Fail(failWith.toStdString());
    values = WindowsAssociationValues(programPath);
    return {};
}

#ifdef Q_OS_WIN
// In Qt's native format a "Default" key names a key's unnamed value, and '/' separates subkeys,
// hence the replacement of backslashes.
Result<> RegistryFileAssociation::Register(const QString& programPath) {
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    for (const RegistryValue& v : WindowsAssociationValues(programPath)) {
        QString key = v.key;
        key.replace(u'\\', u'/');
        classes.setValue(key + QStringLiteral("/Default"), v.value);
    }
    // sync() does the actual writing, so the status is only meaningful after it.
    classes.sync();
    if (classes.status() != QSettings::NoError)
        return Fail(QCoreApplication::translate("FileAssociation",
                                                "Не удалось записать в реестр связь файлов .tpz с программой.")
                        .toStdString());
    return {};
}
#endif

// Elsewhere the disk backend is created with runTools set, so the desktop's cache tools are run
// when they are installed.
std::unique_ptr<FileAssociation> PlatformFileAssociation() {
#ifdef Q_OS_WIN
    return std::make_unique<RegistryFileAssociation>();
#else
    return std::make_unique<XdgFileAssociation>(XdgPlacesFromEnvironment(), std::make_shared<DiskXdgFiles>(true));
#endif
}

}  // namespace zw
