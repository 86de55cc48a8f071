// Fit to the window, the tidy layout and the saved picture, through the
// toolbar of the window.
#include <QFile>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "GuiSupport.h"
#include "editor/Canvas.h"
#include "editor/TidyProgress.h"
#include "editor/WholeTemplateCommands.h"
#include "layout/TidyLayout.h"
#include "render/Fit.h"

using namespace zw::test;

namespace {

// Four zones at (-8,-3), (7,5), (-1,6) and (5,-4), spanning 15 grid units across and 10 down, with
// negative positions that a view at the origin leaves off the canvas; connection 0-1 runs corner
// to corner and 2-3 cuts across it.
zw::TRmg Spread() {
    zw::TRmg t = TemplateNamed("Spread");
    for (auto [x, y] : {std::pair{-8, -3}, {7, 5}, {-1, 6}, {5, -4}}) {
        zw::TZone z = zw::DefaultZone;
        z.GridX = x;
        z.GridY = y;
        t.Zones.push_back(z);
    }
    // Two connections that cross.
    for (auto [a, b] : {std::pair{0, 1}, {2, 3}}) {
        zw::TConnection c = zw::DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = b;
        t.Connections.push_back(c);
    }
    return t;
}

// True only when every zone's whole circle, its centre plus and minus its pixel radius, lies
// inside the canvas; a circle reaching the right or bottom edge (centre + r equal to the width or
// height) counts as outside, and a template with no zones passes.
bool EveryZoneOnCanvas(const zw::MainWindow& w) {
    const QSize canvas = w.CanvasWidget()->size();
    const zw::ViewState& v = w.State().View;
    for (const zw::TZone& z : w.Document().CurrentTemplate().Zones) {
        const zw::PixelPos c = zw::NodeToPixel(v, z.GridX, z.GridY);
        // The pixel radius grows as ZoomLevel falls: at zoom 0 the factor is multiplied by 7, at
        // zoom 2 by 5; the int64 product cannot overflow here.
        const int64_t r = int64_t{7 - v.ZoomLevel} * zw::ZoneRadiusFactor(z.Size);
        if (c.x - r < 0 || c.y - r < 0 || c.x + r >= canvas.width() || c.y + r >= canvas.height())
            return false;
    }
    return true;
}

// Slow to lay out: 2,000 zones scattered, 200 of them joined nearly all
// to each other, the rest a long path.
zw::TRmg Slow() {
    // Exactly kMaxTidyZones zones, the most the tidy command accepts (one more is refused in a
    // test below), so the work is slow without tripping the limit.
    zw::TRmg t = TemplateNamed("Slow", zw::kMaxTidyZones);
    // GridY = (i*37) % 97 spreads the zones over rows 0 to 96; for example zone 3 lands on row 111
    // % 97 = 14.
    for (size_t i = 0; i < t.Zones.size(); ++i)
        t.Zones[i].GridY = static_cast<int32_t>((i * 37) % 97);
    auto join = [&](int a, int b) {
        zw::TConnection c = zw::DefaultConnection;
        c.ZoneA = a;
        c.ZoneB = b;
        t.Connections.push_back(c);
    };
    // Among zones 0 to 199 each pair i<j is joined unless i+j is a multiple of 10, so 0-10 and 3-7
    // are left out: the cluster is dense but not complete.
    for (int i = 0; i < 200; ++i)
        for (int j = i + 1; j < 200; ++j)
            if ((i + j) % 10 != 0)
                join(i, j);
    // Zones from 200 on form a chain 200-201-202 and so on; it has no link to the cluster because
    // the loop starts at 200.
    for (int i = 200; i + 1 < zw::kMaxTidyZones; ++i)
        join(i, i + 1);
    return t;
}

// Returns the first visible QProgressDialog among the window's children, or null; used both to
// find the dialog to cancel and to check that it has closed afterwards.
QProgressDialog* VisibleProgress(const zw::MainWindow& w) {
    for (QProgressDialog* d : w.findChildren<QProgressDialog*>())
        if (d->isVisible())
            return d;
    return nullptr;
}

}  // namespace

