#include "editor/Toolbar.h"

#include <algorithm>

#include <QResizeEvent>

#include "editor/Glyphs.h"

namespace zw {

const std::array<ToolbarButtonSpec, 22> kToolbarButtons = {{
    {1, "Создать новый шаблон", false, false},
    {2, "Загрузить проект шаблона", false, false},
    {3, "Сохранить проект шаблона", false, false},
    {22, "Импорт шаблона из файла rmg (beta!)", false, false},
    {4, "Компилировать проект (Добавление шаблона в файл)", false, false},
    {5, "Шаг назад", false, true},
    {6, "Шаг вперед", false, false},
    {9, "Создание локации", true, true},
    {10, "Создание перехода между локациями", true, false},
    {7, "Удаление локации или перехода", true, false},
    {8, "Движение локации или перехода", true, false},
    {21, "Копирование локации/перехода", true, false},
    {11,
     "Свойства шаблона. Чтобы попасть в свойства локации или перехода, щелкните по нему правой "
     "конпкой.",
     false, true},
    {12, "Увеличить", false, true},
    {13, "Уменьшить", false, false},
    {16, "Двигатся вверх", false, true},
    {17, "Двигатся вниз", false, false},
    {18, "Двигатся влево", false, false},
    {19, "Двигатся вправо", false, false},
    {20, "Вернутся в начало координат", false, false},
    {14, "Readme&help", false, true},
    {15, "Проверка шаблона на наличие ошибок", false, false},
}};

namespace {
constexpr int kGroupGap = 8;
constexpr int kButtonTop = 2;
}  // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(kToolbarHeight);

    int x = 0;
    bool first = true;
    for (const ToolbarButtonSpec& spec : kToolbarButtons) {
        if (spec.gapBefore)
            x += kGroupGap;
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(spec.number));
        b->setToolTip(QString::fromUtf8(spec.hint));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(ButtonGlyph(spec.number));
        b->setIconSize(QSize(kGlyphSize, kGlyphSize));
        const int width = first ? 22 : 23;
        b->setGeometry(x, kButtonTop, width, 22);
        x += width;
        first = false;
        buttons_[spec.number] = b;
        const int number = spec.number;
        if (spec.tool) {
            b->setCheckable(true);
            connect(b, &QToolButton::clicked, this, [this, number](bool down) { OnToolClicked(number, down); });
        } else {
            connect(b, &QToolButton::clicked, this, [this, number] { emit CommandClicked(number); });
        }
    }
    buttons_[5]->setEnabled(false);
    buttons_[6]->setEnabled(false);

    image3_ = new QLabel(this);
    image3_->setObjectName(QStringLiteral("Image3"));
    image3_->setPixmap(ToolbarDecoration());
    image3_->setAttribute(Qt::WA_TranslucentBackground);
    image3_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image3_->resize(104, 17);
}

QToolButton* Toolbar::Button(int number) const {
    auto it = buttons_.find(number);
    return it == buttons_.end() ? nullptr : it->second;
}

int Toolbar::ActiveTool() const {
    for (int n : kToolButtons)
        if (buttons_.at(n)->isChecked())
            return n;
    return 0;
}

void Toolbar::ReleaseTools() {
    for (int n : kToolButtons)
        buttons_.at(n)->setChecked(false);
}

void Toolbar::OnToolClicked(int number, bool down) {
    // One group in which all may be up: pressing a tool raises the others;
    // pressing the tool that is down has already raised it.
    if (down)
        for (int n : kToolButtons)
            if (n != number)
                buttons_.at(n)->setChecked(false);
    emit ToolClicked(number);
}

void Toolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    image3_->move(std::max(0, width() - image3_->width() - 4), 4);
}

}  // namespace zw
