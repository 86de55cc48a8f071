#include "dialogs/ZoneDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "analysis/ZoneCheck.h"
#include "dialogs/CheckListBox.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/HeldValueCombo.h"
#include "dialogs/SpinEdit.h"
#include "model/Ranges.h"
#include "model/Tables.h"
#include "workflow/Prompts.h"

namespace zw {

namespace {

template <typename Names>
std::vector<QString> Texts(const Names& names) {
    std::vector<QString> out;
    for (const char* n : names)
        out.push_back(QCoreApplication::translate("Tables", n));
    return out;
}

SpinEdit* MakeSpin(QWidget* parent, const char* name, int x, int y, int w) {
    auto* s = new SpinEdit(parent);
    Place(s, name, x, y, w, 20);
    return s;
}

SpinEdit* MakeConditionSpin(QWidget* parent, const char* name, int x, int y, int w) {
    auto* s = new SpinEdit(1, 8, parent);
    Place(s, name, x, y, w, 20);
    return s;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& title, int x, int y, int w, int h) {
    auto* g = new QGroupBox(title, parent);
    g->setGeometry(x, y, w, h);
    return g;
}

}  // namespace

TForm2::TForm2(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm2", tr("Настройка локации"), 745, 465);
    // Three columns of groups (parameters and town setup; mines and terrain;
    // monsters and the two buttons), the existence condition across the
    // lower part of the second and third, the treasure along the bottom.
    const int col1 = 6, col1w = 271, col2 = 281, col2w = 243, col3 = 528, col3w = 211;

    // Parameters.
    QGroupBox* params = MakeGroup(this, tr("Параметры"), col1, 4, col1w, 192);
    const int lx = 6, cx = 93, cw = 173;
    MakeLabel(params, tr("Тип зоны"), lx, 20, 87);
    ComboBox1 = new QComboBox(params);
    Place(ComboBox1, "ComboBox1", cx, 18, cw, 20);
    FillCombo(ComboBox1, ZoneKindNames);
    MakeLabel(params, tr("Размер"), lx, 42, 87);
    std::vector<int> sizes(SizePresets.begin(), SizePresets.end());
    ComboBox7 = new HeldValueCombo(
        sizes, [](int v) { return QString::fromStdString(SizeLabel(v)); }, 14, params);
    Place(ComboBox7, "ComboBox7", cx, 40, cw, 20);
    MakeLabel(params, tr("Игрок-владелец"), lx, 64, 87);
    ComboBox2 = new QComboBox(params);
    Place(ComboBox2, "ComboBox2", cx, 62, cw, 20);
    FillCombo(ComboBox2, OwnerNames);
    ComboBox2->setMaxVisibleItems(9);
    MakeLabel(params, tr("Города"), lx, 86, 87);
    ComboBox3 = new QComboBox(params);
    Place(ComboBox3, "ComboBox3", cx, 84, cw, 20);
    FillCombo(ComboBox3, TownModeNames);
    MakeLabel(params, tr("Допустимые типы городов"), lx, 108, col1w - 2 * lx, 16);
    CheckListBox1 = new CheckListBox(Texts(FactionNames), 3, params);
    Place(CheckListBox1, "CheckListBox1", 4, 126, col1w - 8, 60);

    // Town setup.
    GroupBox2 = MakeGroup(this, tr("Настройка городов"), col1, 200, col1w, 130);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    const char* townLabels[4] = {QT_TRANSLATE_NOOP("zw::TForm2", "Городов с фортом"),
                                 QT_TRANSLATE_NOOP("zw::TForm2", "Городов без форта"),
                                 QT_TRANSLATE_NOOP("zw::TForm2", "Городов с фортом (нейтральных)"),
                                 QT_TRANSLATE_NOOP("zw::TForm2", "Городов без форта (нейтральных)")};
    const char* townNames[4] = {"SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEdit5"};
    for (int i = 0; i < 4; ++i) {
        MakeLabel(GroupBox2, tr(townLabels[i]), lx, 20 + 22 * i, 188);
        TownCounts[static_cast<size_t>(i)] = MakeSpin(GroupBox2, townNames[i], 202, 18 + 22 * i, 61);
    }
    CheckBox1 = new QCheckBox(tr("Все города одного типа"), GroupBox2);
    Place(CheckBox1, "CheckBox1", lx, 108, col1w - 2 * lx, 18);

    // Mines, in two columns; MineEdits is in resource order.
    QGroupBox* mines = MakeGroup(this, tr("Шахты ресурсов"), col2, 4, col2w, 110);
    const char* mineNames[7] = {"SpinEdit6", "SpinEdit9", "SpinEdit7", "SpinEdit10",
                                "SpinEdit11", "SpinEdit12", "SpinEdit8"};
    for (int i = 0; i < 7; ++i) {
        const int col = i / 4, row = i % 4;
        const int x = 8 + 116 * col, y = 18 + 22 * row;
        MakeLabel(mines, QCoreApplication::translate("Tables", ResourceNames[static_cast<size_t>(i)]), x, y + 2, 60);
        MineEdits[static_cast<size_t>(i)] = MakeSpin(mines, mineNames[i], x + 60, y, 53);
    }

    // Terrain.
    QGroupBox* terrain = MakeGroup(this, tr("Территория"), col2, 118, col2w, 108);
    CheckBox2 = new QCheckBox(tr("Территория совпадает по типу с замком"), terrain);
    Place(CheckBox2, "CheckBox2", 6, 18, col2w - 10, 18);
    CheckListBox2 = new CheckListBox(Texts(TerrainNames), 3, terrain);
    Place(CheckListBox2, "CheckListBox2", 8, 40, col2w - 16, 60);

    // Monsters.
    QGroupBox* monsters = MakeGroup(this, tr("Монстры"), col3, 4, col3w, 166);
    MakeLabel(monsters, tr("Сила монстров"), 8, 20, 90);
    ComboBox4 = new QComboBox(monsters);
    Place(ComboBox4, "ComboBox4", 100, 18, col3w - 108, 20);
    FillCombo(ComboBox4, MonsterStrengthNames);
    CheckBox3 = new QCheckBox(tr("Монстры из ближайшего города"), monsters);
    Place(CheckBox3, "CheckBox3", 8, 42, col3w - 16, 18);
    std::vector<QString> monsterTypes{tr("Нейтральные")};
    for (const char* f : FactionNames)
        monsterTypes.push_back(QCoreApplication::translate("Tables", f));
    CheckListBox3 = new CheckListBox(monsterTypes, 2, monsters);
    Place(CheckListBox3, "CheckListBox3", 8, 62, col3w - 16, 96);

    // Buttons, under the monsters.
    const int bx = col3 + (col3w - 155) / 2;
    Button1 = MakeButton(this, "Button1", tr("Сохранить изменения"), bx, 175, 155, 24);
    Button2 = MakeButton(this, "Button2", tr("Отменить изменения"), bx, 202, 155, 24);

    // Existence condition: the condition, and below it the four numbers in
    // two columns (human players; players in total).
    QGroupBox* exist = MakeGroup(this, tr("Условие существования"), col2, 230, col3 + col3w - col2, 100);
    ComboBox5 = new QComboBox(exist);
    Place(ComboBox5, "ComboBox5", 8, 18, 280, 20);
    FillCombo(ComboBox5, ExistenceModeNames);
    Panel4 = new QWidget(exist);
    Place(Panel4, "Panel4", 8, 44, 442, 50);
    const char* condLabels[4] = {QT_TRANSLATE_NOOP("zw::TForm2", "Требуется игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::TForm2", "Максимум игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::TForm2", "Требуется игроков всего"),
                                 QT_TRANSLATE_NOOP("zw::TForm2", "Максимум игроков всего")};
    const char* condNames[4] = {"SpinEdit21", "SpinEdit22", "SpinEdit23", "SpinEdit24"};
    for (int i = 0; i < 4; ++i) {
        const int x = 222 * (i / 2), y = 26 * (i % 2);
        MakeLabel(Panel4, tr(condLabels[i]), x, y + 2, 148);
        ConditionEdits[static_cast<size_t>(i)] = MakeConditionSpin(Panel4, condNames[i], x + 150, y, 53);
    }

    // Treasure.
    QGroupBox* treasure = MakeGroup(this, tr("Сокровища"), 6, 334, 733, 127);
    const char* groupLabels[3] = {QT_TRANSLATE_NOOP("zw::TForm2", "Первая группа сокровищ:"),
                                  QT_TRANSLATE_NOOP("zw::TForm2", "Вторая группа сокровищ:"),
                                  QT_TRANSLATE_NOOP("zw::TForm2", "Третья группа сокровищ:")};
    const char* comboNames[3] = {"ComboBox6", "ComboBox8", "ComboBox9"};
    const char* panelNames[3] = {"Panel1", "Panel2", "Panel3"};
    const char* spinNames[3][3] = {{"SpinEdit1", "SpinEdit13", "SpinEdit14"},
                                   {"SpinEdit15", "SpinEdit16", "SpinEdit17"},
                                   {"SpinEdit18", "SpinEdit19", "SpinEdit20"}};
    const char* valueLabels[3] = {QT_TRANSLATE_NOOP("zw::TForm2", "Минимальная богатость (Low)"),
                                  QT_TRANSLATE_NOOP("zw::TForm2", "Максимальная богатость (High)"),
                                  QT_TRANSLATE_NOOP("zw::TForm2", "Концентрация (Density)")};
    for (int g = 0; g < 3; ++g) {
        const auto gi = static_cast<size_t>(g);
        const int x = 8 + 242 * g;
        MakeLabel(treasure, tr(groupLabels[g]), x, 17, 233, 16);
        QComboBox* combo = new QComboBox(treasure);
        Place(combo, comboNames[g], x, 34, 233, 20);
        FillCombo(combo, TreasurePresetLabels);
        combo->setMaxVisibleItems(17);
        TreasureCombos[gi] = combo;
        QWidget* panel = new QWidget(treasure);
        Place(panel, panelNames[g], x, 58, 233, 66);
        TreasurePanels[gi] = panel;
        for (int v = 0; v < 3; ++v) {
            MakeLabel(panel, tr(valueLabels[v]), 0, 2 + 22 * v, 166);
            TreasureEdits[gi][static_cast<size_t>(v)] = MakeSpin(panel, spinNames[g][v], 168, 22 * v, 65);
        }
        connect(combo, &QComboBox::activated, this, [this, g](int i) { TreasureComboChange(g, i); });
    }

    // Tab goes through the groups as they stand: the three columns top to
    // bottom, left to right, then the existence condition and the treasure
    // below them; the two buttons last.
    std::vector<QWidget*> order = {ComboBox1, ComboBox7, ComboBox2, ComboBox3};
    auto addList = [&order](const CheckListBox* l) {
        for (int i = 0; i < l->Count(); ++i) order.push_back(l->Item(i));
    };
    addList(CheckListBox1);
    order.insert(order.end(), TownCounts.begin(), TownCounts.end());
    order.push_back(CheckBox1);
    order.insert(order.end(), MineEdits.begin(), MineEdits.end());
    order.push_back(CheckBox2);
    addList(CheckListBox2);
    order.push_back(ComboBox4);
    order.push_back(CheckBox3);
    addList(CheckListBox3);
    order.push_back(ComboBox5);
    order.insert(order.end(), ConditionEdits.begin(), ConditionEdits.end());
    for (size_t g = 0; g < 3; ++g) {
        order.push_back(TreasureCombos[g]);
        order.insert(order.end(), TreasureEdits[g].begin(), TreasureEdits[g].end());
    }
    order.push_back(Button1);
    order.push_back(Button2);
    SetTabOrder(order);
    FitTexts(this);

    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ApplyVisibility(); });
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, [this] { ApplyVisibility(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { ApplyVisibility(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { ApplyVisibility(); });
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    GroupBox2->setVisible(false);
    Panel4->setVisible(false);
    for (QWidget* p : TreasurePanels) p->setVisible(false);
    opened_ = StoreZoneDialog(0, 0);
}

void TForm2::LoadZoneDialog(const TZone& zone) {
    loaded_ = zone;
    ComboBox1->setCurrentIndex(EffectiveZoneKind(zone.ZoneKind));
    ComboBox7->SetValue(zone.Size);
    ComboBox2->setCurrentIndex(IsPlayer(zone.Owner) ? zone.Owner : 0);
    ComboBox3->setCurrentIndex(EffectiveTownMode(zone.TownMode));
    TownCounts[0]->setValue(zone.PlayerCastles);
    TownCounts[1]->setValue(zone.PlayerTowns);
    TownCounts[2]->setValue(zone.NeutralCastles);
    TownCounts[3]->setValue(zone.NeutralTowns);
    CheckBox1->setChecked(zone.TownsSameType);
    for (int i = 0; i < 9; ++i) CheckListBox1->SetChecked(i, zone.TownTypes[static_cast<size_t>(i)]);
    for (size_t i = 0; i < 7; ++i) MineEdits[i]->setValue(zone.Mines[i]);
    CheckBox2->setChecked(zone.TerrainMatchesTown);
    for (int i = 0; i < 8; ++i) CheckListBox2->SetChecked(i, zone.Terrains[static_cast<size_t>(i)]);
    ComboBox4->setCurrentIndex(EffectiveMonsterStrength(zone.MonsterStrength));
    CheckBox3->setChecked(zone.MonstersMatchTown);
    for (int i = 0; i < 10; ++i) CheckListBox3->SetChecked(i, zone.MonsterTypes[static_cast<size_t>(i)]);
    for (size_t g = 0; g < 3; ++g) {
        TreasureEdits[g][0]->setValue(zone.Treasure[g].Low);
        TreasureEdits[g][1]->setValue(zone.Treasure[g].High);
        TreasureEdits[g][2]->setValue(zone.Treasure[g].Density);
    }
    for (size_t g = 0; g < 3; ++g) TreasureCombos[g]->setCurrentIndex(TreasurePresetIndex(zone.Treasure[g]));
    ComboBox5->setCurrentIndex(EffectiveExistenceMode(zone.ExistenceMode));
    ConditionEdits[0]->setValue(zone.MinHumans);
    ConditionEdits[1]->setValue(zone.MaxHumans);
    ConditionEdits[2]->setValue(zone.MinTotal);
    ConditionEdits[3]->setValue(zone.MaxTotal);
    ApplyVisibility();
    opened_ = StoreZoneDialog(0, 0);
}

TZone TForm2::StoreZoneDialog(int32_t gridX, int32_t gridY) const {
    TZone z = loaded_;
    z.ZoneKind = ComboBox1->currentIndex();
    z.Size = ComboBox7->Value();
    z.Owner = ComboBox2->currentIndex();
    z.TownMode = ComboBox3->currentIndex();
    z.PlayerCastles = TownCounts[0]->Read();
    z.PlayerTowns = TownCounts[1]->Read();
    z.NeutralCastles = TownCounts[2]->Read();
    z.NeutralTowns = TownCounts[3]->Read();
    z.TownsSameType = CheckBox1->isChecked();
    for (int i = 0; i < 9; ++i) z.TownTypes[static_cast<size_t>(i)] = CheckListBox1->Checked(i);
    for (size_t i = 0; i < 7; ++i) z.Mines[i] = MineEdits[i]->Read();
    z.TerrainMatchesTown = CheckBox2->isChecked();
    for (int i = 0; i < 8; ++i) z.Terrains[static_cast<size_t>(i)] = CheckListBox2->Checked(i);
    z.MonsterStrength = ComboBox4->currentIndex();
    z.MonstersMatchTown = CheckBox3->isChecked();
    for (int i = 0; i < 10; ++i) z.MonsterTypes[static_cast<size_t>(i)] = CheckListBox3->Checked(i);
    for (size_t g = 0; g < 3; ++g)
        z.Treasure[g] = {TreasureEdits[g][0]->Read(), TreasureEdits[g][1]->Read(), TreasureEdits[g][2]->Read()};
    z.ExistenceMode = ComboBox5->currentIndex();
    z.MinHumans = ConditionEdits[0]->Read();
    z.MaxHumans = ConditionEdits[1]->Read();
    z.MinTotal = ConditionEdits[2]->Read();
    z.MaxTotal = ConditionEdits[3]->Read();
    z.GridX = gridX;
    z.GridY = gridY;
    return z;
}

void TForm2::ApplyVisibility() {
    GroupBox2->setVisible(ComboBox3->currentIndex() == 3);
    CheckListBox2->setVisible(!CheckBox2->isChecked());
    CheckListBox3->setVisible(!CheckBox3->isChecked());
    Panel4->setVisible(ComboBox5->currentIndex() == 2);
    for (size_t g = 0; g < 3; ++g) TreasurePanels[g]->setVisible(TreasureCombos[g]->currentIndex() == 0);
}

void TForm2::TreasureComboChange(int group, int index) {
    const auto g = static_cast<size_t>(group);
    if (index > 0) {
        const TTreasure t = TreasurePresetValues(index);
        TreasureEdits[g][0]->setValue(t.Low);
        TreasureEdits[g][1]->setValue(t.High);
        TreasureEdits[g][2]->setValue(t.Density);
    }
    ApplyVisibility();
}

QString TForm2::ValidationMessage() const {
    // The zone as the controls show it; its place on the grid plays no part.
    return QString::fromStdString(ZoneCheckMessage(FirstFailingZoneCheck(StoreZoneDialog(0, 0))));
}

void TForm2::Button1Click() {
    ComboBox7->CommitTyped();  // leaving the size combo for the button reads what was typed
    const QString message = ValidationMessage();
    if (!message.isEmpty()) {
        prompts_->Error(message);
        return;
    }
    accept();
}

void TForm2::Button2Click() {
    if (prompts_->Confirm(tr("Отменить изменения?")) == Prompts::Answer::Yes)
        reject();
}

bool TForm2::Changed() const { return ComboBox7->HasTypedText() || StoreZoneDialog(0, 0) != opened_; }

void TForm2::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cancel)) {
        if (Changed())
            Button2Click();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace zw
