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

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(Prompts* prompts, QWidget* parent = nullptr);

    void LoadZoneDialog(const TZone& zone);
    TZone StoreZoneDialog(int32_t gridX, int32_t gridY) const;

    // Button handlers (also reached by clicking the buttons).
    void Button1Click();  // validate and save
    void Button2Click();  // discard, after asking
    // The first failing check's message ("Ошибка\r\r..."), empty when all pass.
    QString ValidationMessage() const;
    // Whether the controls hold anything but what the dialog was loaded with
    // (text typed into the size box counts).
    bool Changed() const;

    QComboBox* ComboBox1;          // zone kind
    HeldValueCombo* ComboBox7;     // size
    QComboBox* ComboBox2;          // owner
    QComboBox* ComboBox3;          // towns
    QGroupBox* GroupBox2;          // town setup
    std::array<SpinEdit*, 4> TownCounts;   // SpinEdit2..5
    QCheckBox* CheckBox1;
    CheckListBox* CheckListBox1;   // town types
    std::array<SpinEdit*, 7> MineEdits;    // resource order: SpinEdit6, 9, 7, 10, 11, 12, 8
    QCheckBox* CheckBox2;
    CheckListBox* CheckListBox2;   // terrains
    QComboBox* ComboBox4;          // monster strength
    QCheckBox* CheckBox3;
    CheckListBox* CheckListBox3;   // monster types
    QComboBox* ComboBox5;          // existence condition
    QWidget* Panel4;
    std::array<SpinEdit*, 4> ConditionEdits;  // SpinEdit21..24
    std::array<QComboBox*, 3> TreasureCombos; // ComboBox6, 8, 9
    std::array<QWidget*, 3> TreasurePanels;   // Panel1..3
    std::array<std::array<SpinEdit*, 3>, 3> TreasureEdits;  // [group][Low, High, Density]
    QPushButton* Button1;
    QPushButton* Button2;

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
