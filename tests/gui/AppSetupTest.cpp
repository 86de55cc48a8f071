// What the program sets up before its first window, and the command-line
// options it answers without any window.
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include "GuiSupport.h"
#include "editor/AppSetup.h"
#include "i18n/Language.h"
#include "support/RawProcess.h"
#include "support/TestPaths.h"

using namespace zw::test;

namespace {

QString Plain(QString text) { return text.remove(u'&'); }

// Runs the program with `args`, the locale `lang` and no usable display.
struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};
// A platform that does not exist: creating the application object (or any
// window) aborts the program, after Qt names the platform on stderr.
const QString kNoPlatform = QStringLiteral("no-such-platform");

ProgramRun RunProgram(const QStringList& args, const QString& lang = QStringLiteral("C.UTF-8"),
                      const QString& platform = kNoPlatform, int waitMs = 20000) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(zw::test::BinDir() + "/zonewright"), args);
    ProgramRun r;
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

}  // namespace

TEST(AppSetup, QtOwnTextsAreRussian) {
    // The tests run without a locale, which chooses Russian.
    zw::SetUpApplication(App());
    ASSERT_TRUE(zw::InstallTranslations(App(), zw::Language::Russian))
        << "qtbase_ru.qm not found (package qt6-translations-l10n)";

    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(Plain(box.button(QMessageBox::Yes)->text()), QStringLiteral("Да"));
    EXPECT_EQ(Plain(box.button(QMessageBox::No)->text()), QStringLiteral("Нет"));
    EXPECT_EQ(Plain(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Отмена"));

    // Qt's own file dialog (the one used where the desktop offers none).
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        labels << Plain(l->text());
    EXPECT_TRUE(labels.contains(QStringLiteral("Имя файла:"))) << labels.join(u'|').toStdString();
    EXPECT_EQ(Plain(dialog.labelText(QFileDialog::Accept)), QStringLiteral("Сохранить"));
}

TEST(AppSetup, ProgramIconInEverySize) {
    zw::SetUpApplication(App());
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
        EXPECT_EQ(icon.pixmap(QSize(n, n)).size(), QSize(n, n)) << n;
    }
    Harness h;
    EXPECT_EQ(h.Start().windowIcon().cacheKey(), icon.cacheKey()) << "the main window shows it";
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(ZW_VERSION));
}

TEST(CommandLine, VersionAndHelpAnswerWithoutAWindow) {
    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QStringLiteral("zonewright " ZW_VERSION "\n"));
    struct Case {
        const char* lang;
        QString firstLine;
    };
    const Case cases[] = {
        {"C.UTF-8", QStringLiteral("использование: zonewright [ПРОЕКТ.tpz]\n")},
        {"ru_RU.UTF-8", QStringLiteral("использование: zonewright [ПРОЕКТ.tpz]\n")},
        {"en_US.UTF-8", QStringLiteral("usage: zonewright [PROJECT.tpz]\n")},
    };
    for (const Case& c : cases) {
        for (const char* option : {"--help", "-h"}) {
            const ProgramRun help = RunProgram({QString::fromLatin1(option)}, QString::fromLatin1(c.lang));
            EXPECT_EQ(help.exitCode, 0) << option << help.err.toStdString();
            EXPECT_TRUE(help.out.startsWith(c.firstLine)) << option << " " << c.lang << ": " << help.out.toStdString();
            EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << option;
            EXPECT_TRUE(help.err.isEmpty()) << option << " " << c.lang << ": " << help.err.toStdString();
        }
    }
}

TEST(CommandLine, AFileNamedLikeAnOptionOpensAsAPath) {
    QTemporaryDir dir;
    SaveTemp(dir, QStringLiteral("--version"), TemplateNamed("Option-like"));
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Harness h;
    zw::MainWindow& w = h.Start({QStringLiteral("./--version")});
    QDir::setCurrent(cwd);
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    EXPECT_EQ(w.windowTitle(), Caption("Option-like"));
}

