// The problems panel: its toggle, the findings following the document, a
// finding brought into view and marked on the canvas, and the balance tab.
#include <QAction>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "GuiSupport.h"
#include "analysis/Analyse.h"
#include "editor/ActionList.h"
#include "editor/Canvas.h"
#include "editor/ProblemsCommands.h"
#include "editor/ProblemsPanel.h"
#include "project/FileIo.h"
#include "render/Highlight.h"
#include "support/Strings.h"
#include "support/TestPaths.h"
#include "table/Catalogue.h"
#include "table/Compile.h"
#include "table/Layout.h"
#include "table/TableFile.h"
#include "workflow/TableCommands.h"

using namespace zw::test;

namespace {

// The toolbar command that shows and hides the panel. The harness clicks it, and the first test
// checks that its button comes last.
constexpr zw::CommandId kToggle = zw::CommandId::ProblemsPanel;

// Builds a zone with kind 0, the given owner, TownMode 2, Size 20 and one mine in slot 0, at node
// (x, y). The balance test reads this size and mine count back for each player.
zw::TZone StartZone(int owner, int x, int y) {
    zw::TZone z = zw::DefaultZone;
    z.ZoneKind = 0;
    z.Owner = owner;
    z.TownMode = 2;
    z.Size = 20;
    z.Mines[0] = 1;
    z.GridX = x;
    z.GridY = y;
    return z;
}

// Joins zone indices a and b. Only the first passage gets the guard strength, so a guard total
// along a path is the sum of these values.
zw::TConnection Join(int a, int b, int guard) {
    zw::TConnection c = zw::DefaultConnection;
    c.ZoneA = a;
    c.ZoneB = b;
    c.Passages[0].GuardStrength = guard;
    return c;
}

// Two players' start zones (1, 2) with a treasure zone (3) between them,
// each joined to it by a passage guarded at 5000.
zw::TRmg TwoPlayers() {
    zw::TRmg t = zw::DefaultTemplate;
    t.Name = "Duel";
    t.Zones = {StartZone(1, 0, 0), StartZone(2, 8, 0), zw::DefaultZone};
    t.Zones[2].GridX = 4;
    t.Zones[2].GridY = 3;
    t.Connections = {Join(0, 2, 5000), Join(2, 1, 5000)};
    return t;
}

// Reduces findings to their ids in order. Comparing these vectors reports exactly which ids differ
// or are misplaced.
std::vector<std::string> Ids(const std::vector<zw::Finding>& findings) {
    std::vector<std::string> ids;
    ids.reserve(findings.size());
    for (const zw::Finding& f : findings)
        ids.push_back(f.id);
    return ids;
}

bool Has(const std::vector<zw::Finding>& findings, const std::string& id) {
    const std::vector<std::string> ids = Ids(findings);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Counts the pixels that exactly equal the colour. The image is converted to RGB32 and alpha is
// forced to opaque, so each pixel compares against colour.rgb(), which is fully opaque.
int CountColour(const QImage& image, QColor colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            n += (rgb.pixel(x, y) | 0xFF000000u) == colour.rgb();
    return n;
}

// A harness window in normal state at 1000×700, shown and active. This gives the canvas and the
// list real geometry for clicks, screen grabs and centring checks.
struct PanelWindow : Harness {
    zw::MainWindow& w;
    PanelWindow() : w(Start()) {
        w.setWindowState(Qt::WindowNoState);
        w.resize(1000, 700);
        ShowActive(w);
    }
    zw::ProblemsPanel& Panel() { return *w.Problems(); }
    void Toggle() { w.Button(kToggle)->click(); }
    // What the analysis says now, against what the panel lists.
    void ExpectListed() {
        // Runs the analysis afresh on the current template, so the panel is checked against an
        // independent result. An empty result still shows one top-level row, hence max(1, n). Each
        // row's first column must equal FindingLine of the matching finding.
        const std::vector<zw::Finding> expected = zw::Analyse(w.Document().CurrentTemplate());
        EXPECT_EQ(Ids(Panel().Findings()), Ids(expected));
        ASSERT_EQ(Panel().List()->topLevelItemCount(), std::max<int>(1, static_cast<int>(expected.size())));
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(Panel().Line(static_cast<int>(i))->text(0), zw::FindingLine(expected[i]));
    }
};

}  // namespace

TEST(ProblemsPanel, StartsHiddenAndTheLastToolbarButtonTogglesIt) {
    PanelWindow h;
    zw::MainWindow& w = h.w;
    ASSERT_NE(w.Problems(), nullptr);
    EXPECT_EQ(w.Problems()->objectName(), QStringLiteral("ProblemsPanel"));
    EXPECT_TRUE(w.Problems()->isHidden());
    // While the dock is hidden, the canvas must span the full window width.
    EXPECT_EQ(w.CanvasWidget()->width(), w.width()) << "the canvas takes the whole width while the dock is hidden";

    QToolButton* toggle = w.Button(kToggle);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->toolTip(), U("Проблемы и баланс шаблона (F8)"));
    // Every other toolbar button lies to the left of the toggle, which makes the toggle the last
    // button.
    for (const zw::ActionSpec& spec : zw::ToolbarActions()) {
        if (spec.id != kToggle) {
            EXPECT_LT(w.Button(spec.id)->x(), toggle->x()) << "after " << spec.objectName;
        }
    }
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());

    h.Toggle();
    EXPECT_FALSE(w.Problems()->isHidden());
    EXPECT_TRUE(toggle->isChecked());
    h.Toggle();
    EXPECT_TRUE(w.Problems()->isHidden());
    EXPECT_FALSE(toggle->isChecked());

    // Closing the dock itself raises the toggle.
    h.Toggle();
    // close() hides the dock without clicking the button. The toggle's checked state must still
    // follow.
    w.Problems()->close();
    EXPECT_TRUE(w.Problems()->isHidden());
    EXPECT_FALSE(toggle->isChecked());
}

