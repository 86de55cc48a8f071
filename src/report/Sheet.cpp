// The template sheet: one self-contained HTML page that presents a
// template for publishing: its name, map sizes and players, the picture as
// inline SVG with its legend, its zones and connections, the balance report
// and the analysis' findings. No external files, fonts or scripts: the page
// works offline and prints on A4. The page is written into the file while
// it is made, so a template at the size caps never has its whole page (or
// picture) in memory.
#include "report/Sheet.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <optional>

#include "analysis/Analyse.h"
#include "i18n/Translate.h"
#include "model/Ranges.h"
#include "model/Tables.h"
#include "render/Fit.h"
#include "render/HoverContent.h"
#include "render/Legend.h"
#include "render/PictureFile.h"
#include "report/Json.h"

namespace zw {

namespace {

// The picture's largest side in pixels: about the page's width.
constexpr int64_t kSheetPictureSide = 1200;

// Translates in the "Sheet" context. It is used for the table headings, which are marked with
// QT_TRANSLATE_NOOP where they are listed and translated only here.
QString T(const char* source) { return QCoreApplication::translate("Sheet", source); }
// A label of model/Tables.h, translated.
QString U(const char* source) { return QCoreApplication::translate("Tables", source); }

// Text for the page: markup characters escaped, control characters (which
// neither XML nor a browser shows) left out, a line break as a space.
QString Esc(const QString& text) {
    // CR and LF each become a space, and other control characters other than tab are dropped
    // before escaping. For example, "a\r\nb<c" becomes "a  b&lt;c".
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n')
            kept += u' ';
        else if (c.unicode() >= 0x20 || c == u'\t')
            kept += c;
    }
    return kept.toHtmlEscaped();
}

// A panel line without its lead-in ("Размер: ", "Монстры: "): the table's
// column heading says it.
QString WithoutLead(const QString& line) {
    // Only the first ": " splits the line, so "X: Y: Z" gives "Y: Z". A line without it comes back
    // whole.
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    return colon < 0 ? line : line.mid(colon + 2);
}

// The content is not escaped here: every caller passes text already escaped or built as markup.
QString Cell(const QString& html, const char* tag = "td") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), html);
}

