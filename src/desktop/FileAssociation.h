// Registering the editor as the program that opens .tpz project files.
// The entries themselves are pure functions of the program's path; the
// backends write them to the Windows registry, to the XDG folders of the
// current user (XdgAssociation.h), or (in tests) to memory.
#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

#include "model/Result.h"

namespace zw {

inline constexpr const char* kProjectTypeId = "Zonewright";
inline constexpr const char* kProjectTypeDescription = "Шаблон для случайных карт HMM3";
inline constexpr const char* kProjectMimeType = "application/x-zonewright-project";
// The application's reverse-DNS id names its desktop entry, its MIME package
// and its AppStream data.
inline constexpr const char* kDesktopFileName = "org.zonewright.Zonewright.desktop";
inline constexpr const char* kMimePackageFileName = "org.zonewright.Zonewright.xml";
// The names of the first releases, removed from the user's folders when found.
inline constexpr const char* kOldDesktopFileName = "zonewright.desktop";
inline constexpr const char* kOldMimePackageFileName = "zonewright.xml";
// The icon's name in the desktop's icon theme (Icon= of the desktop entry).
inline constexpr const char* kIconName = "zonewright";
// The icon of project files in the icon theme (the MIME type's icon).
inline constexpr const char* kProjectFileIconName = "application-x-zonewright-project";

// One default (unnamed) string value under the classes root.
struct RegistryValue {
    QString key;  // backslash-separated, relative to the classes root
    QString value;
    bool operator==(const RegistryValue&) const = default;
};

// The four values, in the order they are written. `programPath` is the full
// path of the running program in the platform's own form.
std::vector<RegistryValue> WindowsAssociationValues(const QString& programPath);

// The XDG desktop entry and the shared-mime-info package: the ones a package
// installs (packaging/, embedded), the entry's Exec= naming `programPath`
// by its full path.
QString XdgDesktopEntry(const QString& programPath);
// The icon files of the user's "hicolor" theme that the desktop entry's
// Icon= name and the MIME type's icon name find: paths under the data home,
// and their bytes.
struct ThemeIconFile {
    QString path;  // e.g. "icons/hicolor/48x48/apps/zonewright.png"
    QByteArray bytes;
};
std::vector<ThemeIconFile> XdgThemeIcons();
QString XdgMimePackage();
// `existing` (possibly empty) with the .tpz type's default application set
// in [Default Applications]; every other line is kept.
QString MergeMimeAppsList(const QString& existing);

class FileAssociation {
public:
    virtual ~FileAssociation() = default;
    // Writes the association for `programPath` where it differs from what
    // is there; a failure says why for the user.
    virtual Result<> Register(const QString& programPath) = 0;
};

// Records the Windows values that would be written.
class InMemoryFileAssociation : public FileAssociation {
public:
    Result<> Register(const QString& programPath) override;

    std::vector<RegistryValue> values;
    int registrations = 0;
    QString failWith;  // when not empty, Register fails with this message
};

#ifdef Q_OS_WIN
// HKEY_CURRENT_USER\Software\Classes, which is what the classes root maps
// to for the current user.
class RegistryFileAssociation : public FileAssociation {
public:
    Result<> Register(const QString& programPath) override;
};
#endif

// The backend of the platform the program runs on (XDG homes from the
// environment, with their usual defaults).
std::unique_ptr<FileAssociation> PlatformFileAssociation();

}  // namespace zw