TEST(ProblemsPanel, ListFollowsEditsUndoRedoAndLoad) {
    PanelWindow h;
    zw::MainWindow& w = h.w;
    h.Toggle();
    // Replace loads a template in which every zone is connected, so the panel starts without an
    // isolated finding.
    w.Document().Replace(TwoPlayers());
    h.ExpectListed();
    EXPECT_FALSE(Has(h.Panel().Findings(), "isolated"));

    // A zone with no connection.
    w.Document().Edit([](zw::TRmg& t) {
        zw::TZone z = zw::DefaultZone;
        z.GridX = 20;
        t.Zones.push_back(z);
    });
    h.ExpectListed();
    ASSERT_TRUE(Has(h.Panel().Findings(), "isolated"));
    const auto isolated = std::find_if(h.Panel().Findings().begin(), h.Panel().Findings().end(),
                                       [](const zw::Finding& f) { return f.id == "isolated"; });
    // Column 1 lists object numbers one-based. The pushed zone has index 3 and is shown as "4".
    EXPECT_EQ(h.Panel().Line(static_cast<int>(isolated - h.Panel().Findings().begin()))->text(1), QStringLiteral("4"));

    w.Button(zw::CommandId::Undo)->click();  // undo
    h.ExpectListed();
    EXPECT_FALSE(Has(h.Panel().Findings(), "isolated"));
    w.Button(zw::CommandId::Redo)->click();  // redo
    EXPECT_TRUE(Has(h.Panel().Findings(), "isolated"));

    // Changes while the dock is hidden are caught up with when it is shown.
    h.Toggle();
    w.Document().Edit([](zw::TRmg& t) { t.Zones.pop_back(); });
    h.Toggle();
    h.ExpectListed();
    EXPECT_FALSE(Has(h.Panel().Findings(), "isolated"));

    // Load: a project whose second start zone belongs to the first player.
    QTemporaryDir dir;
    zw::TRmg twice = TwoPlayers();
    twice.Zones[1].Owner = 1;
    // The single No answer declines saving the unsaved edit before the load. The file prompt then
    // returns the saved project.
    h.prompts.answers = {zw::Prompts::Answer::No};  // the changes are not saved
    h.prompts.files = {SaveTemp(dir, QStringLiteral("twice.tpz"), twice)};
    w.Button(zw::CommandId::OpenProject)->click();
    // Both start zones now have owner 1, which produces a "players" finding. The first row must
    // carry an icon.
    ASSERT_EQ(w.Document().CurrentTemplate(), twice);
    h.ExpectListed();
    ASSERT_TRUE(Has(h.Panel().Findings(), "players"));
    EXPECT_EQ(h.Panel().Line(0)->icon(0).isNull(), false);
}