TEST(WholeTemplate, FitChangesOnlyTheViewAndTheZoomButtonsFollow) {
    Harness h;
    zw::MainWindow& w = h.Start();
    ShowActive(w);
    w.Document().Replace(Spread());
    // Precondition: with the starting view some zones are off the canvas, otherwise the fit below
    // would prove nothing; the message gives the canvas size if this fails.
    ASSERT_FALSE(EveryZoneOnCanvas(w)) << w.CanvasWidget()->width() << "x" << w.CanvasWidget()->height();
    // Ctrl+0 reaches the fit through the key shortcut; later checks use the toolbar button, and
    // each check looks at the view only.
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(EveryZoneOnCanvas(w));
    // The expected view is computed on its own from the same template and the current canvas size,
    // starting from a default ViewState.
    EXPECT_EQ(w.State().View, zw::FitToCanvas(Spread(), w.CanvasWidget()->size(), zw::ViewState{}));
    // A zoom strictly between 0 and 5 leaves room to zoom both ways, which is why both zoom
    // buttons must be enabled.
    EXPECT_GT(w.State().View.ZoomLevel, 0);
    EXPECT_LT(w.State().View.ZoomLevel, 5);
    EXPECT_TRUE(w.Button(zw::CommandId::ZoomIn)->isEnabled());
    EXPECT_TRUE(w.Button(zw::CommandId::ZoomOut)->isEnabled());
    // Fitting changes no document data, so no undo step is recorded and the template still equals
    // a fresh Spread().
    EXPECT_FALSE(w.Document().History().CanStepBack()) << "no undo step";
    EXPECT_EQ(w.Document().CurrentTemplate(), Spread());

    // One zone: the largest zoom, so zoom in is off.
    zw::TRmg one = TemplateNamed("One", 1);
    // A single zone far to the left: the fit must both move the view to it and choose zoom 0, the
    // largest, after which zoom in has nowhere to go.
    one.Zones[0].GridX = -40;
    w.Document().Replace(one);
    w.Button(zw::CommandId::FitToWindow)->click();
    EXPECT_EQ(w.State().View.ZoomLevel, 0);
    EXPECT_FALSE(w.Button(zw::CommandId::ZoomIn)->isEnabled());
    EXPECT_TRUE(EveryZoneOnCanvas(w));

    // No zones: back to the origin, the zoom stays.
    w.Document().Replace(TemplateNamed("Empty"));
    w.Button(zw::CommandId::FitToWindow)->click();
    // With no zones the view goes back to ViewState{0, 0, 0}; the zoom was already 0 from the
    // previous fit.
    EXPECT_EQ(w.State().View, (zw::ViewState{0, 0, 0}));
    // No prompt of any kind was shown during the whole test.
    EXPECT_TRUE(h.prompts.shown.empty());
}

// The tidy result must equal TidyPositions on the same template, zone by zone, and must be
// recorded as a single undo step.
TEST(WholeTemplate, TidyLayoutIsOneUndoableStep) {
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Document().Replace(Spread());
    w.Button(zw::CommandId::TidyLayout)->click();
    const zw::TRmg& tidy = w.Document().CurrentTemplate();
    const std::vector<zw::GridPosition> expected = zw::TidyPositions(Spread());
    ASSERT_EQ(tidy.Zones.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tidy.Zones[i].GridX, expected[i].X) << i;
        EXPECT_EQ(tidy.Zones[i].GridY, expected[i].Y) << i;
    }
    // Makes sure the layout really moved zones, otherwise the step checks below would prove
    // nothing.
    EXPECT_NE(tidy, Spread());
    EXPECT_TRUE(w.Button(zw::CommandId::Undo)->isEnabled());
    // The window title still carries the template's name after the change.
    EXPECT_EQ(w.windowTitle(), Caption("Spread"));
    // Once tidy, the command finds nothing to move and records no step.
    w.Button(zw::CommandId::TidyLayout)->click();
    // If the second click had recorded a step, this one Undo would only reach the tidy layout and
    // Undo would stay enabled.
    w.Button(zw::CommandId::Undo)->click();
    EXPECT_EQ(w.Document().CurrentTemplate(), Spread());
    EXPECT_FALSE(w.Button(zw::CommandId::Undo)->isEnabled());
    EXPECT_TRUE(h.prompts.shown.empty());
}

