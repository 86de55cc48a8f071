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

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(Prompts* prompts, QWidget* parent = nullptr);

    // Fills the dialog from the template (name, sizes, players).
    void Fill(const TRmg& t);
    // Writes the dialog's values into the template's name, sizes and players.
    void Store(TRmg& t) const;

    void InitCHBX(int32_t minCode, int32_t maxCode);
    void CheckListBox1ClickCheck(int item);
    void ComboBox2Change();
    void Button2Click();

    int32_t RangeMin = 0;
    int32_t RangeMax = 0;

    QLineEdit* Edit1;
    QLabel* Label2;
    CheckListBox* CheckListBox1;
    QComboBox* ComboBox2;
    std::array<QLabel*, 8> PlayerLabels;     // Label4..Label11
    std::array<QComboBox*, 8> PlayerCombos;  // ComboBox1, 3, 4, ..., 9
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void TickRange(int32_t lo, int32_t hi);
    std::pair<int32_t, int32_t> TickedRange() const;
    void WriteRangeCaption();

    Prompts* prompts_;
};

}  // namespace zw
