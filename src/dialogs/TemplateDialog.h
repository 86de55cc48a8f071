// The template properties dialog: name, the range of map sizes, the number
// of players and whether a human may take each player.
#pragma once

#include <QDialog>

#include <array>

#include "model/Template.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zw {

class CheckListBox;
class Prompts;

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    explicit TemplateDialog(Prompts* prompts, QWidget* parent = nullptr);

    // Fills the dialog from the template (name, sizes, players).
    void Fill(const TRmg& t);
    // Writes the dialog's values into the template's name, sizes and players.
    void Store(TRmg& t) const;

    // Ticks the sizes from minCode to maxCode and shows the range.
    void SetSizeRange(int32_t minCode, int32_t maxCode);
    // A size was ticked or unticked: the range closes up around it.
    void SizeTicked(int item);
    // Shows the players the chosen count has.
    void PlayerCountChanged();
    // Closes with OK when a human may take one of the players.
    void Save();

    int32_t RangeMin = 0;
    int32_t RangeMax = 0;

    // The controls, with their objectNames.
    QLineEdit* nameEdit;                     // Edit1
    QLabel* sizeRangeLabel;                  // Label2
    CheckListBox* mapSizeList;               // CheckListBox1
    QComboBox* playerCountCombo;             // ComboBox2
    std::array<QLabel*, 8> playerLabels;     // Label4..Label11
    std::array<QComboBox*, 8> playerCombos;  // ComboBox1, 3, 4, ..., 9
    QPushButton* discardButton;              // Button1
    QPushButton* saveButton;                 // Button2

private:
    void TickRange(int32_t lo, int32_t hi);
    std::pair<int32_t, int32_t> TickedRange() const;
    void WriteRangeCaption();

    Prompts* prompts_;
};

}  // namespace zw
