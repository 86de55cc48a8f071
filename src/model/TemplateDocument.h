// The document being edited: the template and its edit history, changed
// through one entry for each kind of change. Each entry records exactly the
// undo step the change calls for and then tells the listener once, so the
// window's caption, step buttons and picture always follow the document.
//
// Callers validate, ask their questions and show their dialogs first; they
// call an entry only with a change the user has confirmed.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "model/History.h"
#include "model/Template.h"

namespace zw {

class TemplateDocument {
public:
    // Starts as the default template with an empty history.
    TemplateDocument();

    const TRmg& CurrentTemplate() const { return current_; }
    const EditHistory& History() const { return history_; }

    // One confirmed change: the document as it was becomes one undo step,
    // then `change` is applied to the document.
    template <std::invocable<TRmg&> Change>
    void Edit(Change&& change) {
        history_.PushSnapshot(current_);
        std::forward<Change>(change)(current_);
        NotifyChanged();
    }

    // Numbers the program recomputes from the document itself (compiling
    // stores the existence numbers it worked out): no undo step is recorded,
    // as the user edited nothing.
    template <std::invocable<TRmg&> Change>
    void StoreWithoutStep(Change&& change) {
        std::forward<Change>(change)(current_);
        NotifyChanged();
    }

    // New, load and import: `t` becomes the document and the history is
    // emptied.
    void Replace(TRmg t);

    // Step back / forward; false (and nothing changes, nobody is told) while
    // there is no step to take.
    bool StepBack();
    bool StepForward();

    // Called once after every change, step and replacement. One listener:
    // the window, which passes the news on.
    void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void NotifyChanged() const;

    TRmg current_;
    EditHistory history_;
    std::function<void()> changed_;
};

}  // namespace zw
