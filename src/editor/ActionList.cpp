/*
 * Holds the toolbar's command table and the lookups over it. Each row fills one ActionSpec, and
 * ToolbarActions hands the rows out in toolbar order. The helpers in the anonymous namespace
 * supply the rows' slot binders and state predicates. The short named constants let each column of
 * a row read as what it means. ActionOf finds a row by its id, and ActionHint translates the row's
 * hint in the same context the table marks its texts with.
 */
#include "editor/ActionList.h"

#include <QAction>
#include <QCoreApplication>

#include "editor/MainWindow.h"
#include "editor/ProblemsPanel.h"
#include "workflow/ViewCommands.h"

namespace zw {

namespace {

// Each instantiation is a plain function with the SlotBinder signature, so its address fits in a
// table row. The member it calls is fixed at compile time by the template argument:
// Slot<&MainWindow::Undo> connects the action to MainWindow::Undo.
template <auto Handler>
void Slot(QAction& action, MainWindow& window) {
    // Passing the window as the context object ties the connection's lifetime to the window: Qt
    // removes the connection when the window is destroyed.
    QObject::connect(&action, &QAction::triggered, &window, Handler);
}

// These are the enabled predicates. Undo and redo follow whether the document history can step
// back or forward, and zoom follows whether the view can go further. Each one reads the window's
// current state, so nothing here caches it.
bool UndoAvailable(const MainWindow& w) { return w.Document().History().CanStepBack(); }
bool RedoAvailable(const MainWindow& w) { return w.Document().History().CanStepForward(); }
bool ZoomInAvailable(const MainWindow& w) { return CanZoomIn(w.State().View); }
bool ZoomOutAvailable(const MainWindow& w) { return CanZoomOut(w.State().View); }
// This is the checked predicate of the problems toggle. It is false while the window has no
// problems panel, so a null panel is never dereferenced; otherwise it is true while the panel is
// not hidden.
bool ProblemsShown(const MainWindow& w) { return w.Problems() && !w.Problems()->isHidden(); }

using C = CommandId;
using T = EditTool;
// These are short names for the kind, gap and mouse columns, so each row states its meaning
// instead of showing bare enums and booleans.
constexpr ActionKind kCommand = ActionKind::Command;
constexpr ActionKind kTool = ActionKind::Tool;
constexpr ActionKind kToggle = ActionKind::Toggle;
constexpr bool kGap = true;
constexpr bool kNoGap = false;
constexpr bool kWaits = true;
constexpr bool kAnyTime = false;
// Both names are null. As an enabled predicate, null means always enabled; as a checked predicate,
// null leaves the action's own checked state alone. Two names for the one value keep each column
// readable.
constexpr CommandPredicate kAlways = nullptr;
constexpr CommandPredicate kOwn = nullptr;

// One line per command, left to right on the toolbar: id, button name,
// shortcuts, kind, canvas tool, group gap, whether its shortcut waits for
// the mouse, slot, glyph, when it is enabled, when it is down, hint (its
// Russian source text; the window shows its translation).
// The five tools share one handler.
// clang-format off
const ActionSpec kActions[] = {
    {C::NewTemplate,        "SpeedButton1",  {Qt::CTRL | Qt::Key_N},                                   kCommand, T::None,       kNoGap, kWaits,   Slot<&MainWindow::NewTemplate>,            glyphs::NewTemplate,        kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Создать новый шаблон")},
    {C::OpenProject,        "SpeedButton2",  {Qt::CTRL | Qt::Key_O},                                   kCommand, T::None,       kNoGap, kWaits,   Slot<&MainWindow::OpenProject>,            glyphs::OpenProject,        kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Загрузить проект шаблона")},
    {C::SaveProject,        "SpeedButton3",  {Qt::CTRL | Qt::Key_S},                                   kCommand, T::None,       kNoGap, kWaits,   Slot<&MainWindow::SaveProject>,            glyphs::SaveProject,        kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Сохранить проект шаблона")},
    {C::ImportTemplate,     "SpeedButton22", {},                                                       kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::ImportTemplate>,         glyphs::ImportTemplate,     kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Импорт шаблона из файла rmg (beta!)")},
    {C::CompileProject,     "SpeedButton4",  {},                                                       kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::CompileProject>,         glyphs::CompileProject,     kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Компилировать проект (Добавление шаблона в файл)")},
    {C::Undo,               "SpeedButton5",  {Qt::CTRL | Qt::Key_Z},                                   kCommand, T::None,       kGap,   kWaits,   Slot<&MainWindow::Undo>,                   glyphs::Undo,               UndoAvailable,kOwn,          QT_TRANSLATE_NOOP("Actions", "Шаг назад")},
    {C::Redo,               "SpeedButton6",  {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, kCommand, T::None,       kNoGap, kWaits,   Slot<&MainWindow::Redo>,                   glyphs::Redo,               RedoAvailable,kOwn,          QT_TRANSLATE_NOOP("Actions", "Шаг вперед")},
    {C::ZoneTool,           "SpeedButton9",  {},                                                       kTool,    T::CreateZone, kGap,   kAnyTime, Slot<&MainWindow::ToolSwitched>,           glyphs::ZoneTool,           kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Создание локации")},
    {C::ConnectionTool,     "SpeedButton10", {},                                                       kTool,    T::Connect,    kNoGap, kAnyTime, Slot<&MainWindow::ToolSwitched>,           glyphs::ConnectionTool,     kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Создание перехода между локациями")},
    {C::DeleteTool,         "SpeedButton7",  {},                                                       kTool,    T::Delete,     kNoGap, kAnyTime, Slot<&MainWindow::ToolSwitched>,           glyphs::DeleteTool,         kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Удаление локации или перехода")},
    {C::MoveTool,           "SpeedButton8",  {},                                                       kTool,    T::Move,       kNoGap, kAnyTime, Slot<&MainWindow::ToolSwitched>,           glyphs::MoveTool,           kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Движение локации или перехода")},
    {C::CopyTool,           "SpeedButton21", {},                                                       kTool,    T::Copy,       kNoGap, kAnyTime, Slot<&MainWindow::ToolSwitched>,           glyphs::CopyTool,           kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Копирование локации/перехода")},
    {C::TemplateProperties, "SpeedButton11", {},                                                       kCommand, T::None,       kGap,   kAnyTime, Slot<&MainWindow::EditTemplateProperties>, glyphs::TemplateProperties, kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Свойства шаблона. Чтобы попасть в свойства локации или перехода, щелкните по нему правой конпкой.")},
    {C::ZoomIn,             "SpeedButton12", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},      kCommand, T::None,       kGap,   kAnyTime, Slot<&MainWindow::ZoomIn>,                 glyphs::ZoomIn,             ZoomInAvailable,kOwn,          QT_TRANSLATE_NOOP("Actions", "Увеличить")},
    {C::ZoomOut,            "SpeedButton13", {Qt::CTRL | Qt::Key_Minus},                               kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::ZoomOut>,                glyphs::ZoomOut,            ZoomOutAvailable,kOwn,          QT_TRANSLATE_NOOP("Actions", "Уменьшить")},
    {C::ScrollUp,           "SpeedButton16", {},                                                       kCommand, T::None,       kGap,   kAnyTime, Slot<&MainWindow::ScrollUp>,               glyphs::ScrollUp,           kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Двигатся вверх")},
    {C::ScrollDown,         "SpeedButton17", {},                                                       kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::ScrollDown>,             glyphs::ScrollDown,         kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Двигатся вниз")},
    {C::ScrollLeft,         "SpeedButton18", {},                                                       kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::ScrollLeft>,             glyphs::ScrollLeft,         kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Двигатся влево")},
    {C::ScrollRight,        "SpeedButton19", {},                                                       kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::ScrollRight>,            glyphs::ScrollRight,        kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Двигатся вправо")},
    {C::ReturnToOrigin,     "SpeedButton20", {},                                                       kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::ReturnToOrigin>,         glyphs::ReturnToOrigin,     kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Вернутся в начало координат")},
    {C::Help,               "SpeedButton14", {},                                                       kCommand, T::None,       kGap,   kAnyTime, Slot<&MainWindow::ShowHelp>,               glyphs::Help,               kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Readme&help")},
    {C::CheckTemplate,      "SpeedButton15", {},                                                       kCommand, T::None,       kNoGap, kAnyTime, Slot<&MainWindow::CheckTemplate>,          glyphs::CheckTemplate,      kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Проверка шаблона на наличие ошибок")},
    {C::FitToWindow,        "SpeedButton23", {Qt::CTRL | Qt::Key_0},                                   kCommand, T::None,       kGap,   kAnyTime, Slot<&MainWindow::FitToWindow>,            glyphs::FitToWindow,        kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Показать весь шаблон")},
    {C::TidyLayout,         "SpeedButton24", {},                                                       kCommand, T::None,       kNoGap, kWaits,   Slot<&MainWindow::TidyLayout>,             glyphs::TidyLayout,         kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Упорядочить расположение")},
    {C::SavePicture,        "SpeedButton25", {},                                                       kCommand, T::None,       kNoGap, kWaits,   Slot<&MainWindow::SavePicture>,            glyphs::SavePicture,        kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Сохранить изображение…")},
    {C::Export,             "SpeedButton27", {},                                                       kCommand, T::None,       kNoGap, kWaits,   Slot<&MainWindow::ExportTemplate>,         glyphs::Export,             kAlways,    kOwn,          QT_TRANSLATE_NOOP("Actions", "Экспорт…")},
    {C::ProblemsPanel,      "SpeedButton26", {Qt::Key_F8},                                             kToggle,  T::None,       kGap,   kAnyTime, Slot<&MainWindow::ToggleProblems>,         glyphs::ProblemsPanel,      kAlways,    ProblemsShown, QT_TRANSLATE_NOOP("Actions", "Проблемы и баланс шаблона")},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid for the whole run. Its order is the
// toolbar's, and gapBefore marks where groups start. For example, Undo is the sixth row and has a
// gap, so it opens the group after the five file commands.
std::span<const ActionSpec> ToolbarActions() { return kActions; }

// This is a linear scan over the 27 rows. The first row carrying the id is returned, so a second
// row with the same id would never be found.
const ActionSpec& ActionOf(CommandId id) {
    for (const ActionSpec& spec : kActions)
        if (spec.id == id)
            return spec;
    // This is reached only for an id that has no row. The return after it gives the function a
    // value on every path.
    Q_UNREACHABLE();
    return kActions[0];
}

// The hint is translated in the context "Actions", the same context the rows pass to
// QT_TRANSLATE_NOOP. With no translation loaded, Qt returns the source text unchanged.
QString ActionHint(CommandId id) { return QCoreApplication::translate("Actions", ActionOf(id).hint); }

}  // namespace zw
