/*
 * Builds a fixed-layout dialog for one template's name, map-size range, player count and
 * per-player kind. Fill copies a TRmg into the controls. Store copies them back, taking the sizes
 * from RangeMin and RangeMax rather than from the ticks. Each tick change goes through SizeTicked,
 * which keeps the ticked sizes one unbroken run and refreshes the range and its caption. Save
 * closes with OK only when a shown player is set to the first kind.
 */
#include "dialogs/TemplateDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

#include "dialogs/CheckListBox.h"
#include "dialogs/DialogLayout.h"
#include "model/Ranges.h"
#include "model/Tables.h"
#include "workflow/Prompts.h"

namespace zw {

namespace {
constexpr int kSizes = 8;
}  // namespace

// Builds the controls at fixed coordinates, wires the signals, and ends by filling from
// DefaultTemplate, so a fresh dialog already shows a whole template.
TemplateDialog::TemplateDialog(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm4", tr("Настройка шаблона"), 319, 399);

    auto* params = new QGroupBox(tr("Параметры шаблона"), this);
    params->setGeometry(8, 4, 303, 150);
    MakeLabel(params, tr("Название"), 10, 22, 70)->setObjectName(QStringLiteral("Label1"));
    nameEdit = new QLineEdit(params);
    Place(nameEdit, "Edit1", 80, 20, 213, 20);
    sizeRangeLabel = MakeLabel(params, tr("Допустимые размеры карты: [0,0]"), 10, 46, 283);
    sizeRangeLabel->setObjectName(QStringLiteral("Label2"));
    std::vector<QString> sizes;
    sizes.reserve(std::size(MapSizeNames));
    for (const char* s : MapSizeNames)
        sizes.push_back(QCoreApplication::translate("Tables", s));
    mapSizeList = new CheckListBox(sizes, 4, params);
    Place(mapSizeList, "CheckListBox1", 6, 66, 291, 44);
    QFont small = mapSizeList->font();  // four columns of sizes in the dialog's width
    small.setPointSize(7);
    mapSizeList->setFont(small);
    MakeLabel(params, tr("Кол-во игроков всего"), 10, 120, 140)->setObjectName(QStringLiteral("Label3"));
    playerCountCombo = new QComboBox(params);
    Place(playerCountCombo, "ComboBox2", 153, 118, 140, 20);
    FillCombo(playerCountCombo, PlayerCountNames);

    auto* players = new QGroupBox(tr("Параметры игроков"), this);
    players->setGeometry(8, 158, 303, 200);
    const char* comboNames[8] = {"ComboBox1", "ComboBox3", "ComboBox4", "ComboBox5",
                                 "ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9"};
    for (int p = 0; p < 8; ++p) {
        const auto pi = static_cast<size_t>(p);
        // OwnerNames entry 0 is skipped, so player p is labelled with entry p + 1.
        QLabel* l = MakeLabel(players, QCoreApplication::translate("Tables", OwnerNames[pi + 1]), 10, 22 + 22 * p, 140);
        l->setObjectName(QStringLiteral("Label") + QString::number(4 + p));
        playerLabels[pi] = l;
        auto* c = new QComboBox(players);
        Place(c, comboNames[p], 153, 20 + 22 * p, 140, 20);
        FillCombo(c, PlayerKindNames);
        playerCombos[pi] = c;
    }

    discardButton = MakeButton(this, "Button1", tr("Отменить изменения"), 8, 366, 145, 27);
    saveButton = MakeButton(this, "Button2", tr("Сохранить изменения"), 166, 366, 145, 27);

    connect(mapSizeList, &CheckListBox::TickChanged, this, &TemplateDialog::SizeTicked);
    connect(playerCountCombo, &QComboBox::currentIndexChanged, this, [this] { PlayerCountChanged(); });
    connect(discardButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &TemplateDialog::Save);

    // Fill also sets RangeMin and RangeMax, so they are never left at 0 unless the default
    // template holds 0.
    Fill(DefaultTemplate);
}

void TemplateDialog::Fill(const TRmg& t) {
    nameEdit->setText(QString::fromStdString(t.Name));
    SetSizeRange(t.MinSize, t.MaxSize);
    playerCountCombo->setCurrentIndex(EffectivePlayerCountIndex(t));
    // Called outright because setCurrentIndex emits no signal when the index is already the wanted
    // one, and the player lines would then keep their old visibility.
    PlayerCountChanged();
    for (size_t p = 0; p < 8; ++p)
        playerCombos[p]->setCurrentIndex(t.PlayerKinds[p] == 0 ? 0 : 1);  // any other kind counts as computer only
}

// Each player's kind is stored as the combo index, 0 or 1, so a filled kind other than 0 comes
// back as 1.
void TemplateDialog::Store(TRmg& t) const {
    t.Name = nameEdit->text().toStdString();
    t.MinSize = RangeMin;
    t.MaxSize = RangeMax;
    t.PlayerCountIndex = playerCountCombo->currentIndex();
    for (size_t p = 0; p < 8; ++p)
        t.PlayerKinds[p] = playerCombos[p]->currentIndex();
}

// Example: with lo 3 and hi 5, every size whose code is 3, 4 or 5 is ticked and all others are
// unticked, whatever their place in the list.
void TemplateDialog::TickRange(int32_t lo, int32_t hi) {
    for (int i = 0; i < kSizes; ++i) {
        const int32_t code = MapSizeCode(i);
        mapSizeList->SetChecked(i, code >= lo && code <= hi);
    }
}

// Does not assume that codes rise with the index; with nothing ticked, both bounds are 0.
std::pair<int32_t, int32_t> TemplateDialog::TickedRange() const {
    int32_t lo = 0, hi = 0;
    bool any = false;
    for (int i = 0; i < kSizes; ++i) {
        if (!mapSizeList->Checked(i))
            continue;
        const int32_t code = MapSizeCode(i);
        lo = any ? std::min(lo, code) : code;
        hi = any ? std::max(hi, code) : code;
        any = true;
    }
    return {lo, hi};
}

void TemplateDialog::WriteRangeCaption() {
    sizeRangeLabel->setText(tr("Допустимые размеры карты: [") + QString::number(RangeMin) + QLatin1Char(',') +
                            QString::number(RangeMax) + QLatin1Char(']'));
}

void TemplateDialog::SetSizeRange(int32_t minCode, int32_t maxCode) {
    TickRange(minCode, maxCode);
    RangeMin = minCode;
    RangeMax = maxCode;
    WriteRangeCaption();
}

void TemplateDialog::SizeTicked(int item) {
    if (item < 0 || item >= kSizes)
        return;
    const int32_t s = MapSizeCode(item);
    // The check state has already changed when this runs, so an unticked line means the size was
    // removed.
    const bool removed = !mapSizeList->Checked(item);
    std::tie(RangeMin, RangeMax) = TickedRange();
    if (removed) {
        // A removed size inside the run cuts it, and one side is kept. A line scores for a side
        // when its tick agrees with lying in that side's part of the span. The higher score wins,
        // and the upper side wins a tie. Example: codes c0 < … < c7, c1 to c5 ticked, c2 removed;
        // low scores 5 and high scores 7, so RangeMin becomes c2 + 1 and c3 to c5 stay ticked.
        int low = 0, high = 0;
        for (int k = 0; k < kSizes; ++k) {
            const int32_t c = MapSizeCode(k);
            const bool ticked = mapSizeList->Checked(k);
            if (ticked == (RangeMin <= c && c < s))
                ++low;
            if (ticked == (s < c && c <= RangeMax))
                ++high;
        }
        if (high < low)
            RangeMax = s - 1;
        else
            RangeMin = s + 1;
    }
    TickRange(RangeMin, RangeMax);
    if (removed)
        std::tie(RangeMin, RangeMax) = TickedRange();
    WriteRangeCaption();
}

void TemplateDialog::PlayerCountChanged() {
    const int k = playerCountCombo->currentIndex();
    for (int p = 2; p < 8; ++p) {
        // Players 0 and 1 are always shown; index k shows players 0 to k + 1, so index 3 shows
        // five.
        const bool shown = k >= p - 1;
        playerLabels[static_cast<size_t>(p)]->setVisible(shown);
        playerCombos[static_cast<size_t>(p)]->setVisible(shown);
    }
}

void TemplateDialog::Save() {
    // Only shown players count, the same k + 2 that PlayerCountChanged uses; after the message,
    // the dialog stays open.
    const int shown = playerCountCombo->currentIndex() + 2;
    for (int p = 0; p < shown && p < 8; ++p) {
        if (playerCombos[static_cast<size_t>(p)]->currentIndex() == 0) {
            accept();
            return;
        }
    }
    prompts_->Information(tr("Хотя бы один игрок-человек должен быть!"));
}

}  // namespace zw
