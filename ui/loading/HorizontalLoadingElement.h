#pragma once
// A row of dots (or any children) that cycles: every _cooldown seconds of real time its last child
// becomes its first, from its first frame until it is destroyed.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace ui {

class HorizontalLoadingElement : public engine::ComponentT<HorizontalLoadingElement> {
public:
    // A copy takes the cooldown; it starts its own cycle on its first frame.

    float cooldown() const { return _cooldown; }
    void SetCooldown(float seconds) { _cooldown = seconds; }

    // Cycles the children until the token is cancelled (checked after each wait), then ends with
    // OperationCanceled.
    engine::Task<void> SwipeChilds(engine::CancellationToken token);
    void MoveLastChildToFirst();
    bool isRunning() const { return _cancellationToken != nullptr; }

    void Start() override;
    void OnDestroy() override;

private:
    static engine::Task<void> Swipe(engine::Handle<HorizontalLoadingElement> self,
                                    engine::CancellationToken token);
    static engine::Task<void> Run(engine::Handle<HorizontalLoadingElement> self,
                                  std::shared_ptr<engine::CancellationTokenSource> source);

    engine::Value<float> _cooldown{this, "cooldown", 0.5f};
    std::shared_ptr<engine::CancellationTokenSource> _cancellationToken{};
};

}  // namespace ui
