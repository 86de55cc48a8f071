/*
 * Forwards steps to the history or swaps in a new template, then calls NotifyChanged. A refused
 * step returns early, so nobody is told.
 */
#include "model/TemplateDocument.h"

namespace zw {

TemplateDocument::TemplateDocument() : current_(DefaultTemplate) {}

void TemplateDocument::Replace(TRmg t) {
    current_ = std::move(t);
    history_.Clear();
    NotifyChanged();
}

bool TemplateDocument::StepBack() {
    if (!history_.StepBack(current_))
        return false;
    NotifyChanged();
    return true;
}

bool TemplateDocument::StepForward() {
    if (!history_.StepForward(current_))
        return false;
    NotifyChanged();
    return true;
}

// With no handler set, changes still happen but no one is notified.
void TemplateDocument::NotifyChanged() const {
    if (changed_)
        changed_();
}

}  // namespace zw
