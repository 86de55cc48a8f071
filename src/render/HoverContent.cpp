/*
 * Turns a zone or a connection into the hover panel's texts, mine picture and height, and places
 * the panel beside the pointer. Texts are translated in this file's own context, or in the tables'
 * context for names taken from the tables. InitZone fills every field the zone layout shows,
 * including the towns line that InitConnectionSummary hides, so a zone shown after a connection
 * gets that line back.
 */
#include "render/HoverContent.h"

#include <QCoreApplication>
#include <QPainter>

#include "model/Ranges.h"
#include "model/Tables.h"

namespace zw {

namespace {

QString Tr(const char* source) { return QCoreApplication::translate("HoverContent", source); }
QString TrTables(const char* source) { return QCoreApplication::translate("Tables", source); }

QString ZoneTitle(const TZone& z) {
    static const char* const kTitles[3] = {QT_TRANSLATE_NOOP("HoverContent", "Стартовая локация"),
                                           QT_TRANSLATE_NOOP("HoverContent", "Локация"),
                                           QT_TRANSLATE_NOOP("HoverContent", "Локация - перекресток")};
    // Picks one of the three titles by the effective kind, which must lie in 0..2.
    const QString title = Tr(kTitles[EffectiveZoneKind(z.ZoneKind)]);
    // An owned zone gets the plain title followed by the owner's number and that player's colour
    // name.
    if (!IsPlayer(z.Owner))
        return title;
    //: A zone's title, the player's number and colour: "Start zone of player 1 (red)".
    return QCoreApplication::translate("HoverContent", "%1 игрока %2 (%3)")
        .arg(title, QString::number(z.Owner), TrTables(PlayerColorNames[static_cast<size_t>(z.Owner)]));
}

QString TownsText(const TZone& z) {
    switch (EffectiveTownMode(z.TownMode)) {
    case 1:
        return Tr(QT_TRANSLATE_NOOP("HoverContent", "Один город без форта"));
    case 2:
        return Tr(QT_TRANSLATE_NOOP("HoverContent", "Один город с фортом"));
    case 3: {
        // Four counts joined by slashes: player castles, player towns, neutral castles, neutral
        // towns; counts 1, 0, 2 and 1 give "1/0/2/1".
        QString s = Tr(QT_TRANSLATE_NOOP("HoverContent", "Города: ")) + QString::number(z.PlayerCastles) + "/" +
                    QString::number(z.PlayerTowns) + "/" + QString::number(z.NeutralCastles) + "/" +
                    QString::number(z.NeutralTowns);
        if (z.TownsSameType)
            s += Tr(QT_TRANSLATE_NOOP("HoverContent", " (одинаковые)"));
        return s;
    }
    default:
        return Tr(QT_TRANSLATE_NOOP("HoverContent", "Городов нет"));
    }
}

QString ExistenceText(const TZone& z) {
    switch (EffectiveExistenceMode(z.ExistenceMode)) {
    case 0:
        return Tr(QT_TRANSLATE_NOOP("HoverContent", "Существует: Всегда"));
    case 1:
        return Tr(QT_TRANSLATE_NOOP("HoverContent", "Существует только с хозяином"));
    default:
        return Tr(QT_TRANSLATE_NOOP("HoverContent", "Особые условия существования"));
    }
}

QString TreasureText(const TTreasure& g) {
    const int preset = TreasurePresetIndex(g);
    // A nonzero preset index shows that preset's label; otherwise the group's own range and
    // density are spelled out, e.g. Low 3000, High 6000, Density 9 gives "(3000-6000) x 9".
    if (preset != 0)
        return TrTables(TreasurePresetLabels[static_cast<size_t>(preset)]);
    return Tr(QT_TRANSLATE_NOOP("HoverContent", "Настроено: (")) + QString::number(g.Low) + "-" +
           QString::number(g.High) + QStringLiteral(") x ") + QString::number(g.Density);
}

// The mine icons side by side, 25 pixels apart, on the panel's colour; as
// wide as the icons drawn (a null picture when there are none).
QImage MinesPicture(const TZone& z) {
    // Seven icons at 25-pixel steps end by pixel 174, so 200 pixels hold them all; the
    // panel-colour fill lets the icons' transparent edges blend in.
    QImage scratch(200, 19, QImage::Format_RGB32);
    scratch.fill(QColor::fromRgb(kHoverPanelColor));
    int drawn = 0;
    {
        QPainter p(&scratch);
        for (int i = 0; i < 7; ++i) {
            if (z.Mines[static_cast<size_t>(i)] <= 0)
                continue;
            p.drawImage(25 * drawn, 0, MineIcon(i));
            ++drawn;
        }
    }
    if (drawn == 0)
        return QImage();
    // Only the drawn width is kept: mines of resources 0, 3 and 6 give three icons and a 75-pixel
    // image.
    return scratch.copy(0, 0, 25 * drawn, 19);
}

}  // namespace

void InitZone(HoverPanelContent& c, const TZone& z) {
    c.Label1 = ZoneTitle(z);
    c.Label2 = Tr(QT_TRANSLATE_NOOP("HoverContent", "Размер: ")) +
               TrTables(SizeCategoryNames[static_cast<size_t>(SizeCategory(z.Size))]);
    c.Label3 = TownsText(z);
    c.Image2 = MinesPicture(z);
    // The no-mines label takes the picture's place when no icon was drawn.
    c.Label6Visible = c.Image2.isNull();
    // Centres the picture on x = 92, about half the 185-pixel panel: a 75-pixel picture starts at
    // 55.
    c.Image2Left = 92 - c.Image2.width() / 2;
    c.Label4 = Tr(QT_TRANSLATE_NOOP("HoverContent", "Монстры: ")) +
               TrTables(MonsterStrengthNames[static_cast<size_t>(EffectiveMonsterStrength(z.MonsterStrength))]);
    c.Label5 = ExistenceText(z);
    c.Height = kHoverPanelZoneHeight;
    c.Label3Visible = true;
    c.Label9 = TreasureText(z.Treasure[0]);
    c.Label10 = TreasureText(z.Treasure[1]);
    c.Label11 = TreasureText(z.Treasure[2]);
}

void InitConnectionSummary(HoverPanelContent& c, const TConnection& connection) {
    const TPassage& first = connection.Passages[0];
    const int count = EffectivePassageCount(connection);
    const int kind = EffectivePassageKind(first.PassageKind);
    // One passage (or none) is titled by its kind; two or more get the multi-passage title with
    // the count.
    if (count < 2) {
        static const char* const kTitles[3] = {QT_TRANSLATE_NOOP("HoverContent", "Обычный переход"),
                                               QT_TRANSLATE_NOOP("HoverContent", "Широкий переход"),
                                               QT_TRANSLATE_NOOP("HoverContent", "Переход со стражем границы")};
        c.Label1 = Tr(kTitles[kind]);
    } else {
        c.Label1 = QCoreApplication::translate("HoverContent", "Мультипереход\r(Количество: %1)").arg(count);
    }
    c.Label3Visible = false;
    c.Label2 = Tr(QT_TRANSLATE_NOOP("HoverContent", "Охрана: ")) +
               TrTables(GuardLevelNames[static_cast<size_t>(GuardLevelOf(first.GuardStrength))]);
    // Only a single ordinary passage gets the taller 81-pixel panel; any other connection gets 49.
    c.Height = (count == 1 && kind == 0) ? 81 : 49;
}

QPoint HoverPanelPosition(QPoint pointer, QSize canvas, QSize panel) {
    // The panel sits 50 pixels right of a pointer in the canvas's left half and 50 pixels left of
    // it otherwise, likewise vertically: on an 800-wide canvas a pointer at x 600 puts a 185-wide
    // panel at 365.
    const int left = pointer.x() < canvas.width() / 2 ? pointer.x() + 50 : pointer.x() - 50 - panel.width();
    const int top = pointer.y() < canvas.height() / 2 ? pointer.y() + 50 : pointer.y() - 50 - panel.height();
    return {left, top};
}

}  // namespace zw