// click() runs the whole tidy command on this thread, so the timer can tick only if the command
// lets the window's events run while it works.
TEST(WholeTemplate, SlowTidyLayoutShowsProgressKeepsTheWindowAliveAndCancelChangesNothing) {
    Harness h;
    zw::MainWindow& w = h.Start();
    ShowActive(w);
    const zw::TRmg slow = Slow();
    w.Document().Replace(slow);
    // While the layout is worked out the window's events run: the timer
    // ticks, and once the progress dialog shows, its cancel button is
    // clicked.
    int ticks = 0;
    bool shown = false;
    QTimer watch;
    // 20 ms is the unit of the tick count checked after the click.
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        // shown makes the cancel button be clicked only on the first tick that finds the dialog.
        if (QProgressDialog* d = VisibleProgress(w); d && !shown) {
            shown = true;
            // The first QPushButton child of the dialog is taken as its cancel button.
            QPushButton* cancel = d->findChild<QPushButton*>();
            // An ASSERT failure inside the lambda returns from the lambda only; the test goes on
            // and then fails on shown.
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    watch.start();
    w.Button(zw::CommandId::TidyLayout)->click();
    watch.stop();
    EXPECT_TRUE(shown);
    // Requires at least half as many ticks as there are 20 ms intervals in the delay before the
    // progress dialog appears, which leaves slack for timers that fire late.
    EXPECT_GE(ticks, zw::kTidyProgressDelayMs / 20 / 2);
    // Cancelling keeps the template as it was before the click, adds no undo step and closes the
    // dialog.
    EXPECT_EQ(w.Document().CurrentTemplate(), slow);
    EXPECT_FALSE(w.Document().History().CanStepBack()) << "no undo step";
    EXPECT_EQ(VisibleProgress(w), nullptr);
    EXPECT_TRUE(h.prompts.shown.empty());

    // A quick layout shows no dialog at all.
    w.Document().Replace(Spread());
    // ticks is not reset, since only shown matters for the quick run.
    shown = false;
    watch.start();
    w.Button(zw::CommandId::TidyLayout)->click();
    watch.stop();
    EXPECT_FALSE(shown);
    // The quick layout completes and records its step.
    EXPECT_TRUE(w.Document().History().CanStepBack());
}

TEST(WholeTemplate, TidyLayoutRefusalIsShownAndChangesNothing) {
    Harness h;
    zw::MainWindow& w = h.Start();
    // One zone more than kMaxTidyZones, so the command refuses before laying anything out.
    const zw::TRmg huge = TemplateNamed("Huge", zw::kMaxTidyZones + 1);
    w.Document().Replace(huge);
    // An error box is expected here, so strict is turned off for it.
    h.prompts.strict = false;
    w.Button(zw::CommandId::TidyLayout)->click();
    ASSERT_EQ(h.prompts.errors.size(), 1);
    // The message shown is exactly the error that TidyLayoutProblem reports for the same template.
    EXPECT_EQ(h.prompts.errors[0].toStdString(), zw::TidyLayoutProblem(huge).error());
    EXPECT_EQ(w.Document().CurrentTemplate(), huge);
    EXPECT_FALSE(w.Button(zw::CommandId::Undo)->isEnabled());
}

// Three clicks take the three queued file names in order: a bare name, a name with an upper-case
// SVG extension, and an empty name that stands for a cancelled dialog.
TEST(WholeTemplate, SavePictureByTheNamesExtension) {
    QTemporaryDir dir;
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Document().Replace(Spread());
    const zw::ViewState view = w.State().View;
    const QString bare = dir.filePath("scheme"), svg = dir.filePath("scheme.SVG");
    h.prompts.files = {bare, svg, QString()};
    w.Button(zw::CommandId::SavePicture)->click();
    w.Button(zw::CommandId::SavePicture)->click();
    w.Button(zw::CommandId::SavePicture)->click();  // cancelled: nothing
    // Each of the three dialogs offered the same two filters, with PNG first.
    EXPECT_EQ(h.prompts.saveFilters,
              QStringList(3, QStringLiteral("Изображение PNG (*.png);;Изображение SVG (*.svg)")));
    EXPECT_TRUE(h.prompts.errors.isEmpty());
    // The bare name itself is never written; the picture is saved under it with .png added, the
    // first filter's extension, as the load below checks.
    EXPECT_FALSE(QFile::exists(bare));

    QImage png;
    ASSERT_TRUE(png.load(bare + ".png", "PNG"));
    // The PNG's size must equal the largest whole picture of the template that fits within
    // kMaxPictureSide per side.
    const std::optional<zw::WholePicture> whole = zw::LargestWholePicture(Spread(), zw::kMaxPictureSide);
    ASSERT_TRUE(whole);
    EXPECT_EQ(png.size(), QSize(static_cast<int>(whole->Width), static_cast<int>(whole->Height)));
    EXPECT_LE(png.width(), zw::kMaxPictureSide);
    EXPECT_EQ(whole->View.ZoomLevel, 0) << "a small template at the largest zoom";

    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The upper-case .SVG name still produced an SVG, written as XML.
    EXPECT_TRUE(text.startsWith("<?xml")) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains("<svg"));
    // The picture is written; the document and the view are as they were.
    EXPECT_EQ(w.State().View, view);
    EXPECT_FALSE(w.Document().History().CanStepBack());
}

