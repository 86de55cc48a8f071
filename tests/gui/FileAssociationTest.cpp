// The .tpz association: the Windows values and the XDG files.
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "GuiSupport.h"
#include "desktop/FileAssociation.h"
#include "desktop/ProgramIcon.h"
#include "desktop/XdgAssociation.h"
#include "support/ResultAssert.h"
#include "support/TestPaths.h"

using zw::test::Ok;

namespace {

// A missing file reads as a marker naming the path, so an equality check fails with a readable
// value.
QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

// Parent folders are created first, since the tests write into fresh temporary trees.
void WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// Splits on \n only, so a trailing newline gives a final empty element on both sides of a
// comparison.
QStringList Lines(const QString& text) { return text.split(u'\n'); }

// The XDG backend on the disk, in a temporary folder, without the tools.
zw::XdgFileAssociation DiskXdg(const QString& data, const QString& config, const QStringList& dataDirs = {}) {
    // The places are data home, config home and the data folders, in that order. The disk files
    // object is built with false.
    return zw::XdgFileAssociation({data, config, dataDirs}, std::make_shared<zw::DiskXdgFiles>(false));
}

}  // namespace

// The program path has spaces, parentheses and Cyrillic in it. The command value quotes the path
// and the %1 placeholder separately, and the icon value appends ",0", the resource index in the
// executable. The in-memory backend records exactly these values.
TEST(FileAssociation, WindowsValuesForAPathWithSpaces) {
    const QString exe = QStringLiteral("C:\\Program Files (x86)\\Мои игры\\zonewright.exe");
    const std::vector<zw::RegistryValue> expected = {
        {QStringLiteral(".tpz"), QStringLiteral("Zonewright")},
        {QStringLiteral("Zonewright"), QStringLiteral("Шаблон для случайных карт HMM3")},
        {QStringLiteral("Zonewright\\DefaultIcon"), exe + QStringLiteral(",0")},
        {QStringLiteral("Zonewright\\shell\\open\\command"),
         QStringLiteral("\"C:\\Program Files (x86)\\Мои игры\\zonewright.exe\" \"%1\"")},
    };
    EXPECT_EQ(zw::WindowsAssociationValues(exe), expected);

    zw::InMemoryFileAssociation memory;
    ASSERT_TRUE(Ok(memory.Register(exe)));
    EXPECT_EQ(memory.values, expected);
}

// Exec follows the Desktop Entry quoting rules. The path is double-quoted, and inside the quotes $
// and " get a backslash, which string escaping then doubles to \\. A literal % is written %%, and
// %f is the file argument.
TEST(FileAssociation, DesktopEntryQuotesTheProgram) {
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/usr/bin/zonewright", "Exec=\"/usr/bin/zonewright\" %f"},
        {"/home/u/My Games/zonewright", "Exec=\"/home/u/My Games/zonewright\" %f"},
        {"/opt/a$b\"c/100%/zw", "Exec=\"/opt/a\\\\$b\\\\\"c/100%%/zw\" %f"},
    };
    for (const auto& c : cases) {
        const QStringList lines = zw::XdgDesktopEntry(QString::fromUtf8(c.program)).split(u'\n');
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.exec))) << c.program;
        EXPECT_TRUE(lines.contains(QStringLiteral("MimeType=application/x-zonewright-project;")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Icon=zonewright")));
        EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    }
}

// Merging into an empty list creates the default section with one line. An existing default for
// the type is replaced in place, keeping every other section and blank line, and a second merge
// changes nothing. A default section without the line gets it appended at its end, before the
// blank line and the next section.
TEST(FileAssociation, MimeAppsListMergeKeepsOtherLines) {
    const QString line = QStringLiteral("application/x-zonewright-project=org.zonewright.Zonewright.desktop");
    EXPECT_EQ(zw::MergeMimeAppsList({}), QStringLiteral("[Default Applications]\n") + line + u'\n');
    const QString existing = QStringLiteral(
        "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
        "[Default Applications]\ntext/html=firefox.desktop\n"
        "application/x-zonewright-project=old.desktop\n\n[Removed Associations]\nimage/png=x.desktop\n");
    const QString merged = zw::MergeMimeAppsList(existing);
    QString expected = existing;
    expected.replace(QStringLiteral("old.desktop"), QStringLiteral("org.zonewright.Zonewright.desktop"));
    EXPECT_EQ(merged, expected);
    EXPECT_EQ(zw::MergeMimeAppsList(merged), merged) << "idempotent";

    const QString noEntry = QStringLiteral("[Default Applications]\ntext/html=firefox.desktop\n\n[Other]\nk=v\n");
    EXPECT_EQ(zw::MergeMimeAppsList(noEntry), QStringLiteral("[Default Applications]\ntext/html=firefox.desktop\n") +
                                                  line + QStringLiteral("\n\n[Other]\nk=v\n"));
}

