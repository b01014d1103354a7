/*
 * Runs the ad and consent overlays in a real scene, with the interface system and a renderer
 * attached, and operates them by pointer events. A test starts an ad, a consent form or a banner
 * through the SDK, advances time, and then finds the overlay's objects by name to read their text,
 * position or pixels. Taps pass through the interface system, so they also prove that the buttons
 * can be reached.
 */
#include <cstdlib>

#include "StandInFixture.h"
#include "engine/assets/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdmobBannerView.h"
#include "engine/sdk/AdmobFullScreenAd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine::sdk;

namespace {

// The stand-ins drawing into a real scene with the interface frame, tapped as a user would.
class OverlayViewsTest : public StandInFixture {
protected:
    OverlayViewsTest() {
        // Static, so the font files are read once and shared, although each test constructs a new
        // fixture.
        static auto font =
            engine::Font::FromFiles(std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans.ttf",
                                    std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans-Bold.ttf");
        engine::Text::SetDefaultFont(font);
        ui.Attach(loop);
        host->AttachScene(scene);
        MakeSdks();
    }
    // Detaches while the scene, the renderer and the interface system still exist; members are
    // destroyed only after this body.
    ~OverlayViewsTest() override { ui.Detach(); }

    engine::GameObject* Visible(const std::string& name) const { return scene.Find(name); }

    // Taps the centre of the named object; false when it is not on the screen.
    bool Tap(const std::string& name) {
        engine::GameObject* object = Visible(name);
        if (!object) return false;
        const engine::Rect r = object->rectTransform().WorldRect();
        // A press and a release at the same point with the same pointer id make up one tap.
        for (auto type : {engine::PlatformEventType::PointerDown, engine::PlatformEventType::PointerUp}) {
            engine::PlatformEvent e;
            e.type = type;
            e.position = r.center();  // screen pixels, as the window glue hands them over
            e.pointerId = 0;
            ui.HandleEvent(e);
        }
        return true;
    }

    std::shared_ptr<AdmobFullScreenAd> LoadRewarded() {
        std::shared_ptr<AdmobFullScreenAd> ad;
        admob->LoadRewardedAd("unit", {}, [&](auto a, auto) { ad = a; });
        // The callback writes to a local variable, so the load has to be answered before this
        // function returns. If no ad comes, the caller gets null.
        Pump(0.5);
        return ad;
    }

    // Declaration order counts: the interface system is built from the scene and the renderer, so
    // both must come before it. Scene and renderer share the size 540 by 960, so positions in one
    // match pixels in the other.
    engine::Scene scene{&loop, {540.f, 960.f}};
    engine::Renderer renderer{540, 960};
    engine::UiSystem ui{scene, renderer};
};

}  // namespace

TEST_F(OverlayViewsTest, AFullScreenAdCoversTheAppAndClosesByItsCloseButtonOnceItAppears) {
    // The app's own screen, made after the overlay: the overlay is drawn above it by its canvas order.
    auto app = scene.CreateGameObject("AppScreen");
    app->AddComponent<engine::Canvas>();
    app->AddComponent<engine::Image>()->SetColor(engine::Color::White());
    app->rectTransform().StretchToParent();
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    bool rewarded = false, closed = false;
    ad->OnAdFullScreenContentClosed().Subscribe([&] { closed = true; }).Release();
    ad->Show([&](const AdmobReward&) { rewarded = true; });
    Frame();
    ASSERT_TRUE(Visible("FullScreenAd"));
    EXPECT_FALSE(Visible("adCloseButton"));
    // The pointer is kept across the pumps below, which relies on the overlay updating this text
    // in place while the ad is open.
    auto* status = Visible("FullScreenAd/Status")->GetComponent<engine::Text>().Get();
    EXPECT_EQ(status->text(), "Reward in 2 s · Close in 1 s");

    // The picture is the ad's: its dark background is drawn over the app's white.
    const auto picture = renderer.Capture();
    const engine::Color corner = picture->GetPixel(5, 5);
    // White would add up to 3.0, so a sum below 0.6 can only come from a dark picture on top.
    EXPECT_LT(corner.r + corner.g + corner.b, 0.6f);

    Pump(1.0);
    EXPECT_TRUE(Visible("adCloseButton"));
    // One second later the reward countdown has gone from 2 to 1, and the close part gives way to
    // the button itself.
    EXPECT_EQ(status->text(), "Reward in 1 s");
    Pump(1.0);
    EXPECT_EQ(status->text(), "Reward earned");
    ASSERT_TRUE(Tap("adCloseButton"));
    Pump(0.25);
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Visible("FullScreenAd"));
}

TEST_F(OverlayViewsTest, TheConsentFormIsADialogWithAcceptAndDecline) {
    // The outer optional tells whether the callback ran, the inner one whether it brought an
    // error. Assigning an empty error still fills the outer one, so success reads as a filled
    // answer holding nothing.
    std::optional<std::optional<AdmobError>> answer;
    admob->Consent().RequestConsentInfoUpdate({}, [](auto) {});
    Pump(0.25);
    admob->Consent().LoadAndShowConsentFormIfRequired([&](std::optional<AdmobError> e) { answer = e; });
    Pump(0.25);
    ASSERT_TRUE(Visible("ConsentDialog"));
    EXPECT_TRUE(Visible("consentDeclineButton"));
    ASSERT_TRUE(Tap("consentAcceptButton"));
    Pump(0.25);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(Visible("ConsentDialog"));
    EXPECT_EQ(admob->Consent().choice(), AdmobConsent::Choice::Accepted);
}

TEST_F(OverlayViewsTest, TheBannerIsAStripAtTheBottomCentreWhileItIsVisible) {
    auto banner = admob->CreateBannerView("banner", AdmobAdSize::Banner, AdmobAdPosition::Bottom);
    banner->LoadAd({});
    Pump(0.5);
    engine::GameObject* strip = Visible("AdBanner");
    ASSERT_TRUE(strip);
    const engine::Rect r = strip->rectTransform().WorldRect();
    EXPECT_FLOAT_EQ(r.y, 0.f);
    // The scene is 540 wide, so a centred strip has its centre at 270; its lower edge lies at y 0.
    EXPECT_FLOAT_EQ(r.center().x, 270.f);
    EXPECT_FLOAT_EQ(r.width, 480.f);  // 960 × 150 interface units at half scale
    EXPECT_FLOAT_EQ(r.height, 75.f);
    banner->Hide();
    // Hiding and showing take effect without a frame in between, while the removal after Destroy
    // is checked one frame later.
    EXPECT_FALSE(Visible("AdBanner"));
    banner->Show();
    EXPECT_TRUE(Visible("AdBanner"));
    banner->Destroy();
    Frame();
    EXPECT_FALSE(Visible("AdBanner"));
}
