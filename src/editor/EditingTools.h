// The mouse tools of the canvas: create, connect, delete, move and copy with
// the left button, properties with the right button whatever the tool.
//
// Each function works on the editor state and asks for dialogs and message
// boxes through the given interfaces. X and Y are canvas pixels. Every
// confirmed change is one edit of the document (one undo step); a refusal,
// a No or a cancelled dialog changes and records nothing. Each returns true
// when the document changed, so the window knows to look again at what is
// under the mouse.
//
// After a change, and after a refusal that showed a box, HoverObject is
// evaluated again at (X, Y), so a reference never outlives the object the
// user saw under the mouse.
#pragma once

#include <QtGlobal>

#include <cstdint>

#include "workflow/EditorState.h"

namespace zw {

class DialogHost;
class Prompts;

enum class EditTool { None, CreateZone, Connect, Delete, Move, Copy };

inline constexpr const char* kPlacementRefused =
    QT_TRANSLATE_NOOP("EditingTools",
                      "Здесь уже есть локация. Во избежание пересечения и совпадания локаций, размещение их в одной, "
                      "а также соседних узлах запрещено.");
inline constexpr const char* kNoZoneForConnection =
    QT_TRANSLATE_NOOP("EditingTools",
                      "Нет локации. Чтобы создать переход, щелкните на локацию, затем не отпуская кнопку перетащите на "
                      "другую локацию, затем отпустите.");
inline constexpr const char* kTooManyPassages =
    QT_TRANSLATE_NOOP("EditingTools", "Слишком много переходов между этими локациями");
inline constexpr const char* kConnectionExists = QT_TRANSLATE_NOOP("EditingTools", "Этот переход уже существует");
inline constexpr const char* kDeleteZoneQuestion =
    QT_TRANSLATE_NOOP("EditingTools", "Вы действительно хотите удалить локацию и все соединенные с ней переходы?");
inline constexpr const char* kDeleteConnectionQuestion =
    QT_TRANSLATE_NOOP("EditingTools", "Вы действительно хотите удалить переход?");

bool ToolLeftPress(EditorState& s, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X, int Y);
bool ToolRightPress(EditorState& s, DialogHost& dialogs, int X, int Y);
bool ToolLeftRelease(EditorState& s, EditTool tool, DialogHost& dialogs, Prompts& prompts, int X, int Y);

// Removes zone k and every connection attached to it; later zones move
// down one place and the kept connections' zone numbers follow them.
// An index out of range changes nothing.
void RemoveZone(TRmg& t, int64_t k);

// HoverObject from what lies under (X, Y) now.
void RefreshHover(EditorState& s, int X, int Y);

}  // namespace zw
