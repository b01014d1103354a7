/*
 * Rotates the children by one place per cooldown in a coroutine that can outlive its component.
 * Start creates a cancellation source and shares it with Run, which awaits the endless Swipe loop
 * and absorbs its cancellation. OnDestroy just cancels; Run disposes of the source once the loop
 * has ended.
 */
#include "ui/loading/HorizontalLoadingElement.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"

namespace ui {

void HorizontalLoadingElement::MoveLastChildToFirst() {
    engine::GameObject& self = gameObject();
    // Without children the index below would be -1.
    if (self.childCount() == 0) return;
    // Children A, B, C become C, A, B.
    self.GetChild(self.childCount() - 1)->SetAsFirstSibling();
}

engine::Task<void> HorizontalLoadingElement::SwipeChilds(engine::CancellationToken token) {
    return Swipe(engine::KeepAlive(*this), std::move(token));
}

// A static coroutine with a handle: the component may be gone when a wait ends, and the token is
// looked at before anything of it is touched again.
engine::Task<void> HorizontalLoadingElement::Swipe(engine::Handle<HorizontalLoadingElement> self,
                                                   engine::CancellationToken token) {
    while (true) {
        HorizontalLoadingElement* element = self.TryGet();
        if (!element) throw engine::OperationCanceled("The loading element was destroyed.");
        element->MoveLastChildToFirst();
        // Read anew each round, so SetCooldown takes effect from the next wait.
        const double cooldown = element->_cooldown;
        co_await engine::Delay(cooldown, engine::ClockKind::Real);
        token.ThrowIfCancellationRequested();
    }
}

engine::Task<void> HorizontalLoadingElement::Run(engine::Handle<HorizontalLoadingElement> self,
                                                 std::shared_ptr<engine::CancellationTokenSource> source) {
    try {
        co_await Swipe(self, source->Token());
    } catch (const engine::OperationCanceled&) {
        // Destroyed: the cycle ends quietly.
    }
    source->Dispose();
    // The component may be gone by now, and a source set by a later Start must not be cleared by
    // this older run.
    if (HorizontalLoadingElement* element = self.TryGet())
        if (element->_cancellationToken == source) element->_cancellationToken.reset();
}

void HorizontalLoadingElement::Start() {
    _cancellationToken = std::make_shared<engine::CancellationTokenSource>();
    Run(engine::KeepAlive(*this), _cancellationToken).Forget();
}

void HorizontalLoadingElement::OnDestroy() {
    if (_cancellationToken) _cancellationToken->Cancel();
}

}  // namespace ui