// The page as it is written: UTF-8 handed to the file in pieces.
class Page {
public:
    // Works like the picture writer's buffer: it collects UTF-8 and hands the sink a piece once
    // kPiece bytes have gathered. ok_ stays false after the first refusal, and from then on
    // further text is ignored.
    explicit Page(const ByteSink& sink) : sink_(sink) { buffer_.reserve(kPiece + 4096); }
    Page& operator<<(const QString& html) {
        const QByteArray bytes = html.toUtf8();
        return *this << std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    Page& operator<<(std::string_view bytes) {
        if (!ok_)
            return *this;
        buffer_ += bytes;
        if (buffer_.size() >= kPiece)
            Flush();
        return *this;
    }
    bool Flush() {
        if (ok_ && !buffer_.empty())
            ok_ = sink_(buffer_);
        buffer_.clear();
        return ok_;
    }
    bool ok() const { return ok_; }
    // For a picture drawn into the page.
    ByteSink Sink() {
        // The returned sink captures this page, so it is only used while the page lives. Pieces
        // from a picture writer join the page's own buffer rather than reaching the file
        // separately. Returning ok_ lets a refused file stop the picture writer as well.
        return [this](std::string_view bytes) {
            *this << bytes;
            return ok_;
        };
    }

private:
    static constexpr size_t kPiece = size_t{1} << 16;
    // Held by reference, so the caller's sink must outlive the page.
    const ByteSink& sink_;
    std::string buffer_;
    bool ok_ = true;
};

// Screen styles first, then print rules for A4. The print rules keep headings with the content
// that follows, keep a figure or table row on one page, and repeat table heads on each page.
const char* const kStyle = R"(
body { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; font-size: 14px; color: #222;
       background: #fff; margin: 0; }
main { max-width: 1200px; margin: 0 auto; padding: 16px 24px 32px; }
h1 { font-size: 26px; margin: 8px 0 4px; }
h2 { font-size: 19px; margin: 24px 0 8px; border-bottom: 2px solid #c0c0c0; padding-bottom: 3px; }
dl.facts { display: grid; grid-template-columns: max-content 1fr; gap: 3px 16px; margin: 8px 0; }
dl.facts dt { font-weight: bold; }
dl.facts dd { margin: 0; }
figure { margin: 8px 0; text-align: center; }
figure svg { max-width: 100%; height: auto; border: 1px solid #999; }
table.legend td { vertical-align: middle; }
table.legend td.sample { width: 1%; padding: 2px; background: #c0c0c0; }
table.legend td.sample svg { display: block; max-width: none; }
table { border-collapse: collapse; width: 100%; margin: 6px 0; }
th, td { border: 1px solid #bbb; padding: 3px 6px; vertical-align: top; text-align: left; }
th { background: #eee; }
td.num, th.num { text-align: right; }
td.nowrap { white-space: nowrap; }
tbody tr:nth-child(even) { background: #f7f7f7; }
.swatch { display: inline-block; width: 10px; height: 10px; border: 1px solid #555;
          margin-right: 4px; vertical-align: baseline; }
ul.findings li { margin: 2px 0; }
.error { color: #b00000; font-weight: bold; }
.warning { color: #8a5a00; font-weight: bold; }
.info { color: #305080; font-weight: bold; }
footer { margin-top: 24px; color: #777; font-size: 12px; }
@media print {
  @page { size: A4; margin: 12mm; }
  body { font-size: 10pt; }
  main { max-width: none; padding: 0; }
  h2 { break-after: avoid; page-break-after: avoid; }
  figure { break-inside: avoid; page-break-inside: avoid; }
  figure svg { max-height: 250mm; border: none; }
  tr { break-inside: avoid; page-break-inside: avoid; }
  thead { display: table-header-group; }
  tbody tr:nth-child(even) { background: none; }
}
)";

QString Section(const QString& title) { return QStringLiteral("<h2>%1</h2>\n").arg(Esc(title)); }

// Lists the name of every map size whose code lies within [MinSize, MaxSize]. The numeric range is
// always shown. The names follow a dash only when at least one matches, so a range with MinSize
// above MaxSize shows the numbers alone.
QString MapSizes(const TRmg& t) {
    QStringList names;
    for (int i = 0; i < static_cast<int>(MapSizeNames.size()); ++i) {
        const int32_t code = MapSizeCode(i);
        if (code >= t.MinSize && code <= t.MaxSize)
            names << U(MapSizeNames[static_cast<size_t>(i)]);
    }
    QString range =
        QCoreApplication::translate("Sheet", "Допустимые размеры карты: [%1,%2]").arg(t.MinSize).arg(t.MaxSize);
    return Esc(range) + (names.isEmpty() ? QString() : QStringLiteral(" — ") + Esc(names.join(QStringLiteral(", "))));
}

// The stored index is clamped to 0..6, giving 2 to 8 players. For example, an index of 9 gives 8.
int PlayerCount(const TRmg& t) { return std::clamp(t.PlayerCountIndex, 0, 6) + 2; }

// A square of the player's colour; nothing for anyone else.
QString Swatch(int32_t owner) {
    // Only the low 24 bits of the table entry are used, written as six hex digits padded with
    // zeros: a value of 0x1234 gives "001234".
    if (!IsPlayer(owner))
        return {};
    return QStringLiteral("<span class=\"swatch\" style=\"background:#%1\"></span>")
        .arg(PlayerColors[static_cast<size_t>(owner)] & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString Players(const TRmg& t) {
    // PlayerCount keeps this index within 0..6, however the template stores it.
    QString html = Esc(U(PlayerCountNames[static_cast<size_t>(PlayerCount(t) - 2)]));
    QStringList kinds;
    for (int p = 0; p < PlayerCount(t); ++p) {
        // Each player's kind is clamped to 0..1 before indexing the names. Owners are numbered
        // from 1, as Swatch and OwnerNames expect.
        const int kind = std::clamp(t.PlayerKinds[static_cast<size_t>(p)], 0, 1);
        kinds << Swatch(p + 1) + Esc(U(OwnerNames[static_cast<size_t>(p + 1)])) + QStringLiteral(": ") +
                     Esc(U(PlayerKindNames[static_cast<size_t>(kind)]));
    }
    return html + QStringLiteral("<br/>") + kinds.join(QStringLiteral("<br/>"));
}

void Picture(Page& page, const TRmg& t) {
    // Asks for the largest picture of the whole template whose larger side is at most
    // kSheetPictureSide. With no such picture, a short explanation replaces the figure.
    const std::optional<WholePicture> p = LargestWholePicture(t, kSheetPictureSide);
    if (!p) {
        page << QStringLiteral("<p>%1</p>\n")
                    .arg(Esc(QCoreApplication::translate(
                        "Sheet", "Зоны шаблона лежат слишком далеко друг от друга для одного изображения.")));
        return;
    }
    page << std::string_view("<figure>\n");
    // The SVG goes through page.Sink(), so it is written into the page in place rather than built
    // as a separate string first.
    WriteTemplateSvg(page.Sink(), &t, p->View, QSize(static_cast<int>(p->Width), static_cast<int>(p->Height)),
                     QString::fromStdString(t.Name), false);
    page << std::string_view("</figure>\n");
}

// Each mark of the picture with a sample drawn as the picture draws it.
void Legend(Page& page) {
    page << std::string_view("<table class=\"legend\">\n<tbody>\n");
    // Each entry's sample is its own small SVG, drawn with the entry's view and area, followed by
    // the entry's text in the next cell.
    for (const LegendEntry& e : PictureLegend()) {
        page << std::string_view("<tr><td class=\"sample\">");
        WriteSampleSvg(page.Sink(), e.sample, e.view, e.area);
        page << QStringLiteral("</td><td>%1</td></tr>\n").arg(Esc(e.text));
    }
    page << std::string_view("</tbody>\n</table>\n");
}

QString Mines(const TZone& z) {
    QStringList mines;
    // Only resources with at least one mine are listed. The "×n" count appears only above 1. An
    // empty list gives the "no mines" text.
    for (size_t r = 0; r < z.Mines.size(); ++r)
        if (z.Mines[r] > 0)
            mines << Esc(U(ResourceNames[r])) + (z.Mines[r] > 1 ? QStringLiteral(" ×%1").arg(z.Mines[r]) : QString());
    return mines.isEmpty() ? Esc(QCoreApplication::translate("Sheet", "Шахт нет")) : mines.join(QStringLiteral(", "));
}

QString Terrains(const TZone& z) {
    QStringList names;
    // The "as the town" choice comes first when it is set, then each chosen terrain in table
    // order. A zone with neither shows a dash.
    if (z.TerrainMatchesTown)
        names << Esc(QCoreApplication::translate("Sheet", "Как у города"));
    for (size_t k = 0; k < z.Terrains.size(); ++k)
        if (z.Terrains[k])
            names << Esc(U(TerrainNames[k]));
    return names.isEmpty() ? QStringLiteral("—") : names.join(QStringLiteral(", "));
}

void ZonesTable(Page& page, const TRmg& t) {
    QString html = QStringLiteral("<table>\n<thead><tr>");
    // The ten headings, in the order that each row's cells below must follow.
    for (const char* h : {QT_TRANSLATE_NOOP("Sheet", "№"), QT_TRANSLATE_NOOP("Sheet", "Локация"),
                          QT_TRANSLATE_NOOP("Sheet", "Хозяин"), QT_TRANSLATE_NOOP("Sheet", "Размер"),
                          QT_TRANSLATE_NOOP("Sheet", "Города"), QT_TRANSLATE_NOOP("Sheet", "Шахты"),
                          QT_TRANSLATE_NOOP("Sheet", "Земли"), QT_TRANSLATE_NOOP("Sheet", "Монстры"),
                          QT_TRANSLATE_NOOP("Sheet", "Сокровища"), QT_TRANSLATE_NOOP("Sheet", "Существование")})
        html += Cell(Esc(T(h)), "th");
    page << html + QStringLiteral("</tr></thead>\n<tbody>\n");
    for (size_t i = 0; i < t.Zones.size(); ++i) {
        const TZone& z = t.Zones[i];
        HoverPanelContent c;
        InitZone(c, z);
        // An owner that is not a player is shown with entry 0 of OwnerNames, while Swatch for it
        // draws nothing.
        const int owner = IsPlayer(z.Owner) ? z.Owner : 0;
        // The number is 1-based. The size column shows the panel text without its lead-in and then
        // the raw size in parentheses. The three monster labels share one cell, separated by line
        // breaks.
        page << QStringLiteral("<tr>") + QStringLiteral("<td class=\"num\">%1</td>").arg(i + 1) +
                    Cell(Swatch(z.Owner) + Esc(c.Label1)) + Cell(Esc(U(OwnerNames[static_cast<size_t>(owner)]))) +
                    Cell(Esc(WithoutLead(c.Label2)) + QStringLiteral(" (%1)").arg(z.Size)) + Cell(Esc(c.Label3)) +
                    Cell(Mines(z)) + Cell(Terrains(z)) + Cell(Esc(WithoutLead(c.Label4))) +
                    QStringLiteral("<td class=\"nowrap\">%1<br/>%2<br/>%3</td>")
                        .arg(Esc(c.Label9), Esc(c.Label10), Esc(c.Label11)) +
                    Cell(Esc(c.Label5)) + QStringLiteral("</tr>\n");
    }
    page << std::string_view("</tbody>\n</table>\n");
}

// The two bounds are joined by an en dash: 1 and 4 give "1–4".
QString Range(int32_t lo, int32_t hi) { return QStringLiteral("%1–%2").arg(lo).arg(hi); }

// With automatic conditions set, the ranges are not shown at all.
QString Conditions(const TPassage& p) {
    if (p.AutoConditions)
        return Esc(QCoreApplication::translate("Sheet", "Автоматически"));
    return Esc(QCoreApplication::translate("Sheet", "Люди: %1; всего игроков: %2")
                   .arg(Range(p.MinHumans, p.MaxHumans), Range(p.MinTotal, p.MaxTotal)));
}

void ConnectionsTable(Page& page, const TRmg& t) {
    QString html = QStringLiteral("<table>\n<thead><tr>");
    for (const char* h : {QT_TRANSLATE_NOOP("Sheet", "№"), QT_TRANSLATE_NOOP("Sheet", "Локации"),
                          QT_TRANSLATE_NOOP("Sheet", "Переход"), QT_TRANSLATE_NOOP("Sheet", "Вид"),
                          QT_TRANSLATE_NOOP("Sheet", "Охрана"), QT_TRANSLATE_NOOP("Sheet", "Условия")})
        html += Cell(Esc(T(h)), "th");
    page << html + QStringLiteral("</tr></thead>\n<tbody>\n");
    for (size_t i = 0; i < t.Connections.size(); ++i) {
        const TConnection& conn = t.Connections[i];
        HoverPanelContent c;
        InitConnectionSummary(c, conn);
        QStringList kinds, guards, conditions;
        // Only the effective passages are listed, one per line in each of the three cells, so line
        // n of each cell belongs to the same passage.
        for (int k = 0; k < EffectivePassageCount(conn); ++k) {
            const TPassage& p = conn.Passages[static_cast<size_t>(k)];
            kinds << Esc(U(PassageKindNames[static_cast<size_t>(EffectivePassageKind(p.PassageKind))]));
            guards << Esc(U(GuardLevelNames[static_cast<size_t>(GuardLevelOf(p.GuardStrength))])) +
                          QStringLiteral(" (%1)").arg(p.GuardStrength);
            conditions << Conditions(p);
        }
        const QString br = QStringLiteral("<br/>");
        // The zone numbers are widened to 64 bits before adding 1, so an index at the int32 limit
        // cannot overflow.
        page << QStringLiteral("<tr><td class=\"num\">%1</td>").arg(i + 1) +
                    Cell(QStringLiteral("%1 – %2").arg(int64_t{conn.ZoneA} + 1).arg(int64_t{conn.ZoneB} + 1)) +
                    Cell(Esc(c.Label1)) + Cell(kinds.join(br)) + Cell(guards.join(br)) + Cell(conditions.join(br)) +
                    QStringLiteral("</tr>\n");
    }
    page << std::string_view("</tbody>\n</table>\n");
}

// Indices are shown 1-based and joined by commas; an empty list shows a dash.
QString Numbers(const std::vector<int>& zones) {
    QStringList s;
    for (int z : zones)
        s << QString::number(int64_t{z} + 1);
    return s.isEmpty() ? QStringLiteral("—") : s.join(QStringLiteral(", "));
}

// Builds the whole table as one string, one column per player in b.players order. It has a route
// row for every target player, so its size grows with the square of the player count. An empty
// player list gives only a sentence.
QString BalanceTable(const BalanceReport& b) {
    if (b.players.empty())
        return QStringLiteral("<p>%1</p>\n")
            .arg(Esc(QCoreApplication::translate("Sheet", "В шаблоне нет стартовых локаций игроков.")));
    QString html = QStringLiteral("<table>\n<thead><tr><th></th>");
    for (const PlayerBalance& p : b.players)
        html += QStringLiteral("<th class=\"num\">%1%2</th>")
                    .arg(Swatch(p.player), Esc(QCoreApplication::translate("Sheet", "Игрок %1").arg(p.player)));
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    // Writes one row: the label as a heading, then value(p) for each player. Every value passed in
    // is already escaped or numeric.
    const auto row = [&](const QString& label, const std::function<QString(const PlayerBalance&)>& value) {
        html += QStringLiteral("<tr><th>%1</th>").arg(Esc(label));
        for (const PlayerBalance& p : b.players)
            html += QStringLiteral("<td class=\"num\">%1</td>").arg(value(p));
        html += QStringLiteral("</tr>\n");
    };
    row(QCoreApplication::translate("Sheet", "Стартовые локации"),
        [](const PlayerBalance& p) { return Numbers(p.startZones); });
    // The row of a player's own-town zones appears only when some player has one. The footnote
    // further down follows the same condition.
    if (HasOwnedTownZones(b))
        row(QCoreApplication::translate("Sheet", "Локации игрока с его городом"),
            [](const PlayerBalance& p) { return Numbers(p.ownedTownZones); });
    row(QCoreApplication::translate("Sheet", "Территория: локации"),
        [](const PlayerBalance& p) { return QString::number(p.totals.zones); });
    row(QCoreApplication::translate("Sheet", "Спорные локации"),
        [](const PlayerBalance& p) { return Esc(QString::fromStdString(CountedZoneList(p.contested))); });
    row(QCoreApplication::translate("Sheet", "Размер"),
        [](const PlayerBalance& p) { return QString::number(p.totals.size); });
    row(QCoreApplication::translate("Sheet", "Города с фортом"),
        [](const PlayerBalance& p) { return QString::number(p.totals.castles); });
    row(QCoreApplication::translate("Sheet", "Города без форта"),
        [](const PlayerBalance& p) { return QString::number(p.totals.towns); });
    for (size_t r = 0; r < ResourceNames.size(); ++r)
        row(QCoreApplication::translate("Sheet", "Шахты: %1")
                .arg(QCoreApplication::translate("Tables", ResourceNames[r])),
            [r](const PlayerBalance& p) { return QString::number(p.totals.mines[r]); });
    row(QCoreApplication::translate("Sheet", "Ценность сокровищ"),
        [](const PlayerBalance& p) { return Esc(QString::fromStdString(DecimalText(p.totals.treasure))); });
    for (const PlayerBalance& to : b.players) {
        // For target "to", each player's cell shows the transition count and the route's guard,
        // with "*" when borderGuard is set. If there is no route to that player, or the distance
        // is negative, the cell shows a dash.
        row(QCoreApplication::translate("Sheet", "Путь к игроку %1: переходов / охрана").arg(to.player),
            [&to](const PlayerBalance& from) {
                const auto r = std::find_if(from.routes.begin(), from.routes.end(),
                                            [&](const PlayerRoute& route) { return route.player == to.player; });
                if (r == from.routes.end() || r->distance < 0)
                    return QStringLiteral("—");
                return QStringLiteral("%1 / %2%3").arg(r->distance).arg(r->routeGuard).arg(r->borderGuard ? "*" : "");
            });
    }
    html += QStringLiteral("</tbody>\n</table>\n");
    // The asterisk footnote is added only when some route cell ends in "*", which the route rows
    // write just before "</td>".
    if (html.contains(QStringLiteral("*</td>")))
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(Esc(QCoreApplication::translate("Sheet",
                                                         "* путь с наименьшей охраной проходит через стража прохода")));
    if (HasOwnedTownZones(b))
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(Esc(QCoreApplication::translate(
                        "Sheet",
                        "Локация игрока с его городом считается его стартовой: от неё считаются территория и пути")));
    QStringList classes;
    // Each group of equivalent players becomes one item of a list separated by semicolons; with no
    // groups, a sentence says so.
    for (const std::string& c : EquivalentPlayerLists(b))
        classes << QString::fromStdString(c);
    html += QStringLiteral("<p>%1</p>\n")
                .arg(classes.isEmpty() ? Esc(QCoreApplication::translate("Sheet", "Равноценных игроков нет"))
                                       : Esc(QCoreApplication::translate("Sheet", "Равноценные игроки: %1")
                                                 .arg(classes.join(QStringLiteral("; ")))));
    return html;
}

// The finding's severity is used as the span's class, which the stylesheet's .error, .warning and
// .info rules colour.
QString SeverityClass(Severity s) { return QString::fromLatin1(SeverityName(s)); }

// Info, and any value not listed, takes the last word.
QString SeverityWord(Severity s) {
    switch (s) {
    case Severity::Error:
        return QCoreApplication::translate("Sheet", "ошибка");
    case Severity::Warning:
        return QCoreApplication::translate("Sheet", "предупреждение");
    case Severity::Info:
        break;
    }
    return QCoreApplication::translate("Sheet", "сведения");
}

void FindingsList(Page& page, const std::vector<Finding>& findings) {
    if (findings.empty()) {
        page << QStringLiteral("<p>%1</p>\n").arg(Esc(QCoreApplication::translate("Sheet", "Замечаний нет.")));
        return;
    }
    page << std::string_view("<ul class=\"findings\">\n");
    for (const Finding& f : findings) {
        QString text = QString::fromStdString(f.message);
        // A finding's message marks line breaks with CR. Each line is escaped on its own, so the
        // <br/> joining them stays markup.
        QStringList lines = text.split(u'\r');
        for (QString& line : lines)
            line = Esc(line);
        page << QStringLiteral("<li><span class=\"%1\">%2:</span> %3</li>\n")
                    .arg(SeverityClass(f.severity), Esc(SeverityWord(f.severity)), lines.join(QStringLiteral("<br/>")));
    }
    page << std::string_view("</ul>\n");
}

}  // namespace

// The page of `t`. Import losses are not among its findings: they concern
// the reading of the table by this program, not the template. A zone left
// isolated because the import skipped its passages (`losses`) still says so.
void WriteTemplateSheet(const ByteSink& sink, const TRmg& t, const ImportLosses& losses) {
    Page page(sink);
    AnalysisOptions options;
    // Only the zones that lost passages on import reach the analysis, so only that effect of the
    // import shows among the findings.
    options.importLosses.zonesLosingPassages = losses.zonesLosingPassages;
    const Analysis analysis = AnalyseTemplate(t, options);
    // An empty name is shown as a translated placeholder in the title and the heading alike.
    const QString name =
        t.Name.empty() ? QCoreApplication::translate("Sheet", "Без названия") : QString::fromStdString(t.Name);
    QString html;
    html += QStringLiteral(
                "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"%1\">\n<head>\n"
                "<meta charset=\"utf-8\"/>\n"
                "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n")
                .arg(QCoreApplication::translate("Sheet", "ru", "the language code of the page"));
    html += QStringLiteral("<title>%1</title>\n<style>").arg(Esc(name)) + QString::fromUtf8(kStyle) +
            QStringLiteral("</style>\n</head>\n<body>\n<main>\n");
    html += QStringLiteral("<h1>%1</h1>\n<dl class=\"facts\">\n").arg(Esc(name));
    html += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n")
                .arg(Esc(QCoreApplication::translate("Sheet", "Размеры карты")), MapSizes(t));
    html +=
        QStringLiteral("<dt>%1</dt><dd>%2</dd>\n").arg(Esc(QCoreApplication::translate("Sheet", "Игроки")), Players(t));
    html += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n")
                .arg(Esc(QCoreApplication::translate("Sheet", "Состав")),
                     Esc(QCoreApplication::translate("Sheet", "Локаций: %1, переходов: %2")
                             .arg(t.Zones.size())
                             .arg(t.Connections.size())));
    html += QStringLiteral("</dl>\n");
    // The head and the facts list go out as one string, followed by the sections in page order.
    // Picture, legend and tables write themselves into the page as they are made.
    page << html << Section(QCoreApplication::translate("Sheet", "Схема"));
    Picture(page, t);
    page << Section(QCoreApplication::translate("Sheet", "Условные обозначения"));
    Legend(page);
    page << Section(QCoreApplication::translate("Sheet", "Локации"));
    ZonesTable(page, t);
    page << Section(QCoreApplication::translate("Sheet", "Переходы"));
    ConnectionsTable(page, t);
    // The balance table is built whole as a string and then appended after its heading.
    page << Section(QCoreApplication::translate("Sheet", "Баланс игроков")) + BalanceTable(analysis.balance);
    page << Section(QCoreApplication::translate("Sheet", "Замечания проверки"));
    FindingsList(page, analysis.findings);
    page << QStringLiteral("<footer>%1</footer>\n")
                .arg(Esc(QCoreApplication::translate("Sheet", "Страница шаблона, созданная программой Зоноплан")));
    page << std::string_view("</main>\n</body>\n</html>\n");
    // Hands the sink the last piece of the page.
    page.Flush();
}

}  // namespace zw
