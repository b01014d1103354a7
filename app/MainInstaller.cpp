/*
 * Declares to the dependency container what the app's objects may ask for. AppScene runs it once
 * the scene file is loaded, then builds the container and injects the scene's objects. Objects the
 * installer already holds are bound as instances, the app's plain classes are left for the
 * container to make, and device services are taken from AndroidServices. InstallBindings is the
 * entry and hands each group to a method of its own.
 */
#include "app/MainInstaller.h"

#include "ads/AdsPrivacyChoices.h"
#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "device/AddonOpener.h"
#include "device/InAppReview.h"
#include "device/NativeMessageBoxWrapper.h"
#include "device/StorePage.h"
#include "engine/android/AndroidServices.h"
#include "engine/core/Preferences.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPoolBinder.h"
#include "favorites/FavoriteAddonsSystem.h"
#include "favorites/InstalledAddonsSystem.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/services/TestLongInitializationService.h"
#include "persistence/DataPersistenceParticipants.h"
#include "ui/popups/AddonVersionsPopupFactory.h"
#include "ui/popups/AdsControllerFacade.h"
#include "ui/popups/AdsDialogBoxPopupFactory.h"
#include "ui/popups/LoadingErrorPopupFactory.h"
#include "ui/popups/LoadingQuitDialogPopupFactory.h"
#include "widgets/addon_cards/AddonsScrollRectCardModel.h"
#include "widgets/addon_cards/AddonsScrollRectCardViewModel.h"
#include "widgets/addon_cards/AddonsScrollRectCardViewPool.h"

