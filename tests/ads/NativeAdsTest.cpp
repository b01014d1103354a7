/*
 * Runs native ads from request to card against the scripted SDK, with cards copied from one
 * template onto a canvas. A test calls Start to build the SDKs and the ads facade, makes cards,
 * and lets frames pass so that the cards register and the controller hands them loaded ads.
 * Whether a card was filled is read from its visibility, and how many ads were requested from the
 * logged ad_load events. The last test leaves loading aside and steps physics to check how
 * covering elements switch off an ad's click colliders.
 */
#include "AdsFixture.h"
#include "ads/admob/AdmobController.h"
#include "ads/admob/native/BoxColliderSizeFitterToTransformSize.h"
#include "ads/admob/native/NativeAdBoxColliderDisabler.h"
#include "ads/admob/native/NativeAdController.h"
#include "ads/admob/native/NativeComponentsContainer.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/sdk/AdmobNativeAd.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsWorld.h"
#include "engine/ui/Text.h"

using ads::admob::NativeAdLoadingOption;
using ads::admob::NativeComponentsContainer;
using engine::sdk::AdFormat;
using engine::sdk::AdmobNativeAd;
using Element = AdmobNativeAd::Element;

namespace {

// A layer index, not a mask. Start shifts it, so layer 5 becomes the mask 32.
constexpr int kCoverLayer = 5;

class NativeAdsTest : public AdsFixture {
protected:
    // The canvas and the template exist before Start, so each test picks its own SDK settings
    // first and makes its cards afterwards.
    NativeAdsTest() {
        canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        cardTemplate = MakeCardTemplate();
    }

    // The pool size is the number of ads kept loaded ahead. The default of 1 is what the request
    // counts in the tests below rest on.
    ads::AdsController& Start(engine::sdk::AdSdkSettings settings = QuickSettings(), int poolSize = 1) {
        MakeSdks(settings);
        auto adSettings = TestAdSettings();
        adSettings.AdmobSettings.NativePoolSize = poolSize;
        adSettings.AdmobSettings.NativeDisablerLayer = 1 << kCoverLayer;
        return MakeFacade(adSettings);
    }

    // A card template with every element, each with the click collider the network relies on.
    engine::Handle<engine::GameObject> MakeCardTemplate() {
        auto card = scene.CreateTemplate("NativeAdCard");
        card->rectTransform().SetSizeDelta({900, 400});
        card->AddComponent<engine::CanvasGroup>();
        // Elements go down in steps of 60 from 150: AdChoices at 150, Headline at 90, Icon at 30
        // and so on to Advertiser at -210. Each is 40 high, which leaves gaps of 20, so a thin
        // cover can touch one element alone.
        float y = 150.f;
        // The tag is passed for its type only: decltype picks the component to add, and the value
        // itself is not used.
        auto element = [&](const char* name, auto tag) {
            using T = decltype(tag);
            auto object = scene.CreateGameObject(name, card.Get());
            object->rectTransform().SetSizeDelta({400, 40});
            object->rectTransform().SetAnchoredPosition({0, y});
            y -= 60.f;
            object->AddComponent<engine::BoxCollider>()->SetSize({400, 40, 1});
            return object->AddComponent<T>();
        };
        NativeComponentsContainer::Elements e;
        e.adChoicesLogo = element("AdChoices", engine::Image{});
        e.headlineText = element("Headline", engine::Text{});
        e.icon = element("Icon", engine::Image{});
        e.callToActionText = element("CallToAction", engine::Text{});
        e.callToActionText->SetText("Template action");
        e.image = element("Image", engine::Image{});
        e.bodyText = element("Body", engine::Text{});
        e.advertiserText = element("Advertiser", engine::Text{});
        card->AddComponent<NativeComponentsContainer>(NativeAdLoadingOption::SetVisibility, e);
        return card;
    }

    // Instantiating the template's container component copies the card it sits on and returns the
    // container of the copy. The copy registers with the controller on its first frame, so a test
    // has to run a frame before it counts waiting cards.
    engine::Handle<NativeComponentsContainer> MakeCard() {
        auto copy = scene.Instantiate(*cardTemplate->GetComponent<NativeComponentsContainer>(), canvas.Get());
        cards.push_back(copy);
        return copy;
    }

    // Reads the CanvasGroup alpha, so it fits cards that wait with SetVisibility, as the
    // template's do. A SetActive card has to be checked through activeSelf.
    static bool Hidden(const engine::Handle<NativeComponentsContainer>& card) {
        return card->gameObject().GetComponent<engine::CanvasGroup>()->alpha() == 0.f;
    }

    // The scene's frame comes first, so the physics step works with what the components changed in
    // that frame.
    void PhysicsFrame() {
        Frame();
        physics.Step(scene);
    }

    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::GameObject> cardTemplate;
    std::vector<engine::Handle<NativeComponentsContainer>> cards;
    engine::PhysicsWorld physics;
};

}  // namespace

