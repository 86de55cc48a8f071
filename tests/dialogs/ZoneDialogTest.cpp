/*
 * Exercises the zone dialog. LoadZoneDialog fills the controls from a TZone, and StoreZoneDialog
 * builds a TZone from them at the grid position it is given. The save button runs an ordered list
 * of checks and shows the first one that fails as an error prompt. Panels and lists show or hide
 * according to the combos and check boxes, and out-of-range stored values are shown and stored as
 * their effective meaning. The size combo holds a typed value that is read when the focus leaves
 * it or when saving. Discard and Escape ask before dropping edits, and only when something
 * changed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "DialogTestSupport.h"
#include "dialogs/CheckListBox.h"
#include "dialogs/HeldValueCombo.h"
#include "dialogs/SpinEdit.h"
#include "dialogs/ZoneDialog.h"
#include "model/Template.h"

namespace zw {
namespace {

using test::U;

// Members are built in declaration order, so the application exists before the dialog is created.
// Each test gets a fresh dialog and prompt script.
class ZoneDialogTest : public ::testing::Test {
protected:
    QApplication& app = test::App();
    test::FakePrompts prompts;
    ZoneDialog form{&prompts};

    // Loads `z`, presses the save button; returns the error shown ("" when saved).
    QString Save(const TZone& z) {
        form.LoadZoneDialog(z);
        form.setResult(-1);
        prompts.shown.clear();
        QTest::mouseClick(form.saveButton, Qt::LeftButton);
        if (form.result() == QDialog::Accepted)
            return {};
        return prompts.shown.empty() ? QStringLiteral("<none>") : prompts.shown.back().text;
    }

    // Types into the size combo between getting and losing the focus.
    void TypeSize(const QString& keys) {
        // FocusIn comes first, so the combo treats the keys as typing. Select-all plus Backspace
        // clears the current text, and FocusOut is the moment the typed value is read.
        test::FocusIn(form.sizeCombo);
        form.sizeCombo->lineEdit()->selectAll();
        QTest::keyClick(form.sizeCombo, Qt::Key_Backspace);
        QTest::keyClicks(form.sizeCombo, keys);
        test::FocusOut(form.sizeCombo);
    }
};

// The default zone shows its preset texts, hides every optional panel and ticks all nine town
// types and all eight terrains. It saves without an error, and storing at (-3, 7) changes only the
// grid position.
TEST_F(ZoneDialogTest, DefaultZoneShowsItsValuesAndSavesUnchanged) {
    form.LoadZoneDialog(DefaultZone);
    EXPECT_EQ(form.zoneKindCombo->currentText(), U("Сокровищница"));
    EXPECT_EQ(form.sizeCombo->currentText(), U("Средний (14)"));
    EXPECT_EQ(form.ownerCombo->currentText(), U("Никто"));
    EXPECT_EQ(form.townsCombo->currentText(), U("Нет городов"));
    EXPECT_EQ(form.monsterStrengthCombo->currentText(), U("Средние"));
    EXPECT_EQ(form.treasureCombos[0]->currentText(), U("Богатые сокровища, мало"));
    EXPECT_EQ(form.treasureCombos[1]->currentText(), U("Средние сокровища, средне"));
    EXPECT_EQ(form.treasureCombos[2]->currentText(), U("Бедные сокровища, много"));
    for (QWidget* p : form.treasurePanels)
        EXPECT_TRUE(p->isHidden());
    EXPECT_TRUE(form.townSetupGroup->isHidden());
    EXPECT_TRUE(form.existenceNumbersPanel->isHidden());
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(form.townTypeList->Checked(i));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(form.terrainList->Checked(i));

    EXPECT_EQ(Save(DefaultZone), QString());
    TZone expected = DefaultZone;
    expected.GridX = -3;
    expected.GridY = 7;
    EXPECT_EQ(form.StoreZoneDialog(-3, 7), expected);
}

// Extreme values such as -1, 15000 and 2147483647, and the reserved fields no control shows, all
// survive load followed by store unchanged. Town mode 3 shows the town setup, the matching checks
// hide the terrain and monster lists, and the group {0, 0, 0} hides its panel.
TEST_F(ZoneDialogTest, EveryFieldRoundTripsAndReservedBytesAreKept) {
    TZone z = DefaultZone;
    z.ZoneKind = 0;
    z.Size = 33;
    z.Owner = 4;
    z.TownMode = 3;
    z.PlayerCastles = 2;
    z.PlayerTowns = -1;
    z.NeutralCastles = 15000;
    z.NeutralTowns = 5;
    z.TownsSameType = true;
    z.TownTypes[3] = false;
    z.Reserved42 = {7, 9};
    z.Mines = {1, 2, 3, 4, 5, 6, 2147483647};
    z.TerrainMatchesTown = true;
    z.Terrains[0] = false;
    z.Reserved81 = {1, 2, 3};
    z.MonsterStrength = 3;
    z.MonstersMatchTown = true;
    z.MonsterTypes[9] = false;
    z.Reserved99 = 5;
    z.Treasure = {TTreasure{-5, 15000, 3}, TTreasure{0, 0, 0}, TTreasure{20000, 30000, 6}};
    z.ExistenceMode = 2;
    z.MinHumans = 2;
    z.MaxHumans = 3;
    z.MinTotal = 4;
    z.MaxTotal = 5;
    form.LoadZoneDialog(z);
    EXPECT_EQ(form.StoreZoneDialog(z.GridX, z.GridY), z);
    EXPECT_FALSE(form.townSetupGroup->isHidden());
    EXPECT_TRUE(form.terrainList->isHidden());
    EXPECT_TRUE(form.monsterTypeList->isHidden());
    EXPECT_FALSE(form.existenceNumbersPanel->isHidden());
    EXPECT_FALSE(form.treasurePanels[0]->isHidden());
    EXPECT_TRUE(form.treasurePanels[1]->isHidden());  // "Группа отсутствует"
    EXPECT_FALSE(form.treasurePanels[2]->isHidden());
}

// Zone kind 7 shows as "Перекресток" and stores as 2. Owner 12, town mode -1 and strength 9 fall
// back to their default texts, and existence mode 5 selects index 2. The existence numbers are
// held to 1..8: MinHumans 0 stores as 1 and MaxTotal 99 stores as 8.
TEST_F(ZoneDialogTest, OutOfRangeValuesShowTheirEffectiveMeaning) {
    TZone z = DefaultZone;
    z.ZoneKind = 7;
    z.Owner = 12;
    z.TownMode = -1;
    z.MonsterStrength = 9;
    z.ExistenceMode = 5;
    z.MinHumans = 0;
    z.MaxTotal = 99;
    form.LoadZoneDialog(z);
    EXPECT_EQ(form.zoneKindCombo->currentText(), U("Перекресток"));
    EXPECT_EQ(form.ownerCombo->currentText(), U("Никто"));
    EXPECT_EQ(form.townsCombo->currentText(), U("Нет городов"));
    EXPECT_EQ(form.monsterStrengthCombo->currentText(), U("Средние"));
    EXPECT_EQ(form.existenceCombo->currentIndex(), 2);
    const TZone stored = form.StoreZoneDialog(0, 0);
    EXPECT_EQ(stored.ZoneKind, 2);
    EXPECT_EQ(stored.MinHumans, 1);
    EXPECT_EQ(stored.MaxTotal, 8);
}

// A group shows a preset only when all three of its numbers equal that preset. {500, 3000, 6} and
// {20000, 30000, 1} match presets; {700, 3000, 6} and {20000, 30000, 6} do not, so they show
// "Настроить..." and open the panel.
TEST_F(ZoneDialogTest, TreasureGroupsLoadTheirPreset) {
    struct Case {
        TTreasure group;
        const char* label;
        bool panel;
    };
    const Case cases[] = {
        {{500, 3000, 6}, "Бедные сокровища, средне", false},
        {{700, 3000, 6}, "Настроить...", true},
        {{20000, 30000, 6}, "Настроить...", true},
        {{20000, 30000, 1}, "Очень богатые, мало", false},
        {{0, 0, 0}, "Группа отсутствует", false},
    };
    for (const Case& c : cases) {
        TZone z = DefaultZone;
        z.Treasure[1] = c.group;
        form.LoadZoneDialog(z);
        EXPECT_EQ(form.treasureCombos[1]->currentText(), U(c.label)) << c.label;
        EXPECT_EQ(!form.treasurePanels[1]->isHidden(), c.panel) << c.label;
    }
}

// activated is emitted by hand because setCurrentIndex does not emit it. Preset 14 writes {20000,
// 30000, 1}. Index 0 is the custom entry: it shows the panel and keeps the values, and editing one
// value leaves the combo at 0. Index 1 writes {0, 0, 0}.
TEST_F(ZoneDialogTest, PickingTreasurePresetsSetsTheValuesAndCustomKeepsThem) {
    form.LoadZoneDialog(DefaultZone);
    QComboBox* combo = form.treasureCombos[2];
    combo->setCurrentIndex(14);
    emit combo->activated(14);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Treasure[2], (TTreasure{20000, 30000, 1}));
    EXPECT_TRUE(form.treasurePanels[2]->isHidden());
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_FALSE(form.treasurePanels[2]->isHidden());
    form.treasureEdits[2][0]->setValue(25000);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Treasure[2], (TTreasure{25000, 30000, 1}));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Treasure[2], (TTreasure{0, 0, 0}));
}

// The treasure edit accepts -15000 and reads an empty text as 0. The condition edit reads an empty
// text as 1 and caps 12 at 8.
TEST_F(ZoneDialogTest, SpinEditsTakeAnyIntegerAndReadNonNumbersAsTheLowerBound) {
    form.LoadZoneDialog(DefaultZone);
    SpinEdit* low = form.treasureEdits[0][0];
    low->Editor()->clear();
    QTest::keyClicks(low, "-15000");
    EXPECT_EQ(low->Read(), -15000);
    low->Editor()->setText("");
    EXPECT_EQ(low->Read(), 0);
    SpinEdit* cond = form.conditionEdits[0];
    cond->Editor()->setText("");
    EXPECT_EQ(cond->Read(), 1);
    cond->Editor()->setText("12");
    EXPECT_EQ(cond->Read(), 8);
}

// Each case edits the default zone and names the check that Save must report, where 0 means saved.
// Checks run in a fixed order and the first failure wins: a main zone without an owner masks the
// later monster and treasure failures. Equal treasure bounds pass; only a minimum above the
// maximum fails.
TEST_F(ZoneDialogTest, ChecksRunInOrderWithTheirMessages) {
    using Edit = std::function<void(TZone&)>;
    struct Case {
        const char* what;
        Edit edit;
        int check;
    };
    const auto noMonsters = [](TZone& z) { z.MonsterTypes.fill(false); };
    const Case cases[] = {
        {"default", [](TZone&) {}, 0},
        {"main zone without owner", [](TZone& z) { z.ZoneKind = 0; }, 1},
        {"main zone without owner wins over later checks",
         [&](TZone& z) {
             z.ZoneKind = 0;
             noMonsters(z);
             z.Treasure[0] = {9, 1, 1};
         },
         1},
        {"owner without towns", [](TZone& z) { z.Owner = 3; }, 2},
        {"owner with a town",
         [](TZone& z) {
             z.Owner = 3;
             z.TownMode = 1;
         },
         0},
        {"owner with detailed neutral towns only",
         [](TZone& z) {
             z.Owner = 3;
             z.TownMode = 3;
             z.NeutralTowns = 1;
         },
         2},
        {"no town types with counts",
         [](TZone& z) {
             z.TownMode = 3;
             z.NeutralTowns = 1;
             z.TownTypes.fill(false);
         },
         3},
        {"no town types without detailed towns",
         [](TZone& z) {
             z.TownMode = 1;
             z.NeutralTowns = 1;
             z.TownTypes.fill(false);
         },
         0},
        {"no monster types", noMonsters, 4},
        {"no monster types, from nearest town with a town",
         [&](TZone& z) {
             noMonsters(z);
             z.MonstersMatchTown = true;
             z.TownMode = 3;
             z.NeutralCastles = 1;
         },
         0},
        {"no terrains", [](TZone& z) { z.Terrains.fill(false); }, 5},
        {"no owner, owner's towns",
         [](TZone& z) {
             z.TownMode = 3;
             z.PlayerTowns = 1;
         },
         6},
        {"no owner, neutral towns only",
         [](TZone& z) {
             z.TownMode = 3;
             z.NeutralCastles = 2;
         },
         0},
        {"terrain follows a missing town", [](TZone& z) { z.TerrainMatchesTown = true; }, 7},
        {"terrain follows detailed towns summing to zero",
         [](TZone& z) {
             z.TerrainMatchesTown = true;
             z.TownMode = 3;
             z.PlayerTowns = 1;
             // The -1 neutral towns cancel the owner's one town, so the total is zero and check 7
             // fires even though an owner is set.
             z.NeutralTowns = -1;
             z.Owner = 4;
         },
         7},
        {"monsters from a missing town", [](TZone& z) { z.MonstersMatchTown = true; }, 8},
        {"treasure 1",
         [](TZone& z) {
             z.Treasure[0] = {2, 1, 1};
         },
         9},
        {"treasure 2",
         [](TZone& z) {
             z.Treasure[1] = {2, 1, 1};
         },
         10},
        {"treasure 3",
         [](TZone& z) {
             z.Treasure[2] = {2, 1, 1};
         },
         11},
        {"treasure equal bounds",
         [](TZone& z) {
             z.Treasure[2] = {5, 5, 1};
         },
         0},
        {"with owner, no owner", [](TZone& z) { z.ExistenceMode = 1; }, 12},
        {"with owner, player 2",
         [](TZone& z) {
             z.Owner = 2;
             z.TownMode = 2;
             z.ExistenceMode = 1;
         },
         13},
        {"with owner, player 3",
         [](TZone& z) {
             z.Owner = 3;
             z.TownMode = 2;
             z.ExistenceMode = 1;
         },
         0},
        {"huge counts do not wrap",
         [](TZone& z) {
             z.TownMode = 3;
             // Adding one castle to 2147483647 towns would wrap a 32-bit sum to a negative number;
             // the test checks that the town total still counts as present.
             z.PlayerTowns = 2147483647;
             z.PlayerCastles = 1;
             z.Owner = 5;
         },
         0},
    };
    // Indexed by check number, so texts[c.check] is that check's message; entry 0 belongs to the
    // saved case and is never shown.
    const char* texts[14] = {
        "",
        "Если локация является основной для игрока, то необходимо установить игрка-владельца",
        "У локации установлен владелец, но нет ни одного замка, принадлежащего ему",
        "Нет допустимых типов городов",
        "Нет допустимых типов монстров",
        "Нет допустимых типов территории",
        "У локации нет владельца, но есть города, которые не являются нейтральными",
        "Территория совпадает по типу с замком, которого нет",
        "Монстры из города, а городов нет",
        "Группа сокровищ #1, минимальная богатость больше максимальной",
        "Группа сокровищ #2, минимальная богатость больше максимальной",
        "Группа сокровищ #3, минимальная богатость больше максимальной",
        "Локация существует только вместе с владельцем, но самого владельца нет",
        // One message over two lines.
        "Локация существует только вместе с владельцем, но владелец и так обязательно существует. "  // NOLINT
        "Вы можете убрать условие существования",
    };
    for (const Case& c : cases) {
        TZone z = DefaultZone;
        c.edit(z);
        // The shown text is "Ошибка" followed by two carriage returns and then the check's own
        // message.
        const QString expected = c.check == 0 ? QString() : U("Ошибка\r\r") + U(texts[c.check]);
        EXPECT_EQ(Save(z), expected) << c.what;
        if (c.check != 0) {
            EXPECT_EQ(prompts.shown.back().kind, "error") << c.what;
            EXPECT_NE(form.result(), QDialog::Accepted) << c.what;
        }
    }
}

// Typing "1x2" drops the letter, reads 12 when the focus leaves, and then shows the list entry for
// 12. Passing through without typing keeps 12. Empty text falls back to 14, and so does
// 99999999999, which does not fit in 32 bits. Loading 12 and passing through does not parse the
// entry's own text. Picking index 7 stores 40.
TEST_F(ZoneDialogTest, TypedSizeIsReadOnLeavingAndOwnTextIsNot) {
    form.LoadZoneDialog(DefaultZone);
    TypeSize("1x2");  // the letter is discarded
    EXPECT_EQ(form.sizeCombo->currentText(), U("Ниже среднего (12)"));
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 12);

    // Passing through again without typing keeps the held value.
    test::FocusIn(form.sizeCombo);
    test::FocusOut(form.sizeCombo);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 12);

    TypeSize("");
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 14);
    EXPECT_EQ(form.sizeCombo->currentText(), U("Средний (14)"));

    TZone z = DefaultZone;
    z.Size = 12;
    form.LoadZoneDialog(z);
    test::FocusIn(form.sizeCombo);
    test::FocusOut(form.sizeCombo);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 12);

    TypeSize("99999999999");  // not a 32-bit integer
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 14);

    form.sizeCombo->setCurrentIndex(7);
    emit form.sizeCombo->activated(7);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 40);
}

// Saving while the focus is still in the combo reads the typed "25" without any FocusOut.
TEST_F(ZoneDialogTest, TypedSizeCountsWhenSavingStraightAway) {
    form.LoadZoneDialog(DefaultZone);
    test::FocusIn(form.sizeCombo);
    form.sizeCombo->lineEdit()->selectAll();
    QTest::keyClicks(form.sizeCombo, "25");
    form.Save();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 25);
}

// Delete comes with the text "\x7f" and must remove the character after the cursor rather than
// insert it, so "125" with the cursor at 0 becomes 25.
TEST_F(ZoneDialogTest, DeleteKeyEditsTheTypedSize) {
    form.LoadZoneDialog(DefaultZone);
    TypeSize("125");
    test::FocusIn(form.sizeCombo);
    form.sizeCombo->lineEdit()->setText("125");
    form.sizeCombo->lineEdit()->setCursorPosition(0);
    // The window system reports Delete with the text "\x7f".
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(form.sizeCombo, &del);
    test::FocusOut(form.sizeCombo);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).Size, 25);
}

// Discard asks "Отменить изменения?". No keeps the edit (strength 3) and leaves the dialog open;
// Yes rejects it.
TEST_F(ZoneDialogTest, DiscardAsksAndNoKeepsTheEdits) {
    form.LoadZoneDialog(DefaultZone);
    form.setResult(-1);
    form.monsterStrengthCombo->setCurrentIndex(3);
    prompts.answers = {Prompts::Answer::No};
    QTest::mouseClick(form.discardButton, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, U("Отменить изменения?"));
    EXPECT_EQ(form.result(), -1);
    EXPECT_EQ(form.StoreZoneDialog(0, 0).MonsterStrength, 3);

    prompts.answers = {Prompts::Answer::Yes};
    QTest::mouseClick(form.discardButton, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

// Escape with the controls as loaded closes at once; a change made and
// undone again counts as none, and typed text in the size box counts.
TEST_F(ZoneDialogTest, EscapeWithNothingChangedClosesWithoutAQuestion) {
    // Zone kind 17 and a changed mine count are the loaded values, and loading sets the baseline,
    // so Escape closes without asking. Toggling a check twice counts as no change. Typed text such
    // as "77" counts as a change, so Escape asks and No keeps the dialog open.
    TZone odd = DefaultZone;
    odd.ZoneKind = 17;  // shown as its effective kind
    odd.Mines[2] = 3;
    for (const TZone& zone : {DefaultZone, odd}) {
        form.LoadZoneDialog(zone);
        form.setResult(-1);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_TRUE(prompts.shown.empty());
    }

    form.LoadZoneDialog(DefaultZone);
    form.setResult(-1);
    form.sameTownTypeCheck->setChecked(!form.sameTownTypeCheck->isChecked());
    form.sameTownTypeCheck->setChecked(!form.sameTownTypeCheck->isChecked());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.shown.empty());

    form.LoadZoneDialog(DefaultZone);
    form.setResult(-1);
    form.show();
    form.sizeCombo->setFocus();
    QTest::keyClicks(form.sizeCombo, QStringLiteral("77"));
    prompts.answers = {Prompts::Answer::No};
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(prompts.questions, QStringList{U("Отменить изменения?")});
    EXPECT_EQ(form.result(), -1);
    form.hide();
}

// Changing one mine count makes Escape ask, just as Discard does: No keeps the dialog open and Yes
// rejects it. close() rejects without any question.
TEST_F(ZoneDialogTest, EscapeAfterAChangeAsksLikeDiscardingAndClosingDoesNot) {
    form.LoadZoneDialog(DefaultZone);
    form.setResult(-1);
    form.mineEdits[0]->setValue(DefaultZone.Mines[0] + 1);
    prompts.answers = {Prompts::Answer::No};
    QTest::keyClick(&form, Qt::Key_Escape);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, U("Отменить изменения?"));
    EXPECT_EQ(form.result(), -1);

    prompts.answers = {Prompts::Answer::Yes};
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);

    // A close request from the window system discards without the question.
    prompts.shown.clear();
    form.setResult(-1);
    form.show();
    form.close();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.shown.empty());
}

// Town mode 3 shows the town setup and 2 hides it. The match checks hide their lists, existence 2
// shows the numbers and 1 hides them, and a tick toggled by the user is read back by
// StoreZoneDialog.
TEST_F(ZoneDialogTest, VisibilityFollowsTheControls) {
    form.LoadZoneDialog(DefaultZone);
    form.townsCombo->setCurrentIndex(3);
    EXPECT_FALSE(form.townSetupGroup->isHidden());
    form.townsCombo->setCurrentIndex(2);
    EXPECT_TRUE(form.townSetupGroup->isHidden());
    form.terrainMatchesTownCheck->setChecked(true);
    EXPECT_TRUE(form.terrainList->isHidden());
    form.monstersMatchTownCheck->setChecked(true);
    EXPECT_TRUE(form.monsterTypeList->isHidden());
    form.existenceCombo->setCurrentIndex(2);
    EXPECT_FALSE(form.existenceNumbersPanel->isHidden());
    form.existenceCombo->setCurrentIndex(1);
    EXPECT_TRUE(form.existenceNumbersPanel->isHidden());
    // A tick toggled by the user is read back.
    form.townTypeList->Toggle(4);
    EXPECT_FALSE(form.StoreZoneDialog(0, 0).TownTypes[4]);
}

// The object names, window title and fixed 745x465 size are checked as exact values.
TEST_F(ZoneDialogTest, ControlsCarryTheirNames) {
    for (const char* name :
         {"ComboBox1",     "ComboBox2",     "ComboBox3",     "ComboBox4",  "ComboBox5", "ComboBox6", "ComboBox7",
          "ComboBox8",     "ComboBox9",     "GroupBox2",     "Panel1",     "Panel2",    "Panel3",    "Panel4",
          "CheckListBox1", "CheckListBox2", "CheckListBox3", "CheckBox1",  "CheckBox2", "CheckBox3", "Button1",
          "Button2",       "SpinEdit1",     "SpinEdit12",    "SpinEdit20", "SpinEdit24"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form.objectName(), "TForm2");
    EXPECT_EQ(form.windowTitle(), U("Настройка локации"));
    EXPECT_EQ(form.size(), QSize(745, 465));
}

}  // namespace
}  // namespace zw