namespace {

// What the screen shows of `widget` (the window's backing store), against a
// fresh painting of it.
bool ShowsItsContents(QWidget* widget) {
    // Pending paint events are flushed first. The screen pixels under the widget are then compared
    // with a fresh grab of the widget. A stale backing store differs from the fresh painting, and
    // a null screen grab counts as failure.
    QApplication::processEvents();
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !shown.isNull() && shown == fresh;
}

}  // namespace

// Undo and redo by key while the list has the keyboard focus: the rows on
// the screen are the rows of the list, so a double-click opens what it shows.
TEST(ProblemsPanel, ListRepaintsAfterUndoRedoWithFocus) {
    PanelWindow h;
    zw::MainWindow& w = h.w;
    h.Toggle();
    w.Document().Replace(TwoPlayers());
    w.Document().Edit([](zw::TRmg& t) {
        zw::TZone z = zw::DefaultZone;
        z.GridX = 20;
        t.Zones.push_back(z);                      // isolated
        // This adds a connection from zone index 1 to itself, so the list gains a second new
        // finding beside the isolated zone.
        t.Connections.push_back(Join(1, 1, 100));  // a zone joined to itself
    });
    QTreeWidget* list = h.Panel().List();
    list->setFocus();
    list->setCurrentItem(h.Panel().Line(0));
    // Focus arrives asynchronously after the window activates, so the test waits for it before
    // checking the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
    ASSERT_TRUE(ShowsItsContents(list->viewport()));

    // Step 0 undoes the edit and step 1 redoes it, each by key with the list focused. The finding
    // count must change each time, the focus must stay on the list, and the screen must show the
    // new rows.
    for (int step = 0; step < 2; ++step) {
        const int before = static_cast<int>(h.Panel().Findings().size());
        if (step == 0)
            QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);  // undo
        else
            QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);  // redo
        h.ExpectListed();
        EXPECT_NE(static_cast<int>(h.Panel().Findings().size()), before) << step;
        EXPECT_TRUE(list->hasFocus());
        EXPECT_TRUE(ShowsItsContents(list->viewport())) << "step " << step;
    }
}

