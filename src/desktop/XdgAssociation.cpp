/*
 * Implements the XDG backend, with all file access going through XdgFiles: the disk, or a map in
 * tests. Register first removes what earlier releases wrote under the old names. It then either
 * writes the user's own entry, icons and MIME package, or, when an installed entry serves the
 * program, removes the copies a build-folder run left behind. Finally it merges mimeapps.list.
 * Caches are rebuilt only for folders that changed or that have no cache yet. The two recognition
 * functions decide which files count as written by this program, so that files the user wrote are
 * never removed.
 */
#include "desktop/XdgAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "project/FileIo.h"

namespace zw {

namespace {

// The files this program reads here are a few kilobytes; a larger one is
// not read whole.
constexpr size_t kMaxReadBytes = 16 << 20;

// Only cleans the paths and does not resolve links; the places are already resolved when they come
// from XdgPlacesFromEnvironment.
bool SamePath(const QString& a, const QString& b) { return QDir::cleanPath(a) == QDir::cleanPath(b); }

// Accepts CRLF files by dropping a trailing carriage return from each line.
QList<QByteArray> Lines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Matched as a whole line, so a MimeType= line that also lists other types does not count.
QByteArray MimeTypeLine() { return QByteArrayLiteral("MimeType=") + kProjectMimeType + ';'; }

// Writes `bytes` unless the file holds them already; `written` says whether
// it wrote.
Result<> Update(XdgFiles& files, const QString& path, const QByteArray& bytes, bool& written) {
    // A read failure aborts before any write. A missing file reads as nullopt, which never equals
    // the bytes, so it is always written.
    written = false;
    const Result<std::optional<QByteArray>> existing = files.Read(path);
    if (!existing)
        return Fail(existing.error());
    if (*existing == bytes)
        return {};
    written = true;
    return files.Write(path, bytes);
}

// Removes the file when it is there and `ours` recognises it.
template <class Ours>
Result<> RemoveIfOurs(XdgFiles& files, const QString& path, Ours ours, bool& removed) {
    // A missing or unreadable file, or one that `ours` rejects, is left alone, and the call still
    // succeeds with `removed` false.
    removed = false;
    // A file we cannot read is not known to be ours.
    const Result<std::optional<QByteArray>> existing = files.Read(path);
    if (!existing || !*existing || !ours(**existing))
        return {};
    removed = true;
    return files.Remove(path);
}

void RunIfInstalled(const QString& program, const QStringList& args) {
    // A tool that is not on PATH is skipped silently, and a started tool is not waited for.
    const QString exe = QStandardPaths::findExecutable(program);
    if (!exe.isEmpty())
        QProcess::startDetached(exe, args);
}

// The path with its links resolved when it exists.
QString Resolved(const QString& path) {
    // canonicalFilePath is empty for a path that does not exist, so such a path is only cleaned.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

}  // namespace

XdgPlaces XdgPlacesFromEnvironment() {
    // A value that is unset or relative is ignored and replaced by the fallback under the home
    // folder. For example, an unset XDG_DATA_HOME gives ~/.local/share, resolved.
    auto home = [](const char* var, const char* fallback) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty() && QDir::isAbsolutePath(v))
            return Resolved(v);
        return Resolved(QDir::home().filePath(QString::fromLatin1(fallback)));
    };
    XdgPlaces places{home("XDG_DATA_HOME", ".local/share"), home("XDG_CONFIG_HOME", ".config"), {}};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share/:/usr/share/");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        // Relative entries of XDG_DATA_DIRS are dropped, as are empty ones from doubled colons.
        if (QDir::isAbsolutePath(dir))
            places.dataDirs << Resolved(dir);
    }
    return places;
}

QString XdgCacheFile(XdgCache cache) {
    return cache == XdgCache::kMime ? QStringLiteral("mime.cache") : QStringLiteral("mimeinfo.cache");
}

// A missing file reads as nullopt. Reading an existing file is capped at kMaxReadBytes (16 MiB),
// and any error from ReadWholeFile is passed on.
Result<std::optional<QByteArray>> DiskXdgFiles::Read(const QString& path) const {
    if (!QFileInfo::exists(path))
        return std::optional<QByteArray>();
    Result<std::string> data = ReadWholeFile(path.toStdString(), kMaxReadBytes);
    if (!data)
        return Fail(data.error());
    return std::optional<QByteArray>(QByteArray::fromStdString(*data));
}

