// The toolbar's table commands: compile (SpeedButton4) and import
// (SpeedButton22).
#include <string>
#include <vector>

#include <QFileInfo>

#include "dialogs/Prompts.h"
#include "editor/MainWindow.h"
#include "editor/TableCommands.h"
#include "editor/Toolbar.h"
#include "table/Layout.h"

namespace zw {

void TForm1::SpeedButton4Click() {
    if (!dialogs_)
        return;
    CompileCommand(state_, *env_.prompts, *dialogs_, QFileInfo(env_.programPath).absolutePath());
}

void TForm1::SpeedButton22Click() {
    if (!dialogs_)
        return;
    // Unsaved work is not dropped: the save-changes question comes first.
    const auto askSaveChanges = [this] { return AskSaveChanges(); };
    std::vector<std::string> losses;
    if (!ImportCommand(state_, *env_.prompts, *dialogs_, *layout_, askSaveChanges, &losses))
        return;
    UpdateZoomButtons();
    toolbar_->ReleaseTools();
    DocumentReplaced();
    // Told once, over the imported template.
    if (!losses.empty())
        env_.prompts->Information(ImportLossMessage(losses));
}

}  // namespace zw