TEST_F(NativeAdsTest, TheCardRegisteredLastGetsTheFirstAdAndTheNextIsRequestedAfterTheHandOver) {
    auto& ads = Start();
    auto first = MakeCard();
    auto second = MakeCard();
    Frame();  // the cards register on their first frame
    EXPECT_TRUE(Hidden(first));
    EXPECT_TRUE(Hidden(second));
    auto& controller = *ads.AdmobController->NativeAdController;
    EXPECT_EQ(controller.FreeContainerCount(), 2u);

    ASSERT_TRUE(PumpUntil([&] { return !Hidden(second); }));
    EXPECT_TRUE(Hidden(first));
    EXPECT_EQ(CountEvents("ad_load", "native"), 2);  // the next one right after the hand-over
    ASSERT_TRUE(PumpUntil([&] { return !Hidden(first); }));
    EXPECT_EQ(controller.FreeContainerCount(), 0u);

    // With nobody waiting, one ad waits ahead and no more are requested.
    Pump(1.0);
    EXPECT_TRUE(controller.HasFreeLoadedNativeAd());
    // Two ads went to the cards and the third is the one waiting. The full second pumped above
    // gives a surplus request time to show up.
    EXPECT_EQ(CountEvents("ad_load", "native"), 3);
    auto third = MakeCard();
    Pump(0.25);
    EXPECT_FALSE(Hidden(third));
    // The third card took the ad that was waiting, and its hand-over caused the fourth request.
    EXPECT_EQ(CountEvents("ad_load", "native"), 4);

    ASSERT_TRUE(second->NativeAd());
    EXPECT_EQ(second->elements().headlineText->text(), second->NativeAd()->GetHeadlineText());
    for (Element e : {Element::AdChoicesLogo, Element::Headline, Element::Icon, Element::CallToAction,
                      Element::Image, Element::Advertiser, Element::Body})
        EXPECT_TRUE(second->NativeAd()->IsRegistered(e));
}

TEST_F(NativeAdsTest, ACardDestroyedWhileWaitingNeverGetsAnAd) {
    auto& ads = Start();
    auto gone = MakeCard();
    auto kept = MakeCard();
    Frame();
    // This card registered last, so it was next in line. Destroying it must take it off the
    // waiting list, which drops from 2 to 1, and the ad must go to the other card.
    scene.Destroy(kept->gameObject());  // the one that would be filled first
    Frame();
    EXPECT_EQ(ads.AdmobController->NativeAdController->FreeContainerCount(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return !Hidden(gone); }));
    EXPECT_FALSE(kept);
}

// Hands the card a hand-made ad through SetFill, which keeps the loader out of the result. Body,
// advertiser and image are missing and get hidden, while a missing call to action keeps its object
// active with the template's text. What the ad lacks is not registered with it either.
TEST_F(NativeAdsTest, ElementsTheAdLacksAreHiddenOrLeftAsTheTemplateHasThem) {
    Start();
    auto card = MakeCard();
    Frame();
    AdmobNativeAd::Content content;
    content.headline = "Headline only";
    content.icon = std::make_shared<engine::Texture2D>(8, 8);
    content.adChoicesLogo = std::make_shared<engine::Texture2D>(8, 8);
    auto ad = std::make_shared<AdmobNativeAd>(content);
    card->SetFill(ad);
    const auto& e = card->elements();
    EXPECT_FALSE(Hidden(card));
    EXPECT_EQ(e.headlineText->text(), "Headline only");
    EXPECT_TRUE(e.icon->sprite());
    EXPECT_FALSE(e.bodyText->gameObject().activeSelf());
    EXPECT_FALSE(e.advertiserText->gameObject().activeSelf());
    EXPECT_FALSE(e.image->gameObject().activeSelf());
    EXPECT_TRUE(e.callToActionText->gameObject().activeSelf());
    EXPECT_EQ(e.callToActionText->text(), "Template action");
    EXPECT_FALSE(ad->IsRegistered(Element::CallToAction));
    EXPECT_FALSE(ad->IsRegistered(Element::Body));
    EXPECT_FALSE(ad->IsRegistered(Element::Image));
    EXPECT_TRUE(ad->IsRegistered(Element::Headline));
    EXPECT_TRUE(ad->IsRegistered(Element::Icon));

    // The same content without the logo, given to a new card, so a hidden logo can only come from
    // this change.
    content.adChoicesLogo = nullptr;
    auto noLogo = std::make_shared<AdmobNativeAd>(content);
    auto other = MakeCard();
    Frame();
    other->SetFill(noLogo);
    EXPECT_FALSE(other->elements().adChoicesLogo->gameObject().activeSelf());
    EXPECT_FALSE(noLogo->IsRegistered(Element::AdChoicesLogo));
}

