#include "ui/loading/TweenAwait.h"

namespace ui {

engine::Task<void> TweenAwait::UntilEnded(std::shared_ptr<engine::Tween> tween) {
    if (!tween) co_return;
    try {
        co_await tween->WaitForCompletion();
    } catch (const engine::OperationCanceled&) {
        // Killed: the animation is over for whoever waited on it.
    }
}

}  // namespace ui
