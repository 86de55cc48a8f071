// What the program sets up before its first window, and the command-line
// options it answers without any window.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>

#include "GuiSupport.h"
#include "editor/AppSetup.h"
#include "i18n/Language.h"
#include "support/TestPaths.h"

using namespace zw::test;

namespace {

QString Plain(QString text) { return text.remove(u'&'); }

// Runs the program with `args`, the locale `lang` and no usable display.
struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};
ProgramRun RunProgram(const QStringList& args, const QString& lang = QStringLiteral("C.UTF-8")) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    // A platform that does not exist: creating the application object (or
    // any window) would abort the program.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(zw::test::BinDir() + "/zonewright"), args);
    ProgramRun r;
    if (!p.waitForFinished(20000)) {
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
    for (const QLabel* l : dialog.findChildren<QLabel*>()) labels << Plain(l->text());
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
    zw::TForm1& w = h.Start({QStringLiteral("./--version")});
    QDir::setCurrent(cwd);
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    EXPECT_EQ(w.windowTitle(), Caption("Option-like"));
}