TEST(ProblemsPanel, ImportLossesAreListedUntilTheDocumentIsReplaced) {
    // A table row with a value in a column no project field keeps, and a
    // passage from zone 1 to a zone 9 the table does not have.
    std::string table;
    // The base table comes from the test binary folder. CompileIntoTable writes the Duel template
    // into it as a row, which ScanTemplates then locates.
    ASSERT_TRUE(Ok(zw::ReadWholeFile(zw::test::BinDir() + "/header.txt"), table));
    zw::TRmg duel = TwoPlayers();
    ASSERT_TRUE(Ok(zw::CompileIntoTable(table, duel, "Duel")));
    const zw::TTemplateInside entry = zw::ScanTemplates(table).at(0);
    // Walks from the row start over `column` tab characters, then replaces the text up to the next
    // tab or carriage return. For example, column 0 replaces the row's first cell.
    const auto setCell = [&](int column, const char* value) {
        size_t at = static_cast<size_t>(entry.StartOffset);
        for (int c = 0; c < column; ++c)
            at = table.find('\t', at) + 1;
        table.replace(at, table.find_first_of("\t\r", at) - at, value);
    };
    setCell(16, "7");
    setCell(77, "9");  // the passage of zones 1 and 3
    std::vector<std::string> losses;
    {
        zw::GraphLayout layout;
        zw::TRmg t;
        zw::ImportLosses lost;
        ASSERT_TRUE(Ok(zw::ImportChosen(table, zw::ScanTemplates(table).at(0), layout, &lost), t));
        losses = lost.lines;
    }
    if (losses.empty())
        GTEST_SKIP() << "this build's import keeps every column";

    PanelWindow h;
    zw::MainWindow& w = h.w;
    FakeDialogs dialogs;
    w.SetDialogHost(&dialogs);
    // The fake table dialog picks the first template and answers Add, so the import runs without a
    // real dialog.
    dialogs.table = [](zw::TemplateTableSession& session, zw::TableDialogMode, QString&) {
        session.ChosenTemplate = 0;
        return zw::TableDialogResult::Add;
    };
    h.Toggle();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rmg.txt"));
    ASSERT_TRUE(Ok(zw::WriteWholeFile(path.toStdString(), table)));
    h.prompts.files = {path};
    w.Button(zw::CommandId::ImportTemplate)->click();
    // The import reports its losses in exactly one info prompt.
    ASSERT_EQ(h.prompts.infos.size(), 1) << "the import told of its losses";

    std::vector<std::string> lost;
    for (const zw::Finding& f : h.Panel().Findings())
        if (f.id == "import-loss")
            lost.push_back(f.message);
    EXPECT_EQ(lost.size(), losses.size());
    // Zone 1 is isolated because the import dropped its passage, and says so.
    const auto isolated = [&] {
        std::vector<std::string> messages;
        for (const zw::Finding& f : h.Panel().Findings())
            if (f.id == "isolated")
                messages.push_back(f.message);
        return messages;
    };
    // The isolated zone's message names the import as the cause and points at the import-loss
    // findings.
    const std::vector<std::string> byImport = {
        "Локация 1 не соединена ни с одной другой локацией (переходы не перенесены при импорте, см. import-loss)"};
    EXPECT_EQ(isolated(), byImport);

    // They stay through edits of the imported template ...
    w.Document().Edit([](zw::TRmg& t) { t.Name = "Duel 2"; });
    // Editing the imported template keeps both the loss findings and the import-specific wording
    // of the isolated message.
    EXPECT_TRUE(Has(h.Panel().Findings(), "import-loss"));
    EXPECT_EQ(isolated(), byImport);
    // ... and go with it.
    h.prompts.answers = {zw::Prompts::Answer::No};
    w.Button(zw::CommandId::NewTemplate)->click();
    EXPECT_FALSE(Has(h.Panel().Findings(), "import-loss"));
}

