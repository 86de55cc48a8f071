// What the user sees of the zone and connection dialogs as laid out: every
// text shows in full in the font the dialog gets, and Tab walks the controls
// in the order they stand, the two buttons last.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/CheckListBox.h"
#include "dialogs/ConnectionDialog.h"
#include "dialogs/HeldValueCombo.h"
#include "dialogs/SpinEdit.h"
#include "dialogs/ZoneDialog.h"
#include "model/Template.h"

namespace zw {
namespace {

using test::U;

// A zone that shows every panel of the zone dialog.
TZone EverythingShown() {
    TZone z = DefaultZone;
    z.TownMode = 3;
    z.ExistenceMode = 2;
    z.TerrainMatchesTown = false;
    z.MonstersMatchTown = false;
    for (TTreasure& t : z.Treasure)
        t = {1, 2, 3};  // custom: the panels show
    return z;
}

// A connection whose one passage shows its guard and its four numbers.
TConnection ConditionsShown() {
    TConnection c = DefaultConnection;
    c.Passages[0].PassageKind = 0;
    c.Passages[0].AutoConditions = false;
    return c;
}

// Width of the text area of a check box (right of its indicator).
int CheckBoxTextWidth(const QCheckBox* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width();
}

// Every control that shows a text and was placed at a fixed size (not by a
// layout) needs no more room than it has; check boxes in the check-list
// boxes fit their share of the box.
void ExpectTextsFit(QDialog& form) {
    form.show();
    QApplication::processEvents();
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            continue;
        const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                          qobject_cast<QComboBox*>(w) || qobject_cast<CheckListBox*>(w);
        if (!text || (qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap()))
            continue;
        const QString what = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        if (auto* b = qobject_cast<QCheckBox*>(w)) {
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), CheckBoxTextWidth(b))
                << what.toStdString() << " " << b->text().toStdString();
        }
        if (w->parentWidget()->layout())
            continue;  // sized by its box's layout, checked with the box
        EXPECT_LE(w->sizeHint().width(), w->width()) << what.toStdString();
    }
    form.hide();
}

TEST(DialogTexts, ZoneDialogShowsEveryTextInFull) {
    test::App();
    test::FakePrompts prompts;
    ZoneDialog form(&prompts);
    form.LoadZoneDialog(EverythingShown());

    // The two that were cut off: the ninth town type and the long
    // existence condition, by the font's own measure.
    QCheckBox* conflux = form.townTypeList->Item(8);
    ASSERT_EQ(conflux->text(), U("Сопряжение"));
    form.existenceCombo->setCurrentIndex(1);
    ASSERT_EQ(form.existenceCombo->currentText(), U("Существует только вместе с владельцем"));
    form.show();
    QApplication::processEvents();
    EXPECT_LE(conflux->fontMetrics().horizontalAdvance(conflux->text()), CheckBoxTextWidth(conflux));
    EXPECT_LE(conflux->geometry().right(), form.townTypeList->contentsRect().right());
    QStyleOptionComboBox opt;
    opt.initFrom(form.existenceCombo);
    const QRect field = form.existenceCombo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                                     QStyle::SC_ComboBoxEditField, form.existenceCombo);
    EXPECT_LE(form.existenceCombo->fontMetrics().horizontalAdvance(form.existenceCombo->currentText()), field.width());
    form.existenceCombo->setCurrentIndex(2);  // the numbers panel again

    ExpectTextsFit(form);
}

TEST(DialogTexts, ConnectionDialogShowsEveryTextInFull) {
    test::App();
    test::FakePrompts prompts;
    ConnectionDialog form(&prompts);
    form.LoadConnectionDialog(ConditionsShown());
    ExpectTextsFit(form);
}

// The widgets Tab reaches, from the first focus stop on, until it comes
// back round.
std::vector<QWidget*> TabWalk(QDialog& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    std::vector<QWidget*> seen;
    QWidget* first = nullptr;
    for (int i = 0; i < 200; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            break;
        if (f == first)
            break;
        if (!first)
            first = f;
        seen.push_back(f);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    form.hide();
    // Rotate so the walk starts where the dialog's own chain starts.
    return seen;
}

// The focus widget of `w` (a spin box or an editable combo hands the focus
// to its line edit).
bool Holds(QWidget* w, QWidget* focus) { return focus == w || focus->focusProxy() == w || w->isAncestorOf(focus); }

void ExpectOrder(const std::vector<QWidget*>& walk, const std::vector<QWidget*>& expected) {
    // The walk starts wherever the dialog put the focus; line it up with
    // the expected order's first control.
    auto start = walk.end();
    for (auto it = walk.begin(); it != walk.end(); ++it)
        if (Holds(expected.front(), *it))
            start = it;
    ASSERT_NE(start, walk.end()) << "the first control is never reached";
    std::vector<QWidget*> got(start, walk.end());
    got.insert(got.end(), walk.begin(), start);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Holds(expected[i], got[i]))
            << "stop " << i << ": expected " << expected[i]->objectName().toStdString() << " ("
            << expected[i]->metaObject()->className() << "), got " << got[i]->objectName().toStdString() << " ("
            << got[i]->metaObject()->className() << ")";
    }
}

TEST(DialogTabOrder, ZoneDialogTopToBottomLeftToRightButtonsLast) {
    test::App();
    test::FakePrompts prompts;
    ZoneDialog form(&prompts);
    form.LoadZoneDialog(EverythingShown());
    std::vector<QWidget*> expected;
    auto add = [&](QWidget* w) { expected.push_back(w); };
    auto addList = [&](CheckListBox* l) {
        for (int i = 0; i < l->Count(); ++i)
            add(l->Item(i));
    };
    // Left column: parameters, town setup.
    for (QWidget* w : {static_cast<QWidget*>(form.zoneKindCombo), static_cast<QWidget*>(form.sizeCombo),
                       static_cast<QWidget*>(form.ownerCombo), static_cast<QWidget*>(form.townsCombo)})
        add(w);
    addList(form.townTypeList);
    for (SpinEdit* s : form.townCountEdits)
        add(s);
    add(form.sameTownTypeCheck);
    // Middle column: mines (in their two columns), terrain.
    for (SpinEdit* s : form.mineEdits)
        add(s);
    add(form.terrainMatchesTownCheck);
    addList(form.terrainList);
    // Right column: monsters, existence.
    add(form.monsterStrengthCombo);
    add(form.monstersMatchTownCheck);
    addList(form.monsterTypeList);
    add(form.existenceCombo);
    for (SpinEdit* s : form.conditionEdits)
        add(s);
    // The treasure groups along the bottom, left to right.
    for (size_t g = 0; g < 3; ++g) {
        add(form.treasureCombos[g]);
        for (SpinEdit* s : form.treasureEdits[g])
            add(s);
    }
    add(form.saveButton);
    add(form.discardButton);
    ExpectOrder(TabWalk(form), expected);
}

TEST(DialogTabOrder, ConnectionDialogTopToBottomButtonsLast) {
    test::App();
    test::FakePrompts prompts;
    ConnectionDialog form(&prompts);
    form.LoadConnectionDialog(ConditionsShown());
    std::vector<QWidget*> expected = {form.passageCountEdit, form.passageTabs, form.passageKindCombo, form.guardCombo,
                                      form.autoConditionCheck};
    for (SpinEdit* s : form.conditionEdits)
        expected.push_back(s);
    expected.push_back(form.saveButton);  // "Сохранить изменения", on the left
    expected.push_back(form.discardButton);
    ExpectOrder(TabWalk(form), expected);
}

}  // namespace
}  // namespace zw