// On disk, Register writes the desktop entry under data/applications and the MIME package under
// data/mime/packages. It appends the default line to the existing mimeapps.list in config. A
// second registration with another path rewrites Exec.
TEST(FileAssociation, XdgBackendWritesTheThreeFiles) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString config = tmp.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    WriteText(config + QStringLiteral("/mimeapps.list"),
              QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop\n"));

    zw::XdgFileAssociation xdg = DiskXdg(data, config);
    // The space in the path has to come out quoted in Exec.
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/home/u/my apps/zonewright"))));

    const QString desktop = ReadText(data + QStringLiteral("/applications/org.zonewright.Zonewright.desktop"));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=\"/home/u/my apps/zonewright\" %f\n")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nMimeType=application/x-zonewright-project;\n")));

    const QString mime = ReadText(data + QStringLiteral("/mime/packages/org.zonewright.Zonewright.xml"));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-zonewright-project\">")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.tpz\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment xml:lang=\"ru\">Шаблон для случайных карт HMM3</comment>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<icon name=\"application-x-zonewright-project\"/>")));

    EXPECT_EQ(ReadText(config + QStringLiteral("/mimeapps.list")),
              QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop\n"
                             "application/x-zonewright-project=org.zonewright.Zonewright.desktop\n"));

    // A program started from elsewhere names itself.
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/usr/bin/zonewright"))));
    EXPECT_TRUE(ReadText(data + QStringLiteral("/applications/org.zonewright.Zonewright.desktop"))
                    .contains(QStringLiteral("Exec=\"/usr/bin/zonewright\" %f")));
}

// The data home lies under a regular file, so its folders cannot be made, and Register returns a
// non-empty error.
TEST(FileAssociation, XdgBackendReportsAFolderItCannotCreate) {
    QTemporaryDir tmp;
    const QString blocker = tmp.filePath(QStringLiteral("file"));
    WriteText(blocker, QStringLiteral("x"));
    zw::XdgFileAssociation xdg = DiskXdg(blocker + QStringLiteral("/data"), tmp.filePath(QStringLiteral("config")));
    const zw::Result<> refused = xdg.Register(QStringLiteral("/usr/bin/zonewright"));
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().empty());
}

// The desktop entry names its icon; the icon is the program's own, in every
// size, in the user's hicolor theme, and is written only when it differs.
TEST(FileAssociation, XdgBackendInstallsTheIconWhenItDiffers) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("data"));
    zw::XdgFileAssociation xdg = DiskXdg(data, tmp.filePath(QStringLiteral("config")));
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/usr/bin/zonewright"))));

    // Every theme icon file is written byte for byte under data. Both the app icon and the MIME
    // type icon exist as a square PNG of each listed size and as a scalable SVG.
    const std::vector<zw::ThemeIconFile> icons = zw::XdgThemeIcons();
    QStringList paths;
    for (const zw::ThemeIconFile& icon : icons) {
        paths << icon.path;
        EXPECT_FALSE(icon.bytes.isEmpty()) << icon.path.toStdString();
        QFile f(data + u'/' + icon.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << icon.path.toStdString();
        EXPECT_EQ(f.readAll(), icon.bytes) << icon.path.toStdString();
    }
    for (const char* icon : {"apps/zonewright", "mimetypes/application-x-zonewright-project"}) {
        for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString path = QStringLiteral("icons/hicolor/%1x%1/%2.png").arg(n).arg(QLatin1String(icon));
            EXPECT_TRUE(paths.contains(path)) << path.toStdString();
            EXPECT_EQ(QImage(data + u'/' + path).size(), QSize(n, n)) << path.toStdString();
        }
        EXPECT_TRUE(paths.contains(QStringLiteral("icons/hicolor/scalable/%1.svg").arg(QLatin1String(icon)))) << icon;
    }

    // A file that already holds the icon is left alone; one that differs is
    // written again.
    const QString same = data + QStringLiteral("/icons/hicolor/48x48/apps/zonewright.png");
    const QString changed = data + QStringLiteral("/icons/hicolor/16x16/apps/zonewright.png");
    // Both files are backdated 30 days, and the changed one also has its first bytes overwritten.
    // Opening read-write without writing leaves the other's content intact.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-30);
    for (const QString& path : {same, changed}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (path == changed)
            f.write("old icon");
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // The unchanged file keeps its old time, so the comparison is by content and an old timestamp
    // alone causes no rewrite.
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/usr/bin/zonewright"))));
    EXPECT_EQ(QFileInfo(same).lastModified().toUTC(), old) << "not rewritten";
    EXPECT_GT(QFileInfo(changed).lastModified().toUTC(), old);
    QFile f(changed);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), zw::ProgramIconPng(16));
}

