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

TForm3::TForm3(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm3", tr("Настройка перехода"), 372, 320);

    MakeLabel(this, tr("Количество переходов:"), 10, 12, 150);
    SpinEdit1 = new SpinEdit(1, 8, this);
    Place(SpinEdit1, "SpinEdit1", 165, 10, 50, 20);

    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setExpanding(false);
    TabControl1->setUsesScrollButtons(false);
    TabControl1->setDrawBase(true);
    QFont tabFont = TabControl1->font();  // eight tabs in the dialog's width
    tabFont.setPointSize(7);
    TabControl1->setFont(tabFont);
    TabControl1->setGeometry(8, 38, 356, 24);
    auto* page = new QGroupBox(this);
    page->setGeometry(8, 61, 356, 214);

    MakeLabel(page, tr("Тип прохода"), 10, 14, 110);
    ComboBox1 = new QComboBox(page);
    Place(ComboBox1, "ComboBox1", 125, 12, 220, 20);
    FillCombo(ComboBox1, PassageKindNames);
    GuardCaption = MakeLabel(page, tr("Охрана прохода"), 10, 40, 110);
    std::vector<int> guards(GuardPresets.begin(), GuardPresets.end());
    ComboBox2 = new HeldValueCombo(
        guards, [](int v) { return QString::fromStdString(GuardLabel(v)); }, 6000, page);
    Place(ComboBox2, "ComboBox2", 125, 38, 220, 20);

    GroupBox2 = new QGroupBox(page);
    Place(GroupBox2, "GroupBox2", 10, 78, 335, 126);
    const char* condLabels[4] = {QT_TRANSLATE_NOOP("zw::TForm3", "Требуется игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::TForm3", "Максимум игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::TForm3", "Требуется игроков всего"),
                                 QT_TRANSLATE_NOOP("zw::TForm3", "Максимум игроков всего")};
    const char* condNames[4] = {"SpinEdit21", "SpinEdit22", "SpinEdit23", "SpinEdit24"};
    for (int i = 0; i < 4; ++i) {
        MakeLabel(GroupBox2, tr(condLabels[i]), 12, 24 + 24 * i, 200);
        auto* s = new SpinEdit(1, 8, GroupBox2);
        Place(s, condNames[i], 220, 22 + 24 * i, 60, 20);
        ConditionEdits[static_cast<size_t>(i)] = s;
    }
    // The check box stands on the frame's top edge, in place of its caption.
    CheckBox1 = new QCheckBox(tr("Автоматически определять условия существования"), page);
    Place(CheckBox1, "CheckBox1", 16, 70, 325, 18);
    CheckBox1->setAutoFillBackground(true);
    CheckBox1->raise();

    Button2 = MakeButton(this, "Button2", tr("Сохранить изменения"), 30, 284, 145, 27);
    Button1 = MakeButton(this, "Button1", tr("Отменить изменения"), 197, 284, 145, 27);

    // Tab: count, tabs, the passage's controls top to bottom (the check box
    // stands above the numbers it governs), then the two buttons.
    std::vector<QWidget*> order = {SpinEdit1, TabControl1, ComboBox1, ComboBox2, CheckBox1};
    order.insert(order.end(), ConditionEdits.begin(), ConditionEdits.end());
    order.push_back(Button2);
    order.push_back(Button1);
    SetTabOrder(order);
    FitTexts(this);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { KindRule(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBoxRule(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int n) { CountChange(n); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int i) { TabChanged(i); });
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    LoadConnectionDialog(DefaultConnection);
}

void TForm3::BuildTabs(int n) {
    building_ = true;
    while (TabControl1->count() > 0) TabControl1->removeTab(0);
    for (int i = 1; i <= n; ++i)
        TabControl1->addTab(tr("П. ") + QString::number(i));
    TabControl1->setCurrentIndex(0);
    shownTab_ = 0;
    building_ = false;
}

void TForm3::LoadConnectionDialog(const TConnection& c) {
    const int n = EffectivePassageCount(c);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(n);
    }
    BuildTabs(n);
    work_ = c;
    load(0);
}

TConnection TForm3::StoreConnectionDialog(int32_t zoneA, int32_t zoneB) const {
    TConnection c = work_;
    c.PassageCount = SpinEdit1->value();
    c.ZoneA = zoneA;
    c.ZoneB = zoneB;
    return c;
}

void TForm3::PrepareAddPassage() {
    const int n = std::min(EffectivePassageCount(work_) + 1, kMaxPassages);
    SpinEdit1->setValue(n);  // count-change rule: unload, tabs, load(0)
    BuildTabs(n);
    building_ = true;
    TabControl1->setCurrentIndex(n - 1);
    building_ = false;
    shownTab_ = n - 1;  // the controls now stand for the new passage
}

void TForm3::load(int p) {
    const TPassage& s = work_.Passages[static_cast<size_t>(p)];
    ComboBox1->setCurrentIndex(EffectivePassageKind(s.PassageKind));
    KindRule();
    CheckBoxRule();
    ComboBox2->SetValue(s.GuardStrength);
    CheckBox1->setChecked(s.AutoConditions);  // a change runs the check-box rule
    ConditionEdits[0]->setValue(s.MinHumans);
    ConditionEdits[1]->setValue(s.MaxHumans);
    ConditionEdits[2]->setValue(s.MinTotal);
    ConditionEdits[3]->setValue(s.MaxTotal);
}

void TForm3::unload(int p) {
    ComboBox2->CommitTyped();
    TPassage& s = work_.Passages[static_cast<size_t>(p)];
    s.PassageKind = ComboBox1->currentIndex();
    s.GuardStrength = ComboBox2->Value();
    s.AutoConditions = CheckBox1->isChecked();
    s.MinHumans = ConditionEdits[0]->Read();
    s.MaxHumans = ConditionEdits[1]->Read();
    s.MinTotal = ConditionEdits[2]->Read();
    s.MaxTotal = ConditionEdits[3]->Read();
}

void TForm3::KindRule() {
    const bool ordinary = ComboBox1->currentIndex() == 0;
    GuardCaption->setVisible(ordinary);
    ComboBox2->setVisible(ordinary);
}

void TForm3::CheckBoxRule() { GroupBox2->setVisible(!CheckBox1->isChecked()); }

void TForm3::CountChange(int n) {
    unload(shownTab_);
    BuildTabs(std::clamp(n, 1, kMaxPassages));
    load(0);
}

void TForm3::TabChanged(int index) {
    if (building_ || index < 0) return;
    unload(shownTab_);
    shownTab_ = index;
    load(index);
}

void TForm3::Button2Click() {
    unload(shownTab_);
    accept();
}

void TForm3::Button1Click() { reject(); }

}  // namespace zw
