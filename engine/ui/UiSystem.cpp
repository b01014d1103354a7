/*
 * Drives one interface frame from three main-loop phases: queued input, the collider step, then
 * layout and drawing. A resize goes to the renderer, the scene and Screen together; other events
 * go to the event system. The hierarchy listener only sets a flag, which the next UpdateLayout
 * turns into a single marking pass. Layout runs before the render pass, which draws from the
 * rectangles it leaves.
 */
#include "engine/ui/UiSystem.h"

#include <typeinfo>

#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"

namespace engine {

UiSystem::UiSystem(Scene& scene, Renderer& renderer) : _scene(scene), _renderer(renderer), _events(scene) {
    _scene.SetScreenSize({static_cast<float>(renderer.width()), static_cast<float>(renderer.height())});
    Screen::SetSize(renderer.width(), renderer.height());
    // Objects added, moved, activated or removed: their layouts need a new pass.
    _hierarchyListener = _scene.OnHierarchyChanged().Subscribe([this] { _hierarchyDirty = true; });
}

// The phase handlers capture this, so they must be gone before the members they use.
UiSystem::~UiSystem() {
    Detach();
}

void UiSystem::Attach(MainLoop& loop) {
    // Dropping earlier handlers first keeps a second Attach from running each phase twice.
    Detach();
    _loop = &loop;
    _handlers.Add(loop.AddPhaseHandler(FramePhase::Input, [this] { _events.ProcessQueued(); }));
    _handlers.Add(loop.AddPhaseHandler(FramePhase::LateUpdate, [this] { _physics.Step(_scene); }));
    _handlers.Add(loop.AddPhaseHandler(FramePhase::Render, [this] { RenderFrame(); }));
}

void UiSystem::Detach() {
    if (!_loop) return;
    _handlers.Clear();
    _loop = nullptr;
}

void UiSystem::HandleEvent(const PlatformEvent& event) {
    if (event.type == PlatformEventType::Resized) {
        // A resize to zero width or height is ignored, and the last size stays in force.
        if (event.width > 0 && event.height > 0) {
            _renderer.Resize(event.width, event.height);
            _scene.SetScreenSize({static_cast<float>(event.width), static_cast<float>(event.height)});
            Screen::SetSize(event.width, event.height);
        }
        return;
    }
    _events.Process(event);
}

void UiSystem::HandleEvents(const std::vector<PlatformEvent>& events) {
    for (const auto& e : events) HandleEvent(e);
}

void UiSystem::FitCanvases() {
    const Vec2 screen = _scene.ScreenSize();
    for (const auto& root : _scene.Roots()) {
        for (const auto& c : root->components()) {
            Component& component = *c;
            // Matches the exact type, so a class derived from Canvas is not fitted; the first live
            // Canvas of a root ends its search.
            if (typeid(component) == typeid(Canvas) && !c->IsDestroyed()) {
                static_cast<Canvas&>(*c).FitToScreen(screen.x, screen.y);
                break;
            }
        }
    }
}

void UiSystem::UpdateLayout() {
    Screen::SetSize(_renderer.width(), _renderer.height());
    FitCanvases();
    _stats.layoutRebuilds = 0;
    // One walk for however many objects came and went since the last frame.
    if (_hierarchyDirty) {
        // Cleared before marking, so a change reported during the walk is kept for the next
        // update.
        _hierarchyDirty = false;
        LayoutRebuilder::MarkAll(_scene);
    }
    // Size changes can dirty layout and layout can change sizes: settle in a few rounds.
    for (int round = 0; round < 4; ++round) {
        _dimensions.Check(_scene);
        const int rebuilt = LayoutRebuilder::RebuildDirty(_scene);
        // Sums all rounds: rebuilds of 5, 2 and 0 report 7 and end the loop in the third round.
        _stats.layoutRebuilds += rebuilt;
        if (rebuilt == 0) break;
    }
    // Reports sizes changed by the last rebuild when all four rounds were used; layout dirtied
    // here waits for the next update.
    _dimensions.Check(_scene);
}

void UiSystem::RenderFrame() {
    UpdateLayout();
    _pass.Render(_scene, _renderer, _background);
    _stats.drawnGraphics = _pass.drawnGraphics();
    _stats.culledGraphics = _pass.culledGraphics();
    _stats.drawCalls = _renderer.drawCalls();
}

void UiSystem::SaveScreenshot(const std::filesystem::path& path) {
    _renderer.SavePng(path);
}

}  // namespace engine
