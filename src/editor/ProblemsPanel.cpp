/*
 * Shows an analysis in a dock with two tabs: a list of findings and a balance table with one
 * column per player. ShowAnalysis refills both tabs. ShowFindings keeps its own copy of the
 * findings and stores on each row that row's position in the copy, so Activated can map an
 * activated row back to its finding and pass a copy to the activate_ handler. ShowBalance builds
 * the table from top-level sections and label rows through local helper lambdas, then sizes the
 * columns.
 */
#include "editor/ProblemsPanel.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

#include "editor/ProblemsCommands.h"
#include "model/Tables.h"

namespace zw {

namespace {

// The item data role that holds a finding's index in findings_. The "nothing found" line carries
// none, so Activated ignores it.
constexpr int kFindingRole = Qt::UserRole;

QIcon SeverityIcon(Severity s) {
    QStyle* style = QApplication::style();
    // Info falls out of the switch, as does any value not listed, and gets the information icon.
    switch (s) {
    case Severity::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case Severity::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case Severity::Info:
        break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

// Up to 15 significant digits; 'g' drops trailing zeros, so 2500.0 is shown as "2500".
QString Decimal(double v) { return QString::number(v, 'g', 15); }

// Finds the first route of `from` that leads to `player`, or returns null when it has none.
const PlayerRoute* RouteTo(const PlayerBalance& from, int player) {
    const auto r = std::find_if(from.routes.begin(), from.routes.end(),
                                [&](const PlayerRoute& route) { return route.player == player; });
    return r == from.routes.end() ? nullptr : &*r;
}

}  // namespace

ProblemsPanel::ProblemsPanel(QWidget* parent) : QDockWidget(tr("Проблемы и баланс"), parent) {
    setObjectName(QStringLiteral("ProblemsPanel"));
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ProblemsTabs"));

    list_ = new QTreeWidget(tabs_);
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // The message column stretches, and the two number columns are only as wide as their contents.
    list_->setHeaderLabels({tr("Сообщение"), tr("Локации"), tr("Переходы")});
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { Activated(item); });
    tabs_->addTab(list_, tr("Проблемы"));

    balance_ = new QTreeWidget(tabs_);
    balance_->setObjectName(QStringLiteral("BalanceTable"));
    balance_->setUniformRowHeights(true);
    balance_->setSelectionMode(QAbstractItemView::NoSelection);
    tabs_->addTab(balance_, tr("Баланс"));

    setWidget(tabs_);
}

void ProblemsPanel::ShowAnalysis(const Analysis& a) {
    ShowFindings(a.findings);
    ShowBalance(a.balance);
}

QTreeWidgetItem* ProblemsPanel::Line(int index) const {
    // Checked against findings_ rather than the row count, so the placeholder line shown for an
    // empty list is never returned.
    if (index < 0 || static_cast<size_t>(index) >= findings_.size())
        return nullptr;
    return list_->topLevelItem(index);
}

void ProblemsPanel::ShowFindings(const std::vector<Finding>& findings) {
    // A copy is kept because Activated looks findings up by index after the caller's vector may be
    // gone.
    findings_ = findings;
    list_->clear();
    QList<QTreeWidgetItem*> lines;
    int errors = 0, warnings = 0;
    for (size_t i = 0; i < findings_.size(); ++i) {
        const Finding& f = findings_[i];
        auto* line =
            new QTreeWidgetItem(QStringList{FindingLine(f), ObjectNumbers(f.zones), ObjectNumbers(f.connections)});
        line->setIcon(0, SeverityIcon(f.severity));
        // The tooltip keeps as line breaks the carriage returns that FindingLine turns into spaces
        // in the row.
        line->setToolTip(0, QString::fromStdString(f.message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        line->setData(0, kFindingRole, static_cast<int>(i));
        lines << line;
        // Each bool adds 0 or 1. Info findings are listed but not counted in the tab title.
        errors += f.severity == Severity::Error;
        warnings += f.severity == Severity::Warning;
    }
    if (lines.isEmpty()) {
        // With only ItemIsEnabled set, the placeholder cannot be selected, and it has no
        // kFindingRole data.
        auto* line = new QTreeWidgetItem(QStringList{tr("Проблем не найдено")});
        line->setFlags(Qt::ItemIsEnabled);
        lines << line;
    }
    list_->addTopLevelItems(lines);
    // The view repaints itself when its rows change, but not always: with
    // the keyboard focus on it, rows added after rows were taken away were
    // shown with the old texts. Everything it shows may have changed.
    list_->viewport()->update();
    // For example, 2 errors, 1 warning and 4 infos give "Проблемы (3)"; infos alone leave the
    // plain title.
    tabs_->setTabText(0, errors + warnings > 0 ? tr("Проблемы (%1)").arg(errors + warnings) : tr("Проблемы"));
}

void ProblemsPanel::ShowBalance(const BalanceReport& b) {
    balance_->clear();
    // The first column holds the row labels and has an empty header. Each player in b.players adds
    // one column after it.
    QStringList head{QString()};
    for (const PlayerBalance& p : b.players)
        head << tr("Игрок %1").arg(p.player);
    // The column count is set before the labels so that a report with fewer players also removes
    // the extra columns.
    balance_->setColumnCount(static_cast<int>(head.size()));  // fewer players: fewer columns
    balance_->setHeaderLabels(head);

    // A top-level note spanning every column, expanded so that rows added under it are visible.
    const auto section = [this](const QString& title) {
        auto* item = new QTreeWidgetItem(balance_, QStringList{title});
        item->setFirstColumnSpanned(true);
        item->setToolTip(0, title);  // a long note is cut in a narrow panel
        item->setExpanded(true);
        return item;
    };
    // Builds the label, then one cell per player by calling value(p) in the order of b.players, so
    // column c belongs to b.players[c - 1]. Number cells are right-aligned.
    const auto row = [&](QTreeWidgetItem* parent, const QString& label, auto value) {
        QStringList cells{label};
        for (const PlayerBalance& p : b.players)
            cells << value(p);
        auto* item = new QTreeWidgetItem(parent, cells);
        for (int c = 1; c < cells.size(); ++c) {
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(c, cells[c]);  // a long list of zones is cut in the narrow column
        }
        return item;
    };
    // Adds the same figure rows for any ZoneFigures that figuresOf picks out: the start zone's or
    // the territory totals. There is one mine row per ResourceNames entry, and each reads mines at
    // that index.
    const auto figureRows = [&](QTreeWidgetItem* parent, auto figuresOf) {
        row(parent, tr("размер"),
            [&](const PlayerBalance& p) -> QString { return QString::number(figuresOf(p).size); });
        row(parent, tr("города с фортом"),
            [&](const PlayerBalance& p) -> QString { return QString::number(figuresOf(p).castles); });
        row(parent, tr("города без форта"),
            [&](const PlayerBalance& p) -> QString { return QString::number(figuresOf(p).towns); });
        for (size_t r = 0; r < ResourceNames.size(); ++r)
            row(parent, tr("шахты: %1").arg(QCoreApplication::translate("Tables", ResourceNames[r])),
                [&, r](const PlayerBalance& p) -> QString { return QString::number(figuresOf(p).mines[r]); });
        row(parent, tr("ценность сокровищ"),
            [&](const PlayerBalance& p) -> QString { return Decimal(figuresOf(p).treasure); });
    };

    // With no players, only this note is shown, but the symmetry section below is still added.
    if (b.players.empty()) {
        section(tr("В шаблоне нет стартовых локаций игроков."));
    } else {
        row(balance_->invisibleRootItem(), tr("Стартовые локации"),
            [](const PlayerBalance& p) -> QString { return ObjectNumbers(p.startZones); });
        if (HasOwnedTownZones(b))
            row(balance_->invisibleRootItem(), tr("Локации игрока с его городом"),
                [](const PlayerBalance& p) -> QString {
                    // A dash marks a player who has no such zone while another player does.
                    return p.ownedTownZones.empty() ? QStringLiteral("—") : ObjectNumbers(p.ownedTownZones);
                });

        QTreeWidgetItem* start = section(tr("Стартовая локация"));
        figureRows(start, [](const PlayerBalance& p) -> const ZoneFigures& { return p.start; });
        row(start, tr("монстры"), [](const PlayerBalance& p) -> QString {
            return QCoreApplication::translate(
                "Tables", MonsterStrengthNames[static_cast<size_t>(std::clamp(p.startMonsterStrength, 0, 3))]);
        });

        QTreeWidgetItem* territory = section(tr("Территория"));
        row(territory, tr("локации"),
            [](const PlayerBalance& p) -> QString { return QString::number(p.totals.zones); });
        row(territory, tr("спорные локации"),
            [](const PlayerBalance& p) -> QString { return QString::fromStdString(CountedZoneList(p.contested)); });
        figureRows(territory, [](const PlayerBalance& p) -> const ZoneFigures& { return p.totals; });
        row(territory, tr("номера локаций"),
            [](const PlayerBalance& p) -> QString { return ObjectNumbers(p.territory); });

        // Set inside the guard row's lambda. Row calls its value function at once, so the flag is
        // final when the loop ends.
        bool borderGuards = false;
        for (const PlayerBalance& to : b.players) {
            QTreeWidgetItem* way = section(tr("Путь к игроку %1").arg(to.player));
            row(way, tr("переходов"), [&](const PlayerBalance& from) -> QString {
                const PlayerRoute* r = RouteTo(from, to.player);
                // A missing route, or a negative distance, is shown as a dash.
                return r && r->distance >= 0 ? QString::number(r->distance) : QStringLiteral("—");
            });
            row(way, tr("охрана"), [&](const PlayerBalance& from) -> QString {
                const PlayerRoute* r = RouteTo(from, to.player);
                if (!r || r->distance < 0)
                    return QStringLiteral("—");
                borderGuards = borderGuards || r->borderGuard;
                // The asterisk refers to the note that is added after the loop when any route has
                // one.
                return QString::number(r->routeGuard) + (r->borderGuard ? QStringLiteral("*") : QString());
            });
        }
        if (borderGuards)
            section(tr("* путь с наименьшей охраной проходит через стража прохода"));
        if (HasOwnedTownZones(b))
            section(tr("Локация игрока с его городом считается его стартовой: от неё считаются территория и пути"));
    }

    QStringList classes;
    for (const std::string& c : EquivalentPlayerLists(b))
        classes << QString::fromStdString(c);
    // This section is always shown, with one spanning line for each list of equivalent players.
    QTreeWidgetItem* symmetry = section(classes.isEmpty() ? tr("Равноценных игроков нет") : tr("Равноценные игроки"));
    for (const QString& c : classes) {
        auto* item = new QTreeWidgetItem(symmetry, QStringList{c});
        item->setFirstColumnSpanned(true);
    }
    if (!b.symmetryComplete)
        section(tr("Симметрия проверена не до конца: часть равноценных игроков может быть не найдена"));

    // Expanded and repainted only after every item exists, for the same repaint reason given in
    // ShowFindings.
    balance_->expandAll();
    balance_->viewport()->update();
    balance_->resizeColumnToContents(0);
    // Player columns as narrow as their figures, so that eight players fit.
    const int widest = balance_->fontMetrics().horizontalAdvance(QStringLiteral("000000000000"));
    for (int c = 1; c < balance_->columnCount(); ++c) {
        balance_->resizeColumnToContents(c);
        balance_->setColumnWidth(c, std::min(balance_->columnWidth(c), widest));
    }
}

void ProblemsPanel::Activated(QTreeWidgetItem* item) {
    // Does nothing without a handler.
    if (!item || !activate_)
        return;
    const QVariant index = item->data(0, kFindingRole);
    // The placeholder line has no kFindingRole data, so its value is invalid.
    if (!index.isValid())
        return;
    const int i = index.toInt();
    // The stored index is checked again against the current findings_ before use.
    if (i < 0 || static_cast<size_t>(i) >= findings_.size())
        return;
    // Copied, not referenced: if the handler calls ShowFindings, findings_ is replaced, and a
    // reference into it would dangle.
    const Finding finding = findings_[static_cast<size_t>(i)];  // the handler may refill the list
    activate_(finding);
}

}  // namespace zw
