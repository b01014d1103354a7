#include <optional>

#include "AdsFixture.h"
#include "ads/AdsComponents.h"
#include "ads/admob/native/NativeAdBoxColliderDisabler.h"
#include "ads/admob/native/NativeComponentsContainer.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/AppLifecycle.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/sdk/AdmobNativeAd.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

using ads::admob::NativeComponentsContainer;

namespace {

class AdsSceneFilesTest : public AdsFixture {
protected:
    AdsSceneFilesTest() {
        engine::RegisterUiComponents(registry);
        ads::RegisterAdsComponents(registry);
        loader.LoadStyleSheet("style/style.json");
        auto assets = std::make_shared<engine::AssetCatalogue>(
            std::vector<std::filesystem::path>{APP_SOURCE_DIR "/content", APP_BINARY_DIR "/package"});
        auto style = engine::StyleSheet::Load(assets, "style/style.json", 0.5f);
        // The lambda keeps its own copy of the style handle, because the local one ends with this
        // constructor while the loader goes on asking for sprites.
        loader.SetAssetLoader<engine::Sprite>([style](const std::string& key) { return style->SpriteOrAsset(key); });
        engine::AppPaths::SetPackageFolder(APP_SOURCE_DIR "/content");
    }
    // The package folder is static state that would outlive this test, so it is cleared here.
    ~AdsSceneFilesTest() override { engine::AppPaths::SetPackageFolder({}); }

    // Declared before the loader, which is built from it and so is destroyed first.
    engine::ComponentRegistry registry;
    engine::SceneLoader loader{scene, {APP_SOURCE_DIR "/content"}, registry};
};

}  // namespace

TEST_F(AdsSceneFilesTest, TheFacadeReadsItsSettingsAssetAndBlockingLayerFromTheSceneFile) {
    MakeSdks();
    auto root = loader.LoadLiveFromText(
        R"({
        "name": "Systems",
        "children": [
            {"name": "Blocking", "components": [{"type": "CanvasGroup"}]},
            {"name": "Ads", "components": [{"type": "AdsController", "adSettings": "ads/GeneralAdSettings.json",
                                            "blockingImage": {"ref": "Blocking"}}]}
        ]})",
        "scene", nullptr, [this](engine::GameObject& tree) {
            // The tests' own stand-ins instead of the app's.
            tree.Find("Ads")->GetComponent<ads::AdsController>()->SetSdks({admob, videoAds});
        });
    auto facade = ads::AdsController::Instance();
    ASSERT_TRUE(facade);
    EXPECT_TRUE(facade->AdSettings().IsTestAds);
    EXPECT_FLOAT_EQ(facade->AdSettings().AdCoolDown, 60.f);
    Pump(1.5);
    std::optional<ads::AdsResult> result;
    facade->ShowInterAd([&](ads::AdsResult r) { result = r; });
    EXPECT_TRUE(root->Find("Blocking")->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    CloseAd();
    EXPECT_EQ(result, ads::AdsResult::Watched);

    // The shipped cool-down holds back the app-open ad on a return to the app as well, for a minute.
    const auto returnToTheApp = [this] {
        engine::AppLifecycle::ReportPause(true);
        engine::AppLifecycle::ReportPause(false);
        Pump(0.25);
    };
    // CloseAd() has already pumped 0.25 s, so the first return comes 58.25 s after the close,
    // inside the 60 s cool-down. That return pumps 0.25 s and the next wait 2 s, which puts the
    // second return at 60.5 s.
    Pump(58.0);
    returnToTheApp();
    EXPECT_FALSE(host->CurrentFullScreen());
    // The held-back ad still reports a result, which shows that the return did ask for an ad and
    // was refused.
    EXPECT_EQ(CountEvents("ad_result", "app_open"), 1);
    Pump(2.0);
    returnToTheApp();
    ASSERT_TRUE(host->CurrentFullScreen());
    EXPECT_EQ(host->CurrentFullScreen()->options().format, engine::sdk::AdFormat::AppOpen);
    CloseAd();
    // The fixture's own facade member was not set here (the local one hides it), so its destructor
    // would not destroy this tree.
    scene.Destroy(*root);
    Frame();
}

TEST_F(AdsSceneFilesTest, TheShippedNativeCardTemplateShowsTheAdAndRegistersEveryElement) {
    auto canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto cardTemplate = loader.LoadTemplate("ads/NativeAdCard");
    MakeFacade();
    auto card = scene.Instantiate(*cardTemplate->GetComponent<NativeComponentsContainer>(), canvas.Get());
    EXPECT_EQ(card->Disablers().size(), 7u);
    for (const auto& disabler : card->Disablers()) EXPECT_TRUE(disabler->DependentCollider);
    // Until an ad arrives the button shows the template's own text.
    EXPECT_EQ(card->elements().callToActionText->text(), "Open");
    ASSERT_TRUE(PumpUntil([&] { return card->NativeAd() != nullptr; }));
    const auto& ad = *card->NativeAd();
    EXPECT_EQ(card->elements().headlineText->text(), ad.GetHeadlineText());
    EXPECT_EQ(card->elements().callToActionText->text(), ad.GetCallToActionText());
    EXPECT_EQ(ad.Registrations().size(), 7u);
    EXPECT_EQ(card->gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 1.f);
}
