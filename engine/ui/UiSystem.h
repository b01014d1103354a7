#pragma once
// The interface's frame: what the app driver calls. It takes platform events (pointers, wheel, back
// key, resize) into the event system, steps the collider stand-in after the updates, and each
// frame fits root canvases to the screen, tells rectangles whose size changed, rebuilds dirty
// layout, and draws the scene into the renderer. Presenting the picture is the window's job.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/PlatformEvent.h"
#include "engine/scene/Math.h"
#include "engine/ui/DimensionTracker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsWorld.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {

class MainLoop;
class Renderer;
class Scene;

struct UiFrameStats {
    int layoutRebuilds = 0;
    int drawnGraphics = 0;
    int culledGraphics = 0;
    int drawCalls = 0;
};

class UiSystem {
public:
    UiSystem(Scene& scene, Renderer& renderer);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Hooks into the loop: queued input in the Input phase, colliders in LateUpdate (after the
    // components' own), layout and drawing in Render.
    void Attach(MainLoop& loop);
    void Detach();

    // Pointers and keys go to the event system at once; a resize resizes the picture and the scene.
    void HandleEvent(const PlatformEvent& event);
    void HandleEvents(const std::vector<PlatformEvent>& events);

    // Fits canvases, notifies size changes, lays out and draws (the Render phase calls this).
    void RenderFrame();
    // Lays out what is dirty without drawing (tests and tools that read rectangles).
    void UpdateLayout();
    void SaveScreenshot(const std::filesystem::path& path);

    void SetBackground(Color color) { _background = color; }
    EventSystem& eventSystem() { return _events; }
    PhysicsWorld& physics() { return _physics; }
    Renderer& renderer() { return _renderer; }
    Scene& scene() { return _scene; }
    const UiFrameStats& lastFrame() const { return _stats; }

private:
    void FitCanvases();

    Scene& _scene;
    Renderer& _renderer;
    EventSystem _events;
    PhysicsWorld _physics;
    UiRenderPass _pass;
    DimensionTracker _dimensions;
    Color _background = Color::White();
    UiFrameStats _stats;
    MainLoop* _loop = nullptr;
    Connections _handlers;
    Connection _hierarchyListener;
    bool _hierarchyDirty = true;
};

}  // namespace engine
