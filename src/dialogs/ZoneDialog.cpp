/*
 * Builds a fixed-layout dialog for every property of one zone except its grid place, and passes a
 * TZone between the dialog and the caller. LoadZoneDialog copies a zone into the controls and
 * keeps it in loaded_, so StoreZoneDialog can start from it and keep whatever no control shows.
 * opened_ is a StoreZoneDialog snapshot at grid (0, 0), and Changed compares against it.
 * ApplyVisibility hides the parts that the towns, existence and treasure combos or the two match
 * checks make irrelevant. Save validates before OK; Discard and a changed Escape ask first.
 */
#include "dialogs/ZoneDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <iterator>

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

// Translates each name in the Tables context, the same one the template dialog uses.
template <typename Names>
std::vector<QString> Texts(const Names& names) {
    std::vector<QString> out;
    out.reserve(std::size(names));
    for (const char* n : names)
        out.push_back(QCoreApplication::translate("Tables", n));
    return out;
}

SpinEdit* MakeSpin(QWidget* parent, const char* name, int x, int y, int w) {
    auto* s = new SpinEdit(parent);
    Place(s, name, x, y, w, 20);
    return s;
}

// The four existence numbers pass 1 and 8 to SpinEdit, where every other spin uses its plain
// constructor.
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

// Places each group at fixed coordinates, sets the Tab order, connects the signals, hides the
// parts that start hidden and takes a first snapshot.
ZoneDialog::ZoneDialog(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm2", tr("Настройка локации"), 745, 465);
    // Three columns of groups (parameters and town setup; mines and terrain;
    // monsters and the two buttons), the existence condition across the
    // lower part of the second and third, the treasure along the bottom.
    const int col1 = 6, col1w = 271, col2 = 281, col2w = 243, col3 = 528, col3w = 211;

    // Parameters.
    QGroupBox* params = MakeGroup(this, tr("Параметры"), col1, 4, col1w, 192);
    // Label x, control x and control width, shared by the parameter rows, each row 22 pixels below
    // the last.
    const int lx = 6, cx = 93, cw = 173;
    MakeLabel(params, tr("Тип зоны"), lx, 20, 87);
    zoneKindCombo = new QComboBox(params);
    Place(zoneKindCombo, "ComboBox1", cx, 18, cw, 20);
    FillCombo(zoneKindCombo, ZoneKindNames);
    MakeLabel(params, tr("Размер"), lx, 42, 87);
    std::vector<int> sizes(SizePresets.begin(), SizePresets.end());
    sizeCombo = new HeldValueCombo(
        sizes, [](int v) { return QString::fromStdString(SizeLabel(v)); }, 14, params);
    Place(sizeCombo, "ComboBox7", cx, 40, cw, 20);
    MakeLabel(params, tr("Игрок-владелец"), lx, 64, 87);
    ownerCombo = new QComboBox(params);
    Place(ownerCombo, "ComboBox2", cx, 62, cw, 20);
    FillCombo(ownerCombo, OwnerNames);
    // Lets the owner list drop down nine lines before it needs to scroll.
    ownerCombo->setMaxVisibleItems(9);
    MakeLabel(params, tr("Города"), lx, 86, 87);
    townsCombo = new QComboBox(params);
    Place(townsCombo, "ComboBox3", cx, 84, cw, 20);
    FillCombo(townsCombo, TownModeNames);
    MakeLabel(params, tr("Допустимые типы городов"), lx, 108, col1w - 2 * lx, 16);
    townTypeList = new CheckListBox(Texts(FactionNames), 3, params);
    Place(townTypeList, "CheckListBox1", 4, 126, col1w - 8, 60);

    // Town setup.
    townSetupGroup = MakeGroup(this, tr("Настройка городов"), col1, 200, col1w, 130);
    townSetupGroup->setObjectName(QStringLiteral("GroupBox2"));
    // QT_TRANSLATE_NOOP only marks these strings for extraction in the zw::ZoneDialog context;
    // tr() below looks them up at run time in that same context.
    const char* townLabels[4] = {QT_TRANSLATE_NOOP("zw::ZoneDialog", "Городов с фортом"),
                                 QT_TRANSLATE_NOOP("zw::ZoneDialog", "Городов без форта"),
                                 QT_TRANSLATE_NOOP("zw::ZoneDialog", "Городов с фортом (нейтральных)"),
                                 QT_TRANSLATE_NOOP("zw::ZoneDialog", "Городов без форта (нейтральных)")};
    const char* townNames[4] = {"SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEdit5"};
    for (int i = 0; i < 4; ++i) {
        MakeLabel(townSetupGroup, tr(townLabels[i]), lx, 20 + 22 * i, 188);
        townCountEdits[static_cast<size_t>(i)] = MakeSpin(townSetupGroup, townNames[i], 202, 18 + 22 * i, 61);
    }
    sameTownTypeCheck = new QCheckBox(tr("Все города одного типа"), townSetupGroup);
    Place(sameTownTypeCheck, "CheckBox1", lx, 108, col1w - 2 * lx, 18);

    // Mines, in two columns; mineEdits is in resource order.
    QGroupBox* mines = MakeGroup(this, tr("Шахты ресурсов"), col2, 4, col2w, 110);
    const char* mineNames[7] = {"SpinEdit6",  "SpinEdit9",  "SpinEdit7", "SpinEdit10",
                                "SpinEdit11", "SpinEdit12", "SpinEdit8"};
    for (int i = 0; i < 7; ++i) {
        // The first four resources go in the left column and the other three in the right: i = 5
        // gives column 1, row 1, so x = 124 and y = 40. Labels and spins share the index, which
        // keeps mineEdits in resource order whatever the objectNames are.
        const int col = i / 4, row = i % 4;
        const int x = 8 + 116 * col, y = 18 + 22 * row;
        MakeLabel(mines, QCoreApplication::translate("Tables", ResourceNames[static_cast<size_t>(i)]), x, y + 2, 60);
        mineEdits[static_cast<size_t>(i)] = MakeSpin(mines, mineNames[i], x + 60, y, 53);
    }

    // Terrain.
    QGroupBox* terrain = MakeGroup(this, tr("Территория"), col2, 118, col2w, 108);
    terrainMatchesTownCheck = new QCheckBox(tr("Территория совпадает по типу с замком"), terrain);
    Place(terrainMatchesTownCheck, "CheckBox2", 6, 18, col2w - 10, 18);
    terrainList = new CheckListBox(Texts(TerrainNames), 3, terrain);
    Place(terrainList, "CheckListBox2", 8, 40, col2w - 16, 60);

    // Monsters.
    QGroupBox* monsters = MakeGroup(this, tr("Монстры"), col3, 4, col3w, 166);
    MakeLabel(monsters, tr("Сила монстров"), 8, 20, 90);
    monsterStrengthCombo = new QComboBox(monsters);
    Place(monsterStrengthCombo, "ComboBox4", 100, 18, col3w - 108, 20);
    FillCombo(monsterStrengthCombo, MonsterStrengthNames);
    monstersMatchTownCheck = new QCheckBox(tr("Монстры из ближайшего города"), monsters);
    Place(monstersMatchTownCheck, "CheckBox3", 8, 42, col3w - 16, 18);
    // Item 0 is the neutral monsters, so faction f sits at item f + 1 here but at item f in the
    // town type list.
    std::vector<QString> monsterTypes{tr("Нейтральные")};
    for (const char* f : FactionNames)
        monsterTypes.push_back(QCoreApplication::translate("Tables", f));
    monsterTypeList = new CheckListBox(monsterTypes, 2, monsters);
    Place(monsterTypeList, "CheckListBox3", 8, 62, col3w - 16, 96);

    // Buttons, under the monsters.
    const int bx = col3 + (col3w - 155) / 2;
    saveButton = MakeButton(this, "Button1", tr("Сохранить изменения"), bx, 175, 155, 24);
    discardButton = MakeButton(this, "Button2", tr("Отменить изменения"), bx, 202, 155, 24);

    // Existence condition: the condition, and below it the four numbers in
    // two columns (human players; players in total).
    QGroupBox* exist = MakeGroup(this, tr("Условие существования"), col2, 230, col3 + col3w - col2, 100);
    existenceCombo = new QComboBox(exist);
    Place(existenceCombo, "ComboBox5", 8, 18, 280, 20);
    FillCombo(existenceCombo, ExistenceModeNames);
    existenceNumbersPanel = new QWidget(exist);
    Place(existenceNumbersPanel, "Panel4", 8, 44, 442, 50);
    const char* condLabels[4] = {QT_TRANSLATE_NOOP("zw::ZoneDialog", "Требуется игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::ZoneDialog", "Максимум игроков-людей"),
                                 QT_TRANSLATE_NOOP("zw::ZoneDialog", "Требуется игроков всего"),
                                 QT_TRANSLATE_NOOP("zw::ZoneDialog", "Максимум игроков всего")};
    const char* condNames[4] = {"SpinEdit21", "SpinEdit22", "SpinEdit23", "SpinEdit24"};
    for (int i = 0; i < 4; ++i) {
        // i = 0 and 1 fill the left column at y 0 and 26 (human players); i = 2 and 3 fill the
        // right one at x = 222 (players in total).
        const int x = 222 * (i / 2), y = 26 * (i % 2);
        MakeLabel(existenceNumbersPanel, tr(condLabels[i]), x, y + 2, 148);
        conditionEdits[static_cast<size_t>(i)] = MakeConditionSpin(existenceNumbersPanel, condNames[i], x + 150, y, 53);
    }

    // Treasure.
    QGroupBox* treasure = MakeGroup(this, tr("Сокровища"), 6, 334, 733, 127);
    const char* groupLabels[3] = {QT_TRANSLATE_NOOP("zw::ZoneDialog", "Первая группа сокровищ:"),
                                  QT_TRANSLATE_NOOP("zw::ZoneDialog", "Вторая группа сокровищ:"),
                                  QT_TRANSLATE_NOOP("zw::ZoneDialog", "Третья группа сокровищ:")};
    const char* comboNames[3] = {"ComboBox6", "ComboBox8", "ComboBox9"};
    const char* panelNames[3] = {"Panel1", "Panel2", "Panel3"};
    const char* spinNames[3][3] = {{"SpinEdit1", "SpinEdit13", "SpinEdit14"},
                                   {"SpinEdit15", "SpinEdit16", "SpinEdit17"},
                                   {"SpinEdit18", "SpinEdit19", "SpinEdit20"}};
    const char* valueLabels[3] = {QT_TRANSLATE_NOOP("zw::ZoneDialog", "Минимальная богатость (Low)"),
                                  QT_TRANSLATE_NOOP("zw::ZoneDialog", "Максимальная богатость (High)"),
                                  QT_TRANSLATE_NOOP("zw::ZoneDialog", "Концентрация (Density)")};
    for (int g = 0; g < 3; ++g) {
        const auto gi = static_cast<size_t>(g);
        // The three groups stand side by side at x = 8, 250 and 492.
        const int x = 8 + 242 * g;
        MakeLabel(treasure, tr(groupLabels[g]), x, 17, 233, 16);
        QComboBox* combo = new QComboBox(treasure);
        Place(combo, comboNames[g], x, 34, 233, 20);
        FillCombo(combo, TreasurePresetLabels);
        combo->setMaxVisibleItems(17);
        treasureCombos[gi] = combo;
        QWidget* panel = new QWidget(treasure);
        Place(panel, panelNames[g], x, 58, 233, 66);
        treasurePanels[gi] = panel;
        for (int v = 0; v < 3; ++v) {
            MakeLabel(panel, tr(valueLabels[v]), 0, 2 + 22 * v, 166);
            treasureEdits[gi][static_cast<size_t>(v)] = MakeSpin(panel, spinNames[g][v], 168, 22 * v, 65);
        }
        // activated fires only on a user's choice, not on setCurrentIndex, so loading a zone never
        // overwrites its treasure numbers with a preset's.
        connect(combo, &QComboBox::activated, this, [this, g](int i) { TreasureComboChange(g, i); });
    }

    // Tab goes through the groups as they stand: the three columns top to
    // bottom, left to right, then the existence condition and the treasure
    // below them; the two buttons last.
    std::vector<QWidget*> order = {zoneKindCombo, sizeCombo, ownerCombo, townsCombo};
    // A check list adds each of its item widgets, so Tab stops on every line rather than on the
    // list as a whole.
    auto addList = [&order](const CheckListBox* l) {
        for (int i = 0; i < l->Count(); ++i)
            order.push_back(l->Item(i));
    };
    addList(townTypeList);
    order.insert(order.end(), townCountEdits.begin(), townCountEdits.end());
    order.push_back(sameTownTypeCheck);
    order.insert(order.end(), mineEdits.begin(), mineEdits.end());
    order.push_back(terrainMatchesTownCheck);
    addList(terrainList);
    order.push_back(monsterStrengthCombo);
    order.push_back(monstersMatchTownCheck);
    addList(monsterTypeList);
    order.push_back(existenceCombo);
    order.insert(order.end(), conditionEdits.begin(), conditionEdits.end());
    for (size_t g = 0; g < 3; ++g) {
        order.push_back(treasureCombos[g]);
        order.insert(order.end(), treasureEdits[g].begin(), treasureEdits[g].end());
    }
    order.push_back(saveButton);
    order.push_back(discardButton);
    SetTabOrder(order);
    FitTexts(this);

    // These keep the hidden parts in step while the user edits; LoadZoneDialog still calls
    // ApplyVisibility itself.
    connect(townsCombo, &QComboBox::currentIndexChanged, this, [this] { ApplyVisibility(); });
    connect(existenceCombo, &QComboBox::currentIndexChanged, this, [this] { ApplyVisibility(); });
    connect(terrainMatchesTownCheck, &QCheckBox::toggled, this, [this] { ApplyVisibility(); });
    connect(monstersMatchTownCheck, &QCheckBox::toggled, this, [this] { ApplyVisibility(); });
    connect(saveButton, &QPushButton::clicked, this, &ZoneDialog::Save);
    connect(discardButton, &QPushButton::clicked, this, &ZoneDialog::Discard);

    // Nothing is loaded yet, so these start hidden by hand; the first ApplyVisibility run comes on
    // load or on the first change.
    townSetupGroup->setVisible(false);
    existenceNumbersPanel->setVisible(false);
    for (QWidget* p : treasurePanels)
        p->setVisible(false);
    // Snapshot of the unloaded dialog, so Changed has something to compare with even if no zone is
    // ever loaded.
    opened_ = StoreZoneDialog(0, 0);
}

