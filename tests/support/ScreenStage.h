#pragma once
// What a screen test stands on: a main loop stepped frame by frame, a scene with the root canvas and
// its safe-area parent (where screen views and cards go), a container that knows the root canvas, and
// a state machine that records the screens asked for instead of switching.

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "frame/core/IScreenStateMachine.h"
#include "frame/ui/RootCanvas.h"

namespace testsupport {

// Records RunScreen requests; its current screen is the one given.
class RecordingStateMachine final : public frame::IScreenStateMachine {
public:
    struct Request {
        frame::ScreenViewModelMap screen;
        std::any param;
    };

    explicit RecordingStateMachine(frame::ScreenViewModelMap current) : _current(current) {}
    std::shared_ptr<frame::IScreenViewModel> CurrentViewModel() const override { return nullptr; }
    std::optional<frame::ScreenViewModelMap> CurrentMapScreen() const override { return _current; }
    void RunScreen(frame::ScreenViewModelMap screen, std::any param) override {
        requests.push_back({screen, std::move(param)});
    }

    std::vector<Request> requests;

private:
    frame::ScreenViewModelMap _current;
};

class ScreenStage {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit ScreenStage(engine::Vec2 size = {540.f, 960.f}) : scene(&loop, size) {
        canvas = scene.CreateGameObject("RootCanvas");
        canvas->rectTransform().StretchToParent();
        rootCanvas = canvas->AddComponent<frame::RootCanvas>();
        saveZone = scene.CreateGameObject("SaveZone", canvas.Get());
        saveZone->rectTransform().StretchToParent();
        rootCanvas->saveZoneParent = &saveZone->rectTransform();
        container.Bind<frame::RootCanvas>().FromInstance(*rootCanvas);
    }

    // Steps the loop; every step advances both clocks by one frame.
    void Frames(int count, double step = kFrame) {
        for (int i = 0; i < count; ++i) loop.Step(step);
    }

    // The newest screen view under the safe area, of the given class (null when there is none).
    template <class TView>
    TView* NewestView() const {
        if (saveZone->childCount() == 0) return nullptr;
        return saveZone->GetChild(saveZone->childCount() - 1)->GetComponent<TView>().TryGet();
    }

    engine::MainLoop loop;
    engine::Scene scene;
    engine::Container container;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<frame::RootCanvas> rootCanvas;
    engine::Handle<engine::GameObject> saveZone;
};

}  // namespace testsupport
