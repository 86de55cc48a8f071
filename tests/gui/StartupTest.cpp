// Start-up: the creation handler and the toolbar.
#include <QLabel>
#include <QToolButton>

#include "GuiSupport.h"
#include "editor/Canvas.h"
#include "editor/HoverPanel.h"
#include "editor/Toolbar.h"

using namespace zwtest;

TEST(Startup, WithoutArgumentsShowsTheDefaultTemplate) {
    Harness h;
    zw::TForm1& w = h.Start();
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
    EXPECT_EQ(w.State().CurrentTemplate, zw::DefaultTemplate);
    EXPECT_TRUE(w.State().StartupFile.isEmpty());
    EXPECT_FALSE(w.Button(5)->isEnabled());
    EXPECT_FALSE(w.Button(6)->isEnabled());
    EXPECT_TRUE(w.Button(12)->isEnabled());
    EXPECT_TRUE(w.Button(13)->isEnabled());
    EXPECT_FALSE(w.Panel2()->isVisible());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.minimumSize(), QSize(397, 300));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Зоноплан"));
    EXPECT_TRUE(h.prompts.questions.isEmpty());
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    EXPECT_EQ(h.association.registrations, 1);
    EXPECT_FALSE(w.Image1()->Picture().isNull());
}

// A display name set apart from the application's name is appended to every
// window caption by the window system ("... — Зоноплан"); the title must be
// the application's name itself.
TEST(Startup, ApplicationTitleLeavesTheCaptionAlone) {
    Harness h;
    zw::TForm1& w = h.Start();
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
    for (const QStringList& args : {QStringList{first}, QStringList{first, second}}) {
        Harness h;
        zw::TForm1& w = h.Start(args);
        EXPECT_EQ(w.windowTitle(), Caption("Первый"));
        EXPECT_EQ(w.State().CurrentTemplate.Zones.size(), 2u);
        EXPECT_TRUE(w.State().StartupFile.isEmpty()) << "consumed once";
        EXPECT_TRUE(h.prompts.openFilters.isEmpty()) << "no open dialog";
        EXPECT_FALSE(w.Button(5)->isEnabled());
    }
}

TEST(Startup, EmptyFirstArgumentOpensNothing) {
    Harness h;
    zw::TForm1& w = h.Start({QString(), QStringLiteral("ignored.tpz")});
    EXPECT_TRUE(h.prompts.openFilters.isEmpty()) << "no open dialog at start";
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
}

TEST(Startup, StartupFileIsConsumedOnceSoTheNextLoadAsks) {
    QTemporaryDir dir;
    const QString first = SaveTemp(dir, "first.tpz", TemplateNamed("First"));
    Harness h;
    zw::TForm1& w = h.Start({first});
    h.prompts.paths = {QString()};
    w.SpeedButton2Click();
    EXPECT_EQ(h.prompts.openFilters, QStringList{QStringLiteral("Файл шаблона 0.95 (*.tpz);;Любой файл (*)")});
    EXPECT_EQ(w.windowTitle(), Caption("First"));
}

TEST(Startup, UnreadableArgumentShowsTheErrorAndKeepsTheDefault) {
    QTemporaryDir dir;
    Harness h;
    zw::TForm1& w = h.Start({QDir(dir.path()).filePath("missing.tpz")});
    ASSERT_EQ(h.prompts.errors.size(), 1);
    EXPECT_FALSE(h.prompts.errors[0].isEmpty());
    EXPECT_EQ(w.State().CurrentTemplate, zw::DefaultTemplate);
    EXPECT_EQ(w.windowTitle(), Caption("Unnamed template"));
}

TEST(Startup, FailedAssociationIsReportedAndTheFileStillOpens) {
    QTemporaryDir dir;
    const QString file = SaveTemp(dir, "a.tpz", TemplateNamed("Opened anyway"));
    Harness h;
    h.association.failWith = QStringLiteral("no access");
    zw::TForm1& w = h.Start({file});
    EXPECT_EQ(h.prompts.errors, QStringList{QStringLiteral("no access")});
    EXPECT_EQ(w.windowTitle(), Caption("Opened anyway"));
}

TEST(Startup, AssociationIsWrittenForTheRunningProgram) {
    Harness h;
    h.Start({}, QStringLiteral("C:\\Program Files\\Zone wright\\zonewright.exe"));
    ASSERT_EQ(h.association.values.size(), 4u);
    EXPECT_EQ(h.association.values[3].value,
              QStringLiteral("\"C:\\Program Files\\Zone wright\\zonewright.exe\" \"%1\""));
}

TEST(Toolbar, ButtonsInOrderWithHintsSizesAndGroups) {
    Harness h;
    zw::TForm1& w = h.Start();
    w.show();
    EXPECT_EQ(w.Panel1()->height(), 26);
    int lastRight = -1;
    int number = 0;
    for (const zw::ToolbarButtonSpec& spec : zw::kToolbarButtons) {
        QToolButton* b = w.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(spec.number));
        ASSERT_NE(b, nullptr) << spec.number;
        EXPECT_EQ(b, w.Button(spec.number));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(spec.hint));
        EXPECT_EQ(b->size(), number == 0 ? QSize(22, 22) : QSize(23, 22)) << spec.number;
        EXPECT_EQ(b->isCheckable(), spec.tool);
        if (lastRight >= 0) {
            EXPECT_EQ(b->x() > lastRight, spec.gapBefore) << "group gap before " << spec.number;
        }
        lastRight = b->x() + b->width();
        ++number;
    }
    EXPECT_EQ(w.Button(14)->toolTip(), QStringLiteral("Readme&help"));
    QLabel* image3 = w.findChild<QLabel*>(QStringLiteral("Image3"));
    ASSERT_NE(image3, nullptr);
    EXPECT_EQ(image3->size(), QSize(104, 17));
    EXPECT_GT(image3->x(), lastRight) << "top-right of the toolbar";
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("Image1")), nullptr);
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("Panel2")), nullptr);
}

TEST(Toolbar, ToolsFormOneGroupInWhichAllMayBeUp) {
    Harness h;
    zw::TForm1& w = h.Start();
    w.State().DragSource = 5;
    w.Button(9)->click();
    EXPECT_EQ(w.ActiveTool(), 9);
    EXPECT_EQ(w.State().DragSource, -1) << "the shared tool handler ran";
    w.Button(21)->click();
    EXPECT_EQ(w.ActiveTool(), 21);
    EXPECT_FALSE(w.Button(9)->isChecked());
    w.State().DragSource = 5;
    w.Button(21)->click();
    EXPECT_EQ(w.ActiveTool(), 0) << "pressing the down tool raises it";
    EXPECT_EQ(w.State().DragSource, -1);
}

TEST(Toolbar, CheckButtonShowsTheFirstFailureOrSuccess) {
    Harness h;
    zw::TForm1& w = h.Start();
    w.Button(15)->click();
    ASSERT_EQ(h.prompts.infos.size(), 1);
    EXPECT_EQ(h.prompts.infos[0],
              QStringLiteral("Обнаружена логическая ошибка.\rУ игрока 1 нет стартовой локации"));
    zw::TRmg& t = w.State().CurrentTemplate;
    for (int owner : {1, 2}) {
        zw::TZone z = zw::DefaultZone;
        z.ZoneKind = 0;
        z.Owner = owner;
        t.Zones.push_back(z);
    }
    w.Button(15)->click();
    EXPECT_EQ(h.prompts.infos.value(1), QStringLiteral("Ошибок не обнаружено"));
    EXPECT_FALSE(w.State().History.Changed()) << "the check changes nothing";
}
