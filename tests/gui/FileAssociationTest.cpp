// The .tpz association: the Windows values and the XDG files.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "GuiSupport.h"
#include "editor/FileAssociation.h"
#include "editor/ProgramIcon.h"
#include "support/ResultAssert.h"

using zw::test::Ok;

namespace {

QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

void WriteText(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

}  // namespace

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

TEST(FileAssociation, MimeAppsListMergeKeepsOtherLines) {
    const QString line = QStringLiteral("application/x-zonewright-project=zonewright.desktop");
    EXPECT_EQ(zw::MergeMimeAppsList({}), QStringLiteral("[Default Applications]\n") + line + u'\n');
    const QString existing = QStringLiteral(
        "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
        "[Default Applications]\ntext/html=firefox.desktop\n"
        "application/x-zonewright-project=old.desktop\n\n[Removed Associations]\nimage/png=x.desktop\n");
    const QString merged = zw::MergeMimeAppsList(existing);
    QString expected = existing;
    expected.replace(QStringLiteral("old.desktop"), QStringLiteral("zonewright.desktop"));
    EXPECT_EQ(merged, expected);
    EXPECT_EQ(zw::MergeMimeAppsList(merged), merged) << "idempotent";

    const QString noEntry = QStringLiteral("[Default Applications]\ntext/html=firefox.desktop\n\n[Other]\nk=v\n");
    EXPECT_EQ(zw::MergeMimeAppsList(noEntry),
              QStringLiteral("[Default Applications]\ntext/html=firefox.desktop\n") + line +
                  QStringLiteral("\n\n[Other]\nk=v\n"));
}

TEST(FileAssociation, XdgBackendWritesTheThreeFiles) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString config = tmp.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    WriteText(config + QStringLiteral("/mimeapps.list"),
              QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop\n"));

    zw::XdgFileAssociation xdg(data, config, false);
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/home/u/my apps/zonewright"))));

    const QString desktop = ReadText(data + QStringLiteral("/applications/zonewright.desktop"));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=\"/home/u/my apps/zonewright\" %f\n")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nMimeType=application/x-zonewright-project;\n")));

    const QString mime = ReadText(data + QStringLiteral("/mime/packages/zonewright.xml"));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-zonewright-project\">")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.tpz\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>Шаблон для случайных карт HMM3</comment>")));

    EXPECT_EQ(ReadText(config + QStringLiteral("/mimeapps.list")),
              QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop\n"
                             "application/x-zonewright-project=zonewright.desktop\n"));

    // Every start writes it again.
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/usr/bin/zonewright"))));
    EXPECT_TRUE(ReadText(data + QStringLiteral("/applications/zonewright.desktop"))
                    .contains(QStringLiteral("Exec=\"/usr/bin/zonewright\" %f")));
}

TEST(FileAssociation, XdgBackendReportsAFolderItCannotCreate) {
    QTemporaryDir tmp;
    const QString blocker = tmp.filePath(QStringLiteral("file"));
    WriteText(blocker, QStringLiteral("x"));
    zw::XdgFileAssociation xdg(blocker + QStringLiteral("/data"), tmp.filePath(QStringLiteral("config")), false);
    const zw::Result<> refused = xdg.Register(QStringLiteral("/usr/bin/zonewright"));
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().empty());
}

// The desktop entry names its icon; the icon is the program's own, in every
// size, in the user's hicolor theme, and is written only when it differs.
TEST(FileAssociation, XdgBackendInstallsTheIconWhenItDiffers) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("data"));
    zw::XdgFileAssociation xdg(data, tmp.filePath(QStringLiteral("config")), false);
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/usr/bin/zonewright"))));

    const std::vector<zw::ThemeIconFile> icons = zw::XdgThemeIcons();
    QStringList paths;
    for (const zw::ThemeIconFile& icon : icons) {
        paths << icon.path;
        EXPECT_FALSE(icon.bytes.isEmpty()) << icon.path.toStdString();
        QFile f(data + u'/' + icon.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << icon.path.toStdString();
        EXPECT_EQ(f.readAll(), icon.bytes) << icon.path.toStdString();
    }
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("icons/hicolor/%1x%1/apps/zonewright.png").arg(n);
        EXPECT_TRUE(paths.contains(path)) << n;
        EXPECT_EQ(QImage(data + u'/' + path).size(), QSize(n, n)) << n;
    }
    EXPECT_TRUE(paths.contains(QStringLiteral("icons/hicolor/scalable/apps/zonewright.svg")));

    // A file that already holds the icon is left alone; one that differs is
    // written again.
    const QString same = data + QStringLiteral("/icons/hicolor/48x48/apps/zonewright.png");
    const QString changed = data + QStringLiteral("/icons/hicolor/16x16/apps/zonewright.png");
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-30);
    for (const QString& path : {same, changed}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (path == changed) f.write("old icon");
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(Ok(xdg.Register(QStringLiteral("/usr/bin/zonewright"))));
    EXPECT_EQ(QFileInfo(same).lastModified().toUTC(), old) << "not rewritten";
    EXPECT_GT(QFileInfo(changed).lastModified().toUTC(), old);
    QFile f(changed);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), zw::ProgramIconPng(16));
}