// Unknown options are usage errors, wherever they stand: the parser's
// message and the usage line on stderr, exit 2, and no window (the program
// never reaches its platform). After "--", or written as a path, a name
// that looks like an option is a file.
TEST(CommandLine, UnknownOptionsAreUsageErrors) {
    struct Case {
        QStringList args;
        const char* lang;
        QString usage;
    };
    const QString russian = QStringLiteral("использование: zonewright [ПРОЕКТ.tpz]");
    const Case cases[] = {
        {{QStringLiteral("--bogus")}, "C.UTF-8", russian},
        {{QStringLiteral("a.tpz"), QStringLiteral("--bogus")}, "ru_RU.UTF-8", russian},
        {{QStringLiteral("-x"), QStringLiteral("a.tpz")}, "C.UTF-8", russian},
        {{QStringLiteral("--bogus")}, "en_US.UTF-8", QStringLiteral("usage: zonewright [PROJECT.tpz]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString() + " " + c.lang);
        const ProgramRun run = RunProgram(c.args, QString::fromLatin1(c.lang));
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        const QStringList lines = run.err.split(u'\n');
        ASSERT_EQ(lines.size(), 3) << run.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("zonewright: "))) << lines[0].toStdString();
        EXPECT_TRUE(
            lines[0].contains(c.args.contains(QStringLiteral("-x")) ? QStringLiteral("x") : QStringLiteral("bogus")));
        EXPECT_EQ(lines[1], c.usage);
        EXPECT_FALSE(run.err.contains(kNoPlatform)) << "no window";
    }
    EXPECT_TRUE(RunProgram({QStringLiteral("--bogus")}, QStringLiteral("ru_RU.UTF-8"))
                    .err.startsWith(QStringLiteral("zonewright: Неизвестный параметр")))
        << "Qt's message in Russian";

    for (const QStringList& args :
         {QStringList{QStringLiteral("./--bogus")}, QStringList{QStringLiteral("--"), QStringLiteral("--bogus")}}) {
        const ProgramRun run = RunProgram(args);
        EXPECT_NE(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(kNoPlatform)) << "went on to the window: " << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("использование")));
    }
}

// Without XDG_RUNTIME_DIR Qt warns once the graphical application starts;
// the editor keeps that noise off stderr (any other message stays).
TEST(CommandLine, NoRuntimeFolderWarningAtStart) {
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // The file association written at start goes to a folder of the test's.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(zw::test::BinDir() + "/zonewright"), {});
    ASSERT_TRUE(p.waitForStarted());
    // The window is up long before this; the program then waits for events.
    EXPECT_FALSE(p.waitForFinished(3000)) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_FALSE(err.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << err.toStdString();
}

// A start writes the .tpz association into the user's folders, unless the
// option or the environment variable says not to (a build folder, a script).
TEST(CommandLine, TheFileAssociationCanBeSkipped) {
    struct Case {
        const char* what;
        QStringList args;
        const char* variable;
        bool written;
    } cases[] = {
        {"plain start", {}, nullptr, true},
        {"option", {QStringLiteral("--no-file-association")}, nullptr, false},
        {"variable", {}, "1", false},
        {"variable other than 1", {}, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("ZONEWRIGHT_NO_FILE_ASSOCIATION"));
        if (c.variable)
            env.insert(QStringLiteral("ZONEWRIGHT_NO_FILE_ASSOCIATION"), QString::fromLatin1(c.variable));
        p.setProcessEnvironment(env);
        p.start(QString::fromStdString(zw::test::BinDir() + "/zonewright"), c.args);
        ASSERT_TRUE(p.waitForStarted());
        const QString list = home.filePath(QStringLiteral("config/mimeapps.list"));
        // The association is written before the window shows; a start that
        // skips it is given the same time and more.
        for (int waited = 0; waited < (c.written ? 20000 : 3000) && !QFileInfo::exists(list); waited += 100)
            p.waitForFinished(100);
        EXPECT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
        p.kill();
        p.waitForFinished();
        EXPECT_EQ(QFileInfo::exists(list), c.written);
        EXPECT_EQ(QDir(home.filePath(QStringLiteral("data"))).exists(), c.written);
    }
}

// Qt would read the bytes that are not UTF-8 as U+FFFD and the window would
// open (and later save) another file; the name is refused before any window.
TEST(AppSetup, AFileNameThatIsNotUtf8IsRefusedWithExitCode3) {
    for (const char* locale : {"LC_ALL=C", "LC_ALL=C.UTF-8"}) {
        const zw::test::RawRun r = zw::test::RunWithBytes(zw::test::BinDir() + "/zonewright", {"/tmp/bad\xff\xfe.tpz"},
                                                          {locale, "QT_QPA_PLATFORM=no-such-platform"});
        EXPECT_EQ(r.code, 3) << locale << r.err;
        EXPECT_NE(r.err.find("UTF-8"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("/tmp/bad\xef\xbf\xbd\xef\xbf\xbd.tpz"), std::string::npos) << r.err;
    }
}
