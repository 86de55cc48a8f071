/*
 * Drives the connection dialog through its widgets under a real Qt application. Each test loads a
 * TConnection with LoadConnectionDialog, changes controls, calls Save or clicks a button, and
 * reads the result with StoreConnectionDialog. StoreConnectionDialog sets the two zone ends passed
 * to it. The tests fix how one set of passage controls serves up to eight passage tabs: the shown
 * passage is written to the working copy when the tab or the passage count changes, and slots
 * beyond the count are kept. Discarding leaves the loaded connection untouched.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "DialogTestSupport.h"
#include "dialogs/ConnectionDialog.h"
#include "dialogs/HeldValueCombo.h"
#include "dialogs/SpinEdit.h"
#include "model/Template.h"

namespace zw {
namespace {

using test::U;

// Arguments a..d fill MinHumans, MaxHumans, MinTotal and MaxTotal, in that order.
TPassage MakePassage(int kind, int guard, bool autoCond, int a, int b, int c, int d) {
    TPassage p;
    p.PassageKind = kind;
    p.GuardStrength = guard;
    p.AutoConditions = autoCond;
    p.MinHumans = a;
    p.MaxHumans = b;
    p.MinTotal = c;
    p.MaxTotal = d;
    return p;
}

// Three distinct passages in use, distinct values in every other slot.
TConnection ThreePassages() {
    TConnection c = DefaultConnection;
    c.ZoneA = 4;
    c.ZoneB = 1;
    c.PassageCount = 3;
    // Slot i gets kind i % 3, guard 1000 * (i + 1), AutoConditions on even i, and MinHumans 1 + i
    // % 8. For example, slot 1 is kind 1, guard 2000, no automatic conditions, MinHumans 2.
    for (int i = 0; i < kMaxPassages; ++i)
        c.Passages[static_cast<size_t>(i)] = MakePassage(i % 3, 1000 * (i + 1), i % 2 == 0, 1 + i % 8, 8, 2, 7);
    return c;
}

class ConnectionDialogTest : public ::testing::Test {
protected:
    // Declared before form, so the application object exists when the dialog's widgets are built,
    // since members are initialised in declaration order.
    QApplication& app = test::App();
    // The dialog reports its prompts here, and tests check shown to see whether any were raised.
    test::FakePrompts prompts;
    ConnectionDialog form{&prompts};

    void SelectTab(int i) { form.passageTabs->setCurrentIndex(i); }
    // Types into the guard combo as a user would: focus it, clear the text, type the keys, then
    // leave. The typed text is read when focus leaves, so FocusOut is what commits the keys.
    void TypeGuard(const QString& keys) {
        test::FocusIn(form.guardCombo);
        form.guardCombo->lineEdit()->selectAll();
        QTest::keyClick(form.guardCombo, Qt::Key_Backspace);
        QTest::keyClicks(form.guardCombo, keys);
        test::FocusOut(form.guardCombo);
    }
    QStringList Tabs() const {
        QStringList t;
        for (int i = 0; i < form.passageTabs->count(); ++i)
            t << form.passageTabs->tabText(i);
        return t;
    }
};

TEST_F(ConnectionDialogTest, NewConnectionOpensWithOneDefaultPassage) {
    form.LoadConnectionDialog(DefaultConnection);
    EXPECT_EQ(Tabs(), QStringList{U("П. 1")});
    EXPECT_EQ(form.passageKindCombo->currentText(), U("Обычный"));
    // The guard is shown with GuardLabel's format for the default 6000.
    EXPECT_EQ(form.guardCombo->currentText(), U("Средняя (6000)"));
    EXPECT_TRUE(form.autoConditionCheck->isChecked());
    // The condition edits stay hidden while automatic conditions are on.
    EXPECT_TRUE(form.conditionGroup->isHidden());
    form.Save();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    TConnection expected = DefaultConnection;
    // StoreConnectionDialog writes the ends it is given, and everything else matches the default.
    expected.ZoneA = 2;
    expected.ZoneB = 5;
    EXPECT_EQ(form.StoreConnectionDialog(2, 5), expected);
}

TEST_F(ConnectionDialogTest, KindAndCheckBoxRules) {
    form.LoadConnectionDialog(DefaultConnection);
    form.passageKindCombo->setCurrentIndex(2);
    // Kind index 2 hides the guard controls, but the guard value is kept and stored as 6000.
    EXPECT_TRUE(form.guardCombo->isHidden());
    EXPECT_TRUE(form.guardCaption->isHidden());
    form.autoConditionCheck->setChecked(false);
    EXPECT_FALSE(form.conditionGroup->isHidden());
    form.Save();
    const TPassage p = form.StoreConnectionDialog(0, 1).Passages[0];
    EXPECT_EQ(p.PassageKind, 2);
    EXPECT_EQ(p.GuardStrength, 6000);
    EXPECT_FALSE(p.AutoConditions);

    form.passageKindCombo->setCurrentIndex(0);
    EXPECT_FALSE(form.guardCombo->isHidden());
}

TEST_F(ConnectionDialogTest, TypedGuardIsReadOnLeaving) {
    struct Case {
        const char* keys;
        const char* label;
        int value;
    };
    // Empty input keeps the previous 6000. Non-digit characters are dropped, so 7a0-0 is read as
    // 700, which gets a weaker label. 5001 still falls in the same level as 6000.
    const Case cases[] = {
        {"6500", "Средняя (6500)", 6500},
        {"5001", "Средняя (5001)", 5001},
        {"20000", "Почти неубиваемая (20000)", 20000},
        {"", "Средняя (6000)", 6000},
        {"0", "Нет охраны (0)", 0},
        {"7a0-0", "Очень слабая (700)", 700},  // only digits are taken
    };
    for (const Case& c : cases) {
        form.LoadConnectionDialog(DefaultConnection);
        TypeGuard(U(c.keys));
        EXPECT_EQ(form.guardCombo->currentText(), U(c.label)) << c.keys;
        form.Save();
        EXPECT_EQ(form.StoreConnectionDialog(0, 1).Passages[0].GuardStrength, c.value) << c.keys;
    }
    // The label the combo put there is not read back as a number.
    form.LoadConnectionDialog(DefaultConnection);
    TypeGuard("9500");
    // Entering and leaving again would read the label text, which holds the number among other
    // characters, yet the stored value must stay 9500.
    test::FocusIn(form.guardCombo);
    test::FocusOut(form.guardCombo);
    SelectTab(0);
    form.Save();
    EXPECT_EQ(form.StoreConnectionDialog(0, 1).Passages[0].GuardStrength, 9500);
}

TEST_F(ConnectionDialogTest, RaisingTheCountShowsMoreTabsAndTheirSlots) {
    form.LoadConnectionDialog(DefaultConnection);
    form.passageCountEdit->setValue(3);
    EXPECT_EQ(Tabs(), (QStringList{U("П. 1"), U("П. 2"), U("П. 3")}));
    // Adding tabs keeps the first passage selected.
    EXPECT_EQ(form.passageTabs->currentIndex(), 0);
    SelectTab(2);
    EXPECT_EQ(form.passageKindCombo->currentText(), U("Обычный"));
    EXPECT_EQ(form.guardCombo->currentText(), U("Средняя (6000)"));
    EXPECT_TRUE(form.autoConditionCheck->isChecked());

    // A typed count outside 1..8 counts as the nearest bound.
    form.passageCountEdit->Editor()->setText("12");
    // interpretText commits the typed text as a value change, which updates the tabs.
    form.passageCountEdit->interpretText();
    EXPECT_EQ(form.passageTabs->count(), 8);
}

TEST_F(ConnectionDialogTest, TabChangeStoresTheTabLeftAndShowsTheNewOne) {
    form.LoadConnectionDialog(ThreePassages());
    SelectTab(1);
    // Slot 1 of ThreePassages has guard 2000.
    EXPECT_EQ(form.guardCombo->Value(), 2000);
    form.passageKindCombo->setCurrentIndex(0);
    form.guardCombo->SetValue(4500);
    form.autoConditionCheck->setChecked(false);
    form.conditionEdits[3]->setValue(3);
    // Leaving tab 1 writes its controls into slot 1, and returning reads them back.
    SelectTab(0);
    EXPECT_EQ(form.guardCombo->Value(), 1000);
    SelectTab(1);
    EXPECT_EQ(form.guardCombo->Value(), 4500);
    EXPECT_FALSE(form.autoConditionCheck->isChecked());
    form.Save();
    const TConnection c = form.StoreConnectionDialog(4, 1);
    // MinHumans 2, MaxHumans 8 and MinTotal 2 come from slot 1 as loaded; only MaxTotal changed,
    // from 7 to 3, through conditionEdits[3].
    EXPECT_EQ(c.Passages[1], MakePassage(0, 4500, false, 2, 8, 2, 3));
    EXPECT_EQ(c.Passages[0], ThreePassages().Passages[0]);
}

TEST_F(ConnectionDialogTest, CountChangeStoresTheSelectedTabAndShowsTheFirst) {
    form.LoadConnectionDialog(ThreePassages());
    SelectTab(2);
    form.guardCombo->SetValue(12500);
    form.passageCountEdit->setValue(2);  // passage 3 is stored, then passage 1 shown
    EXPECT_EQ(form.passageTabs->count(), 2);
    EXPECT_EQ(form.passageTabs->currentIndex(), 0);
    EXPECT_EQ(form.guardCombo->Value(), 1000);
    form.passageCountEdit->setValue(3);
    SelectTab(2);
    // Shrinking the count to 2 did not clear slot 3.
    EXPECT_EQ(form.guardCombo->Value(), 12500);  // kept beyond the count
    form.passageCountEdit->setValue(1);
    form.Save();
    TConnection expected = ThreePassages();
    expected.PassageCount = 1;
    expected.Passages[2].GuardStrength = 12500;
    // All eight slots are stored, including those beyond the final count of 1.
    EXPECT_EQ(form.StoreConnectionDialog(4, 1), expected);
}

TEST_F(ConnectionDialogTest, AddingAPassageStartsItAsACopyOfTheFirst) {
    TConnection c = ThreePassages();
    c.PassageCount = 2;  // slot 3 holds a passage unlike the first
    form.LoadConnectionDialog(c);
    // Raises the count to 3, selects the new tab and copies passage 1 over slot 3, replacing the
    // kind-2, guard-3000 passage it held.
    form.PrepareAddPassage();
    EXPECT_EQ(Tabs(), (QStringList{U("П. 1"), U("П. 2"), U("П. 3")}));
    EXPECT_EQ(form.passageTabs->currentIndex(), 2);
    // The new tab shows the first passage's kind and guard.
    EXPECT_EQ(form.passageKindCombo->currentIndex(), c.Passages[0].PassageKind);
    EXPECT_EQ(form.guardCombo->Value(), c.Passages[0].GuardStrength);
    form.Save();
    const TConnection stored = form.StoreConnectionDialog(c.ZoneA, c.ZoneB);
    EXPECT_EQ(stored.PassageCount, 3);
    EXPECT_EQ(stored.Passages[2], c.Passages[0]);
    EXPECT_EQ(stored.Passages[1], c.Passages[1]);
    EXPECT_EQ(stored.Passages[0], c.Passages[0]);
}

TEST_F(ConnectionDialogTest, AddedPassageCanBeEditedAndTheFirstKeepsItsValues) {
    TConnection c = ThreePassages();
    c.PassageCount = 2;
    form.LoadConnectionDialog(c);
    form.PrepareAddPassage();
    form.guardCombo->SetValue(3000);
    SelectTab(0);  // leaving the new tab stores it
    // Tab 1 shows the first passage's own guard, not the 3000 given to the copy.
    EXPECT_EQ(form.guardCombo->Value(), c.Passages[0].GuardStrength);
    form.Save();
    const TConnection stored = form.StoreConnectionDialog(c.ZoneA, c.ZoneB);
    EXPECT_EQ(stored.Passages[2].GuardStrength, 3000);
    EXPECT_EQ(stored.Passages[0], c.Passages[0]);
}

TEST_F(ConnectionDialogTest, DiscardAsksNothingAndStoresNothing) {
    form.LoadConnectionDialog(ThreePassages());
    // QDialog's result starts as Rejected, so -1 makes the check below depend on the click.
    form.setResult(-1);
    form.guardCombo->SetValue(0);
    QTest::mouseClick(form.discardButton, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.shown.empty());
    // The guard set to 0 was never written to the working copy, which still equals the loaded
    // connection.
    EXPECT_EQ(form.WorkingCopy(), ThreePassages());

    form.setResult(-1);
    // Escape rejects as well.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(ConnectionDialogTest, OutOfRangeCountAndKindShowTheirEffectiveMeaning) {
    TConnection c = ThreePassages();
    c.PassageCount = 40;
    c.Passages[0].PassageKind = -3;
    form.LoadConnectionDialog(c);
    // Count 40 shows the clamped 8 tabs, and kind -3 shows the text of the kind it is read as.
    EXPECT_EQ(form.passageTabs->count(), 8);
    EXPECT_EQ(form.passageKindCombo->currentText(), U("Страж прохода"));
}

TEST_F(ConnectionDialogTest, EightTabsFitInTheDialog) {
    TConnection c = DefaultConnection;
    c.PassageCount = 8;
    form.LoadConnectionDialog(c);
    // The eighth tab's right edge must not pass the tab bar's width.
    EXPECT_LE(form.passageTabs->tabRect(7).right(), form.passageTabs->width());
}

TEST_F(ConnectionDialogTest, ControlsCarryTheirNames) {
    // Each control is looked up by its object name.
    for (const char* name : {"SpinEdit1", "TabControl1", "ComboBox1", "ComboBox2", "CheckBox1", "GroupBox2",
                             "SpinEdit21", "SpinEdit24", "Button1", "Button2"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form.objectName(), "TForm3");
    EXPECT_EQ(form.windowTitle(), U("Настройка перехода"));
    // The dialog opens at 372 by 320.
    EXPECT_EQ(form.size(), QSize(372, 320));
}

}  // namespace
}  // namespace zw