// The user's entry is the installed one with this program's path, so the
// two cannot drift apart; the MIME package is the installed one.
TEST(FileAssociation, UserEntryIsTheInstalledOneNamingThisProgram) {
    // The packaged entry has Exec=zonewright %f. Replacing that one line with the quoted build
    // path must give the generated entry line for line, so any other edit to either one fails
    // here.
    const QString installed =
        ReadText(QString::fromStdString(zw::test::SourceDir() + "/packaging/org.zonewright.Zonewright.desktop"));
    const QStringList user = Lines(zw::XdgDesktopEntry(QStringLiteral("/home/u/build/bin/zonewright")));
    QStringList expected = Lines(installed);
    ASSERT_TRUE(expected.contains(QStringLiteral("Exec=zonewright %f")));
    expected.replace(expected.indexOf(QStringLiteral("Exec=zonewright %f")),
                     QStringLiteral("Exec=\"/home/u/build/bin/zonewright\" %f"));
    EXPECT_EQ(user, expected);
    for (const char* line : {"Icon=zonewright", "MimeType=application/x-zonewright-project;"})
        EXPECT_TRUE(user.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(installed.contains(QStringLiteral("\nKeywords=Zonewright;")));
    // The generated MIME package must equal the packaged XML file byte for byte.
    EXPECT_EQ(zw::XdgMimePackage(),
              ReadText(QString::fromStdString(zw::test::SourceDir() + "/packaging/org.zonewright.Zonewright.xml")));
}

// Skipped where the validator is not installed. The path's quotes, % and $ test the escaping. The
// validator must exit with 0 within 20 seconds and print nothing, not even warnings.
TEST(FileAssociation, UserEntryPassesTheDesktopValidator) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("org.zonewright.Zonewright.desktop"));
    WriteText(path, zw::XdgDesktopEntry(QStringLiteral("/home/u/My \"Games\"/100%/$x/zonewright")));
    QProcess p;
    p.start(validator, {path});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()), QString());
}

namespace {

const QString kHome = QStringLiteral("/home/u/.local/share");
const QString kUserEntry = kHome + QStringLiteral("/applications/org.zonewright.Zonewright.desktop");
const QString kUserPackage = kHome + QStringLiteral("/mime/packages/org.zonewright.Zonewright.xml");
const QString kMimeApps = QStringLiteral("/home/u/.config/mimeapps.list");
const QString kDefaultLine = QStringLiteral("application/x-zonewright-project=org.zonewright.Zonewright.desktop");

// The XDG backend over files in memory, with the usual data folders.
struct MemoryDesktop {
    // The in-memory files are shared with each association built, so their contents persist
    // between registrations while the association object is rebuilt every time.
    std::shared_ptr<zw::MemoryXdgFiles> files = std::make_shared<zw::MemoryXdgFiles>();
    // The data home, the config home and the data folders where the desktop finds installed
    // entries.
    zw::XdgPlaces places{
        kHome, QStringLiteral("/home/u/.config"), {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}};