Result<> DiskXdgFiles::Write(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    // The parent folders are created first, so the first run on a fresh data home can write nested
    // paths such as the icon folders.
    if (!QDir().mkpath(folder))
        return Fail(
            QCoreApplication::translate("FileAssociation", "Не удалось создать папку %1").arg(folder).toStdString());
    return WriteWholeFile(path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

Result<> DiskXdgFiles::Remove(const QString& path) {
    QFile file(path);
    // A file that is already gone counts as removed, so removing it twice is not a failure.
    if (file.remove() || !QFileInfo::exists(path))
        return {};
    return Fail(QCoreApplication::translate("FileAssociation", "Не удалось удалить файл %1: %2")
                    .arg(path, file.errorString())
                    .toStdString());
}

bool DiskXdgFiles::Exists(const QString& path) const { return QFileInfo::exists(path); }

void DiskXdgFiles::Refresh(XdgCache cache, const QString& folder) {
    // With runTools off, as set by the constructor, no tool ever runs.
    if (!runTools_)
        return;
    RunIfInstalled(
        cache == XdgCache::kMime ? QStringLiteral("update-mime-database") : QStringLiteral("update-desktop-database"),
        {folder});
}

// Never fails; a missing path reads as nullopt.
Result<std::optional<QByteArray>> MemoryXdgFiles::Read(const QString& path) const {
    const auto it = files.find(path);
    return it == files.end() ? std::nullopt : std::optional<QByteArray>(it->second);
}

Result<> MemoryXdgFiles::Write(const QString& path, const QByteArray& bytes) {
    files[path] = bytes;
    written << path;
    return {};
}

Result<> MemoryXdgFiles::Remove(const QString& path) {
    files.erase(path);
    removed << path;
    return {};
}

bool MemoryXdgFiles::Exists(const QString& path) const { return files.count(path) > 0; }

void MemoryXdgFiles::Refresh(XdgCache cache, const QString& folder) {
    refreshed << folder;
    // Leaves a placeholder cache file behind so that Exists sees the cache on the next
    // registration, as it would after the real tools.
    files[QDir(folder).filePath(XdgCacheFile(cache))] = "cache";
}

// Both conditions are needed: the exact MimeType line, and an Exec= line holding a quoted absolute
// path to a file named zonewright followed by %f. For example, Exec="/home/u/build/zonewright" %f
// matches, while an installed Exec=zonewright %f does not.
bool IsWrittenDesktopEntry(const QByteArray& bytes) {
    const QList<QByteArray> lines = Lines(bytes);
    if (!lines.contains(MimeTypeLine()))
        return false;
    for (const QByteArray& line : lines) {
        if (line.startsWith("Exec=\"/") && line.endsWith("/zonewright\" %f"))
            return true;
    }
    return false;
}

// Requires exactly one mime-type element, and that element must be ours, so a package that also
// defines other types is not taken as ours.
bool IsWrittenMimePackage(const QByteArray& bytes) {
    return bytes.count("<mime-type ") == 1 &&
           bytes.contains(QByteArrayLiteral("<mime-type type=\"") + kProjectMimeType + "\"");
}

QString InstalledDesktopEntry(const QString& programPath, const XdgPlaces& places, const XdgFiles& files) {
    // The program's folder plus /../share. For example, /usr/bin/zonewright gives /usr/share,
    // which must equal the data home or one of the data folders.
    const QString share = QDir::cleanPath(QFileInfo(programPath).absolutePath() + QStringLiteral("/../share"));
    bool seen = SamePath(share, places.dataHome);
    for (const QString& dir : places.dataDirs)
        seen = seen || SamePath(share, dir);
    if (!seen)
        return {};
    const QString entry = share + QStringLiteral("/applications/") + QString::fromLatin1(kDesktopFileName);
    const Result<std::optional<QByteArray>> bytes = files.Read(entry);
    // The entry must exist, carry our exact MimeType line, and not look like one this program
    // wrote. This keeps a user entry written by a build-folder run from passing as installed.
    if (!bytes || !*bytes || !Lines(**bytes).contains(MimeTypeLine()) || IsWrittenDesktopEntry(**bytes))
        return {};
    return entry;
}

XdgFileAssociation::XdgFileAssociation(XdgPlaces places, std::shared_ptr<XdgFiles> files)
    : places_(std::move(places)), files_(std::move(files)) {}

Result<> XdgFileAssociation::Register(const QString& programPath) {
    XdgFiles& files = *files_;
    const QDir data(places_.dataHome);
    const QString applications = data.filePath(QStringLiteral("applications"));
    const QString mime = data.filePath(QStringLiteral("mime"));
    const QString userEntry = QDir(applications).filePath(QString::fromLatin1(kDesktopFileName));
    const QString userPackage =
        QDir(mime).filePath(QStringLiteral("packages/") + QString::fromLatin1(kMimePackageFileName));
    // These flags collect every reason to rebuild a cache across the steps below; the caches are
    // refreshed only once, at the end.
    bool refreshDesktop = false, refreshMime = false;

    // What a run of an earlier release wrote under the old names goes, so the
    // desktop does not list the program twice.
    {
        bool removedEntry = false, removedPackage = false;
        const QString oldEntry = QDir(applications).filePath(QString::fromLatin1(kOldDesktopFileName));
        const QString oldPackage =
            QDir(mime).filePath(QStringLiteral("packages/") + QString::fromLatin1(kOldMimePackageFileName));
        if (Result<> r = RemoveIfOurs(files, oldEntry, IsWrittenDesktopEntry, removedEntry); !r)
            return r;
        if (Result<> r = RemoveIfOurs(files, oldPackage, IsWrittenMimePackage, removedPackage); !r)
            return r;
        refreshDesktop = removedEntry;
        refreshMime = removedPackage;
    }

    // An empty result means no installed entry serves this program, so the user's own copies are
    // written instead.
    const QString installed = InstalledDesktopEntry(programPath, places_, files);
    if (installed.isEmpty()) {
        bool written = false;
        if (Result<> r = Update(files, userEntry, XdgDesktopEntry(programPath).toUtf8(), written); !r)
            return r;
        // A cache the tool never built (it was not installed then) is built now.
        refreshDesktop =
            refreshDesktop || written || !files.Exists(QDir(applications).filePath(XdgCacheFile(XdgCache::kDesktop)));
        // The icons are brought up to date, but the `written` they report does not trigger a cache
        // refresh.
        for (const ThemeIconFile& icon : XdgThemeIcons()) {
            if (Result<> r = Update(files, data.filePath(icon.path), icon.bytes, written); !r)
                return r;
        }
        if (Result<> r = Update(files, userPackage, XdgMimePackage().toUtf8(), written); !r)
            return r;
        refreshMime = refreshMime || written || !files.Exists(QDir(mime).filePath(XdgCacheFile(XdgCache::kMime)));
    } else if (!SamePath(installed, userEntry)) {
        // Installed elsewhere than in the user's own data folder: what an
        // earlier run from a build folder left there goes.
        bool removedEntry = false, removedPackage = false;
        if (Result<> r = RemoveIfOurs(files, userEntry, IsWrittenDesktopEntry, removedEntry); !r)
            return r;
        if (Result<> r = RemoveIfOurs(files, userPackage, IsWrittenMimePackage, removedPackage); !r)
            return r;
        refreshDesktop = refreshDesktop || removedEntry;
        refreshMime = refreshMime || removedPackage;
        // Icons are removed only when they are byte-identical to the embedded ones, so icons the
        // user changed stay.
        for (const ThemeIconFile& icon : XdgThemeIcons()) {
            bool removed = false;
            const auto same = [&icon](const QByteArray& bytes) { return bytes == icon.bytes; };
            if (Result<> r = RemoveIfOurs(files, data.filePath(icon.path), same, removed); !r)
                return r;
        }
    }

    // mimeapps.list is merged in both branches, and also when the installed entry is the user's
    // own.
    const QString listPath = QDir(places_.configHome).filePath(QStringLiteral("mimeapps.list"));
    const Result<std::optional<QByteArray>> list = files.Read(listPath);
    if (!list)
        return Fail(list.error());  // never replaced by a list that lost the user's lines
    const QString existing = *list ? QString::fromUtf8(**list) : QString();
    const QString merged = MergeMimeAppsList(existing);
    // A missing list is always written, created from the merge of empty text; an existing one is
    // rewritten only when the merge changed it.
    if (!*list || merged != existing) {
        if (Result<> r = files.Write(listPath, merged.toUtf8()); !r)
            return r;
    }

    if (refreshMime)
        files.Refresh(XdgCache::kMime, mime);
    if (refreshDesktop)
        files.Refresh(XdgCache::kDesktop, applications);
    return {};
}

}  // namespace zw