namespace app {

void MainInstaller::InstallBindings(engine::Container& container) {
    // One object under two types: code may ask for the interface, while AppScene resolves the
    // concrete class to log screen changes.
    container.Bind<frame::IScreenStateMachine, frame::ScreenStateMachine>()
        .FromInstance(screenStateMachine)
        .NonLazy();
    container.Bind<frame::ScreenTypeMapper>().AsSingle().NonLazy();
    container.Bind<frame::RootCanvas>().FromInstance(rootCanvas);
    container.Bind<engine::Camera>().FromInstance(mainCamera);
    // The groups only declare bindings. The lookups among them, for the persistence participants
    // and for the parent of the card pool, sit in lambdas handed to the container, not in the
    // methods' own flow.
    BindSystems(container);
    BindServices(container);
    BindPopupHubFactories(container);
    BindAddonScrollRectCards(container);
}

void MainInstaller::BindSystems(engine::Container& container) {
    container.Bind<catalogue::DataBaseCommandExecutorsProvider>().AsSingle();
    container.Bind<ui::PopupHub>().FromInstance(popupHub);
    // Single, because the participants below must hold the same two objects that the rest of the
    // app changes; with an instance for each request, the saved state would belong to copies
    // nobody else uses.
    container.Bind<favorites::FavoriteAddonsSystem>().AsSingle();
    container.Bind<favorites::InstalledAddonsSystem>().AsSingle();
    container.Bind<ui::AudioSystem>().FromInstance(audioSystem);
    container.Bind<frame::NativeInputSystem>().FromInstance(nativeInputSystem);
    // The three systems are passed by position, so their order here must follow the order of the
    // struct's fields. They are resolved from the container the factory is given when it runs, not
    // while the bindings are still being declared.
    container.Bind<persistence::DataPersistenceParticipants>().FromFactory([](engine::Container& c) {
        return std::make_shared<persistence::DataPersistenceParticipants>(persistence::DataPersistenceParticipants{
            c.Resolve<ui::AudioSystem>(), c.Resolve<favorites::FavoriteAddonsSystem>(),
            c.Resolve<favorites::InstalledAddonsSystem>()});
    });
    container.Bind<persistence::DataPersistenceManager>().FromInstance(dataPersistenceManager);
}

void MainInstaller::BindServices(engine::Container& container) {
    container.Bind<frame::IApplicationService, frame::ApplicationService>()
        .FromInstance(applicationService)
        .NonLazy();
    container.Bind<frame::TestLongInitializationService>().AsSingle();
    container.Bind<ads::AdsController>().FromInstance(adsController).NonLazy();
    // Code that needs ads or privacy choices asks for an interface from the ads namespace. The
    // facade behind the first one lives with the popups in ui, so its users need not know that
    // class.
    container.Bind<ads::IAdsFacade>().To<ui::AdsControllerFacade>().AsSingle();
    container.Bind<ads::IPrivacyChoices>().To<ads::AdsPrivacyChoices>().AsSingle();
    BindDeviceServices(container);
}

// Most objects here are made while the bindings are declared, not on first use. The platform must
// therefore be ready by now: on Android, Run in main binds the JNI side first, and elsewhere it
// loads the device settings before it makes the scene.
void MainInstaller::BindDeviceServices(engine::Container& container) {
    // The device's services as the platform offers them: JNI on Android, the stand-ins elsewhere.
    using engine::android::AndroidServices;
    auto opener = std::make_shared<device::AndroidContentOpenerWrapper>(AndroidServices::ContentOpener());
    container.Bind<device::AddonOpener>().FromInstance(std::make_shared<device::AddonOpener>(opener));
    container.Bind<device::NativeMessageBoxWrapper>().FromInstance(
        std::make_shared<device::NativeMessageBoxWrapper>(AndroidServices::Toaster()));
    container.Bind<engine::android::IShareChooser>().FromInstance(AndroidServices::ShareChooser());
    container.Bind<engine::android::IConnectivity>().FromInstance(AndroidServices::Connectivity());
    // Kept in a local because it is used twice: the container gets the shared pointer, and
    // InAppReview gets the very same object by dereference, without a share in its ownership.
    auto storePage = std::make_shared<device::StorePage>();
    container.Bind<device::StorePage>().FromInstance(storePage);
    container.Bind<device::InAppReview>().FromInstance(
        std::make_shared<device::InAppReview>(engine::Preferences::Shared(), *storePage));
}

void MainInstaller::BindPopupHubFactories(engine::Container& container) {
    // Each of the four factories gets its popup as an extra constructor argument. The popup
    // references are dereferenced here, while binding, so they must be set before the installer
    // runs.
    container.Bind<ui::AdsDialogBoxPopupFactory>().AsTransient().WithArguments(*adsDialogBoxPopup).NonLazy();
    container.Bind<ui::LoadingQuitDialogPopupFactory>()
        .AsTransient()
        .WithArguments(*loadingQuitDialogPopup)
        .NonLazy();
    container.Bind<ui::AddonVersionsPopupFactory>()
        .AsTransient()
        .WithArguments(*addonVersionsPopup)
        .NonLazy();
    container.Bind<ui::LoadingErrorPopupFactory>().AsTransient().WithArguments(*loadingErrorPopup).NonLazy();
}

void MainInstaller::BindAddonScrollRectCards(engine::Container& container) {
    // Tested before the pool is declared, so a scene without the template stops the installation
    // with a message that names the field, not later when a card is wanted.
    if (!addonCardView) throw engine::MissingReference("The MainInstaller has no addonCardView template.");
    // Cards wait under the safe area, looked up when the pool is made, so the order of the scene's
    // objects does not matter.
    container.BindMemoryPool<widgets::AddonScrollRectCardView, widgets::AddonsScrollRectCardViewPool>()
        .FromComponentInNewPrefab(addonCardView)
        .UnderTransform([](engine::Container& c) -> engine::GameObject* {
            return &c.ResolveHandle<frame::RootCanvas>()->SaveZoneParent().gameObject();
        });
    // A new view model and a new model for each request, so no two cards share state, whereas the
    // views come from the pool above and are used again.
    container.Bind<widgets::AddonsScrollRectCardViewModel>().AsTransient();
    container.Bind<widgets::AddonsScrollRectCardModel>().AsTransient();
}

}  // namespace app
