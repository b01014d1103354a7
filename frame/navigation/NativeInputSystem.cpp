/*
 * Offers a press of Escape to one candidate after another and stops at the first that takes it,
 * with the current view-model last. The app's layers are collected from the scene afresh for a
 * press that gets as far as them, so a layer has nothing to register or unregister.
 */
#include "frame/navigation/NativeInputSystem.h"

#include <algorithm>
#include <vector>

#include "engine/android/DeviceOverlayHost.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Injector.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/ui/ComponentCast.h"
#include "frame/navigation/IBackKeyLayer.h"

namespace frame {

namespace {

void CollectBackKeyLayers(engine::GameObject& object, std::vector<IBackKeyLayer*>& out) {
    // An inactive object ends the descent, so layers on its children are skipped even when those
    // are active themselves.
    if (!object.activeSelf()) return;
    for (const auto& c : object.components())
        if (!c->IsDestroyed() && c->enabled())
            if (auto* layer = engine::InterfaceOf<IBackKeyLayer>(c.get())) out.push_back(layer);
    for (const auto& child : object.children()) CollectBackKeyLayers(*child, out);
}

}  // namespace

void NativeInputSystem::Inject(engine::IInjector& injector) {
    _screenStateMachine = injector.Resolve<IScreenStateMachine>();
}

void NativeInputSystem::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || !_screenStateMachine) return;
    if (TakenByLayer()) return;
    // The local shared pointer keeps the view-model alive through NativeExit, even if the machine
    // lets go of it meanwhile.
    auto current = _screenStateMachine->CurrentViewModel();
    if (current && current->CanExit()) current->NativeExit();
}

bool NativeInputSystem::TakenByLayer() {
    // Topmost first: the device's share sheet is drawn over everything, then a full-screen ad or the
    // consent form, then the app's own layers.
    auto device = engine::android::DeviceOverlayHost::Shared();
    if (device->IsShareSheetOpen()) {
        device->CloseShareSheet();
        return true;
    }
    if (engine::sdk::AdOverlayHost::AnyHandlesBackKey()) return true;
    std::vector<IBackKeyLayer*> layers;
    for (const auto& root : gameObject().scene().Roots()) CollectBackKeyLayers(*root, layers);
    // An overlay at 200 is asked before a popup at 100; the stable sort keeps layers of equal
    // order as the scene walk found them.
    std::stable_sort(layers.begin(), layers.end(), [](const IBackKeyLayer* a, const IBackKeyLayer* b) {
        return a->BackKeyOrder() > b->BackKeyOrder();
    });
    // Asking can close something, so the loop must stop at the first layer that answers true.
    for (IBackKeyLayer* layer : layers)
        if (layer->TakeBackKey()) return true;
    return false;
}

}  // namespace frame
