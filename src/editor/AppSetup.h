// What the editor sets on its application object before the first window:
// Qt's own texts in Russian, the program icon, the names the desktop shows.
#pragma once

class QApplication;
class QCoreApplication;

namespace zw {

// Loads Qt's Russian translation (qtbase_ru: message box buttons, file
// dialogs) from Qt's translations folder, or from "translations" beside the
// program when it ships its own. Installs it once; true when it is in place.
bool InstallQtTranslation(QCoreApplication& app);

// The translation, the program icon (ProgramIcon.h) for every window, the
// desktop entry's name and the version.
void SetUpApplication(QApplication& app);

}  // namespace zw