    // Registers from a clean record of what was done.
    void Register(const QString& program) {
        files->written.clear();
        files->removed.clear();
        files->refreshed.clear();
        zw::XdgFileAssociation association(places, files);
        EXPECT_TRUE(Ok(association.Register(program)));
    }
    // Places the packaged desktop entry under share/applications, where an installed program would
    // have it.
    void Install(const QString& share) {
        files->files[share + QStringLiteral("/applications/org.zonewright.Zonewright.desktop")] =
            ReadText(QString::fromStdString(zw::test::SourceDir() + "/packaging/org.zonewright.Zonewright.desktop"))
                .toUtf8();
    }
    // Reads back a stored file, or "<missing>" when the map holds no such path.
    QString Text(const QString& path) const {
        const auto it = files->files.find(path);
        return it == files->files.end() ? QStringLiteral("<missing>") : QString::fromUtf8(it->second);
    }
};

// Sorts a copy so comparisons do not depend on the order in which the backend wrote, removed or
// refreshed.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

// A start writes what differs and refreshes only the caches whose files
// changed; a start that finds everything in place does nothing.
TEST(FileAssociation, AStartWritesOnlyWhatDiffers) {
    // The first start from a build folder writes the entry, the package, mimeapps.list and every
    // theme icon, and refreshes the applications and mime folders. An identical second start
    // writes, removes and refreshes nothing.
    MemoryDesktop d;
    const QString build = QStringLiteral("/home/u/src/build/bin/zonewright");
    d.Register(build);
    EXPECT_EQ(d.files->written.size(), 3 + zw::XdgThemeIcons().size());
    EXPECT_TRUE(d.files->written.contains(kUserEntry));
    EXPECT_TRUE(d.files->written.contains(kUserPackage));
    EXPECT_EQ(d.Text(kMimeApps), QStringLiteral("[Default Applications]\n") + kDefaultLine + u'\n');
    EXPECT_EQ(Sorted(d.files->refreshed),
              Sorted({kHome + QStringLiteral("/applications"), kHome + QStringLiteral("/mime")}));

    d.Register(build);
    EXPECT_EQ(d.files->written, QStringList());
    EXPECT_EQ(d.files->removed, QStringList());
    EXPECT_EQ(d.files->refreshed, QStringList()) << "no database update";

    // A new path changes only the entry's Exec line, so only the entry is written and only
    // applications is refreshed.
    const QString moved = QStringLiteral("/home/u/elsewhere/zonewright");
    d.Register(moved);
    EXPECT_EQ(d.files->written, QStringList{kUserEntry});
    EXPECT_EQ(d.files->refreshed, QStringList{kHome + QStringLiteral("/applications")});
    EXPECT_TRUE(d.Text(kUserEntry).contains(QStringLiteral("\nExec=\"/home/u/elsewhere/zonewright\" %f\n")));

    // A foreign default is replaced by writing mimeapps.list alone, and no folder is refreshed.
    d.files->files[kMimeApps] = "[Default Applications]\napplication/x-zonewright-project=other.desktop\n";
    d.Register(moved);
    EXPECT_EQ(d.files->written, QStringList{kMimeApps});
    EXPECT_EQ(d.files->refreshed, QStringList());
    EXPECT_EQ(d.Text(kMimeApps), QStringLiteral("[Default Applications]\n") + kDefaultLine + u'\n');

    // A cache the tool never built (it was not installed) is built later.
    d.files->files.erase(kHome + QStringLiteral("/mime/mime.cache"));
    d.Register(moved);
    EXPECT_EQ(d.files->written, QStringList());
    EXPECT_EQ(d.files->refreshed, QStringList{kHome + QStringLiteral("/mime")});
}

// Started from an installed prefix, the program names the installed entry
// and removes what an earlier start from a build folder wrote; the user's
// own files stay.
TEST(FileAssociation, AnInstalledProgramUsesTheInstalledEntry) {
    // A build-folder start first writes the user's copies. A start from /usr/bin, whose /usr/share
    // entry the desktop sees, then writes nothing. It removes the user entry, the package and
    // every theme icon it installed, and refreshes both folders; an icon file it never wrote
    // stays.
    MemoryDesktop d;
    d.Install(QStringLiteral("/usr/share"));
    d.Register(QStringLiteral("/home/u/src/build/bin/zonewright"));
    ASSERT_TRUE(d.files->written.contains(kUserEntry)) << "a build folder's program writes its own entry";
    const QString foreign = kHome + QStringLiteral("/icons/hicolor/48x48/apps/other.png");
    d.files->files[foreign] = "other";

    d.Register(QStringLiteral("/usr/bin/zonewright"));
    EXPECT_EQ(d.files->written, QStringList()) << "the default already names the installed entry";
    QStringList expectedRemoved{kUserEntry, kUserPackage};
    for (const zw::ThemeIconFile& icon : zw::XdgThemeIcons())
        expectedRemoved << kHome + u'/' + icon.path;
    EXPECT_EQ(Sorted(d.files->removed), Sorted(expectedRemoved));
    EXPECT_EQ(Sorted(d.files->refreshed),
              Sorted({kHome + QStringLiteral("/applications"), kHome + QStringLiteral("/mime")}));
    EXPECT_EQ(d.Text(foreign), QStringLiteral("other"));
    // The default line names the same desktop file name the installed entry has, so mimeapps.list
    // is not written.
    EXPECT_TRUE(d.Text(kMimeApps).contains(kDefaultLine));

    d.Register(QStringLiteral("/usr/bin/zonewright"));
    EXPECT_EQ(d.files->written, QStringList());
    EXPECT_EQ(d.files->removed, QStringList());
    EXPECT_EQ(d.files->refreshed, QStringList());

    // The user's own entry (not one this program writes) is left alone.
    d.files->files[kUserEntry] =
        "[Desktop Entry]\nType=Application\nName=Mine\nExec=zonewright --mine %f\n"
        "MimeType=application/x-zonewright-project;\n";
    // An entry at the user path whose content is not what this program writes is not removed.
    d.Register(QStringLiteral("/usr/bin/zonewright"));
    EXPECT_EQ(d.files->removed, QStringList());
    EXPECT_TRUE(d.Text(kUserEntry).contains(QStringLiteral("--mine")));
}

// What a start of an earlier release wrote under the old names goes, and the
// default names the new entry; the user's own file of that name stays.
TEST(FileAssociation, EntriesUnderTheOldNamesAreReplaced) {
    // Runs both with and without an installed entry. The files this program wrote under
    // zonewright.desktop and zonewright.xml are removed, the default is rewritten to the new name
    // and applications is refreshed.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed" : "build folder");
        MemoryDesktop d;
        if (installed)
            d.Install(QStringLiteral("/usr/share"));
        const QString oldEntry = kHome + QStringLiteral("/applications/zonewright.desktop");
        const QString oldPackage = kHome + QStringLiteral("/mime/packages/zonewright.xml");
        QByteArray entry = zw::XdgDesktopEntry(QStringLiteral("/home/u/old/zonewright")).toUtf8();
        d.files->files[oldEntry] = entry;
        d.files->files[oldPackage] = zw::XdgMimePackage().toUtf8();
        d.files->files[kMimeApps] = "[Default Applications]\napplication/x-zonewright-project=zonewright.desktop\n";
        d.Register(installed ? QStringLiteral("/usr/bin/zonewright") : QStringLiteral("/home/u/new/zonewright"));
        EXPECT_TRUE(d.files->removed.contains(oldEntry));
        EXPECT_TRUE(d.files->removed.contains(oldPackage));
        EXPECT_EQ(d.Text(oldEntry), QStringLiteral("<missing>"));
        EXPECT_EQ(d.Text(kMimeApps), QStringLiteral("[Default Applications]\n") + kDefaultLine + u'\n');
        EXPECT_TRUE(d.files->refreshed.contains(kHome + QStringLiteral("/applications")));
    }
    // A file with the former entry name but the user's own content is kept.
    MemoryDesktop d;
    const QString mine = kHome + QStringLiteral("/applications/zonewright.desktop");
    d.files->files[mine] =
        "[Desktop Entry]\nType=Application\nName=Mine\nExec=zonewright --mine %f\n"
        "MimeType=application/x-zonewright-project;\n";
    d.Register(QStringLiteral("/home/u/new/zonewright"));
    EXPECT_TRUE(d.Text(mine).contains(QStringLiteral("--mine")));
}

