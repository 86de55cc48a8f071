// The .tpz association on freedesktop.org desktops: the desktop entry, the
// MIME package, the icons and the default application in the user's XDG
// folders.
//
// Every start brings them up to date, and writes only what differs: a start
// that finds everything in place touches no file and runs no cache update.
// A program installed into a prefix whose desktop entry the desktop sees
// (<prefix>/share/applications/org.zonewright.Zonewright.desktop, with <prefix>/share among
// the data folders) uses that entry: the user's default names it, nothing
// is written beside it, and the user's entry, MIME package and icons that an
// earlier run from a build folder wrote are removed so they cannot hide the
// installed ones. What a run of an earlier release wrote under the old
// names (zonewright.desktop, zonewright.xml) is removed too. Files the user
// wrote are never removed.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "desktop/FileAssociation.h"

namespace zw {

struct XdgPlaces {
    QString dataHome;      // XDG_DATA_HOME
    QString configHome;    // XDG_CONFIG_HOME
    QStringList dataDirs;  // XDG_DATA_DIRS: where installed entries are found
};

// From the environment, with the usual defaults; the data folders with
// their links resolved, so they compare with the program's own path.
XdgPlaces XdgPlacesFromEnvironment();

enum class XdgCache {
    kMime,     // mime/mime.cache, by update-mime-database
    kDesktop,  // applications/mimeinfo.cache, by update-desktop-database
};

// The file of `cache` inside the folder its tool rebuilds.
QString XdgCacheFile(XdgCache cache);

// What the association does with files: the disk, or memory in tests.
// Paths are absolute.
class XdgFiles {
public:
    virtual ~XdgFiles() = default;
    // Fails only for a file that is there and cannot be read; a missing
    // file reads as nullopt.
    virtual Result<std::optional<QByteArray>> Read(const QString& path) const = 0;
    // Creates the folders on the way.
    virtual Result<> Write(const QString& path, const QByteArray& bytes) = 0;
    virtual Result<> Remove(const QString& path) = 0;
    virtual bool Exists(const QString& path) const = 0;
    // Rebuilds the desktop's cache of `folder`.
    virtual void Refresh(XdgCache cache, const QString& folder) = 0;
};

// Writes whole files or nothing (WriteWholeFile); runs the desktop's tools,
// when `runTools` is set and they are installed, without waiting for them.
class DiskXdgFiles : public XdgFiles {
public:
    explicit DiskXdgFiles(bool runTools) : runTools_(runTools) {}
    Result<std::optional<QByteArray>> Read(const QString& path) const override;
    Result<> Write(const QString& path, const QByteArray& bytes) override;
    Result<> Remove(const QString& path) override;
    bool Exists(const QString& path) const override;
    void Refresh(XdgCache cache, const QString& folder) override;

private:
    bool runTools_;
};

// Files in a map; counts what a registration did. A refresh leaves a cache
// file behind, as the tools do.
class MemoryXdgFiles : public XdgFiles {
public:
    Result<std::optional<QByteArray>> Read(const QString& path) const override;
    Result<> Write(const QString& path, const QByteArray& bytes) override;
    Result<> Remove(const QString& path) override;
    bool Exists(const QString& path) const override;
    void Refresh(XdgCache cache, const QString& folder) override;

    std::map<QString, QByteArray> files;
    QStringList written, removed, refreshed;  // paths, and refreshed folders
};

// A user's desktop entry as this program writes it: ours by its MIME type
// and an Exec= naming a program called zonewright by its absolute path.
bool IsWrittenDesktopEntry(const QByteArray& bytes);
// A MIME package that defines our type, and no other.
bool IsWrittenMimePackage(const QByteArray& bytes);

// The installed desktop entry the program at `programPath` uses, or empty:
// <prefix>/share/applications/org.zonewright.Zonewright.desktop for a program in
// <prefix>/bin, when <prefix>/share is among the data folders (or is the
// user's data home) and the file is an entry for our type that this
// program did not write itself.
QString InstalledDesktopEntry(const QString& programPath, const XdgPlaces& places, const XdgFiles& files);

class XdgFileAssociation : public FileAssociation {
public:
    XdgFileAssociation(XdgPlaces places, std::shared_ptr<XdgFiles> files);
    Result<> Register(const QString& programPath) override;

private:
    XdgPlaces places_;
    std::shared_ptr<XdgFiles> files_;
};

}  // namespace zw
