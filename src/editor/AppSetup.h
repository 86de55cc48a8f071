// What the editor sets on its application object before the first window:
// the language of its texts and Qt's, the program icon, the names the
// desktop shows.
#pragma once

class QApplication;

namespace zw {

// The translations for the language the system's locale chooses
// (i18n/Language.h), the program icon (ProgramIcon.h) for every window, the
// desktop entry's name and the version.
void SetUpApplication(QApplication& app);

}  // namespace zw
