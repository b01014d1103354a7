/*
 * Only OperationCanceled is swallowed; other errors still reach the caller awaiting the returned
 * task.
 */
#include "ui/popups/UntilEnded.h"

#include "engine/core/Errors.h"

namespace ui {

engine::Task<void> UntilEnded(engine::Task<void> animation) {
    try {
        co_await animation;
    } catch (const engine::OperationCanceled&) {
    }
}

}  // namespace ui