void ZoneDialog::LoadZoneDialog(const TZone& zone) {
    // Kept whole so that StoreZoneDialog can copy back every field no control edits.
    loaded_ = zone;
    zoneKindCombo->setCurrentIndex(EffectiveZoneKind(zone.ZoneKind));
    sizeCombo->SetValue(zone.Size);
    ownerCombo->setCurrentIndex(IsPlayer(zone.Owner) ? zone.Owner : 0);
    townsCombo->setCurrentIndex(EffectiveTownMode(zone.TownMode));
    townCountEdits[0]->setValue(zone.PlayerCastles);
    townCountEdits[1]->setValue(zone.PlayerTowns);
    townCountEdits[2]->setValue(zone.NeutralCastles);
    townCountEdits[3]->setValue(zone.NeutralTowns);
    sameTownTypeCheck->setChecked(zone.TownsSameType);
    for (int i = 0; i < 9; ++i)
        townTypeList->SetChecked(i, zone.TownTypes[static_cast<size_t>(i)]);
    for (size_t i = 0; i < 7; ++i)
        mineEdits[i]->setValue(zone.Mines[i]);
    terrainMatchesTownCheck->setChecked(zone.TerrainMatchesTown);
    for (int i = 0; i < 8; ++i)
        terrainList->SetChecked(i, zone.Terrains[static_cast<size_t>(i)]);
    monsterStrengthCombo->setCurrentIndex(EffectiveMonsterStrength(zone.MonsterStrength));
    monstersMatchTownCheck->setChecked(zone.MonstersMatchTown);
    for (int i = 0; i < 10; ++i)
        monsterTypeList->SetChecked(i, zone.MonsterTypes[static_cast<size_t>(i)]);
    // The numbers are set whatever the preset. The combo then shows the preset they match, and
    // setCurrentIndex does not fire activated, so TreasureComboChange does not run.
    for (size_t g = 0; g < 3; ++g) {
        treasureEdits[g][0]->setValue(zone.Treasure[g].Low);
        treasureEdits[g][1]->setValue(zone.Treasure[g].High);
        treasureEdits[g][2]->setValue(zone.Treasure[g].Density);
    }
    for (size_t g = 0; g < 3; ++g)
        treasureCombos[g]->setCurrentIndex(TreasurePresetIndex(zone.Treasure[g]));
    existenceCombo->setCurrentIndex(EffectiveExistenceMode(zone.ExistenceMode));
    conditionEdits[0]->setValue(zone.MinHumans);
    conditionEdits[1]->setValue(zone.MaxHumans);
    conditionEdits[2]->setValue(zone.MinTotal);
    conditionEdits[3]->setValue(zone.MaxTotal);
    // Called outright because setting a control to the value it already holds emits no signal, and
    // the treasure combos have no index signal connected at all.
    ApplyVisibility();
    // Taken after every control is set, so Changed compares against the zone as the controls show
    // it rather than against zone itself.
    opened_ = StoreZoneDialog(0, 0);
}

