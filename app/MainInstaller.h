#pragma once
// The composition root: binds the app-wide objects of the scene and the systems every screen uses.

#include "ads/AdsController.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/Camera.h"
#include "frame/navigation/NativeInputSystem.h"
#include "frame/navigation/ScreenStateMachine.h"
#include "frame/services/ApplicationService.h"
#include "frame/ui/RootCanvas.h"
#include "persistence/DataPersistenceManager.h"
#include "ui/popups/AddonVersionsPopup.h"
#include "ui/popups/AdsDialogBoxPopup.h"
#include "ui/popups/LoadingErrorPopup.h"
#include "ui/popups/LoadingQuitDialogPopup.h"
#include "ui/popups/PopupHub.h"
#include "ui/sound/AudioSystem.h"
#include "widgets/addon_cards/AddonScrollRectCardView.h"

namespace app {

class MainInstaller final : public engine::ComponentT<MainInstaller, engine::MonoInstaller> {
public:
    // Scene references, set in the scene file.
    engine::Handle<frame::ScreenStateMachine> screenStateMachine;
    engine::Handle<ads::AdsController> adsController;
    engine::Handle<frame::RootCanvas> rootCanvas;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<ui::PopupHub> popupHub;
    engine::Handle<frame::ApplicationService> applicationService;
    engine::Handle<frame::NativeInputSystem> nativeInputSystem;
    engine::Handle<ui::AudioSystem> audioSystem;
    engine::Handle<persistence::DataPersistenceManager> dataPersistenceManager;
    // Popup templates.
    engine::Handle<ui::LoadingQuitDialogPopup> loadingQuitDialogPopup;
    engine::Handle<ui::AdsDialogBoxPopup> adsDialogBoxPopup;
    engine::Handle<ui::AddonVersionsPopup> addonVersionsPopup;
    engine::Handle<ui::LoadingErrorPopup> loadingErrorPopup;
    // The template of one add-on card.
    engine::Handle<widgets::AddonScrollRectCardView> addonCardView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void BindSystems(engine::Container& container);
    void BindServices(engine::Container& container);
    void BindPopupHubFactories(engine::Container& container);
    void BindAddonScrollRectCards(engine::Container& container);
};

}  // namespace app
