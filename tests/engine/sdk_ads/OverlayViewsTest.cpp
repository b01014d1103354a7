#include <cstdlib>
#include <optional>
#include <string>

#include "StandInFixture.h"
#include "engine/assets/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdmobBannerView.h"
#include "engine/sdk/AdmobFullScreenAd.h"
#include "engine/ui/Canvas.h"
#include "engine/sdk/FullScreenAdSession.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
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
    auto* status = Visible("FullScreenAd/SafeArea/CreativeArea/Status")->GetComponent<engine::Text>().Get();
    EXPECT_EQ(status->text(), "Reward in 2 s · Close in 1 s");

    // The picture is the ad's: its dark background is drawn over the app's white.
    const auto picture = renderer.Capture();
    const engine::Color corner = picture->GetPixel(5, 5);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.6f);

    Pump(1.0);
    EXPECT_TRUE(Visible("adCloseButton"));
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

namespace {

// LC_ALL for the life of the object (the stand-ins' forms follow the system's language).
class LocaleForTheTest {
public:
    explicit LocaleForTheTest(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) _old = old;
        setenv("LC_ALL", locale, 1);
    }
    ~LocaleForTheTest() {
        if (_old)
            setenv("LC_ALL", _old->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    LocaleForTheTest(const LocaleForTheTest&) = delete;
    LocaleForTheTest& operator=(const LocaleForTheTest&) = delete;

private:
    std::optional<std::string> _old;
};

// The overlay alone on a screen of a given shape, insets and text size, the language of the system
// set as the environment gives it.
class OverlayShapeStage {
public:
    OverlayShapeStage(int width, int height, engine::SafeAreaInsets insets, float fontScale, const char* locale)
        : _locale(locale), scene(&loop, {static_cast<float>(width), static_cast<float>(height)}),
          renderer(width, height), ui(scene, renderer) {
        static auto font =
            engine::Font::FromFiles(std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans.ttf",
                                    std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans-Bold.ttf");
        engine::Text::SetDefaultFont(font);
        engine::Screen::SetSafeAreaInsets(insets);
        engine::Screen::SetFontScale(fontScale);
        ui.Attach(loop);
        host->AttachScene(scene);
    }
    ~OverlayShapeStage() {
        ui.Detach();
        engine::Screen::SetSafeAreaInsets({});
        engine::Screen::SetFontScale(1.f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step(1.0 / 60.0);
    }
    engine::Rect Rect(const std::string& path) const {
        engine::GameObject* object = scene.Find(path);
        return object ? object->rectTransform().WorldRect() : engine::Rect{};
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
               inner.yMax() <= outer.yMax() + 0.5f;
    }

private:
    LocaleForTheTest _locale;

public:
    engine::MainLoop loop;
    engine::Scene scene;
    engine::Renderer renderer;
    engine::UiSystem ui;
    std::shared_ptr<AdOverlayHost> host = std::make_shared<AdOverlayHost>();
};

struct OverlayShape {
    int width, height;
    engine::SafeAreaInsets insets;
    float fontScale;
    const char* locale;
};

const OverlayShape kOverlayShapes[] = {
    {540, 960, {}, 1.f, "en_US.UTF-8"},          {480, 800, {}, 1.3f, "ru_RU.UTF-8"},
    {320, 480, {}, 1.3f, "ru_RU.UTF-8"},         {1080, 2400, {0, 90, 0, 120}, 1.f, "ru_RU.UTF-8"},
    {1200, 1920, {}, 1.3f, "en_US.UTF-8"},       {1920, 1200, {}, 1.f, "en_US.UTF-8"},
    {1920, 1200, {}, 1.3f, "ru_RU.UTF-8"},       {1280, 720, {}, 1.f, "en_US.UTF-8"},
    {1280, 720, {80, 0, 48, 0}, 1.3f, "en_US.UTF-8"},
};

std::string Describe(const OverlayShape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height) + " font " +
           std::to_string(shape.fontScale) + " " + shape.locale;
}

}  // namespace

// The consent form is as tall as its words: the text wraps within the panel and takes the lines it
// needs, the buttons follow right below it, and the panel ends below them, at every screen shape and
// text size and in both languages.
TEST(OverlayShapesTest, TheConsentFormFitsItsTextWithNoGapBeforeTheButtons) {
    for (const OverlayShape& shape : kOverlayShapes) {
        SCOPED_TRACE(Describe(shape));
        OverlayShapeStage stage(shape.width, shape.height, shape.insets, shape.fontScale, shape.locale);
        auto session = stage.host->OpenConsentDialog([](bool) {});
        ASSERT_TRUE(session);
        stage.Frames(2);
        engine::GameObject* bodyObject = stage.scene.Find("ConsentDialog/Panel/Body");
        ASSERT_TRUE(bodyObject);
        auto body = bodyObject->GetComponent<engine::Text>();
        const engine::Rect panel = stage.Rect("ConsentDialog/Panel");
        const engine::Rect box = bodyObject->rectTransform().rect();
        const float pixelsPerUnit = bodyObject->rectTransform().WorldRect().width / box.width;
        const engine::Vec2 needed = body->GetPreferredValues(body->text(), box.width);
        EXPECT_LE(needed.y, box.height + 1.f) << "the text is cut";
        const engine::Rect bodyRect = stage.Rect("ConsentDialog/Panel/Body");
        const engine::Rect accept = stage.Rect("ConsentDialog/Panel/consentAcceptButton");
        const engine::Rect decline = stage.Rect("ConsentDialog/Panel/consentDeclineButton");
        // From the text's last line to the first button: the rows' spacing, not a blank slot.
        const float textBottom = bodyRect.yMax() - needed.y * pixelsPerUnit;
        EXPECT_LE((textBottom - accept.yMax()) / pixelsPerUnit, 72.f);
        EXPECT_GT(textBottom, accept.yMax());
        EXPECT_GT(accept.y, decline.yMax());
        EXPECT_LE((decline.y - panel.y) / pixelsPerUnit, 60.f);
        EXPECT_TRUE(OverlayShapeStage::Inside(panel, engine::Screen::safeArea()));
    }
}

// An interstitial at every shape: the close button and the ad's content stay in the safe area and
// the close button never lies on the ad.
TEST(OverlayShapesTest, TheInterstitialsCloseButtonStaysOffTheAdInTheSafeArea) {
    for (const OverlayShape& shape : kOverlayShapes) {
        SCOPED_TRACE(Describe(shape));
        OverlayShapeStage stage(shape.width, shape.height, shape.insets, shape.fontScale, shape.locale);
        FullScreenAdSession::Options options;
        options.network = "admob";
        options.unitId = "unit";
        options.presentation.closeDelay = 0.0;
        auto session = stage.host->OpenFullScreen(options);
        ASSERT_TRUE(session);
        stage.Frames(2);
        ASSERT_TRUE(stage.scene.Find("adCloseButton"));
        const engine::Rect close = stage.scene.Find("adCloseButton")->rectTransform().WorldRect();
        const engine::Rect creative = stage.Rect("Creative");
        ASSERT_GT(creative.width, 0.f);
        EXPECT_FALSE(close.Overlaps(creative)) << "the close button lies on the ad";
        EXPECT_TRUE(OverlayShapeStage::Inside(close, engine::Screen::safeArea()));
        EXPECT_TRUE(OverlayShapeStage::Inside(creative, engine::Screen::safeArea()));
        session->Close();
        stage.Frames(1);
    }
}
