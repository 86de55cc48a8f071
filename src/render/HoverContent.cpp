#include "render/HoverContent.h"

#include <QPainter>

#include "model/Ranges.h"
#include "model/Tables.h"

namespace zw {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString ZoneTitle(const TZone& z) {
    static const char* const kTitles[3] = {"Стартовая локация", "Локация", "Локация - перекресток"};
    QString title = U(kTitles[EffectiveZoneKind(z.ZoneKind)]);
    if (IsPlayer(z.Owner))
        title += U(" игрока ") + QString::number(z.Owner) + U(" (") +
                 U(PlayerColorNames[static_cast<size_t>(z.Owner)]) + U(")");
    return title;
}

QString TownsText(const TZone& z) {
    switch (EffectiveTownMode(z.TownMode)) {
        case 1: return U("Один город без форта");
        case 2: return U("Один город с фортом");
        case 3: {
            QString s = U("Города: ") + QString::number(z.PlayerCastles) + "/" + QString::number(z.PlayerTowns) +
                        "/" + QString::number(z.NeutralCastles) + "/" + QString::number(z.NeutralTowns);
            if (z.TownsSameType) s += U(" (одинаковые)");
            return s;
        }
        default: return U("Городов нет");
    }
}

QString ExistenceText(const TZone& z) {
    switch (EffectiveExistenceMode(z.ExistenceMode)) {
        case 0: return U("Существует: Всегда");
        case 1: return U("Существует только с хозяином");
        default: return U("Особые условия существования");
    }
}

QString TreasureText(const TTreasure& g) {
    const int preset = TreasurePresetIndex(g);
    if (preset != 0) return U(TreasurePresetLabels[static_cast<size_t>(preset)]);
    return U("Настроено: (") + QString::number(g.Low) + "-" + QString::number(g.High) + U(") x ") +
           QString::number(g.Density);
}

// The mine icons side by side, 25 pixels apart, on the panel's colour; as
// wide as the icons drawn (a null picture when there are none).
QImage MinesPicture(const TZone& z) {
    QImage scratch(200, 19, QImage::Format_RGB32);
    scratch.fill(QColor::fromRgb(kHoverPanelColor));
    int drawn = 0;
    {
        QPainter p(&scratch);
        for (int i = 0; i < 7; ++i) {
            if (z.Mines[static_cast<size_t>(i)] <= 0) continue;
            p.drawImage(25 * drawn, 0, MineIcon(i));
            ++drawn;
        }
    }
    if (drawn == 0) return QImage();
    return scratch.copy(0, 0, 25 * drawn, 19);
}

}  // namespace

void InitZone(HoverPanelContent& c, const TZone& z) {
    c.Label1 = ZoneTitle(z);
    c.Label2 = U("Размер: ") + U(SizeCategoryNames[static_cast<size_t>(SizeCategory(z.Size))]);
    c.Label3 = TownsText(z);
    c.Image2 = MinesPicture(z);
    c.Label6Visible = c.Image2.isNull();
    c.Image2Left = 92 - c.Image2.width() / 2;
    c.Label4 = U("Монстры: ") +
               U(MonsterStrengthNames[static_cast<size_t>(EffectiveMonsterStrength(z.MonsterStrength))]);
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
    if (count < 2) {
        static const char* const kTitles[3] = {"Обычный переход", "Широкий переход", "Переход со стражем границы"};
        c.Label1 = U(kTitles[kind]);
    } else {
        c.Label1 = U("Мультипереход\r(Количество: ") + QString::number(count) + U(")");
    }
    c.Label3Visible = false;
    c.Label2 = U("Охрана: ") + U(GuardLevelNames[static_cast<size_t>(GuardLevelOf(first.GuardStrength))]);
    c.Height = (count == 1 && kind == 0) ? 81 : 49;
}

QPoint HoverPanelPosition(QPoint pointer, QSize canvas, QSize panel) {
    const int left = pointer.x() < canvas.width() / 2 ? pointer.x() + 50 : pointer.x() - 50 - panel.width();
    const int top = pointer.y() < canvas.height() / 2 ? pointer.y() + 50 : pointer.y() - 50 - panel.height();
    return {left, top};
}

}  // namespace zw
