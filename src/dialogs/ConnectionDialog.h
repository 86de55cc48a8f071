// The connection properties dialog: the number of passages of one
// connection and, one tab per passage, each passage's kind, guard and
// existence conditions. Works on a copy of the connection.
#pragma once

#include <QDialog>

#include <array>

#include "model/Template.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace zw {

class HeldValueCombo;
class Prompts;
class SpinEdit;

class ConnectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConnectionDialog(Prompts* prompts, QWidget* parent = nullptr);

    void LoadConnectionDialog(const TConnection& c);
    TConnection StoreConnectionDialog(int32_t zoneA, int32_t zoneB) const;
    // Opening for a further connection between two connected zones: the
    // count goes to PassageCount + 1 through the count-change rule, the tabs
    // are built again and the last one selected without showing it, so the
    // new passage starts with the settings the controls still show.
    void PrepareAddPassage();

    // Passage p into the controls, and the controls into passage p.
    void LoadPassage(int p);
    void StorePassage(int p);
    void Save();     // close with OK
    void Discard();  // close without the changes

    const TConnection& WorkingCopy() const { return work_; }

    // The controls, with their objectNames.
    SpinEdit* passageCountEdit;               // SpinEdit1
    QTabBar* passageTabs;                     // TabControl1
    QComboBox* passageKindCombo;              // ComboBox1
    QLabel* guardCaption;                     // "Охрана прохода"
    HeldValueCombo* guardCombo;               // ComboBox2
    QCheckBox* autoConditionCheck;            // CheckBox1
    QGroupBox* conditionGroup;                // GroupBox2
    std::array<SpinEdit*, 4> conditionEdits;  // SpinEdit21..24
    QPushButton* discardButton;               // Button1
    QPushButton* saveButton;                  // Button2

private:
    void BuildTabs(int n);
    void KindRule();
    void CheckBoxRule();
    void CountChange(int n);
    void TabChanged(int index);

    Prompts* prompts_;
    TConnection work_{};
    int shownTab_ = 0;  // the tab whose passage the controls belong to
    bool building_ = false;
};

}  // namespace zw
