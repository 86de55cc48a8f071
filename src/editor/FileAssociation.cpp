/*
 * Registers .tpz project files with this program. On Windows it writes per-user registry values
 * under Software\Classes. Elsewhere it writes the XDG files under the data and config homes: a
 * desktop entry, hicolor icons, a shared-mime-info package and the default entry in mimeapps.list.
 * WindowsAssociationValues supplies the key/value list for both the registry writer and the
 * in-memory variant, which only records values and counts calls. PlatformFileAssociation picks the
 * implementation at compile time. Each Register returns its first failure and keeps whatever it
 * had already written.
 */
#include "editor/FileAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "editor/ProgramIcon.h"
#include "project/FileIo.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace zw {

// Four pairs of key and default value. The extension maps to the type id, and the id gets the
// description. The icon is the program's first icon resource (",0"). The open command runs the
// quoted program with the file as quoted "%1".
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
    // Two escaping layers. First, Exec quoting puts a backslash before ", `, $ and \. Then
    // desktop-file string escaping doubles every backslash, including the ones just added.
    // Example: /a"b becomes /a\"b, then /a\\"b, returned as "/a\\"b".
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

const QString kDefaultSection = QStringLiteral("[Default Applications]");

QString DefaultLine() {
    return QString::fromLatin1(kProjectMimeType) + u'=' + QString::fromLatin1(kDesktopFileName);
}

Result<> WriteBytes(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Fail(QCoreApplication::translate("FileAssociation", "Не удалось создать папку %1")
                        .arg(QFileInfo(path).absolutePath())
                        .toStdString());
    return WriteWholeFile(path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

Result<> WriteText(const QString& path, const QString& text) { return WriteBytes(path, text.toUtf8()); }

// Writes the file unless it holds these bytes already.
Result<> WriteIfDifferent(const QString& path, const QByteArray& bytes) {
    // A missing or unreadable file, or one with a different size or content, is rewritten.
    // Identical icons are left untouched on repeated registrations.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes)
        return {};
    return WriteBytes(path, bytes);
}

// A tool that is not installed is skipped silently. One that is found is started detached, and its
// exit status is never checked.
void RunIfInstalled(const QString& program, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(program);
    if (!exe.isEmpty())
        QProcess::startDetached(exe, args);
}

}  // namespace

// QString::arg fills placeholders by their number, not by where they appear. So kIconName goes to
// %3 even though Icon= comes before MimeType=%2. The %f after the program is the desktop field
// code for the opened file.
QString XdgDesktopEntry(const QString& programPath) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Зоноплан\n"
                          "Comment=Редактор шаблонов для случайных карт HMM3\n"
                          "Exec=%1 %f\n"
                          "Icon=%3\n"
                          "MimeType=%2;\n"
                          "Terminal=false\n"
                          "Categories=Game;\n")
        .arg(ExecArgument(programPath), QString::fromLatin1(kProjectMimeType), QString::fromLatin1(kIconName));
}

// One PNG per size in kProgramIconSizes, under hicolor/NxN/apps, plus a scalable SVG. The paths
// are relative to the data home.
std::vector<ThemeIconFile> XdgThemeIcons() {
    const QString name = QString::fromLatin1(kIconName);
    std::vector<ThemeIconFile> files;
    for (int size : kProgramIconSizes)
        files.push_back({QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name), ProgramIconPng(size)});
    files.push_back({QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(name), ProgramIconSvg()});
    return files;
}

QString XdgMimePackage() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <glob pattern=\"*.tpz\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QString::fromLatin1(kProjectMimeType), QString::fromUtf8(kProjectTypeDescription));
}

