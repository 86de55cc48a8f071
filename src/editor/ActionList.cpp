#include "editor/ActionList.h"

#include <QAction>

#include "editor/MainWindow.h"

namespace zw {

namespace {

template <auto Handler>
void Slot(QAction& action, TForm1& window) {
    QObject::connect(&action, &QAction::triggered, &window, Handler);
}

constexpr ActionKind kCommand = ActionKind::Command;
constexpr ActionKind kTool = ActionKind::Tool;
constexpr bool kGap = true;
constexpr bool kNoGap = false;
constexpr bool kWaits = true;
constexpr bool kAnyTime = false;

const ActionSpec kActions[] = {
    {1, "Создать новый шаблон", {Qt::CTRL | Qt::Key_N}, kCommand, kNoGap, kWaits, Slot<&TForm1::SpeedButton1Click>},
    {2, "Загрузить проект шаблона", {Qt::CTRL | Qt::Key_O}, kCommand, kNoGap, kWaits,
     Slot<&TForm1::SpeedButton2Click>},
    {3, "Сохранить проект шаблона", {Qt::CTRL | Qt::Key_S}, kCommand, kNoGap, kWaits,
     Slot<&TForm1::SpeedButton3Click>},
    {22, "Импорт шаблона из файла rmg (beta!)", {}, kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton22Click>},
    {4, "Компилировать проект (Добавление шаблона в файл)", {}, kCommand, kNoGap, kAnyTime,
     Slot<&TForm1::SpeedButton4Click>},
    {5, "Шаг назад", {Qt::CTRL | Qt::Key_Z}, kCommand, kGap, kWaits, Slot<&TForm1::SpeedButton5Click>},
    {6, "Шаг вперед", {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, kCommand, kNoGap, kWaits,
     Slot<&TForm1::SpeedButton6Click>},
    // The five tools share one handler.
    {9, "Создание локации", {}, kTool, kGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>},
    {10, "Создание перехода между локациями", {}, kTool, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>},
    {7, "Удаление локации или перехода", {}, kTool, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>},
    {8, "Движение локации или перехода", {}, kTool, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>},
    {21, "Копирование локации/перехода", {}, kTool, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton10Click>},
    {11,
     "Свойства шаблона. Чтобы попасть в свойства локации или перехода, щелкните по нему правой "
     "конпкой.",
     {}, kCommand, kGap, kAnyTime, Slot<&TForm1::SpeedButton11Click>},
    {12, "Увеличить", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, kCommand, kGap, kAnyTime,
     Slot<&TForm1::SpeedButton12Click>},
    {13, "Уменьшить", {Qt::CTRL | Qt::Key_Minus}, kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton13Click>},
    {16, "Двигатся вверх", {}, kCommand, kGap, kAnyTime, Slot<&TForm1::SpeedButton16Click>},
    {17, "Двигатся вниз", {}, kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton17Click>},
    {18, "Двигатся влево", {}, kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton18Click>},
    {19, "Двигатся вправо", {}, kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton19Click>},
    {20, "Вернутся в начало координат", {}, kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton20Click>},
    {14, "Readme&help", {}, kCommand, kGap, kAnyTime, Slot<&TForm1::SpeedButton14Click>},
    {15, "Проверка шаблона на наличие ошибок", {}, kCommand, kNoGap, kAnyTime, Slot<&TForm1::SpeedButton15Click>},
};

}  // namespace

std::span<const ActionSpec> ToolbarActions() { return kActions; }

}  // namespace zw