TEST_F(NativeAdsTest, MissingRequiredElementsAreLoggedAndTheCardGoesOn) {
    Start();
    auto bare = scene.CreateGameObject("Bare", canvas.Get());
    NativeComponentsContainer::Elements e;
    auto headline = scene.CreateGameObject("Headline", bare.Get());
    e.headlineText = headline->AddComponent<engine::Text>();
    auto card = bare->AddComponent<NativeComponentsContainer>(NativeAdLoadingOption::SetActive, e);
    // No frame has run since the component was added, so these errors are logged while it is being
    // added.
    for (const char* field : {"_adChoicesLogo", "_icon", "_callToActionText"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, field)) << field;
    EXPECT_FALSE(log.Contains("_headlineText"));
    // A disabler is made only for an element that is there, here the headline, and its object is
    // named after that element.
    EXPECT_EQ(card->Disablers().size(), 1u);
    EXPECT_EQ(card->Disablers()[0]->gameObject().name(), "Headline BoxColliderDisabler");
    Frame();
    EXPECT_FALSE(bare->activeSelf());  // SetActive: hidden by deactivation while it waits
    EXPECT_TRUE(PumpUntil([&] { return bare->activeSelf(); }));
    EXPECT_FALSE(headline->GetComponent<engine::Text>()->text().empty());

    // The setter accepts a value outside the options; the error comes when SetLoadingState has to
    // act on it.
    card->SetLoadingOption(static_cast<NativeAdLoadingOption>(7));
    EXPECT_THROW(card->SetLoadingState(true), engine::ArgumentError);
}

// With a fill rate of 0 the first request ends in no fill. Neither 20 seconds of waiting nor a
// second card leads to another, so the count stays at 1.
TEST_F(NativeAdsTest, AfterNoFillNothingMoreIsRequestedAndCardsStayHidden) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::Native).fillRate = 0;
    Start(settings);
    auto card = MakeCard();
    Pump(20.0);
    MakeCard();
    Pump(5.0);
    EXPECT_EQ(CountEvents("ad_load", "native"), 1);
    EXPECT_TRUE(Hidden(card));
    EXPECT_TRUE(log.Contains("Admob native ad LoadAdError message is No fill."));
}

TEST_F(NativeAdsTest, FailedLoadsRetryWithTheBackOff) {
    auto settings = QuickSettings();
    // The first two loads fail with a network error. Unlike no fill, this is retried, and the ten
    // seconds pumped below leave room for the waits in between.
    settings.admob.format(AdFormat::Native).errorCode = engine::sdk::AdmobError::NetworkError;
    settings.admob.format(AdFormat::Native).errorCount = 2;
    Start(settings);
    auto card = MakeCard();
    Pump(10.0);
    EXPECT_EQ(CountEvents("ad_load", "native"), 4);  // two failures, then one filled and the next one
    EXPECT_FALSE(Hidden(card));
}

TEST_F(NativeAdsTest, ACoveringElementDisablesTheAdElementsItOverlapsUntilTheLastOverlapEnds) {
    Start();
    auto card = MakeCard();
    Frame();
    auto headline = card->elements().headlineText->gameObject().GetComponent<engine::BoxCollider>();
    auto body = card->elements().bodyText->gameObject().GetComponent<engine::BoxCollider>();

    auto overlay = scene.CreateGameObject("Overlay");
    // Order 1 draws the overlay above the card's canvas, which a cover needs in order to count.
    overlay->AddComponent<engine::Canvas>()->SetSortingOrder(1);
    auto cover = [&](const char* name, int layer, engine::GameObject* parent) {
        auto object = scene.CreateGameObject(name, parent);
        // At 30 high around y 90 the cover spans 75 to 105, within the headline's 70 to 110 and
        // clear of the neighbours at 10 to 50 and 130 to 170.
        object->rectTransform().SetSizeDelta({300, 30});
        object->rectTransform().SetAnchoredPosition({0, 90});  // over the headline only
        // No size is set here: the fitter added next takes it from the transform, which the check
        // for a width of 300 confirms.
        object->AddComponent<engine::BoxCollider>()->SetLayer(layer);
        object->AddComponent<ads::admob::BoxColliderSizeFitterToTransformSize>();
        return object;
    };
    auto first = cover("FirstCover", kCoverLayer, overlay.Get());
    auto second = cover("SecondCover", kCoverLayer, overlay.Get());
    // Lies in the same place but on layer 0, outside the mask. It stays there to the end, so the
    // headline could not come back on if it counted.
    cover("OtherLayer", 0, overlay.Get());
    PhysicsFrame();
    PhysicsFrame();
    EXPECT_EQ(first->GetComponent<engine::BoxCollider>()->size().x, 300.f);
    EXPECT_FALSE(headline->enabled());
    EXPECT_TRUE(body->enabled());

    // One of two covers goes away. The second still overlaps, so the headline has to stay
    // disabled.
    first->SetActive(false);
    PhysicsFrame();
    EXPECT_FALSE(headline->enabled());
    scene.Destroy(*second);  // destroyed while it overlaps: no exit is reported
    PhysicsFrame();
    PhysicsFrame();
    EXPECT_TRUE(headline->enabled());

    // A cover on a canvas drawn below the card's does not count.
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(2);
    // The card's canvas now has order 2 against the overlay's 1, so the cover that disabled the
    // headline before leaves it enabled.
    first->SetActive(true);
    PhysicsFrame();
    PhysicsFrame();
    EXPECT_TRUE(headline->enabled());
}
