// The files the programs ship with (header.txt, Readme&help.txt). They lie
// beside the program in a build folder and in a Windows folder, and in
// ../share/zonewright relative to the program where it is installed into a
// prefix (bin/ and share/zonewright/).
#pragma once

#include <QString>
#include <QStringList>

namespace zw {

inline constexpr const char* kInstalledDataFolder = "../share/zonewright";

// Where `name` is looked for, in order: beside the program, then in the
// installed data folder. `programDir` is the folder of the running program.
QStringList DataFileCandidates(const QString& programDir, const QString& name);

// The first candidate that is a file. When there is none: the installed
// data folder's candidate if that folder exists, else the one beside the
// program, so a message about the missing file names the place it belongs.
QString FindDataFile(const QString& programDir, const QString& name);

}  // namespace zw
