// The zone properties dialog: edits every property of one zone except its
// grid position. The caller loads a zone, shows the dialog and, on OK,
// builds the new zone from the controls.
#pragma once

#include <QDialog>

#include <array>

#include "model/Template.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace zw {

class CheckListBox;
class HeldValueCombo;
class Prompts;
class SpinEdit;

class ZoneDialog : public QDialog {
    Q_OBJECT
public:
    explicit ZoneDialog(Prompts* prompts, QWidget* parent = nullptr);

    void LoadZoneDialog(const TZone& zone);
    TZone StoreZoneDialog(int32_t gridX, int32_t gridY) const;

    // Button handlers (also reached by clicking the buttons).
    void Save();     // validate, and close with OK
    void Discard();  // close without the changes, after asking
    // The first failing check's message ("Ошибка\r\r..."), empty when all pass.
    QString ValidationMessage() const;
    // Whether the controls hold anything but what the dialog was loaded with
    // (text typed into the size box counts).
    bool Changed() const;

    // The controls, with their objectNames.
    QComboBox* zoneKindCombo;                               // ComboBox1
    HeldValueCombo* sizeCombo;                              // ComboBox7
    QComboBox* ownerCombo;                                  // ComboBox2
    QComboBox* townsCombo;                                  // ComboBox3
    QGroupBox* townSetupGroup;                              // GroupBox2
    std::array<SpinEdit*, 4> townCountEdits;                // SpinEdit2..5
    QCheckBox* sameTownTypeCheck;                           // CheckBox1
    CheckListBox* townTypeList;                             // CheckListBox1
    std::array<SpinEdit*, 7> mineEdits;                     // resource order: SpinEdit6, 9, 7, 10, 11, 12, 8
    QCheckBox* terrainMatchesTownCheck;                     // CheckBox2
    CheckListBox* terrainList;                              // CheckListBox2
    QComboBox* monsterStrengthCombo;                        // ComboBox4
    QCheckBox* monstersMatchTownCheck;                      // CheckBox3
    CheckListBox* monsterTypeList;                          // CheckListBox3
    QComboBox* existenceCombo;                              // ComboBox5
    QWidget* existenceNumbersPanel;                         // Panel4
    std::array<SpinEdit*, 4> conditionEdits;                // SpinEdit21..24
    std::array<QComboBox*, 3> treasureCombos;               // ComboBox6, 8, 9
    std::array<QWidget*, 3> treasurePanels;                 // Panel1..3
    std::array<std::array<SpinEdit*, 3>, 3> treasureEdits;  // [group][Low, High, Density]
    QPushButton* saveButton;                                // Button1
    QPushButton* discardButton;                             // Button2

protected:
    // Escape closes at once when nothing changed, and otherwise discards as
    // the discard button does, after asking; a close request from the
    // window system discards without the question.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ApplyVisibility();
    void TreasureComboChange(int group, int index);

    Prompts* prompts_;
    TZone loaded_{};  // reserved bytes are carried over from it
    TZone opened_{};  // what the controls held when loaded, at grid (0, 0)
};

}  // namespace zw
