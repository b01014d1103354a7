#pragma once
// Draws one full-screen test ad over the whole app: a clearly labelled test creative, a countdown to
// the close button (named adCloseButton, shown once the ad may be closed) and, for rewarded ads, a
// countdown to the reward. The view removes itself when the ad closes.

#include <memory>

#include "engine/core/Event.h"

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace engine::sdk {

class FullScreenAdSession;

class FullScreenAdView final : public ComponentT<FullScreenAdView> {
public:
    static Handle<FullScreenAdView> Build(GameObject& parent,
                                          const std::shared_ptr<FullScreenAdSession>& session);

    void Update() override;

private:
    void Refresh();

    std::weak_ptr<FullScreenAdSession> _session;
    Handle<Text> _status;
    Handle<GameObject> _closeButton;
    Connection _closeAllowed{};
    Connection _closed{};
};

}  // namespace engine::sdk
