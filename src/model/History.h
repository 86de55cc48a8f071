// The edit history: whole-document snapshots with step back and forward.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Template.h"

namespace zw {

// Makes dst an independent copy of src: the whole record, by its own
// (defaulted) copy, so a field added to the template later is copied too.
inline void CopyTemplate(const TRmg& src, TRmg& dst) { dst = src; }

class EditHistory {
public:
    // Records `current` as one undo step; called (by TemplateDocument) after
    // the user confirmed a change and before the change is written into the
    // document.
    void PushSnapshot(const TRmg& current);
    // Step back / forward; both return false (and change nothing) while the
    // corresponding button would be disabled.
    bool StepBack(TRmg& current);
    bool StepForward(TRmg& current);
    // Done by new, load and import.
    void Clear();

    bool CanStepBack() const { return HistoryPos > 0; }
    bool CanStepForward() const { return static_cast<int64_t>(HistoryPos) + 1 < static_cast<int64_t>(History.size()); }
    // The template counts as changed exactly while HistoryPos > 0.
    bool Changed() const { return HistoryPos > 0; }

    const std::vector<TRmg>& Snapshots() const { return History; }
    int32_t Pos() const { return HistoryPos; }

private:
    std::vector<TRmg> History;
    int32_t HistoryPos = 0;
};

}  // namespace zw
