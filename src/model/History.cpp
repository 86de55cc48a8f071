#include "model/History.h"

namespace zw {

void CopyTemplate(const TRmg& src, TRmg& dst) {
    dst.Name = src.Name;
    dst.MinSize = src.MinSize;
    dst.MaxSize = src.MaxSize;
    dst.PlayerCountIndex = src.PlayerCountIndex;
    dst.PlayerKinds = src.PlayerKinds;
    // Fresh vectors sized exactly to the source: a snapshot holds no spare
    // capacity and shares nothing with the document.
    dst.Zones = std::vector<TZone>(src.Zones.begin(), src.Zones.end());
    dst.Connections = std::vector<TConnection>(src.Connections.begin(), src.Connections.end());
}

void EditHistory::PushSnapshot(const TRmg& current) {
    History.resize(static_cast<size_t>(HistoryPos) + 1);
    CopyTemplate(current, History[static_cast<size_t>(HistoryPos)]);
    ++HistoryPos;
}

bool EditHistory::StepBack(TRmg& current) {
    if (!CanStepBack()) return false;
    if (History.size() == static_cast<size_t>(HistoryPos)) {
        PushSnapshot(current);
        --HistoryPos;
    }
    --HistoryPos;
    CopyTemplate(History[static_cast<size_t>(HistoryPos)], current);
    return true;
}

bool EditHistory::StepForward(TRmg& current) {
    if (!CanStepForward()) return false;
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
