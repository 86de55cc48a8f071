/*
 * Checks the template settings dialog. Fill copies a TRmg into the controls, Store writes back
 * only the fields the dialog shows, and Save accepts only when at least one visible player row is
 * human. The map-size check list is kept a closed range of size codes: each toggle updates
 * RangeMin, RangeMax, the ticks and the caption label together. The player-count combo shows as
 * many player rows as it selects and hides the others without clearing them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/CheckListBox.h"
#include "dialogs/TemplateDialog.h"
#include "model/Template.h"

namespace zw {
namespace {

using test::U;

class TemplateDialogTest : public ::testing::Test {
protected:
    QApplication& app = test::App();
    test::FakePrompts prompts;
    TemplateDialog form{&prompts};

    // The indexes of the ticked items among the first eight entries of the size list, in ascending
    // order.
    std::vector<int> Ticked() const {
        std::vector<int> t;
        for (int i = 0; i < 8; ++i)
            if (form.mapSizeList->Checked(i))
                t.push_back(i);
        return t;
    }
    // Builds the caption text expected for a size range, for comparison with sizeRangeLabel.
    QString Caption(int lo, int hi) const {
        return U("Допустимые размеры карты: [") + QString::number(lo) + "," + QString::number(hi) + "]";
    }
};

// The default template has ticks on items 2 to 4, the range 4..9, two players, and player rows and
// labels visible only for the first two.
TEST_F(TemplateDialogTest, DefaultTemplateFillsTheDialog) {
    form.Fill(DefaultTemplate);
    EXPECT_EQ(form.nameEdit->text(), "Unnamed template");
    EXPECT_EQ(Ticked(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(form.sizeRangeLabel->text(), Caption(4, 9));
    EXPECT_EQ(form.playerCountCombo->currentText(), U("Два игрока"));
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(form.playerCombos[static_cast<size_t>(p)]->isHidden(), p >= 2) << p;
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(form.playerLabels[static_cast<size_t>(p)]->isHidden(), p >= 2) << p;
}

// Each case starts from a range, toggles one item and expects a new range, a new set of ticks and
// a matching caption. For example, unticking item 3 in 4..9 splits the range, and the tie keeps
// the upper part, leaving 9..9 with only item 4 ticked. Ticking item 1 under 18..18 fills the gap,
// giving 2..18 with items 1 to 6 ticked.
TEST_F(TemplateDialogTest, TicksStayAClosedRange) {
    struct Case {
        int lo, hi;
        int item;
        int newLo, newHi;
        std::vector<int> ticked;
    };
    const Case cases[] = {
        {4, 9, 7, 4, 32, {2, 3, 4, 5, 6, 7}},    // ticking 144x144x2
        {4, 9, 0, 1, 9, {0, 1, 2, 3, 4}},        // ticking 36x36x1
        {4, 9, 3, 9, 9, {4}},                    // unticking 72x72x2: tie keeps the upper part
        {4, 9, 2, 8, 9, {3, 4}},                 // unticking 72x72x1
        {9, 32, 6, 18, 32, {5, 7}},              // unticking 144x144x1
        {4, 4, 2, 0, 0, {}},                     // unticking the only tick
        {1, 2, 1, 1, 1, {0}},                    // unticking the top end
        {0, 0, 5, 18, 18, {5}},                  // first tick
        {18, 18, 1, 2, 18, {1, 2, 3, 4, 5, 6}},  // ticking below fills the gap, 16 included
    };
    for (const Case& c : cases) {
        // SetSizeRange sets the starting state, and Toggle then acts like the user clicking the
        // item.
        form.SetSizeRange(c.lo, c.hi);
        form.mapSizeList->Toggle(c.item);
        const std::string what = std::to_string(c.lo) + ".." + std::to_string(c.hi) + " item " + std::to_string(c.item);
        EXPECT_EQ(form.RangeMin, c.newLo) << what;
        EXPECT_EQ(form.RangeMax, c.newHi) << what;
        EXPECT_EQ(Ticked(), c.ticked) << what;
        EXPECT_EQ(form.sizeRangeLabel->text(), Caption(c.newLo, c.newHi)) << what;
    }
}

// SetSizeRange ticks every item whose code lies in the range, so 9..16 ticks items 4 and 6, and
// 0..0 ticks none.
TEST_F(TemplateDialogTest, InitTicksEveryCodeInTheRange) {
    form.SetSizeRange(9, 16);
    EXPECT_EQ(Ticked(), (std::vector<int>{4, 6}));
    EXPECT_EQ(form.sizeRangeLabel->text(), Caption(9, 16));
    form.SetSizeRange(0, 0);
    EXPECT_TRUE(Ticked().empty());
}

// Players 3 and 4 are set to kind 1 while visible; count index 0 then hides them, and Store still
// writes 1 for both. The empty name is stored as it is, toggling item 7 raises the maximum to 32,
// and the zone list is left alone.
TEST_F(TemplateDialogTest, PlayerRowsFollowTheCountAndHiddenRowsKeepTheirValues) {
    form.Fill(DefaultTemplate);
    form.playerCountCombo->setCurrentIndex(2);  // four players
    EXPECT_FALSE(form.playerCombos[2]->isHidden());
    EXPECT_FALSE(form.playerCombos[3]->isHidden());
    EXPECT_TRUE(form.playerCombos[4]->isHidden());
    form.playerCombos[2]->setCurrentIndex(1);
    form.playerCombos[3]->setCurrentIndex(1);
    form.playerCountCombo->setCurrentIndex(0);
    EXPECT_TRUE(form.playerCombos[2]->isHidden());
    EXPECT_TRUE(form.playerLabels[3]->isHidden());

    form.nameEdit->setText("");
    form.mapSizeList->Toggle(7);
    form.Save();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    TRmg t = DefaultTemplate;
    t.Zones.push_back(DefaultZone);
    form.Store(t);
    EXPECT_EQ(t.Name, "");
    EXPECT_EQ(t.MinSize, 4);
    EXPECT_EQ(t.MaxSize, 32);
    EXPECT_EQ(t.PlayerCountIndex, 0);
    EXPECT_EQ(t.PlayerKinds, (std::array<int32_t, 8>{0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(t.Zones.size(), 1u);  // nothing else is touched
}

// With players 1 and 2 set to kind 1, Save shows one info prompt and the result stays -1. Showing
// player 3, of kind 0, lets the save go through without another prompt.
TEST_F(TemplateDialogTest, SavingNeedsAHumanAmongTheShownPlayers) {
    TRmg t = DefaultTemplate;
    t.PlayerKinds = {1, 1, 0, 0, 0, 0, 0, 0};
    form.Fill(t);
    form.setResult(-1);
    QTest::mouseClick(form.saveButton, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "info");
    EXPECT_EQ(prompts.shown[0].text, U("Хотя бы один игрок-человек должен быть!"));
    EXPECT_EQ(form.result(), -1);

    form.playerCountCombo->setCurrentIndex(1);  // player 3 shown now
    QTest::mouseClick(form.saveButton, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.shown.size(), 1u);
}

// A player-count index of 11 shows as "Восемь игроков" and kind 4 shows as "Комп". Discarding
// rejects the dialog without asking anything.
TEST_F(TemplateDialogTest, CancelAndOutOfRangeValues) {
    TRmg t = DefaultTemplate;
    t.Name = "Шаблон";
    t.PlayerCountIndex = 11;
    t.PlayerKinds[5] = 4;  // counts as computer only, as compiling reads it
    form.Fill(t);
    EXPECT_EQ(form.playerCombos[5]->currentText(), U("Комп"));
    EXPECT_EQ(form.nameEdit->text(), U("Шаблон"));
    EXPECT_EQ(form.playerCountCombo->currentText(), U("Восемь игроков"));
    form.setResult(-1);
    QTest::mouseClick(form.discardButton, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.shown.empty());
}

// The object names, window title and fixed 319x399 size are checked as exact values.
TEST_F(TemplateDialogTest, ControlsCarryTheirNames) {
    for (const char* name : {"Edit1", "Label2", "CheckListBox1", "ComboBox2", "ComboBox1", "ComboBox9", "Label4",
                             "Label11", "Button1", "Button2"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form.objectName(), "TForm4");
    EXPECT_EQ(form.windowTitle(), U("Настройка шаблона"));
    EXPECT_EQ(form.size(), QSize(319, 399));
}

}  // namespace
}  // namespace zw
