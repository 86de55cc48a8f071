// The hover: what the panel shows, its height and where it opens.
#include <QLabel>
#include <QMouseEvent>

#include "GuiSupport.h"
#include "editor/Canvas.h"
#include "editor/HoverPanel.h"
#include "render/SelfLoop.h"

using namespace zw::test;

namespace {

void MoveTo(QWidget* target, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), target->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Zone 1 (player 2's start zone) at node (1, 1); zone 2 at (8, 1); a
// connection between them with one normal passage of guard 6000.
zw::TRmg Sample() {
    zw::TRmg t = zw::DefaultTemplate;
    t.Name = "Hover";
    zw::TZone a = zw::DefaultZone;
    a.ZoneKind = 0;
    a.Owner = 2;
    a.GridX = 1;
    a.GridY = 1;
    a.Mines = {1, 0, 0, 0, 0, 0, 2};
    zw::TZone b = zw::DefaultZone;
    b.GridX = 8;
    b.GridY = 1;
    t.Zones = {a, b};
    zw::TConnection c = zw::DefaultConnection;
    c.ZoneA = 0;
    c.ZoneB = 1;
    c.PassageCount = 1;
    c.Passages[0].PassageKind = 0;
    c.Passages[0].GuardStrength = 6000;
    t.Connections = {c};
    return t;
}

struct HoverWindow : Harness {
    QTemporaryDir dir;
    zw::MainWindow& w;
    HoverWindow() : w(Start({SaveTemp(dir, "h.tpz", Sample())})) {
        w.setWindowState(Qt::WindowNoState);
        w.resize(849, 579);
        w.show();
    }
    QString Text(int label) const { return w.HoverPanelWidget()->Label(label)->text(); }
};

}  // namespace

TEST(Hover, ZoneSummaryFillsThePanel) {
    HoverWindow h;
    MoveTo(h.w.CanvasWidget(), QPoint(90, 90));  // node (1, 1) at zoom 2
    EXPECT_EQ(h.w.State().HoverObject, 1);
    zw::MainWindow& w = h.w;
    ASSERT_TRUE(w.HoverPanelWidget()->isVisible());
    EXPECT_EQ(h.Text(1), QStringLiteral("Стартовая локация игрока 2 (синий)"));
    EXPECT_EQ(h.Text(2), QStringLiteral("Размер: Средний"));
    EXPECT_EQ(h.Text(8), QStringLiteral("Сокровища:"));
    EXPECT_TRUE(w.HoverPanelWidget()->Label(3)->isVisible());
    EXPECT_FALSE(w.HoverPanelWidget()->Label(6)->isVisible());
    EXPECT_EQ(w.HoverPanelWidget()->Image2()->width(), 50) << "wood and gold";
    EXPECT_EQ(w.HoverPanelWidget()->Image2()->x(), 67);
    EXPECT_EQ(w.HoverPanelWidget()->size(), QSize(185, 241));
    // Left half, upper half: 50 pixels right of and below the pointer.
    EXPECT_EQ(w.HoverPanelWidget()->pos(), QPoint(140, 140));
    EXPECT_EQ(w.HoverPanelWidget()->palette().color(QPalette::Window), QColor(255, 255, 128));
}

TEST(Hover, PanelStaysWithinOneObjectAndMovesToTheNext) {
    HoverWindow h;
    zw::MainWindow& w = h.w;
    MoveTo(w.CanvasWidget(), QPoint(90, 90));
    MoveTo(w.CanvasWidget(), QPoint(95, 100));
    EXPECT_EQ(w.HoverPanelWidget()->pos(), QPoint(140, 140)) << "same zone: the panel stays";
    // Halfway along the connection from (90, 90) to (510, 90).
    MoveTo(w.CanvasWidget(), QPoint(300, 95));
    EXPECT_EQ(w.State().HoverObject, -1);
    EXPECT_EQ(h.Text(1), QStringLiteral("Обычный переход"));
    EXPECT_EQ(h.Text(2), QStringLiteral("Охрана: Средняя"));
    EXPECT_FALSE(w.HoverPanelWidget()->Label(3)->isVisible());
    EXPECT_EQ(w.HoverPanelWidget()->height(), 81);
    EXPECT_EQ(w.HoverPanelWidget()->pos(), QPoint(350, 145));
    MoveTo(w.CanvasWidget(), QPoint(300, 300));
    EXPECT_EQ(w.State().HoverObject, 0);
    EXPECT_FALSE(w.HoverPanelWidget()->isVisible());
}

TEST(Hover, RightHalfOpensToTheLeftAndLowerHalfAbove) {
    HoverWindow h;
    zw::MainWindow& w = h.w;
    w.Document().StoreWithoutStep([](zw::TRmg& t) {
        t.Zones[1].GridY = 6;  // (8, 6) is drawn at (510, 390)
        t.Connections[0].PassageCount = 3;
    });
    const QSize canvas = w.CanvasWidget()->size();
    ASSERT_GT(510, canvas.width() / 2);
    ASSERT_GT(390, canvas.height() / 2);
    MoveTo(w.CanvasWidget(), QPoint(510, 390));
    EXPECT_EQ(w.State().HoverObject, 2);
    EXPECT_EQ(w.HoverPanelWidget()->pos(), QPoint(510 - 50 - 185, 390 - 50 - 241));
    // The connection's middle, now with three passages: only the title.
    MoveTo(w.CanvasWidget(), QPoint(300, 240));
    EXPECT_EQ(w.State().HoverObject, -1);
    EXPECT_EQ(h.Text(1), QStringLiteral("Мультипереход\n(Количество: 3)"));
    EXPECT_EQ(w.HoverPanelWidget()->height(), 49);
    EXPECT_EQ(w.HoverPanelWidget()->pos(), QPoint(350, 290));
}

TEST(Hover, PanelPassesItsMouseToTheCanvas) {
    HoverWindow h;
    zw::MainWindow& w = h.w;
    MoveTo(w.CanvasWidget(), QPoint(90, 90));
    ASSERT_TRUE(w.HoverPanelWidget()->isVisible());
    // A point of the panel over empty canvas: panel (140, 140) + (10, 200)
    // - canvas top 26 = canvas (150, 314).
    MoveTo(w.HoverPanelWidget(), QPoint(10, 200));
    EXPECT_EQ(w.State().HoverObject, 0);
    EXPECT_FALSE(w.HoverPanelWidget()->isVisible());
}

// A passage from a zone to itself: the panel sums it up like any other
// connection, beside the pointer on the loop outside the zone's circle.
TEST(Hover, ConnectionFromAZoneToItself) {
    HoverWindow h;
    zw::MainWindow& w = h.w;
    w.Document().StoreWithoutStep([](zw::TRmg& t) {
        zw::TConnection self = t.Connections[0];
        self.ZoneA = self.ZoneB = 1;
        self.Passages[0].PassageKind = 1;
        t.Connections.insert(t.Connections.begin(), self);  // before the one that ends there too
    });
    const zw::SelfLoop loop = zw::SelfLoops(w.Document().CurrentTemplate(), w.State().View).at(0);
    const QPoint on = loop.Apex().toPoint();
    MoveTo(w.CanvasWidget(), on);
    EXPECT_EQ(w.State().HoverObject, -1);
    ASSERT_TRUE(w.HoverPanelWidget()->isVisible());
    EXPECT_EQ(h.Text(1), QStringLiteral("Широкий переход"));
    EXPECT_EQ(w.HoverPanelWidget()->height(), 49);
    EXPECT_LT(w.HoverPanelWidget()->pos().x() + w.HoverPanelWidget()->width(), on.x())
        << "beside the pointer, not under it";
    const QPointF beyond = loop.Centre + loop.Outward * (loop.OuterRadius() + 12);
    MoveTo(w.CanvasWidget(), beyond.toPoint());
    EXPECT_EQ(w.State().HoverObject, 0);
    EXPECT_FALSE(w.HoverPanelWidget()->isVisible());
}