TZone ZoneDialog::StoreZoneDialog(int32_t gridX, int32_t gridY) const {
    // Starting from loaded_ carries over every field the controls do not cover. The rest is
    // overwritten, hidden controls included, so town counts and existence numbers are stored even
    // while their panel is hidden.
    TZone z = loaded_;
    z.ZoneKind = zoneKindCombo->currentIndex();
    z.Size = sizeCombo->Value();
    z.Owner = ownerCombo->currentIndex();
    z.TownMode = townsCombo->currentIndex();
    z.PlayerCastles = townCountEdits[0]->Read();
    z.PlayerTowns = townCountEdits[1]->Read();
    z.NeutralCastles = townCountEdits[2]->Read();
    z.NeutralTowns = townCountEdits[3]->Read();
    z.TownsSameType = sameTownTypeCheck->isChecked();
    for (int i = 0; i < 9; ++i)
        z.TownTypes[static_cast<size_t>(i)] = townTypeList->Checked(i);
    for (size_t i = 0; i < 7; ++i)
        z.Mines[i] = mineEdits[i]->Read();
    z.TerrainMatchesTown = terrainMatchesTownCheck->isChecked();
    for (int i = 0; i < 8; ++i)
        z.Terrains[static_cast<size_t>(i)] = terrainList->Checked(i);
    z.MonsterStrength = monsterStrengthCombo->currentIndex();
    z.MonstersMatchTown = monstersMatchTownCheck->isChecked();
    for (int i = 0; i < 10; ++i)
        z.MonsterTypes[static_cast<size_t>(i)] = monsterTypeList->Checked(i);
    for (size_t g = 0; g < 3; ++g)
        z.Treasure[g] = {treasureEdits[g][0]->Read(), treasureEdits[g][1]->Read(), treasureEdits[g][2]->Read()};
    z.ExistenceMode = existenceCombo->currentIndex();
    z.MinHumans = conditionEdits[0]->Read();
    z.MaxHumans = conditionEdits[1]->Read();
    z.MinTotal = conditionEdits[2]->Read();
    z.MaxTotal = conditionEdits[3]->Read();
    // The grid place comes only from the arguments; ValidationMessage, Changed and the snapshots
    // pass (0, 0).
    z.GridX = gridX;
    z.GridY = gridY;
    return z;
}