// An installed entry counts only if its share folder is the data home or one of the data folders
// in places (/usr/local/share, /usr/share). In those cases nothing is written to the user entry
// and nothing is removed. For the /opt and /tmp prefixes the user entry is written with the
// program's quoted path. The default line is set in every case.
TEST(FileAssociation, AnEntryTheDesktopDoesNotSeeIsNotUsed) {
    struct Case {
        const char* what;
        const char* program;
        const char* share;  // where the entry is installed
        bool usesInstalled;
    } cases[] = {
        {"prefix among the data folders", "/usr/local/bin/zonewright", "/usr/local/share", true},
        {"prefix outside the data folders", "/opt/zw/bin/zonewright", "/opt/zw/share", false},
        {"unpacked into a temporary folder", "/tmp/x/usr/bin/zonewright", "/tmp/x/usr/share", false},
        {"installed into the user's data home", "/home/u/.local/bin/zonewright", "/home/u/.local/share", true},
    };
    for (const Case& c : cases) {
        MemoryDesktop d;
        d.Install(QString::fromLatin1(c.share));
        // In the data-home case Install wrote to the user entry's own path; elsewhere this reads
        // "<missing>". Either way, an unchanged value means no user entry was made.
        const QString installedEntry = d.Text(kUserEntry);
        d.Register(QString::fromLatin1(c.program));
        const QString entry = d.Text(kUserEntry);
        if (c.usesInstalled) {
            EXPECT_EQ(entry, installedEntry) << c.what << ": nothing of ours in the user's applications";
            EXPECT_FALSE(d.files->written.contains(kUserEntry)) << c.what;
            EXPECT_TRUE(d.files->removed.isEmpty()) << c.what;
        } else {
            EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"%1\" %f\n").arg(QLatin1String(c.program)))) << c.what;
        }
        EXPECT_TRUE(d.Text(kMimeApps).contains(kDefaultLine)) << c.what;
    }
}

