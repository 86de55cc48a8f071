// Start-up: the creation handler and the toolbar.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

#include <map>

#include "GuiSupport.h"
#include "editor/Canvas.h"
#include "editor/HoverPanel.h"
#include "editor/Toolbar.h"
#include "support/Strings.h"
#include "table/TableFile.h"

using namespace zw::test;

// With no arguments, the window shows the default template with an empty history and a blank
// caption name, asks and reports nothing, and registers the file association exactly once.
TEST(Startup, WithoutArgumentsShowsTheDefaultTemplate) {
    Harness h;
    zw::MainWindow& w = h.Start();
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
    EXPECT_EQ(w.Document().CurrentTemplate(), zw::DefaultTemplate);
    EXPECT_TRUE(w.State().StartupFile.isEmpty());
    EXPECT_FALSE(w.Button(zw::CommandId::Undo)->isEnabled());
    EXPECT_FALSE(w.Button(zw::CommandId::Redo)->isEnabled());
    EXPECT_TRUE(w.Button(zw::CommandId::ZoomIn)->isEnabled());
    EXPECT_TRUE(w.Button(zw::CommandId::ZoomOut)->isEnabled());
    EXPECT_FALSE(w.HoverPanelWidget()->isVisible());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.minimumSize(), QSize(397, 300));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Зоноплан"));
    EXPECT_TRUE(h.prompts.questions.isEmpty());
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    EXPECT_EQ(h.association.registrations, 1);
    // The canvas has already drawn a picture by the time Start returns.
    EXPECT_FALSE(w.CanvasWidget()->Picture().isNull());
}

// A display name set apart from the application's name is appended to every
// window caption by the window system ("... — Зоноплан"); the title must be
// the application's name itself.
TEST(Startup, ApplicationTitleLeavesTheCaptionAlone) {
    // Renaming the application must carry straight into the display name, which shows that no
    // separate display name was set. The name is restored before the title is checked, so the
    // tests after this one see the real name.
    Harness h;
    zw::MainWindow& w = h.Start();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Зоноплан"));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe")) << "no separate display name";
    QCoreApplication::setApplicationName(QStringLiteral("Зоноплан"));
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
}

TEST(Startup, OpensTheFirstArgumentAndIgnoresTheRest) {
    QTemporaryDir dir;
    const QString first = SaveTemp(dir, "first.tpz", TemplateNamed("Первый", 2));
    const QString second = SaveTemp(dir, "second.tpz", TemplateNamed("Second", 1));
    // Both argument lists must give the same window, because only the first argument is opened.
    for (const QStringList& args : {QStringList{first}, QStringList{first, second}}) {
        Harness h;
        zw::MainWindow& w = h.Start(args);
        EXPECT_EQ(w.windowTitle(), Caption("Первый"));
        EXPECT_EQ(w.Document().CurrentTemplate().Zones.size(), 2u);
        // The startup file is cleared once it has been used.
        EXPECT_TRUE(w.State().StartupFile.isEmpty()) << "consumed once";
        EXPECT_TRUE(h.prompts.openFilters.isEmpty()) << "no open dialog";
        // Opening at start leaves no undo step.
        EXPECT_FALSE(w.Button(zw::CommandId::Undo)->isEnabled());
    }
}

TEST(Startup, EmptyFirstArgumentOpensNothing) {
    Harness h;
    // The second argument names a file, but it is ignored because the first argument is empty.
    zw::MainWindow& w = h.Start({QString(), QStringLiteral("ignored.tpz")});
    EXPECT_TRUE(h.prompts.openFilters.isEmpty()) << "no open dialog at start";
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
}

TEST(Startup, StartupFileIsConsumedOnceSoTheNextLoadAsks) {
    QTemporaryDir dir;
    const QString first = SaveTemp(dir, "first.tpz", TemplateNamed("First"));
    Harness h;
    zw::MainWindow& w = h.Start({first});
    // An empty file name scripts the open dialog as cancelled, so the window must keep the project
    // it already has.
    h.prompts.files = {QString()};
    w.OpenProject();
    // The dialog was shown, which proves the startup file was not reused for the second load.
    EXPECT_EQ(h.prompts.openFilters, QStringList{QStringLiteral("Файл шаблона 0.95 (*.tpz);;Любой файл (*)")});
    EXPECT_EQ(w.windowTitle(), Caption("First"));
}