void ZoneDialog::ApplyVisibility() {
    townSetupGroup->setVisible(townsCombo->currentIndex() == 3);
    terrainList->setVisible(!terrainMatchesTownCheck->isChecked());
    monsterTypeList->setVisible(!monstersMatchTownCheck->isChecked());
    existenceNumbersPanel->setVisible(existenceCombo->currentIndex() == 2);
    for (size_t g = 0; g < 3; ++g)
        treasurePanels[g]->setVisible(treasureCombos[g]->currentIndex() == 0);
}

void ZoneDialog::TreasureComboChange(int group, int index) {
    const auto g = static_cast<size_t>(group);
    if (index > 0) {
        const TTreasure t = TreasurePresetValues(index);
        treasureEdits[g][0]->setValue(t.Low);
        treasureEdits[g][1]->setValue(t.High);
        treasureEdits[g][2]->setValue(t.Density);
    }
    ApplyVisibility();
}

QString ZoneDialog::ValidationMessage() const {
    // The zone as the controls show it; its place on the grid plays no part.
    return QString::fromStdString(ZoneCheckMessage(FirstFailingZoneCheck(StoreZoneDialog(0, 0))));
}

void ZoneDialog::Save() {
    sizeCombo->CommitTyped();  // leaving the size combo for the button reads what was typed
    const QString message = ValidationMessage();
    // On failure, the error is shown and the dialog stays open with every edit kept.
    if (!message.isEmpty()) {
        prompts_->Error(message);
        return;
    }
    accept();
}

void ZoneDialog::Discard() {
    // Only a Yes answer closes; any other answer leaves the dialog open.
    if (prompts_->Confirm(tr("Отменить изменения?")) == Prompts::Answer::Yes)
        reject();
}

// Text still typed in the size box counts as a change even if it names the same size; comparing at
// grid (0, 0) matches how opened_ was taken.
bool ZoneDialog::Changed() const { return sizeCombo->HasTypedText() || StoreZoneDialog(0, 0) != opened_; }

void ZoneDialog::keyPressEvent(QKeyEvent* e) {
    // Escape is handled here and returned from, so QDialog's own Escape handling, which would
    // reject at once, never runs; every other key goes on to QDialog.
    if (e->matches(QKeySequence::Cancel)) {
        if (Changed())
            Discard();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace zw
