// The help button: the desktop's opener first; the editor's own read-only
// window when the opener fails; a box when the help file is missing.
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "GuiSupport.h"
#include "editor/HelpWindow.h"
#include "i18n/Language.h"
#include "support/TestPaths.h"

using namespace zw::test;

namespace {

// A program folder holding a help file with `bytes`.
struct ProgramFolder {
    QTemporaryDir dir;
    QString program() const { return dir.filePath(QStringLiteral("zonewright")); }
    QString help() const { return dir.filePath(QStringLiteral("Readme&help.txt")); }
    void Write(const QByteArray& bytes) const {
        QFile f(help());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

}  // namespace

// With the opener reporting success, the editor only hands it the help path beside the program and
// builds no window of its own, so Help() stays null and no error box appears.
TEST(Help, TheDesktopOpensTheFileBesideTheProgram) {
    ProgramFolder folder;
    folder.Write("help");
    Harness h;
    zw::MainWindow& w = h.Start({}, folder.program());
    w.Button(zw::CommandId::Help)->click();
    EXPECT_EQ(h.opened, QStringList{folder.help()});
    EXPECT_EQ(w.Help(), nullptr) << "no window of ours when the desktop opened it";
    EXPECT_TRUE(h.prompts.errors.isEmpty());
}

// Each case runs in a fresh folder and window; the text check below expects all three byte forms
// to read back as the same text, so the help window must drop the BOM and tell the encodings
// apart.
TEST(Help, WhenTheOpenerFailsTheFileIsShownReadOnly) {
    // UTF-8 as shipped, and a Windows-1251 file a user may have put there.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"utf-8", QByteArray("Справка\nВторая строка\n")},
        {"utf-8 with BOM", QByteArray("\xEF\xBB\xBFСправка\nВторая строка\n")},
        {"windows-1251", QByteArray("\xD1\xEF\xF0\xE0\xE2\xEA\xE0\n"
                                    "\xC2\xF2\xEE\xF0\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.Write(c.bytes);
        Harness h;
        h.openerSucceeds = false;
        zw::MainWindow& w = h.Start({}, folder.program());
        w.Button(zw::CommandId::Help)->click();
        // The opener is still tried first even though it will report failure; only then does the
        // editor fall back to its own window.
        EXPECT_EQ(h.opened, QStringList{folder.help()}) << "the desktop is asked first";
        zw::HelpWindow* help = w.Help();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->isWindow());
        // The title is the bare file name with the ampersand kept as a literal character.
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Readme&help.txt"));
        EXPECT_EQ(help->Text()->toPlainText(), QStringLiteral("Справка\nВторая строка\n"));
        EXPECT_TRUE(help->Text()->isReadOnly());

        // Typing changes nothing; the button closes it; a second click
        // shows the same window again.
        QTest::keyClicks(help->Text(), QStringLiteral("xyz"));
        // Typing into a read-only text edit leaves its contents unchanged.
        EXPECT_EQ(help->Text()->toPlainText(), QStringLiteral("Справка\nВторая строка\n"));
        QTest::mouseClick(help->CloseButton(), Qt::LeftButton);
        EXPECT_FALSE(help->isVisible());
        w.Button(zw::CommandId::Help)->click();
        // Help() returns the same pointer after closing, so the close button hides the window
        // rather than destroying it, and a second click reuses it.
        EXPECT_EQ(w.Help(), help);
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(h.prompts.errors.isEmpty());
    }
}

TEST(Help, AMissingFileIsSaidInABox) {
    // Write is never called, so the folder holds no help file.
    ProgramFolder folder;  // no help file in it
    Harness h;
    zw::MainWindow& w = h.Start({}, folder.program());
    w.Button(zw::CommandId::Help)->click();
    ASSERT_EQ(h.prompts.errors.size(), 1);
    // The box shows the expected path in native separators, and the opener is not called for a
    // file that does not exist.
    EXPECT_EQ(h.prompts.errors[0],
              QStringLiteral("Файл справки не найден: ") + QDir::toNativeSeparators(folder.help()));
    EXPECT_TRUE(h.opened.isEmpty());
    EXPECT_EQ(w.Help(), nullptr);
}

TEST(HelpFile, ShipsBesideTheProgramInRussian) {
    // Reads the real help file copied into the build's binary folder, decoded as UTF-8, and checks
    // it contains a few key commands.
    QFile f(QString::fromStdString(zw::test::BinDir() + "/Readme&help.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* needle :
         {"Создать новый шаблон", "Шаг назад", "Создание локации", "Ctrl+Z", "rmg.txt", "Импорт", "Компил"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(needle))) << needle;
}

// The English help is shipped beside the Russian one, and the same commands
// are in it under their English names.
TEST(HelpFile, ShipsBesideTheProgramInEnglishToo) {
    QFile f(QString::fromStdString(zw::test::BinDir() + "/Readme&help.en.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* needle :
         {"Create a new template", "Undo", "Create a zone", "Ctrl+Z", "rmg.txt", "Import", "Compil"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(needle))) << needle;
    // Any run of four or more Cyrillic letters fails the check; shorter runs are allowed.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]{4,}")))) << "no Russian prose";
}

// The help button opens the help in the interface's language; a missing
// English file is said as the Russian one is.
TEST(Help, OpensTheHelpInTheInterfacesLanguage) {
    ProgramFolder folder;
    folder.Write("справка");
    // The English help adds ".en" before the extension, in the same folder as the Russian one.
    const QString english = folder.dir.filePath(QStringLiteral("Readme&help.en.txt"));
    // The destructor reinstalls Russian even when an ASSERT leaves the test early, so later tests
    // still see Russian strings.
    struct Restore {
        ~Restore() { zw::InstallTranslations(App(), zw::Language::Russian); }
    } restore;
    ASSERT_TRUE(zw::InstallTranslations(App(), zw::Language::English));
    {
        Harness h;
        zw::MainWindow& w = h.Start({}, folder.program());
        w.Button(zw::CommandId::Help)->click();
        // Only the Russian file exists yet, and in English the editor reports the English file
        // missing instead of falling back to the Russian one.
        ASSERT_EQ(h.prompts.errors.size(), 1);
        EXPECT_EQ(h.prompts.errors[0], QStringLiteral("Help file not found: ") + QDir::toNativeSeparators(english));
    }
    QFile f(english);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("help\n");
    f.close();
    // Whether or not the opener succeeds, the English file is the one asked for; the editor's own
    // window is checked only when it fails.
    for (const bool opener : {true, false}) {
        Harness h;
        h.openerSucceeds = opener;
        zw::MainWindow& w = h.Start({}, folder.program());
        w.Button(zw::CommandId::Help)->click();
        EXPECT_EQ(h.opened, QStringList{english});
        EXPECT_TRUE(h.prompts.errors.isEmpty());
        if (!opener) {
            ASSERT_NE(w.Help(), nullptr);
            EXPECT_EQ(w.Help()->windowTitle(), QStringLiteral("Readme&help.en.txt"));
            EXPECT_EQ(w.Help()->Text()->toPlainText(), QStringLiteral("help\n"));
        }
    }
    // Back in Russian, the unsuffixed file is chosen again, though the English one is still
    // present.
    zw::InstallTranslations(App(), zw::Language::Russian);
    Harness h;
    zw::MainWindow& w = h.Start({}, folder.program());
    w.Button(zw::CommandId::Help)->click();
    EXPECT_EQ(h.opened, QStringList{folder.help()}) << "back in Russian";
}

// An installed program (prefix/bin) finds the help in prefix/share/zonewright.
TEST(Help, AnInstalledProgramFindsTheHelpInItsDataFolder) {
    // The program sits in prefix/bin, a folder never created; only its path is used to find the
    // help.
    QTemporaryDir prefix;
    const QString help = prefix.filePath(QStringLiteral("share/zonewright/Readme&help.txt"));
    // mkpath creates share/zonewright so the file can be written later; the file itself does not
    // exist yet.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(help).absolutePath()));
    const QString program = prefix.filePath(QStringLiteral("bin/zonewright"));
    {
        Harness h;
        zw::MainWindow& w = h.Start({}, program);
        w.Button(zw::CommandId::Help)->click();
        ASSERT_EQ(h.prompts.errors.size(), 1) << "not there yet";
        // The error names the path under share/zonewright, not one beside the program.
        EXPECT_EQ(h.prompts.errors[0], QStringLiteral("Файл справки не найден: ") + QDir::toNativeSeparators(help));
    }
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is left empty; its existence alone lets the editor find it and pass that path to
    // the opener.
    f.close();
    Harness h;
    zw::MainWindow& w = h.Start({}, program);
    w.Button(zw::CommandId::Help)->click();
    EXPECT_EQ(h.opened, QStringList{help});
    EXPECT_TRUE(h.prompts.errors.isEmpty());
}
