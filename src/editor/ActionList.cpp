#include "editor/ActionList.h"

#include <QAction>
#include <QCoreApplication>

#include "editor/MainWindow.h"

namespace zw {

namespace {

template <auto Handler>
void Slot(QAction& action, TForm1& window) {
    QObject::connect(&action, &QAction::triggered, &window, Handler);
}

constexpr ActionKind kCommand = ActionKind::Command;
constexpr ActionKind kTool = ActionKind::Tool;
constexpr ActionKind kToggle = ActionKind::Toggle;
constexpr bool kGap = true;
constexpr bool kNoGap = false;
constexpr bool kWaits = true;
constexpr bool kAnyTime = false;

// One line per command, left to right on the toolbar: number, shortcuts,
// kind, group gap, whether its shortcut waits for the mouse, slot, hint
// (its Russian source text; the window shows its translation).
// The five tools share one handler.
// clang-format off
const ActionSpec kActions[] = {
    {1,  {Qt::CTRL | Qt::Key_N},                                   kCommand, kNoGap, kWaits,   Slot<&TForm1::SpeedButton1Click>,   QT_TRANSLATE_NOOP("Actions", "Создать новый шаблон")},
    {2,  {Qt::CTRL | Qt::Key_O},                                   kCommand, kNoGap, kWaits,   Slot<&TForm1::SpeedButton2Click>,   QT_TRANSLATE_NOOP("Actions", "Загрузить проект шаблона")},
    {3,  {Qt::CTRL | Qt::Key_S},                                   kCommand, kNoGap, kWaits,   Slot<&TForm1::SpeedButton3Click>,   QT_TRANSLATE_NOOP("Actions", "Сохранить проект шаблона")},
    {22, {},                                                       kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton22Click>,  QT_TRANSLATE_NOOP("Actions", "Импорт шаблона из файла rmg (beta!)")},
    {4,  {},                                                       kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton4Click>,   QT_TRANSLATE_NOOP("Actions", "Компилировать проект (Добавление шаблона в файл)")},
    {5,  {Qt::CTRL | Qt::Key_Z},                                   kCommand, kGap,   kWaits,   Slot<&TForm1::SpeedButton5Click>,   QT_TRANSLATE_NOOP("Actions", "Шаг назад")},
    {6,  {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, kCommand, kNoGap, kWaits,   Slot<&TForm1::SpeedButton6Click>,   QT_TRANSLATE_NOOP("Actions", "Шаг вперед")},
    {9,  {},                                                       kTool,    kGap,   kAnyTime, Slot<&TForm1::SpeedButton10Click>,  QT_TRANSLATE_NOOP("Actions", "Создание локации")},
    {10, {},                                                       kTool,    kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>,  QT_TRANSLATE_NOOP("Actions", "Создание перехода между локациями")},
    {7,  {},                                                       kTool,    kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>,  QT_TRANSLATE_NOOP("Actions", "Удаление локации или перехода")},
    {8,  {},                                                       kTool,    kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>,  QT_TRANSLATE_NOOP("Actions", "Движение локации или перехода")},
    {21, {},                                                       kTool,    kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>,  QT_TRANSLATE_NOOP("Actions", "Копирование локации/перехода")},
    {11, {},                                                       kCommand, kGap,   kAnyTime, Slot<&TForm1::SpeedButton11Click>,  QT_TRANSLATE_NOOP("Actions", "Свойства шаблона. Чтобы попасть в свойства локации или перехода, щелкните по нему правой конпкой.")},
    {12, {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},      kCommand, kGap,   kAnyTime, Slot<&TForm1::SpeedButton12Click>,  QT_TRANSLATE_NOOP("Actions", "Увеличить")},
    {13, {Qt::CTRL | Qt::Key_Minus},                               kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton13Click>,  QT_TRANSLATE_NOOP("Actions", "Уменьшить")},
    {16, {},                                                       kCommand, kGap,   kAnyTime, Slot<&TForm1::SpeedButton16Click>,  QT_TRANSLATE_NOOP("Actions", "Двигатся вверх")},
    {17, {},                                                       kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton17Click>,  QT_TRANSLATE_NOOP("Actions", "Двигатся вниз")},
    {18, {},                                                       kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton18Click>,  QT_TRANSLATE_NOOP("Actions", "Двигатся влево")},
    {19, {},                                                       kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton19Click>,  QT_TRANSLATE_NOOP("Actions", "Двигатся вправо")},
    {20, {},                                                       kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton20Click>,  QT_TRANSLATE_NOOP("Actions", "Вернутся в начало координат")},
    {14, {},                                                       kCommand, kGap,   kAnyTime, Slot<&TForm1::SpeedButton14Click>,  QT_TRANSLATE_NOOP("Actions", "Readme&help")},
    {15, {},                                                       kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton15Click>,  QT_TRANSLATE_NOOP("Actions", "Проверка шаблона на наличие ошибок")},
    {23, {Qt::CTRL | Qt::Key_0},                                   kCommand, kGap,   kAnyTime, Slot<&TForm1::SpeedButton23Click>,  QT_TRANSLATE_NOOP("Actions", "Показать весь шаблон")},
    {24, {},                                                       kCommand, kNoGap, kWaits,   Slot<&TForm1::SpeedButton24Click>,  QT_TRANSLATE_NOOP("Actions", "Упорядочить расположение")},
    {25, {},                                                       kCommand, kNoGap, kWaits,   Slot<&TForm1::SpeedButton25Click>,  QT_TRANSLATE_NOOP("Actions", "Сохранить изображение…")},
    {27, {},                                                       kCommand, kNoGap, kWaits,   Slot<&TForm1::SpeedButton27Click>,  QT_TRANSLATE_NOOP("Actions", "Экспорт…")},
    {26, {Qt::Key_F8},                                             kToggle,  kGap,   kAnyTime, Slot<&TForm1::SpeedButton26Click>,  QT_TRANSLATE_NOOP("Actions", "Проблемы и баланс шаблона")},
};
// clang-format on

}  // namespace

std::span<const ActionSpec> ToolbarActions() { return kActions; }

QString ActionHint(int number) {
    for (const ActionSpec& spec : kActions)
        if (spec.number == number)
            return QCoreApplication::translate("Actions", spec.hint);
    return {};
}

}  // namespace zw
