/*
 * Builds and drives the connection dialog: a passage count, a tab bar with one tab per passage,
 * and one set of controls that every tab shares. The controls always stand for passage shownTab_
 * of work_. Switching tab, changing the count or saving first stores them into that passage and
 * then loads the next one. building_ marks tab rebuilds so the tab bar's own signals cannot store
 * or load in between. The kind and check-box rules show or hide the guard and the condition
 * numbers from the current control values.
 */
#include "dialogs/ConnectionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

#include "dialogs/DialogLayout.h"
#include "dialogs/HeldValueCombo.h"
#include "dialogs/SpinEdit.h"
#include "model/Ranges.h"
#include "model/Tables.h"

namespace zw {

namespace {}  // namespace

ConnectionDialog::ConnectionDialog(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm3", tr("Настройка перехода"), 372, 320);

    MakeLabel(this, tr("Количество переходов:"), 10, 12, 150);
    // Bounded to 1..8, so text that is not a number reads as 1, SpinEdit's lower bound.
    passageCountEdit = new SpinEdit(1, 8, this);
    Place(passageCountEdit, "SpinEdit1", 165, 10, 50, 20);

    passageTabs = new QTabBar(this);
    passageTabs->setObjectName(QStringLiteral("TabControl1"));
    passageTabs->setExpanding(false);
    passageTabs->setUsesScrollButtons(false);
    passageTabs->setDrawBase(true);
    QFont tabFont = passageTabs->font();  // eight tabs in the dialog's width
    tabFont.setPointSize(7);
    passageTabs->setFont(tabFont);
    passageTabs->setGeometry(8, 38, 356, 24);
    auto* page = new QGroupBox(this);
    page->setGeometry(8, 61, 356, 214);

    MakeLabel(page, tr("Тип прохода"), 10, 14, 110);
    passageKindCombo = new QComboBox(page);
    Place(passageKindCombo, "ComboBox1", 125, 12, 220, 20);
    FillCombo(passageKindCombo, PassageKindNames);
    guardCaption = MakeLabel(page, tr("Охрана прохода"), 10, 40, 110);
    std::vector<int> guards(GuardPresets.begin(), GuardPresets.end());
    // The guard presets fill the list; typed text that is not plain digits becomes 6000.
    guardCombo = new HeldValueCombo(
        guards, [](int v) { return QString::fromStdString(GuardLabel(v)); }, 6000, page);
    Place(guardCombo, "ComboBox2", 125, 38, 220, 20);

    conditionGroup = new QGroupBox(page);
    Place(conditionGroup, "GroupBox2", 10, 78, 335, 126);
    const char* condLabels[4] = {QT_TRANSLATE_NOOP("zw::ConnectionDialog", "Требуется игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::ConnectionDialog", "Максимум игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::ConnectionDialog", "Требуется игроков всего"),
                                 QT_TRANSLATE_NOOP("zw::ConnectionDialog", "Максимум игроков всего")};
    const char* condNames[4] = {"SpinEdit21", "SpinEdit22", "SpinEdit23", "SpinEdit24"};
    // Four labelled rows 24 pixels apart: row i's spin edit sits at y = 22 + 24*i, so the last one
    // is at 94 and ends at 114, inside the group's 126-pixel height.
    for (int i = 0; i < 4; ++i) {
        MakeLabel(conditionGroup, tr(condLabels[i]), 12, 24 + 24 * i, 200);
        auto* s = new SpinEdit(1, 8, conditionGroup);
        Place(s, condNames[i], 220, 22 + 24 * i, 60, 20);
        conditionEdits[static_cast<size_t>(i)] = s;
    }
    // The check box stands on the frame's top edge, in place of its caption.
    autoConditionCheck = new QCheckBox(tr("Автоматически определять условия существования"), page);
    Place(autoConditionCheck, "CheckBox1", 16, 70, 325, 18);
    // Filling its background hides the group's frame line behind the text, and raise keeps it
    // above the group.
    autoConditionCheck->setAutoFillBackground(true);
    autoConditionCheck->raise();

    saveButton = MakeButton(this, "Button2", tr("Сохранить изменения"), 30, 284, 145, 27);
    discardButton = MakeButton(this, "Button1", tr("Отменить изменения"), 197, 284, 145, 27);

    // Tab: count, tabs, the passage's controls top to bottom (the check box
    // stands above the numbers it governs), then the two buttons.
    std::vector<QWidget*> order = {passageCountEdit, passageTabs, passageKindCombo, guardCombo, autoConditionCheck};
    order.insert(order.end(), conditionEdits.begin(), conditionEdits.end());
    order.push_back(saveButton);
    order.push_back(discardButton);
    SetTabOrder(order);
    // Runs after every text is set, so each fixed-size control is fitted to its final text.
    FitTexts(this);

    // The kind and check-box rules react to changes made from code as well as by the user; the
    // count and tab handlers move values between the controls and work_.
    connect(passageKindCombo, &QComboBox::currentIndexChanged, this, [this] { KindRule(); });
    connect(autoConditionCheck, &QCheckBox::toggled, this, [this] { CheckBoxRule(); });
    connect(passageCountEdit, &QSpinBox::valueChanged, this, [this](int n) { CountChange(n); });
    connect(passageTabs, &QTabBar::currentChanged, this, [this](int i) { TabChanged(i); });
    connect(saveButton, &QPushButton::clicked, this, &ConnectionDialog::Save);
    connect(discardButton, &QPushButton::clicked, this, &ConnectionDialog::Discard);

    // Loads the default connection so the controls hold valid values before any caller loads its
    // own.
    LoadConnectionDialog(DefaultConnection);
}

// Rebuilding emits currentChanged as tabs go and come (to -1, then to 0); building_ makes
// TabChanged ignore these so nothing is stored or loaded mid-rebuild. The caller decides which
// passage the controls then hold.
void ConnectionDialog::BuildTabs(int n) {
    building_ = true;
    while (passageTabs->count() > 0)
        passageTabs->removeTab(0);
    for (int i = 1; i <= n; ++i)
        passageTabs->addTab(tr("П. ") + QString::number(i));
    passageTabs->setCurrentIndex(0);
    shownTab_ = 0;
    building_ = false;
}

// The spin edit is set with its signals blocked; otherwise CountChange would store the controls
// into the old work_ and load its passage 0 before c arrives. The tabs are rebuilt before work_ is
// replaced.
void ConnectionDialog::LoadConnectionDialog(const TConnection& c) {
    const int n = EffectivePassageCount(c);
    {
        const QSignalBlocker block(passageCountEdit);
        passageCountEdit->setValue(n);
    }
    BuildTabs(n);
    work_ = c;
    LoadPassage(0);
}

// Copies work_ with the count spin's value and the two zones; the shown passage reaches work_ only
// through StorePassage, which Save calls.
TConnection ConnectionDialog::StoreConnectionDialog(int32_t zoneA, int32_t zoneB) const {
    TConnection c = work_;
    c.PassageCount = passageCountEdit->value();
    c.ZoneA = zoneA;
    c.ZoneB = zoneB;
    return c;
}

// Example: 2 passages give n = 3. setValue(3) runs CountChange, which stores the shown passage,
// builds three tabs and loads passage 0; then tab 3 is selected silently, so the controls keep
// passage 0's settings while standing for passage 3. If the spin already shows n, it emits nothing
// and no count-change rule runs.
void ConnectionDialog::PrepareAddPassage() {
    const int n = std::min(EffectivePassageCount(work_) + 1, kMaxPassages);
    passageCountEdit->setValue(n);  // count-change rule: StorePassage, tabs, LoadPassage(0)
    BuildTabs(n);
    building_ = true;
    passageTabs->setCurrentIndex(n - 1);
    building_ = false;
    shownTab_ = n - 1;  // the controls now stand for the new passage
}

// p indexes Passages directly, so it must lie inside the array. The combo and check box emit only
// on a change, so both rules run here explicitly; a later change of the check box runs its rule
// again.
void ConnectionDialog::LoadPassage(int p) {
    const TPassage& s = work_.Passages[static_cast<size_t>(p)];
    passageKindCombo->setCurrentIndex(EffectivePassageKind(s.PassageKind));
    KindRule();
    CheckBoxRule();
    guardCombo->SetValue(s.GuardStrength);
    autoConditionCheck->setChecked(s.AutoConditions);  // a change runs the check-box rule
    conditionEdits[0]->setValue(s.MinHumans);
    conditionEdits[1]->setValue(s.MaxHumans);
    conditionEdits[2]->setValue(s.MinTotal);
    conditionEdits[3]->setValue(s.MaxTotal);
}

void ConnectionDialog::StorePassage(int p) {
    // Commits typed guard digits first, so Value() includes them even while the combo still has
    // the focus.
    guardCombo->CommitTyped();
    TPassage& s = work_.Passages[static_cast<size_t>(p)];
    s.PassageKind = passageKindCombo->currentIndex();
    s.GuardStrength = guardCombo->Value();
    s.AutoConditions = autoConditionCheck->isChecked();
    // Read takes the text as typed, clamped to 1..8, even before the spin has fixed it up.
    s.MinHumans = conditionEdits[0]->Read();
    s.MaxHumans = conditionEdits[1]->Read();
    s.MinTotal = conditionEdits[2]->Read();
    s.MaxTotal = conditionEdits[3]->Read();
}

void ConnectionDialog::KindRule() {
    // Only the first kind (index 0) shows the guard caption and combo.
    const bool ordinary = passageKindCombo->currentIndex() == 0;
    guardCaption->setVisible(ordinary);
    guardCombo->setVisible(ordinary);
}

// The condition numbers show only when automatic conditions are off.
void ConnectionDialog::CheckBoxRule() { conditionGroup->setVisible(!autoConditionCheck->isChecked()); }

void ConnectionDialog::CountChange(int n) {
    // Stores the shown passage before BuildTabs, since the rebuild suppresses TabChanged; then
    // passage 0 is always shown. Passages past the new count stay in work_ untouched.
    StorePassage(shownTab_);
    BuildTabs(std::clamp(n, 1, kMaxPassages));
    LoadPassage(0);
}

void ConnectionDialog::TabChanged(int index) {
    // Ignores rebuild signals and the -1 of an emptied bar.
    if (building_ || index < 0)
        return;
    StorePassage(shownTab_);
    shownTab_ = index;
    LoadPassage(index);
}

void ConnectionDialog::Save() {
    // Stores the shown passage first; accept alone would lose its edits.
    StorePassage(shownTab_);
    accept();
}

void ConnectionDialog::Discard() { reject(); }

}  // namespace zw
