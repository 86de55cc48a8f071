// The program icon and the project file's icon, embedded from
// resources/icons: one PNG per size, and the SVG they are rendered from.
#pragma once

#include <QByteArray>
#include <QIcon>

namespace zw {

inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Every size in one icon, for the windows.
QIcon ProgramIcon();
// The PNG bytes of one of kProgramIconSizes (empty for any other size), and
// the SVG source.
QByteArray ProgramIconPng(int size);
QByteArray ProgramIconSvg();
// The same for the icon of .tpz project files.
QByteArray ProjectFileIconPng(int size);
QByteArray ProjectFileIconSvg();

}  // namespace zw
