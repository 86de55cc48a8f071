// The problems panel: a dock beside the canvas with two tabs, the findings
// of the template's analysis (one line each: severity icon, message, the
// zones and connections it concerns) and the balance report between the
// players (one column per player, the classes of equivalent players).
// It shows what it is given; the window decides when to analyse.
#pragma once

#include <functional>
#include <vector>

#include <QDockWidget>

#include "analysis/Analyse.h"

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zw {

class ProblemsPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ProblemsPanel(QWidget* parent = nullptr);

    // Shows the findings and the balance report of `a`.
    void ShowAnalysis(const Analysis& a);
    // Called with the finding of a line the user double-clicks (or
    // activates with Enter).
    void SetActivateHandler(std::function<void(const Finding&)> handler) { activate_ = std::move(handler); }

    QTabWidget* Tabs() const { return tabs_; }
    QTreeWidget* List() const { return list_; }
    QTreeWidget* BalanceTable() const { return balance_; }
    // The findings the list shows, line by line.
    const std::vector<Finding>& Findings() const { return findings_; }
    // The line of finding `index`.
    QTreeWidgetItem* Line(int index) const;

private:
    void ShowFindings(const std::vector<Finding>& findings);
    void ShowBalance(const BalanceReport& b);
    void Activated(QTreeWidgetItem* item);

    QTabWidget* tabs_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTreeWidget* balance_ = nullptr;
    std::vector<Finding> findings_;
    std::function<void(const Finding&)> activate_;
};

}  // namespace zw
