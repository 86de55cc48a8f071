#include "dialogs/TemplateDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "dialogs/CheckListBox.h"
#include "dialogs/DialogLayout.h"
#include "model/Ranges.h"
#include "model/Tables.h"
#include "workflow/Prompts.h"

namespace zw {

namespace {
constexpr int kSizes = 8;
}  // namespace

TForm4::TForm4(Prompts* prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    SetUpFixedDialog(this, "TForm4", tr("Настройка шаблона"), 319, 399);

    auto* params = new QGroupBox(tr("Параметры шаблона"), this);
    params->setGeometry(8, 4, 303, 150);
    MakeLabel(params, tr("Название"), 10, 22, 70)->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(params);
    Place(Edit1, "Edit1", 80, 20, 213, 20);
    Label2 = MakeLabel(params, tr("Допустимые размеры карты: [0,0]"), 10, 46, 283);
    Label2->setObjectName(QStringLiteral("Label2"));
    std::vector<QString> sizes;
    for (const char* s : MapSizeNames)
        sizes.push_back(QCoreApplication::translate("Tables", s));
    CheckListBox1 = new CheckListBox(sizes, 4, params);
    Place(CheckListBox1, "CheckListBox1", 6, 66, 291, 44);
    QFont small = CheckListBox1->font();  // four columns of sizes in the dialog's width
    small.setPointSize(7);
    CheckListBox1->setFont(small);
    MakeLabel(params, tr("Кол-во игроков всего"), 10, 120, 140)->setObjectName(QStringLiteral("Label3"));
    ComboBox2 = new QComboBox(params);
    Place(ComboBox2, "ComboBox2", 153, 118, 140, 20);
    FillCombo(ComboBox2, PlayerCountNames);

    auto* players = new QGroupBox(tr("Параметры игроков"), this);
    players->setGeometry(8, 158, 303, 200);
    const char* comboNames[8] = {"ComboBox1", "ComboBox3", "ComboBox4", "ComboBox5",
                                 "ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9"};
    for (int p = 0; p < 8; ++p) {
        const auto pi = static_cast<size_t>(p);
        QLabel* l = MakeLabel(players, QCoreApplication::translate("Tables", OwnerNames[pi + 1]), 10, 22 + 22 * p, 140);
        l->setObjectName(QStringLiteral("Label") + QString::number(4 + p));
        PlayerLabels[pi] = l;
        auto* c = new QComboBox(players);
        Place(c, comboNames[p], 153, 20 + 22 * p, 140, 20);
        FillCombo(c, PlayerKindNames);
        PlayerCombos[pi] = c;
    }

    Button1 = MakeButton(this, "Button1", tr("Отменить изменения"), 8, 366, 145, 27);
    Button2 = MakeButton(this, "Button2", tr("Сохранить изменения"), 166, 366, 145, 27);

    connect(CheckListBox1, &CheckListBox::TickChanged, this, &TForm4::CheckListBox1ClickCheck);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);

    Fill(DefaultTemplate);
}

void TForm4::Fill(const TRmg& t) {
    Edit1->setText(QString::fromStdString(t.Name));
    InitCHBX(t.MinSize, t.MaxSize);
    ComboBox2->setCurrentIndex(EffectivePlayerCountIndex(t));
    ComboBox2Change();
    for (size_t p = 0; p < 8; ++p) PlayerCombos[p]->setCurrentIndex(t.PlayerKinds[p] == 0 ? 0 : 1);  // any other kind counts as computer only
}

void TForm4::Store(TRmg& t) const {
    t.Name = Edit1->text().toStdString();
    t.MinSize = RangeMin;
    t.MaxSize = RangeMax;
    t.PlayerCountIndex = ComboBox2->currentIndex();
    for (size_t p = 0; p < 8; ++p) t.PlayerKinds[p] = PlayerCombos[p]->currentIndex();
}

void TForm4::TickRange(int32_t lo, int32_t hi) {
    for (int i = 0; i < kSizes; ++i) {
        const int32_t code = MapSizeCode(i);
        CheckListBox1->SetChecked(i, code >= lo && code <= hi);
    }
}

std::pair<int32_t, int32_t> TForm4::TickedRange() const {
    int32_t lo = 0, hi = 0;
    bool any = false;
    for (int i = 0; i < kSizes; ++i) {
        if (!CheckListBox1->Checked(i)) continue;
        const int32_t code = MapSizeCode(i);
        lo = any ? std::min(lo, code) : code;
        hi = any ? std::max(hi, code) : code;
        any = true;
    }
    return {lo, hi};
}

void TForm4::WriteRangeCaption() {
    Label2->setText(tr("Допустимые размеры карты: [") + QString::number(RangeMin) + QLatin1Char(',') +
                    QString::number(RangeMax) + QLatin1Char(']'));
}

void TForm4::InitCHBX(int32_t minCode, int32_t maxCode) {
    TickRange(minCode, maxCode);
    RangeMin = minCode;
    RangeMax = maxCode;
    WriteRangeCaption();
}

void TForm4::CheckListBox1ClickCheck(int item) {
    if (item < 0 || item >= kSizes) return;
    const int32_t s = MapSizeCode(item);
    const bool removed = !CheckListBox1->Checked(item);
    std::tie(RangeMin, RangeMax) = TickedRange();
    if (removed) {
        int low = 0, high = 0;
        for (int k = 0; k < kSizes; ++k) {
            const int32_t c = MapSizeCode(k);
            const bool ticked = CheckListBox1->Checked(k);
            if (ticked == (RangeMin <= c && c < s)) ++low;
            if (ticked == (s < c && c <= RangeMax)) ++high;
        }
        if (high < low) RangeMax = s - 1;
        else RangeMin = s + 1;
    }
    TickRange(RangeMin, RangeMax);
    if (removed) std::tie(RangeMin, RangeMax) = TickedRange();
    WriteRangeCaption();
}

void TForm4::ComboBox2Change() {
    const int k = ComboBox2->currentIndex();
    for (int p = 2; p < 8; ++p) {
        const bool shown = k >= p - 1;
        PlayerLabels[static_cast<size_t>(p)]->setVisible(shown);
        PlayerCombos[static_cast<size_t>(p)]->setVisible(shown);
    }
}

void TForm4::Button2Click() {
    const int shown = ComboBox2->currentIndex() + 2;
    for (int p = 0; p < shown && p < 8; ++p) {
        if (PlayerCombos[static_cast<size_t>(p)]->currentIndex() == 0) {
            accept();
            return;
        }
    }
    prompts_->Information(tr("Хотя бы один игрок-человек должен быть!"));
}

}  // namespace zw