// A name without an extension takes the chosen filter's; a file the dialog
// did not ask about is replaced only after our question.
TEST(WholeTemplate, SavePictureFormatFromTheFilterAndAskBeforeReplacing) {
    QTemporaryDir dir;
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Document().Replace(Spread());
    const QString bare = dir.filePath("scheme"), svg = dir.filePath("scheme.svg");
    const QString svgFilter = U("Изображение SVG (*.svg)");
    // Queues one typed name, the SVG filter as the chosen one and the answers to give, then clears
    // earlier questions so that each check sees only this save's questions, and clicks.
    const auto save = [&](const QString& typed, std::deque<zw::Prompts::Answer> answers) {
        h.prompts.files = {typed};
        h.prompts.chosenFilters = {svgFilter};
        h.prompts.answers = std::move(answers);
        h.prompts.questions.clear();
        w.Button(zw::CommandId::SavePicture)->click();
    };
    const auto contents = [](const QString& path) {
        QFile f(path);
        // An unreadable file gives an empty array, so the startsWith checks fail instead of
        // stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // No file exists yet, so the bare name becomes scheme.svg without any question, and no PNG
    // appears.
    save(bare, {});
    EXPECT_TRUE(contents(svg).startsWith("<?xml"));
    EXPECT_FALSE(QFile::exists(bare + ".png"));
    EXPECT_TRUE(h.prompts.questions.isEmpty());

    // An existing scheme.svg holding three bytes, which the dialog never asked about because the
    // typed name was scheme.
    QFile old(svg);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QString question = U("Файл %1 уже существует. Заменить его?").arg(QDir::toNativeSeparators(svg));
    // Answering No keeps the old bytes and answering Yes replaces them with the SVG; each time
    // exactly one question, with the native path, is asked.
    save(bare, {zw::Prompts::Answer::No});
    EXPECT_EQ(h.prompts.questions, QStringList{question});
    EXPECT_EQ(contents(svg), QByteArray("old"));
    save(bare, {zw::Prompts::Answer::Yes});
    EXPECT_EQ(h.prompts.questions, QStringList{question});
    EXPECT_TRUE(contents(svg).startsWith("<?xml"));

    // The very name the dialog asked about: no second question.
    save(svg, {});
    EXPECT_TRUE(h.prompts.questions.isEmpty());
    EXPECT_TRUE(h.prompts.errors.isEmpty());
}

// Folders that do not exist make the write fail; with strict off the error box goes through, and
// its text must not be empty.
TEST(WholeTemplate, SavePictureFailureIsShownAndOldFileKept) {
    QTemporaryDir dir;
    Harness h;
    zw::MainWindow& w = h.Start();
    w.Document().Replace(Spread());
    h.prompts.strict = false;
    h.prompts.files = {dir.filePath("missing/folder/a.png")};
    w.Button(zw::CommandId::SavePicture)->click();
    ASSERT_EQ(h.prompts.errors.size(), 1);
    EXPECT_FALSE(h.prompts.errors[0].isEmpty());

    // Zones too far apart for any picture: told, and nothing is written.
    zw::TRmg far = TemplateNamed("Far", 2);
    far.Zones[1].GridX = 100000;
    w.Document().Replace(far);
    const QString old = dir.filePath("old.png");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old bytes");
    }
    h.prompts.files = {old};
    w.Button(zw::CommandId::SavePicture)->click();
    ASSERT_EQ(h.prompts.errors.size(), 2);
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old bytes"));
}
