/*
 * Registers the program as the handler of its project MIME type in the user's freedesktop (XDG)
 * folders, through an XdgFiles object that either works on disk or keeps the files in memory and
 * records each write, removal and refresh. XdgPlacesFromEnvironment finds the data home, config
 * home and data dirs from the XDG variables. Register then does one of two things. With no desktop
 * entry installed beside the program, it writes the desktop entry, theme icons and MIME package
 * into the data home. With an entry installed at another path, it removes the copies it recognises
 * as its own. After either branch it merges mimeapps.list, then refreshes the desktop and MIME
 * caches only where a file changed or the cache file is missing.
 */
#include "editor/XdgAssociation.h"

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

QString Tr(const char* text) { return QCoreApplication::translate("zw::FileAssociation", text); }

// Compares after cleaning, so "/a/b/" and "/a//b" count as equal; links are not resolved here.
bool SamePath(const QString& a, const QString& b) { return QDir::cleanPath(a) == QDir::cleanPath(b); }

QList<QByteArray> Lines(const QByteArray& bytes) {
    // Splits on LF and drops one trailing CR per line, so CRLF files compare line by line like LF
    // ones; a final newline gives a last empty line.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// The exact line, trailing semicolon included, that marks a desktop entry as handling the project
// type.
QByteArray MimeTypeLine() { return QByteArrayLiteral("MimeType=") + kProjectMimeType + ';'; }

// Writes `bytes` unless the file holds them already.
bool Update(XdgFiles& files, const QString& path, const QByteArray& bytes, bool& written, QString& error) {
    // `written` is set only when the bytes differ, which Register uses to decide on a cache
    // refresh; a missing file (no value) never equals `bytes` and is written.
    written = false;
    std::optional<QByteArray> existing;
    if (!files.Read(path, existing, error))
        return false;
    if (existing == bytes)
        return true;
    written = true;
    return files.Write(path, bytes, error);
}

// Removes the file when it is there and `ours` recognises it.
template <class Ours>
bool RemoveIfOurs(XdgFiles& files, const QString& path, Ours ours, bool& removed, QString& error) {
    removed = false;
    std::optional<QByteArray> existing;
    // A file we cannot read is not known to be ours.
    QString ignored;
    // A missing file or one `ours` rejects leaves `removed` false and succeeds; only a failed
    // removal fails.
    if (!files.Read(path, existing, ignored) || !existing || !ours(*existing))
        return true;
    removed = true;
    return files.Remove(path, error);
}

void RunIfInstalled(const QString& program, const QStringList& args) {
    // Nothing runs when the tool is not found on PATH; the process is detached and not waited for.
    const QString exe = QStandardPaths::findExecutable(program);
    if (!exe.isEmpty())
        QProcess::startDetached(exe, args);
}

// The path with its links resolved when it exists.
QString Resolved(const QString& path) {
    // canonicalFilePath is empty for a path that does not exist, which is then only cleaned.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

}  // namespace

XdgPlaces XdgPlacesFromEnvironment() {
    // Only a non-empty absolute variable is taken; otherwise the fallback under the home folder is
    // used, so an unset XDG_CONFIG_HOME gives ~/.config.
    auto home = [](const char* var, const char* fallback) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty() && QDir::isAbsolutePath(v))
            return Resolved(v);
        return Resolved(QDir::home().filePath(QString::fromLatin1(fallback)));
    };
    XdgPlaces places{home("XDG_DATA_HOME", ".local/share"), home("XDG_CONFIG_HOME", ".config"), {}};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // The usual default list when XDG_DATA_DIRS is unset or empty; empty entries between colons
    // and relative ones are dropped below.
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share/:/usr/share/");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            places.dataDirs << Resolved(dir);
    }
    return places;
}

QString XdgCacheFile(XdgCache cache) {
    return cache == XdgCache::kMime ? QStringLiteral("mime.cache") : QStringLiteral("mimeinfo.cache");
}