// The trailing empty piece left by a final newline is dropped so that join plus '\n' does not add
// blank lines. An empty input gives just the section heading and our line. When the section is
// missing, a blank line first separates it from earlier content. Otherwise the section runs until
// the next line starting with '['. The first line with our key is rewritten and any later
// duplicates are removed.
QString MergeMimeAppsList(const QString& existing) {
    QStringList lines = existing.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString key = QString::fromLatin1(kProjectMimeType) + u'=';

    int section = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == kDefaultSection) {
            section = i;
            break;
        }
    }
    if (section < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(kDefaultSection);
        lines.append(DefaultLine());
        return lines.join(u'\n') + u'\n';
    }
    int end = section + 1;
    while (end < lines.size() && !lines[end].trimmed().startsWith(u'['))
        ++end;
    bool replaced = false;
    for (int i = section + 1; i < end; ++i) {
        if (lines[i].trimmed().startsWith(key)) {
            if (!replaced) {
                lines[i] = DefaultLine();
                replaced = true;
            } else {
                lines.removeAt(i);
                --i;
                // Removing a line shifts the rest up, so the index and the section's end both step
                // back.
                --end;
            }
        }
    }
    // With no existing entry, the line goes before the section's trailing blank lines. For
    // example, in "[Default Applications]", "x=y", "", "[Added]" it is inserted at index 2, so the
    // blank line still separates the sections.
    if (!replaced) {
        int at = end;
        while (at > section + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, DefaultLine());
    }
    return lines.join(u'\n') + u'\n';
}

// Every call is counted, even a failing one; values are replaced only on success.
Result<> InMemoryFileAssociation::Register(const QString& programPath) {
    ++registrations;
    if (!failWith.isEmpty())
        return Fail(failWith.toStdString());
    values = WindowsAssociationValues(programPath);
    return {};
}

XdgFileAssociation::XdgFileAssociation(QString dataHome, QString configHome, bool runTools)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)), runTools_(runTools) {}

Result<> XdgFileAssociation::Register(const QString& programPath) {
    const QDir data(dataHome_);
    const QString applications = data.filePath(QStringLiteral("applications"));
    const QString mime = data.filePath(QStringLiteral("mime"));
    if (Result<> r = WriteText(QDir(applications).filePath(QString::fromLatin1(kDesktopFileName)),
                               XdgDesktopEntry(programPath));
        !r)
        return r;
    for (const ThemeIconFile& icon : XdgThemeIcons()) {
        if (Result<> r = WriteIfDifferent(data.filePath(icon.path), icon.bytes); !r)
            return r;
    }
    if (Result<> r = WriteText(QDir(mime).filePath(QStringLiteral("packages/zonewright.xml")), XdgMimePackage());
        !r)
        return r;

    const QString listPath = QDir(configHome_).filePath(QStringLiteral("mimeapps.list"));
    QString existing;
    // A missing list is merged from empty. A list that exists but cannot be read aborts rather
    // than being overwritten.
    if (QFileInfo::exists(listPath)) {
        const Result<std::string> bytes = ReadWholeFile(listPath.toStdString());
        if (!bytes)
            return Fail(bytes.error());
        existing = QString::fromStdString(*bytes);
    }
    if (Result<> r = WriteText(listPath, MergeMimeAppsList(existing)); !r)
        return r;

    // With runTools_ false, Register only writes files and starts no processes.
    if (runTools_) {
        RunIfInstalled(QStringLiteral("update-mime-database"), {mime});
        RunIfInstalled(QStringLiteral("update-desktop-database"), {applications});
    }
    return {};
}

#ifdef Q_OS_WIN
Result<> RegistryFileAssociation::Register(const QString& programPath) {
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    for (const RegistryValue& v : WindowsAssociationValues(programPath)) {
        QString key = v.key;
        // QSettings separates keys with '/', and the key "Default" under a key stands for that
        // key's unnamed default value.
        key.replace(u'\\', u'/');
        classes.setValue(key + QStringLiteral("/Default"), v.value);
    }
    // Flushing before reading the status lets write errors be reported.
    classes.sync();
    if (classes.status() != QSettings::NoError)
        return Fail(QCoreApplication::translate("FileAssociation",
                                                "Не удалось записать в реестр связь файлов .tpz с программой.")
                        .toStdString());
    return {};
}
#endif

std::unique_ptr<FileAssociation> PlatformFileAssociation() {
#ifdef Q_OS_WIN
    return std::make_unique<RegistryFileAssociation>();
#else
    // An XDG variable is used only when set and absolute; otherwise the base-directory defaults
    // under the home folder apply.
    auto home = [](const char* var, const char* fallback) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty() && QDir::isAbsolutePath(v))
            return v;
        return QDir::home().filePath(QString::fromLatin1(fallback));
    };
    return std::make_unique<XdgFileAssociation>(home("XDG_DATA_HOME", ".local/share"),
                                                home("XDG_CONFIG_HOME", ".config"), true);
#endif
}

}  // namespace zw
