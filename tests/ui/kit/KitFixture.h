#pragma once
// The widgets' test scene (a 1080 × 1920 reference canvas on a 540 × 960 picture, the interface
// frame on a hand-driven loop) with helpers for the kit's scroll views.

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "ui/layout/RectTransformExtensions.h"

namespace kittest {

class KitFixture : public engine::testing::UiFixture {
protected:
    // A scroll view of type S filling `rect` (reference units) with a centred pivot, and an empty
    // content with a centred pivot.
    template <class S>
    engine::Handle<S> MakeScroll(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                                 bool horizontal, bool vertical) {
        auto view = Panel(name, parent, rect, engine::Color(0.9f, 0.9f, 0.9f));
        ui::RectTransformExtensions::SetPivotWithSamePosition(view->rectTransform(), {0.5f, 0.5f});
        auto scroll = view->gameObject().template AddComponent<S>();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        auto content = scene.CreateGameObject(name + "Content", &view->gameObject());
        content->rectTransform().SetSizeDelta({rect.width, rect.height});
        scroll->SetContent(engine::Handle<engine::RectTransform>(&content->rectTransform()));
        return scroll;
    }

    // A child of the content placed by its centre, in the content's local units.
    engine::Handle<engine::GameObject> Item(engine::GameObject& content, const std::string& name,
                                            engine::Vec2 centre, engine::Vec2 size) {
        auto item = Panel(name, &content, {0, 0, size.x, size.y}, engine::Color(0.2f, 0.4f, 0.8f));
        auto& rt = item->rectTransform();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetAnchoredPosition(centre);
        return engine::Handle<engine::GameObject>(&item->gameObject());
    }

    // Frames until the predicate holds (at most `limit`); returns how many ran.
    template <class P>
    int FramesUntil(P done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

}  // namespace kittest