TEST(ProblemsPanel, DoubleClickCentresTheZoneAndMarksItForAMoment) {
    PanelWindow h;
    zw::MainWindow& w = h.w;
    zw::TRmg t = TwoPlayers();
    zw::TZone far = zw::DefaultZone;
    far.GridX = 60;
    far.GridY = -40;
    t.Zones.push_back(far);  // zone 4, joined to nothing
    w.Document().Replace(t);
    // The zoom is at level 3 now, per the note beside the click. The centring checks below must
    // leave that level unchanged.
    w.Button(zw::CommandId::ZoomOut)->click();  // zoom level 3
    h.Toggle();
    QApplication::processEvents();

    const auto& findings = h.Panel().Findings();
    const auto isolated =
        std::find_if(findings.begin(), findings.end(), [](const zw::Finding& f) { return f.id == "isolated"; });
    ASSERT_NE(isolated, findings.end());
    // The far zone, index 3, is the only isolated zone. Before any activation, the canvas has no
    // highlight pixels.
    EXPECT_EQ(isolated->zones, std::vector<int>{3});
    const QImage before = w.CanvasWidget()->Picture();
    EXPECT_EQ(CountColour(before, zw::kHighlightColor), 0);

    QTreeWidget* list = h.Panel().List();
    QTreeWidgetItem* line = h.Panel().Line(static_cast<int>(isolated - findings.begin()));
    list->scrollToItem(line);
    const QPoint at = list->visualItemRect(line).center();
    // A single click selects the row. The double-click then activates it, which centres the zone
    // and marks it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);

    const zw::ViewState& v = w.State().View;
    EXPECT_EQ(v.ZoomLevel, 3) << "the zoom stays";
    const zw::PixelPos p = zw::NodeToPixel(v, far.GridX, far.GridY);
    const QSize canvas = w.CanvasWidget()->size();
    EXPECT_LE(std::abs(p.x - canvas.width() / 2), v.HalfStep()) << "centred across";
    EXPECT_LE(std::abs(p.y - canvas.height() / 2), v.HalfStep()) << "centred down";
    EXPECT_EQ(w.CanvasHighlight().zones, std::vector<int>{3});

    const QImage marked = w.CanvasWidget()->Picture();
    // The ring is sampled r pixels right of the zone's centre, with r = (7 − zoom) ×
    // ZoneRadiusFactor(size) + 5. At zoom 3 this is 4 × factor + 5.
    const int r = (7 - v.ZoomLevel) * zw::ZoneRadiusFactor(far.Size) + 5;
    const QColor ring = marked.pixelColor(static_cast<int>(p.x) + r, static_cast<int>(p.y));
    EXPECT_EQ(ring, zw::kHighlightColor) << "a ring around the zone";
    EXPECT_GT(CountColour(marked, zw::kHighlightColor), 0);

    // The mark goes by itself; the view stays where it went.
    const zw::ViewState centred = v;
    // The mark clears itself within three highlight periods. After that, no highlight pixels
    // remain and the view is exactly where the double-click left it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.CanvasHighlight().empty(); }, 3 * zw::kHighlightMilliseconds));
    EXPECT_EQ(CountColour(w.CanvasWidget()->Picture(), zw::kHighlightColor), 0);
    EXPECT_EQ(w.State().View, centred);
}

TEST(ProblemsPanel, AnEditClearsTheMarkAtOnce) {
    PanelWindow h;
    zw::MainWindow& w = h.w;
    zw::TRmg t = TwoPlayers();
    // Adding a second connection between indices 0 and 2 produces a duplicate-connection finding,
    // whose highlight lists connections.
    t.Connections.push_back(Join(0, 2, 100));  // a second connection between zones 1 and 3
    w.Document().Replace(t);
    h.Toggle();
    const auto& findings = h.Panel().Findings();
    const auto twice = std::find_if(findings.begin(), findings.end(),
                                    [](const zw::Finding& f) { return f.id == "duplicate-connection"; });
    ASSERT_NE(twice, findings.end());
    // Emitting itemActivated directly takes the same path as a double-click, but without mouse
    // geometry.
    emit h.Panel().List()->itemActivated(h.Panel().Line(static_cast<int>(twice - findings.begin())), 0);
    EXPECT_FALSE(w.CanvasHighlight().connections.empty());
    EXPECT_GT(CountColour(w.CanvasWidget()->Picture(), zw::kHighlightColor), 0) << "a band along the connection";

    // An edit must drop the mark at once, without waiting for its timer, and repaint the canvas
    // without it.
    w.Document().Edit([](zw::TRmg& d) { d.Connections.pop_back(); });
    EXPECT_TRUE(w.CanvasHighlight().empty());
    EXPECT_EQ(CountColour(w.CanvasWidget()->Picture(), zw::kHighlightColor), 0);
}

namespace {

// With an empty section, this looks for a top-level row whose text is the label. Otherwise it
// searches the children of the top-level row titled `section`. The first match wins, and the
// result is null when nothing matches.
QTreeWidgetItem* Row(QTreeWidget* tree, const QString& section, const QString& label) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (section.isEmpty() && top->text(0) == label)
            return top;
        if (top->text(0) != section)
            continue;
        for (int k = 0; k < top->childCount(); ++k)
            if (top->child(k)->text(0) == label)
                return top->child(k);
    }
    return nullptr;
}

