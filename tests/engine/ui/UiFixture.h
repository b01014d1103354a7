#pragma once
// A scene with a root canvas scaled like the app's (1080 × 1920 reference on a 540 × 960 picture),
// the interface frame attached to a hand-driven main loop, and helpers to build and poke widgets.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

inline std::shared_ptr<Font> PackagedFont() {
    static auto font = Font::FromFiles(std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans.ttf",
                                       std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans-Bold.ttf");
    return font;
}

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Text::SetDefaultFont(PackagedFont());
        ui.Attach(loop);
        canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        Frame();
    }

    // One frame of 1/60 s.
    void Frame(int count = 1, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) loop.Step(seconds);
    }

    // A child rectangle placed by anchors, offsets in reference units from the parent's edges.
    Handle<GameObject> Box(const std::string& name, GameObject* parent, Rect rect) {
        auto object = scene.CreateGameObject(name, parent ? parent : canvas.Get());
        auto& rt = object->rectTransform();
        rt.SetAnchors(Vec2::Zero(), Vec2::Zero());
        rt.SetPivot(Vec2::Zero());
        rt.SetAnchoredPosition({rect.x, rect.y});
        rt.SetSizeDelta({rect.width, rect.height});
        return object;
    }

    Handle<Image> Panel(const std::string& name, GameObject* parent, Rect rect,
                        Color color = Color::White()) {
        auto image = Box(name, parent, rect)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // Screen pixels of a reference-unit point on the canvas (scale 0.5).
    static Vec2 Px(float x, float y) { return {x * 0.5f, y * 0.5f}; }

    void Tap(Vec2 screen) {
        Pointer(PlatformEventType::PointerDown, screen);
        Pointer(PlatformEventType::PointerUp, screen);
    }
    void Pointer(PlatformEventType type, Vec2 screen, std::int64_t id = 0) {
        PlatformEvent e;
        e.type = type;
        e.position = screen;
        e.pointerId = id;
        ui.HandleEvent(e);
    }
    // Press, move in steps over frames, release.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Pointer(PlatformEventType::PointerDown, from);
        for (int i = 1; i <= steps; ++i) {
            Pointer(PlatformEventType::PointerMove, Lerp(from, to, static_cast<float>(i) / steps));
            Frame();
        }
        Pointer(PlatformEventType::PointerUp, to);
    }

    MainLoop loop;
    Scene scene{&loop, {540.f, 960.f}};
    Renderer renderer{540, 960};
    UiSystem ui{scene, renderer};
    Handle<GameObject> canvas;
};

}  // namespace engine::testing
