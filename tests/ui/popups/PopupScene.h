#pragma once
// The popups' test scene on a screen stage: the four popup templates built in code, their factories
// and the hub, bound as the composition root binds them, and a fake ads facade that answers when told.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/BaseAnimationElement.h"
#include "frame/ui/RootCanvas.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Text.h"
#include "support/ScreenStage.h"
#include "ui/popups/AddonVersionsPopupFactory.h"
#include "ui/popups/AdsDialogBoxPopupFactory.h"
#include "ui/popups/LoadingErrorPopupFactory.h"
#include "ui/popups/LoadingQuitDialogPopupFactory.h"
#include "ui/popups/PopupHub.h"

namespace popup_tests {

class FakeAds final : public ads::IAdsFacade {
public:
    void ShowInterAd(ads::AdsCallback callback) override { inter.push_back(std::move(callback)); }
    void ShowRewardAd(ads::AdsCallback callback) override { reward.push_back(std::move(callback)); }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }

    std::vector<ads::AdsCallback> inter;
    std::vector<ads::AdsCallback> reward;
    int bannerShows = 0;
    int bannerHides = 0;
};

// An animation that ends when the test says so.
class ManualAnimation final : public engine::ComponentT<ManualAnimation, frame::BaseAnimationElement> {
public:
    engine::Task<void> Show() override {
        show = std::make_shared<engine::CompletionSource<void>>();
        return show->GetTask();
    }
    engine::Task<void> Hide() override {
        hide = std::make_shared<engine::CompletionSource<void>>();
        return hide->GetTask();
    }
    // Disabled, it ends what runs, as every animation kind does.
    void OnDisable() override {
        if (show) show->TrySetResult();
        if (hide) hide->TrySetResult();
    }
    std::shared_ptr<engine::CompletionSource<void>> show, hide;
};

// The popup factories as the composition root binds them, in its order, for the given templates.
inline void BindPopupFactories(engine::Container& container, ui::AdsDialogBoxPopup& ads,
                               ui::LoadingQuitDialogPopup& quit, ui::AddonVersionsPopup& versions,
                               ui::LoadingErrorPopup& error) {
    container.Bind<ui::AdsDialogBoxPopupFactory>().AsTransient().WithArguments(ads).NonLazy();
    container.Bind<ui::LoadingQuitDialogPopupFactory>().AsTransient().WithArguments(quit).NonLazy();
    container.Bind<ui::AddonVersionsPopupFactory>().AsTransient().WithArguments(versions).NonLazy();
    container.Bind<ui::LoadingErrorPopupFactory>().AsTransient().WithArguments(error).NonLazy();
}

// The popup templates with their factories and the hub, as the app's scene has them, under the
// stage's root canvas.
class PopupScene {
public:
    explicit PopupScene(testsupport::ScreenStage& stage)
        : rootCanvas(stage.rootCanvas), saveZone(stage.saveZone), _scene(stage.scene) {
        engine::Scene& scene = stage.scene;
        adsTemplate =
            MakeTemplate<ui::AdsDialogBoxPopup>("AdsDialogBoxPopup", {"watchAdsButton", "closeButton"});
        quitTemplate = MakeTemplate<ui::LoadingQuitDialogPopup>("LoadingQuitDialogPopup",
                                                                {"closePageButton", "closeButton"});
        versionsTemplate = MakeTemplate<ui::AddonVersionsPopup>("AddonVersionsPopup", {"closeButton"});
        auto text = scene.CreateGameObject("versionsText", &versionsTemplate->gameObject());
        text->AddComponent<engine::Text>()->SetText("—");
        errorTemplate = MakeTemplate<ui::LoadingErrorPopup>("LoadingErrorPopup", {"retryButton"});
        auto message = scene.CreateGameObject("Message", errorTemplate->gameObject().Find("Panel"));
        message->AddComponent<engine::Text>();
        message->AddComponent<engine::LocalizedText>()->SetReference({"UI", "popups.loadingErrorText"});

        auto systems = scene.CreateGameObject("PopupSystems");
        hub = systems->AddComponent<ui::PopupHub>();
    }

    // The bindings the composition root makes for the popups (the stage's container has the root
    // canvas already).
    void Bind(engine::Container& container) {
        container.Bind<ads::IAdsFacade>().FromInstance(fakeAds);
        BindPopupFactories(container, *adsTemplate, *quitTemplate, *versionsTemplate, *errorTemplate);
        container.Bind<ui::PopupHub>().FromInstance(*hub);
    }

    // A stored popup template with a panel and the named buttons on it.
    template <class T>
    engine::Handle<T> MakeTemplate(const std::string& name, std::initializer_list<const char*> buttons) {
        auto root = _scene.CreateTemplate(name);
        auto popup = root->template AddComponent<T>();
        auto panel = _scene.CreateGameObject("Panel", root.Get());
        for (const char* button : buttons)
            _scene.CreateGameObject(button, panel.Get())->AddComponent<engine::Button>();
        return popup;
    }

    engine::Handle<frame::RootCanvas>& rootCanvas;
    engine::Handle<engine::GameObject>& saveZone;
    engine::Handle<ui::PopupHub> hub;
    std::shared_ptr<FakeAds> fakeAds = std::make_shared<FakeAds>();
    engine::Handle<ui::AdsDialogBoxPopup> adsTemplate;
    engine::Handle<ui::LoadingQuitDialogPopup> quitTemplate;
    engine::Handle<ui::AddonVersionsPopup> versionsTemplate;
    engine::Handle<ui::LoadingErrorPopup> errorTemplate;

private:
    engine::Scene& _scene;
};

class PopupFixture : public ::testing::Test {
protected:
    PopupFixture() {
        popups.Bind(container);
        container.Build();
    }

    // Puts a manual show/hide animation on a template's panel.
    engine::Handle<ManualAnimation> Animate(ui::BasePopup& popupTemplate) {
        auto animation = popupTemplate.gameObject().Find("Panel")->AddComponent<ManualAnimation>();
        popupTemplate.animationElement = animation;
        return animation;
    }

    void Frames(int count, double seconds = testsupport::ScreenStage::kFrame) { stage.Frames(count, seconds); }

    template <class T>
    engine::Handle<T> Current() const {
        return hub->CurrentPopup.As<T>();
    }

    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    engine::Container& container = stage.container;
    PopupScene popups{stage};
    engine::Handle<frame::RootCanvas>& rootCanvas = popups.rootCanvas;
    engine::Handle<ui::PopupHub>& hub = popups.hub;
    std::shared_ptr<FakeAds>& fakeAds = popups.fakeAds;
    engine::Handle<ui::LoadingErrorPopup>& errorTemplate = popups.errorTemplate;
    engine::Handle<ui::AddonVersionsPopup>& versionsTemplate = popups.versionsTemplate;
};

}  // namespace popup_tests