TEST(Startup, UnreadableArgumentShowsTheErrorAndKeepsTheDefault) {
    QTemporaryDir dir;
    Harness h;
    zw::MainWindow& w = h.Start({QDir(dir.path()).filePath("missing.tpz")});
    // Exactly one error box is shown for the missing file, and the default template stays in
    // place.
    ASSERT_EQ(h.prompts.errors.size(), 1);
    EXPECT_FALSE(h.prompts.errors[0].isEmpty());
    EXPECT_EQ(w.Document().CurrentTemplate(), zw::DefaultTemplate);
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
}

// A file that is not a project, named on the command line or chosen in the
// open dialog: the box names the file and says why; a template table is
// told as such, with the command that imports from it.
TEST(Startup, AFileThatIsNoProjectIsNamedWithTheReason) {
    QTemporaryDir dir;
    // A real template table is built by compiling one template into a text that holds only a
    // header line.
    std::string tableText = "header\r\n";
    zw::TRmg one = TemplateNamed("One");
    ASSERT_TRUE(Ok(zw::CompileIntoTable(tableText, one, "One")));
    const QString table = dir.filePath(QStringLiteral("Balance.txt"));
    const QString junk = dir.filePath(QStringLiteral("junk.tpz"));
    const QString missing = dir.filePath(QStringLiteral("missing.tpz"));
    // Only the table and the junk file are written; the missing path is left absent on purpose.
    for (const auto& [path, bytes] : {std::pair{table, tableText}, std::pair{junk, std::string("not a project")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Messages show paths with native separators, so on Windows they contain backslashes.
    const auto shown = [](const QString& path) { return QDir::toNativeSeparators(path); };
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {table, U("Файл %1 — таблица шаблонов, а не проект. Чтобы взять из неё шаблон, воспользуйтесь кнопкой "
                  "«Импорт шаблона из файла rmg (beta!)».")
                    .arg(shown(table))},
        {junk, U("Не удалось открыть файл %1:\rНе удалось загрузить файл шаблона!").arg(shown(junk))},
    };
    // Each case is tried twice, once named at start and once chosen through the Open button; both
    // must give the same single message and keep the default template.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Harness atStart;
        zw::MainWindow& w = atStart.Start({c.path});
        EXPECT_EQ(atStart.prompts.errors, QStringList{c.message});
        EXPECT_EQ(w.Document().CurrentTemplate(), zw::DefaultTemplate);

        Harness throughDialog;
        zw::MainWindow& v = throughDialog.Start();
        throughDialog.prompts.files = {c.path};
        v.Button(zw::CommandId::OpenProject)->click();
        EXPECT_EQ(throughDialog.prompts.errors, QStringList{c.message});
        EXPECT_EQ(v.Document().CurrentTemplate(), zw::DefaultTemplate);
    }
    // A file that cannot be read: its name and the system's reason.
    Harness h;
    // For an unreadable file, only the path is compared, because the rest of the text is the
    // system's reason.
    h.Start({missing});
    ASSERT_EQ(h.prompts.errors.size(), 1);
    EXPECT_TRUE(h.prompts.errors[0].contains(shown(missing))) << h.prompts.errors[0].toStdString();
}

TEST(Startup, FailedAssociationIsReportedAndTheFileStillOpens) {
    QTemporaryDir dir;
    const QString file = SaveTemp(dir, "a.tpz", TemplateNamed("Opened anyway"));
    Harness h;
    // A scripted failure of the association must not stop the file from opening; the failure text
    // is shown as it is.
    h.association.failWith = QStringLiteral("no access");
    zw::MainWindow& w = h.Start({file});
    EXPECT_EQ(h.prompts.errors, QStringList{QStringLiteral("no access")});
    EXPECT_EQ(w.windowTitle(), Caption("Opened anyway"));
}

TEST(Startup, AssociationIsWrittenForTheRunningProgram) {
    Harness h;
    h.Start({}, QStringLiteral("C:\\Program Files\\Zone wright\\zonewright.exe"));
    // The fourth value written is the open command: the program path in quotes, followed by "%1"
    // in quotes.
    ASSERT_EQ(h.association.values.size(), 4u);
    EXPECT_EQ(h.association.values[3].value,
              QStringLiteral("\"C:\\Program Files\\Zone wright\\zonewright.exe\" \"%1\""));
}

TEST(Toolbar, ButtonsInOrderWithHintsSizesAndGroups) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.show();
    // The bar's height is fixed at 26 pixels.
    EXPECT_EQ(w.CommandBar()->height(), 26);
    int lastRight = -1;
    int number = 0;
    // Each action in ToolbarActions must have a button, found by its object name, that is the same
    // object Button returns and whose default action is the same object Action returns.
    for (const zw::ActionSpec& spec : zw::ToolbarActions()) {
        QToolButton* b = w.findChild<QToolButton*>(QString::fromLatin1(spec.objectName));
        ASSERT_NE(b, nullptr) << spec.objectName;
        EXPECT_EQ(b, w.Button(spec.id));
        EXPECT_EQ(b->defaultAction(), w.Action(spec.id));
        // The hint, and the first shortcut as the platform writes it.
        const QList<QKeySequence> keys = w.Action(spec.id)->shortcuts();
        // The tooltip is the hint alone, or the hint followed by the action's first shortcut in
        // parentheses, written the way the platform writes it.
        EXPECT_EQ(b->toolTip(), keys.isEmpty()
                                    ? QString::fromUtf8(spec.hint)
                                    : QStringLiteral("%1 (%2)").arg(QString::fromUtf8(spec.hint),
                                                                    keys[0].toString(QKeySequence::NativeText)))
            << spec.objectName;
        // The first button is 22 pixels wide and every later one is 23 pixels wide.
        EXPECT_EQ(b->size(), number == 0 ? QSize(22, 22) : QSize(23, 22)) << spec.objectName;
        EXPECT_EQ(b->isCheckable(), spec.kind != zw::ActionKind::Command);
        if (lastRight >= 0) {
            // A button starts right of the previous one's right edge exactly when its spec asks
            // for a group gap; otherwise it starts at or before that edge.
            EXPECT_EQ(b->x() > lastRight, spec.gapBefore) << "group gap before " << spec.objectName;
        }
        lastRight = b->x() + b->width();
        ++number;
    }
    // Help has no shortcut, so its tooltip is the bare hint. The other three expected texts depend
    // on the native text of the keys.
    EXPECT_EQ(w.Button(zw::CommandId::Help)->toolTip(), QStringLiteral("Readme&help"));
    EXPECT_EQ(w.Button(zw::CommandId::FitToWindow)->toolTip(), U("Показать весь шаблон (Ctrl+0)"));
    EXPECT_EQ(w.Button(zw::CommandId::Redo)->toolTip(), U("Шаг вперед (Ctrl+Y)"));
    EXPECT_EQ(w.Button(zw::CommandId::ProblemsPanel)->toolTip(), U("Проблемы и баланс шаблона (F8)"));
    QLabel* image3 = w.findChild<QLabel*>(QStringLiteral("Image3"));
    ASSERT_NE(image3, nullptr);
    EXPECT_EQ(image3->size(), QSize(104, 17));
    // The label must sit right of the last button's right edge.
    EXPECT_GT(image3->x(), lastRight) << "top-right of the toolbar";
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("Image1")), nullptr);
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("Panel2")), nullptr);
}

