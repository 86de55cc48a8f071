#include "model/History.h"

namespace zw {

void EditHistory::PushSnapshot(const TRmg& current) {
    // Entries from HistoryPos on can no longer be reached. The snapshot is a
    // fresh copy: sized exactly to the document, sharing nothing with it.
    History.resize(static_cast<size_t>(HistoryPos));
    History.push_back(current);
    ++HistoryPos;
}

bool EditHistory::StepBack(TRmg& current) {
    if (!CanStepBack())
        return false;
    if (History.size() == static_cast<size_t>(HistoryPos)) {
        PushSnapshot(current);
        --HistoryPos;
    }
    --HistoryPos;
    CopyTemplate(History[static_cast<size_t>(HistoryPos)], current);
    return true;
}

bool EditHistory::StepForward(TRmg& current) {
    if (!CanStepForward())
        return false;
    ++HistoryPos;
    CopyTemplate(History[static_cast<size_t>(HistoryPos)], current);
    return true;
}

void EditHistory::Clear() {
    History.clear();
    History.shrink_to_fit();
    HistoryPos = 0;
}

}  // namespace zw