bool DiskXdgFiles::Read(const QString& path, std::optional<QByteArray>& bytes, QString& error) const {
    // A missing file is success with no bytes, so callers tell an absent file from an unreadable
    // one by the return value.
    bytes.reset();
    if (!QFileInfo::exists(path))
        return true;
    std::string data, message;
    if (!ReadWholeFile(path.toStdString(), data, message, kMaxReadBytes)) {
        error = QString::fromStdString(message);
        return false;
    }
    bytes = QByteArray::fromStdString(data);
    return true;
}

bool DiskXdgFiles::Write(const QString& path, const QByteArray& bytes, QString& error) {
    const QString folder = QFileInfo(path).absolutePath();
    // The folder and its parents are made first, since the data home may lack applications/ or
    // mime/packages/.
    if (!QDir().mkpath(folder)) {
        error = Tr("Не удалось создать папку %1").arg(folder);
        return false;
    }
    std::string message;
    if (!WriteWholeFile(path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                        message)) {
        error = QString::fromStdString(message);
        return false;
    }
    return true;
}

bool DiskXdgFiles::Remove(const QString& path, QString& error) {
    QFile file(path);
    // A file already gone counts as removed, so removing twice is no error.
    if (file.remove() || !QFileInfo::exists(path))
        return true;
    error = Tr("Не удалось удалить файл %1: %2").arg(path, file.errorString());
    return false;
}

bool DiskXdgFiles::Exists(const QString& path) const { return QFileInfo::exists(path); }

void DiskXdgFiles::Refresh(XdgCache cache, const QString& folder) {
    // With runTools_ off the caches are never rebuilt.
    if (!runTools_)
        return;
    RunIfInstalled(cache == XdgCache::kMime ? QStringLiteral("update-mime-database")
                                            : QStringLiteral("update-desktop-database"),
                   {folder});
}

bool MemoryXdgFiles::Read(const QString& path, std::optional<QByteArray>& bytes, QString&) const {
    const auto it = files.find(path);
    // The in-memory variant never fails and never sets `error`.
    bytes = it == files.end() ? std::nullopt : std::optional<QByteArray>(it->second);
    return true;
}

bool MemoryXdgFiles::Write(const QString& path, const QByteArray& bytes, QString&) {
    files[path] = bytes;
    written << path;
    return true;
}

bool MemoryXdgFiles::Remove(const QString& path, QString&) {
    files.erase(path);
    removed << path;
    return true;
}

bool MemoryXdgFiles::Exists(const QString& path) const { return files.count(path) > 0; }

void MemoryXdgFiles::Refresh(XdgCache cache, const QString& folder) {
    refreshed << folder;
    // The refresh creates the cache file, so a later Register sees the cache as present and does
    // not refresh again for that reason.
    files[QDir(folder).filePath(XdgCacheFile(cache))] = "cache";
}

// An entry is taken as written by this code only with both the exact MimeType line and an Exec
// line holding an absolute quoted path that ends in /zonewright, followed by %f.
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

bool IsWrittenMimePackage(const QByteArray& bytes) {
    // Exactly one mime-type element, and it must be the project's type; a package that declares
    // other types too is not recognised.
    return bytes.count("<mime-type ") == 1 &&
           bytes.contains(QByteArrayLiteral("<mime-type type=\"") + kProjectMimeType + "\"");
}

QString InstalledDesktopEntry(const QString& programPath, const XdgPlaces& places, const XdgFiles& files) {
    // The share folder beside the program's folder, e.g. /usr/bin/zonewright gives /usr/share; it
    // counts only when it is the data home or one of the data dirs. The entry there must exist,
    // carry the MimeType line and not look like one this code writes, else the result is empty.
    const QString share = QDir::cleanPath(QFileInfo(programPath).absolutePath() + QStringLiteral("/../share"));
    bool seen = SamePath(share, places.dataHome);
    for (const QString& dir : places.dataDirs)
        seen = seen || SamePath(share, dir);
    if (!seen)
        return {};
    const QString entry = share + QStringLiteral("/applications/") + QString::fromLatin1(kDesktopFileName);
    std::optional<QByteArray> bytes;
    QString ignored;
    if (!files.Read(entry, bytes, ignored) || !bytes || !Lines(*bytes).contains(MimeTypeLine()) ||
        IsWrittenDesktopEntry(*bytes))
        return {};
    return entry;
}

