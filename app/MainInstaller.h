/*
 * Declares the scene component that fills the app's dependency container. Its fields are
 * references that the scene file sets, and InstallBindings passes them on in groups: systems,
 * services, popup factories and cards. The references must be set before InstallBindings runs,
 * since it reads them right then.
 */
#pragma once
#include "engine/scene/Field.h"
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
    engine::Ref<frame::ScreenStateMachine> screenStateMachine{this, "screenStateMachine"};
    // The quoted string names the field for the scene file, so renaming it means changing the
    // scene as well.
    engine::Ref<ads::AdsController> adsController{this, "adsController"};
    engine::Ref<frame::RootCanvas> rootCanvas{this, "rootCanvas"};
    engine::Ref<engine::Camera> mainCamera{this, "mainCamera"};
    engine::Ref<ui::PopupHub> popupHub{this, "popupHub"};
    engine::Ref<frame::ApplicationService> applicationService{this, "applicationService"};
    engine::Ref<frame::NativeInputSystem> nativeInputSystem{this, "nativeInputSystem"};
    engine::Ref<ui::AudioSystem> audioSystem{this, "audioSystem"};
    engine::Ref<persistence::DataPersistenceManager> dataPersistenceManager{this, "dataPersistenceManager"};
    // Popup templates.
    engine::Ref<ui::LoadingQuitDialogPopup> loadingQuitDialogPopup{this, "loadingQuitDialogPopup"};
    engine::Ref<ui::AdsDialogBoxPopup> adsDialogBoxPopup{this, "adsDialogBoxPopup"};
    engine::Ref<ui::AddonVersionsPopup> addonVersionsPopup{this, "addonVersionsPopup"};
    engine::Ref<ui::LoadingErrorPopup> loadingErrorPopup{this, "loadingErrorPopup"};
    // The template of one add-on card.
    engine::Ref<widgets::AddonScrollRectCardView> addonCardView{this, "addonCardView"};

    // Throws engine::MissingReference when addonCardView is not set. The scene objects are bound
    // before the card pool, whose parent is found through the bound RootCanvas.
    void InstallBindings(engine::Container& container) override;

private:
    // The helpers add bindings without resolving them, so they do not rely on one another's order.
    void BindSystems(engine::Container& container);
    void BindServices(engine::Container& container);
    // A part of BindServices, which calls it last; InstallBindings does not call it directly.
    void BindDeviceServices(engine::Container& container);
    void BindPopupHubFactories(engine::Container& container);
    void BindAddonScrollRectCards(engine::Container& container);
};

}  // namespace app