// The same on the disk: XDG folders and an installed prefix in a temporary
// folder.
TEST(FileAssociation, TemporaryFoldersSecondStartTouchesNothing) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString config = tmp.filePath(QStringLiteral("config"));
    const QString prefix = tmp.filePath(QStringLiteral("prefix"));
    // A build-folder start in temporary data and config folders.
    ASSERT_TRUE(Ok(DiskXdg(data, config).Register(tmp.filePath(QStringLiteral("build/bin/zonewright")))));

    // Every file written is backdated 30 days. There are three files plus the theme icons, and a
    // second start must leave every timestamp as it was.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-30);
    QStringList all;
    for (const QString& root : {data, config}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
            all << f.fileName();
        }
    }
    EXPECT_EQ(all.size(), 3 + static_cast<int>(zw::XdgThemeIcons().size()));
    ASSERT_TRUE(Ok(DiskXdg(data, config).Register(tmp.filePath(QStringLiteral("build/bin/zonewright")))));
    for (const QString& path : all)
        EXPECT_EQ(QFileInfo(path).lastModified().toUTC(), old) << path.toStdString();

    // An installed entry goes under a prefix whose share folder is passed as a data folder, with a
    // foreign desktop file in the data home.
    WriteText(prefix + QStringLiteral("/share/applications/org.zonewright.Zonewright.desktop"),
              ReadText(QString::fromStdString(zw::test::SourceDir() + "/packaging/org.zonewright.Zonewright.desktop")));
    WriteText(data + QStringLiteral("/applications/other.desktop"), QStringLiteral("[Desktop Entry]\n"));
    // The start from prefix/bin removes the entry, package and icons the build-folder start wrote.
    // It keeps the foreign file and does not write mimeapps.list.
    ASSERT_TRUE(Ok(DiskXdg(data, config, {prefix + QStringLiteral("/share")})
                       .Register(prefix + QStringLiteral("/bin/zonewright"))));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/applications/org.zonewright.Zonewright.desktop")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/mime/packages/org.zonewright.Zonewright.xml")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/icons/hicolor/48x48/apps/zonewright.png")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/applications/other.desktop")));
    EXPECT_EQ(QFileInfo(config + QStringLiteral("/mimeapps.list")).lastModified().toUTC(), old);
}

// A mimeapps.list that cannot be read is reported, never replaced by one
// without the user's lines.
TEST(FileAssociation, AnUnreadableMimeAppsListIsKept) {
    // A folder in place of mimeapps.list cannot be read as a file. Register fails with a message
    // and leaves the folder, rather than writing a new list without the user's lines.
    QTemporaryDir tmp;
    const QString config = tmp.filePath(QStringLiteral("config"));
    QDir().mkpath(config + QStringLiteral("/mimeapps.list"));  // a folder where the file belongs
    const zw::Result<> refused =
        DiskXdg(tmp.filePath(QStringLiteral("data")), config).Register(QStringLiteral("/usr/bin/zonewright"));
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().empty());
    EXPECT_TRUE(QFileInfo(config + QStringLiteral("/mimeapps.list")).isDir());
}