// Returns the texts of columns 1 onwards, one cell per player. A missing row yields a single text
// naming the section and label, so the failed comparison shows what was looked for.
QStringList Cells(QTreeWidget* tree, const QString& section, const QString& label) {
    QTreeWidgetItem* row = Row(tree, section, label);
    if (!row)
        return {QStringLiteral("<no row %1 / %2>").arg(section, label)};
    QStringList cells;
    for (int c = 1; c < tree->columnCount(); ++c)
        cells << row->text(c);
    return cells;
}

}  // namespace

TEST(ProblemsPanel, BalanceTabShowsTheFiguresOfEachPlayer) {
    PanelWindow h;
    zw::MainWindow& w = h.w;
    zw::TRmg t = TwoPlayers();
    t.Zones[2].Mines[6] = 2;                       // gold in the middle
    t.Connections[1].Passages[0].PassageKind = 2;  // a border guard before player 2
    w.Document().Replace(t);
    h.Toggle();
    h.Panel().Tabs()->setCurrentIndex(1);
    QTreeWidget* b = h.Panel().BalanceTable();
    // The table has one label column and one column per player, headed with the player numbers.
    ASSERT_EQ(b->columnCount(), 3);
    EXPECT_EQ(b->headerItem()->text(1), U("Игрок 1"));
    EXPECT_EQ(b->headerItem()->text(2), U("Игрок 2"));

    const QString start = U("Стартовая локация"), land = U("Территория");
    EXPECT_EQ(Cells(b, {}, U("Стартовые локации")), QStringList({"1", "2"}));
    EXPECT_EQ(Cells(b, start, U("размер")), QStringList({"20", "20"}));
    EXPECT_EQ(Cells(b, start, U("шахты: Дерево")), QStringList({"1", "1"}));
    // (10000 + 15000) / 2 * 1 + (3000 + 6000) / 2 * 6 + (500 + 3000) / 2 * 9
    EXPECT_EQ(Cells(b, start, U("ценность сокровищ")), QStringList({"55250", "55250"}));
    EXPECT_EQ(Cells(b, land, U("локации")), QStringList({"1", "1"}));
    // One contested zone per player, followed by its one-based number: the middle zone has index 2
    // and is shown as 3.
    EXPECT_EQ(Cells(b, land, U("спорные локации")), QStringList({"1 (3)", "1 (3)"}));
    EXPECT_EQ(Cells(b, land, U("шахты: Золото")), QStringList({"0", "0"})) << "the middle belongs to nobody";
    // Player 1 reaches player 2 through two passages. Player 2's own column shows "—".
    EXPECT_EQ(Cells(b, U("Путь к игроку 2"), U("переходов")), QStringList({"2", "—"}));
    // The guard is 5000 + 5000 along the path. The asterisk appears while a passage on the path
    // has PassageKind 2, and it is gone after that kind is reset below.
    EXPECT_EQ(Cells(b, U("Путь к игроку 2"), U("охрана")), QStringList({"10000*", "—"}));
    EXPECT_EQ(Cells(b, U("Путь к игроку 1"), U("охрана")), QStringList({"—", "10000*"}));

    // The border guard makes the two players' surroundings differ.
    EXPECT_NE(Row(b, {}, U("Равноценных игроков нет")), nullptr);
    // Resetting the passage kind removes the asterisk, and the two players are then listed as
    // equal.
    w.Document().Edit([](zw::TRmg& d) { d.Connections[1].Passages[0].PassageKind = 0; });
    EXPECT_EQ(Cells(b, U("Путь к игроку 2"), U("охрана")), QStringList({"10000", "—"}));
    EXPECT_NE(Row(b, U("Равноценные игроки"), QStringLiteral("1, 2")), nullptr);
}