XdgFileAssociation::XdgFileAssociation(XdgPlaces places, std::shared_ptr<XdgFiles> files)
    : places_(std::move(places)), files_(std::move(files)) {}

bool XdgFileAssociation::Register(const QString& programPath, QString& error) {
    XdgFiles& files = *files_;
    const QDir data(places_.dataHome);
    const QString applications = data.filePath(QStringLiteral("applications"));
    const QString mime = data.filePath(QStringLiteral("mime"));
    const QString userEntry = QDir(applications).filePath(QString::fromLatin1(kDesktopFileName));
    const QString userPackage = QDir(mime).filePath(QStringLiteral("packages/zonewright.xml"));
    bool refreshDesktop = false, refreshMime = false;

    // With no installed entry the user-level files are written; with one installed at another path
    // the recognised copies in the data home are removed; when the installed entry is the user's
    // own entry, neither branch runs.
    const QString installed = InstalledDesktopEntry(programPath, places_, files);
    if (installed.isEmpty()) {
        bool written = false;
        if (!Update(files, userEntry, XdgDesktopEntry(programPath).toUtf8(), written, error))
            return false;
        // A cache the tool never built (it was not installed then) is built now.
        refreshDesktop = written || !files.Exists(QDir(applications).filePath(XdgCacheFile(XdgCache::kDesktop)));
        // The icon writes do not affect any refresh: `written` is reused and overwritten by the
        // package update below.
        for (const ThemeIconFile& icon : XdgThemeIcons()) {
            if (!Update(files, data.filePath(icon.path), icon.bytes, written, error))
                return false;
        }
        if (!Update(files, userPackage, XdgMimePackage().toUtf8(), written, error))
            return false;
        refreshMime = written || !files.Exists(QDir(mime).filePath(XdgCacheFile(XdgCache::kMime)));
    } else if (!SamePath(installed, userEntry)) {
        // Installed elsewhere than in the user's own data folder: what an
        // earlier run from a build folder left there goes.
        if (!RemoveIfOurs(files, userEntry, IsWrittenDesktopEntry, refreshDesktop, error))
            return false;
        if (!RemoveIfOurs(files, userPackage, IsWrittenMimePackage, refreshMime, error))
            return false;
        for (const ThemeIconFile& icon : XdgThemeIcons()) {
            bool removed = false;
            // An icon is removed only when its bytes are exactly the ones this program ships.
            const auto same = [&icon](const QByteArray& bytes) { return bytes == icon.bytes; };
            if (!RemoveIfOurs(files, data.filePath(icon.path), same, removed, error))
                return false;
        }
    }

    const QString listPath = QDir(places_.configHome).filePath(QStringLiteral("mimeapps.list"));
    std::optional<QByteArray> list;
    if (!files.Read(listPath, list, error))
        return false;  // never replaced by a list that lost the user's lines
    const QString existing = list ? QString::fromUtf8(*list) : QString();
    // A missing list merges into empty text and is always written; an existing one is rewritten
    // only when merging changed it.
    const QString merged = MergeMimeAppsList(existing);
    if ((!list || merged != existing) && !files.Write(listPath, merged.toUtf8(), error))
        return false;

    // The caches are rebuilt last, once every file is in place.
    if (refreshMime)
        files.Refresh(XdgCache::kMime, mime);
    if (refreshDesktop)
        files.Refresh(XdgCache::kDesktop, applications);
    return true;
}

}  // namespace zw