// The shortcuts belong to the actions, in the window's context, with exactly
// these keys on every platform; there are no shortcuts of their own.
TEST(Toolbar, ShortcutsBelongToTheActions) {
    Harness h;
    zw::MainWindow& w = h.Start();
    // Actions missing from this map must have no shortcut at all. The order in each list matters,
    // because the first key is the one shown in the tooltip.
    const std::map<std::string, QList<QKeySequence>> expected = {
        {"SpeedButton1", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {"SpeedButton2", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"SpeedButton3", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"SpeedButton5", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"SpeedButton6", {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {"SpeedButton12", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"SpeedButton13", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"SpeedButton23", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"SpeedButton26", {QKeySequence(Qt::Key_F8)}},
    };
    for (const zw::ActionSpec& spec : zw::ToolbarActions()) {
        QAction* a = w.Action(spec.id);
        ASSERT_NE(a, nullptr) << spec.objectName;
        // Every action is parented to the window and uses the window shortcut context.
        EXPECT_EQ(a->parent(), &w) << spec.objectName;
        const auto it = expected.find(spec.objectName);
        EXPECT_EQ(a->shortcuts(), it == expected.end() ? QList<QKeySequence>{} : it->second) << spec.objectName;
        EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut) << spec.objectName;
    }
    // No QShortcut objects may exist beside the actions.
    EXPECT_TRUE(w.findChildren<QShortcut*>().isEmpty());
}

TEST(Toolbar, ToolsFormOneGroupInWhichAllMayBeUp) {
    Harness h;
    zw::MainWindow& w = h.Start();
    using zw::CommandId;
    // All five tools share one group, and that group's policy lets the checked tool be unchecked,
    // so no tool may be down.
    for (CommandId tool : {CommandId::ZoneTool, CommandId::ConnectionTool, CommandId::DeleteTool, CommandId::MoveTool,
                           CommandId::CopyTool}) {
        QActionGroup* group = w.Action(tool)->actionGroup();
        ASSERT_NE(group, nullptr) << zw::ActionOf(tool).objectName;
        EXPECT_EQ(group, w.Action(zw::CommandId::ZoneTool)->actionGroup());
        EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    EXPECT_EQ(w.Action(zw::CommandId::ZoneTool)->actionGroup()->actions().size(), 5);
    // DragSource is set to 5 as a marker; the shared tool handler resets it to -1, which proves
    // the handler ran.
    w.State().DragSource = 5;
    w.Button(zw::CommandId::ZoneTool)->click();
    EXPECT_EQ(w.ActiveTool(), zw::EditTool::CreateZone);
    EXPECT_EQ(w.State().DragSource, -1) << "the shared tool handler ran";
    w.Button(zw::CommandId::CopyTool)->click();
    EXPECT_EQ(w.ActiveTool(), zw::EditTool::Copy);
    EXPECT_FALSE(w.Button(zw::CommandId::ZoneTool)->isChecked());
    w.State().DragSource = 5;
    // Clicking the tool that is already down raises it and leaves no active tool.
    w.Button(zw::CommandId::CopyTool)->click();
    EXPECT_EQ(w.ActiveTool(), zw::EditTool::None) << "pressing the down tool raises it";
    EXPECT_EQ(w.State().DragSource, -1);
}

TEST(Toolbar, CheckButtonShowsTheFirstFailureOrSuccess) {
    Harness h;
    zw::MainWindow& w = h.Start();
    // The default template fails the check, and exactly one info box reports the first failure.
    w.Button(zw::CommandId::CheckTemplate)->click();
    ASSERT_EQ(h.prompts.infos.size(), 1);
    EXPECT_EQ(h.prompts.infos[0], QStringLiteral("Обнаружена логическая ошибка.\rУ игрока 1 нет стартовой локации"));
    // Two zones of kind 0, owned by players 1 and 2, are stored without a history step, after
    // which the check passes.
    w.Document().StoreWithoutStep([](zw::TRmg& t) {
        for (int owner : {1, 2}) {
            zw::TZone z = zw::DefaultZone;
            z.ZoneKind = 0;
            z.Owner = owner;
            t.Zones.push_back(z);
        }
    });
    w.Button(zw::CommandId::CheckTemplate)->click();
    EXPECT_EQ(h.prompts.infos.value(1), QStringLiteral("Ошибок не обнаружено"));
    // Neither the store without a step nor the check marks the history as changed.
    EXPECT_FALSE(w.Document().History().Changed()) << "the check changes nothing";
}
