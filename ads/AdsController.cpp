/*
 * Runs the ad facade from start-up to the end of a show. Awake builds the waterfalls, the cooldown
 * timer and both network controllers, then asks for consent; the consent answer leads to
 * StartLoadingAds, which fills the waterfalls. The three full-screen entry points meet in Show,
 * which opens a ShowRequest, freezes the game and hands the waterfall a callback ending in
 * FinishShow. Update is the watchdog for a show that stays silent and ends it through the same
 * FinishShow. Show, FinishShow and Update share _isAdsShowing and _currentShow, so these must be
 * set before an ad is asked to show and cleared when it ends.
 */
#include "ads/AdsController.h"

#include <nlohmann/json.hpp>

#include "ads/admob/AdmobController.h"
#include "ads/admob/AppOpenAdController.h"
#include "ads/admob/BannerAd.h"
#include "ads/admob/ConsentFormRequester.h"
#include "ads/admob/InterAd.h"
#include "ads/admob/RewardAd.h"
#include "ads/videoads/BannerAd.h"
#include "ads/videoads/InterAd.h"
#include "ads/videoads/RewardAd.h"
#include "ads/videoads/VideoAdsController.h"
#include "ads/waterfalls/AppOpenAdWaterfall.h"
#include "ads/waterfalls/BannerAdWaterfall.h"
#include "ads/waterfalls/InterAdWaterfall.h"
#include "ads/waterfalls/RewardAdWaterfall.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/VideoAdsSdk.h"

namespace ads {
namespace {

// Returned by reference so that Awake can claim the slot and OnDestroy can empty it. The handle
// starts empty, which is what Instance() gives before a facade has woken.
engine::Handle<AdsController>& InstanceSlot() {
    static engine::Handle<AdsController> instance;
    return instance;
}

// Indexed by the numeric value of Format, so the names must stay in the order of that enum:
// Rewarded is 1 and gives "rewarded". A new format needs its name here too, or the index runs past
// the array.
const char* FormatName(int format) {
    static const char* names[] = {"interstitial", "rewarded", "app_open"};
    return names[format];
}

}  // namespace

// One full-screen show from the request to its one result. The ad and the facade's watchdog both
// hold it; whichever reports first ends it.
struct AdsController::ShowRequest {
    // A handle, looked up again when the show ends, because the facade may be destroyed while the
    // ad is still up.
    engine::Handle<AdsController> facade;
    AdsCallback callback;
    Format format;
    std::string network;
    // Weak because the ad may hold the done callback, which holds this request; a shared pointer
    // here could close a cycle.
    std::weak_ptr<IFullScreenAd> ad;  // the format that took the show, told when the watchdog gives up
    double elapsed = 0.0;  // real seconds with the app in focus
    bool finished = false;
};

AdsController::AdsController(GeneralAdSettings adSettings, engine::Handle<engine::CanvasGroup> blockingImage,
                             Sdks sdks)
    : _adSettings(std::move(adSettings)), _sdks(std::move(sdks)) {
    _blockingImage = blockingImage;
}

engine::Handle<AdsController> AdsController::Instance() {
    return InstanceSlot();
}

// A second facade returns before creating anything, so its timer, waterfalls and controllers stay
// null and _started stays false. The methods below rely on that flag before they touch those
// members.
void AdsController::Awake() {
    if (auto existing = InstanceSlot(); existing && existing.Get() != this) {
        engine::Log::Warning("AdsController уже существует: этот экземпляр не запускается");
        return;
    }
    InstanceSlot() = engine::Handle<AdsController>(this);
    _started = true;
    engine::Log::Info("Создали AdsController");

    // SDKs passed in through the constructor or SetSdks are kept; just the empty ones are filled
    // in.
    if (!_sdks.admob) _sdks.admob = engine::sdk::AdmobSdk::Shared();
    if (!_sdks.videoAds) _sdks.videoAds = engine::sdk::VideoAdsSdk::Shared();
    // On the desktop the stand-in networks draw their ads over this scene.
    if (!_sdks.admob->Host().HasScene()) _sdks.admob->Host().AttachScene(scene());
    if (!_sdks.videoAds->Host().HasScene()) _sdks.videoAds->Host().AttachScene(scene());

    _appOpenAdWaterfall = std::make_shared<AppOpenAdWaterfall>();
    _bannerAdWaterfall = std::make_shared<BannerAdWaterfall>();
    _interAdWaterfall = std::make_shared<InterAdWaterfall>();
    _rewardAdWaterfall = std::make_shared<RewardAdWaterfall>();
    _timer = std::make_unique<AdsTimer>(_adSettings.AdCoolDown);
    engine::Log::Info("Инициализировали водопады и таймер у AdsController");

    AdmobController =
        admob::AdmobController::Create(_adSettings.AdmobSettings, _adSettings.IsTestAds, _sdks.admob);
    engine::Log::Info("Создали адмоб контроллер");
    VideoAdsController = std::make_shared<videoads::VideoAdsController>(
        _adSettings.VideoAdsSettings, _adSettings.IsTestAds, _sdks.videoAds);
    engine::Log::Info("Создали VideoAds контроллер");

    // The callbacks capture a handle instead of this, since consent and app-state reports can
    // arrive after the component is gone; TryGet then gives null and nothing runs.
    engine::Handle<AdsController> self(this);
    auto requester = gameObject().AddComponent<admob::ConsentFormRequester>(_sdks.admob);
    // Nothing is loaded here: the waterfalls stay empty until the consent step has ended, so a
    // show requested earlier finds no ad in them.
    requester->RequestConsent([self] {
        if (auto* facade = self.TryGet()) facade->StartLoadingAds();
    });

    // The notifier reports on the SDK's own thread; the facade acts on the main loop.
    _appStateSubscription =
        _sdks.admob->OnAppStateChanged().Subscribe([self](engine::sdk::AdmobAppState state) {
            engine::MainLoop::Current().Post([self, state] {
                if (auto* facade = self.TryGet()) facade->OnAppStateChanged(state);
            });
        });
    engine::Log::Info("Подписались на смену состояния приложения, запуск AdsController завершён");
}

// Undoes the effects of a running show that reach beyond this object: the stopped game clock and
// the blocking layer. The main loop and the layer are each looked up with a null check, as either
// may be gone already.
void AdsController::OnDestroy() {
    _appStateSubscription.Disconnect();
    if (_isAdsShowing) {
        // Leave the app usable when the facade goes away in the middle of a show.
        _isAdsShowing = false;
        if (auto* loop = engine::MainLoop::TryCurrent()) loop->SetTimeScale(1.0);
        if (auto* group = _blockingImage.TryGet()) group->SetBlocksRaycasts(false);
    }
    // The owner check keeps a duplicate that never started from emptying the slot of the facade
    // that is running.
    if (_started && InstanceSlot().Owner() == this) InstanceSlot() = {};
}

// Without a started facade or its requester there is no form to show, so done runs at once and the
// caller is not left waiting.
void AdsController::ShowPrivacyChoices(std::function<void()> done) {
    auto requester = _started ? gameObject().GetComponent<admob::ConsentFormRequester>()
                              : engine::Handle<admob::ConsentFormRequester>();
    if (!requester) {
        if (done) done();
        return;
    }
    _sdks.admob->Consent().Reset();
    engine::Handle<AdsController> self(this);
    requester->RequestConsent([self, done = std::move(done)] {
        if (auto* facade = self.TryGet()) {
            // Passed on separately because StartLoadingAds returns early when loading has already
            // begun, or when the new answer forbids ads; the second network must hear of the
            // change in those cases too.
            facade->PassConsentToVideoAds();
            facade->StartLoadingAds();
        }
        if (done) done();
    });
}

void AdsController::StartLoadingAds() {
    // Runs its body once per facade. A second pass would append the same ads to the waterfalls
    // again.
    if (!_started || _adsLoading) return;
    auto& consent = _sdks.admob->Consent();
    if (!consent.CanRequestAds()) {
        engine::Log::Warning("Согласие на рекламу не получено: реклама в этом запуске не загружается");
        return;
    }
    // Set after the consent check, so a start refused for lack of consent can be tried again later
    // from ShowPrivacyChoices.
    _adsLoading = true;
    // Added before the second network, because the order of the AddLastToWaterfall calls sets the
    // order of the networks in a waterfall.
    AddAdmobToWaterfall();
    AdmobController->Initialize();
    // The second network learns the user's choice before it starts.
    PassConsentToVideoAds();
    AddVideoAdsToWaterfall();
    VideoAdsController->StartLoadingAds();
}

void AdsController::PassConsentToVideoAds() {
    using Consent = engine::sdk::AdmobConsent;
    const auto& consent = _sdks.admob->Consent();
    // True when consent is not required or was accepted. Any other state, such as a required form
    // left unanswered, is passed on as false.
    VideoAdsController->SetUserConsent(consent.status() == Consent::Status::NotRequired ||
                                       consent.choice() == Consent::Choice::Accepted);
}

void AdsController::AddAdmobToWaterfall() {
    _appOpenAdWaterfall->AddLastToWaterfall(AdmobController->AppOpenAd);
    _bannerAdWaterfall->AddLastToWaterfall(AdmobController->BannerAd);
    _interAdWaterfall->AddLastToWaterfall(AdmobController->InterAd);
    _rewardAdWaterfall->AddLastToWaterfall(AdmobController->RewardAd);
}

// The second network adds no app-open ad, so that waterfall holds the first network's alone.
void AdsController::AddVideoAdsToWaterfall() {
    _bannerAdWaterfall->AddLastToWaterfall(VideoAdsController->BannerAd);
    _interAdWaterfall->AddLastToWaterfall(VideoAdsController->InterAd);
    _rewardAdWaterfall->AddLastToWaterfall(VideoAdsController->RewardAd);
}

void AdsController::ShowInterAd(AdsCallback callback) {
    Show(Format::Interstitial, std::move(callback));
}
void AdsController::ShowRewardAd(AdsCallback callback) {
    Show(Format::Rewarded, std::move(callback));
}
void AdsController::ShowAppOpenAd(AdsCallback callback) {
    Show(Format::AppOpen, std::move(callback));
}

// Finds the ad for the event's network name and for the watchdog; null means nothing is ready. An
// app-open ad is looked up only while the previous one is closed.
std::shared_ptr<IFullScreenAd> AdsController::LoadedAdOf(Format format) const {
    std::shared_ptr<IFullScreenAd> ad;
    switch (format) {
        case Format::Interstitial:
            ad = _interAdWaterfall->GetLoadedAd();
            break;
        case Format::Rewarded:
            ad = _rewardAdWaterfall->GetLoadedAd();
            break;
        case Format::AppOpen:
            if (_appOpenAdWaterfall->IsAppOpenClosed()) ad = _appOpenAdWaterfall->GetLoadedAd();
            break;
    }
    return ad;
}

std::string AdsController::NetworkOf(const std::shared_ptr<IFullScreenAd>& ad) {
    if (!ad) return "none";
    // Tells the networks apart by type: an ad that is not the first network's FullScreenAdFormat
    // counts as the second's. A third network would need its own case here.
    return std::dynamic_pointer_cast<admob::FullScreenAdFormat>(ad) ? engine::sdk::AdmobSdk::NetworkName
                                                                    : engine::sdk::VideoAdsSdk::NetworkName;
}

void AdsController::Show(Format format, AdsCallback callback) {
    const char* name = FormatName(static_cast<int>(format));
    // _started must be tested first, since _timer is null until Awake has run.
    const bool open = _started && _timer->IsTimerEnd() && !_isAdsShowing;
    const std::shared_ptr<IFullScreenAd> ad = open ? LoadedAdOf(format) : nullptr;
    const std::string network = NetworkOf(ad);
    // Raised for refused shows too, so each ad_request is matched by an ad_result. During a
    // cooldown ShowInterAd sends "interstitial" with network "none", then NotReady, and game time
    // is never stopped.
    engine::sdk::AdsEventSink::Raise("ad_request", {{"format", name}, {"network", network}});
    if (!open) {
        engine::sdk::AdsEventSink::Raise("ad_result",
                                         {{"format", name}, {"network", network}, {"result", "NotReady"}});
        if (callback) callback(AdsResult::NotReady);
        return;
    }

    auto request = std::make_shared<ShowRequest>();
    request->facade = engine::Handle<AdsController>(this);
    request->callback = std::move(callback);
    request->format = format;
    request->network = network;
    request->ad = ad;
    // The request is stored and the game frozen before the waterfall is called, because done may
    // run inside ShowAd. In the reverse order the freeze would follow the end of the show and stay
    // on.
    _currentShow = request;
    AdsShowStart();
    auto done = [request](AdsResult result) { FinishShow(request, result); };
    switch (format) {
        case Format::Interstitial:
            _interAdWaterfall->ShowAd(done);
            break;
        case Format::Rewarded:
            _rewardAdWaterfall->ShowAd(done);
            break;
        case Format::AppOpen:
            _appOpenAdWaterfall->ShowAd(done);
            break;
    }
}

// Static, and working from the request alone, so the caller still gets its result and the event is
// still sent when the facade has been destroyed meanwhile.
void AdsController::FinishShow(const std::shared_ptr<ShowRequest>& request, AdsResult result) {
    if (request->finished) return;  // a late report after the watchdog ended the show
    // Marked before the callback runs, so a second report made from inside it is ignored.
    request->finished = true;
    engine::sdk::AdsEventSink::Raise("ad_result", {{"format", FormatName(static_cast<int>(request->format))},
                                                   {"network", request->network},
                                                   {"result", ToString(result)}});
    // The caller's callback runs first, while the facade still counts as showing; the show ends
    // even when the callback throws.
    try {
        // A show started from inside this callback is answered NotReady, because _isAdsShowing is
        // still true; callers that chain ads must wait until this function has returned.
        if (request->callback) request->callback(result);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
    // Looked up after the callback, which may itself have destroyed the facade.
    if (auto* facade = request->facade.TryGet()) {
        if (facade->_currentShow == request) facade->_currentShow.reset();
        facade->AdsShowEnd(result);
    }
}

void AdsController::AdsShowStart() {
    _isAdsShowing = true;
    engine::MainLoop::Current().SetTimeScale(0.0);
    if (auto* group = _blockingImage.TryGet()) group->SetBlocksRaycasts(true);
}

void AdsController::AdsShowEnd(AdsResult adsResult) {
    _isAdsShowing = false;
    // Only a watched ad starts the cooldown. After an Error or NotReady the next show may be
    // requested at once.
    if (adsResult == AdsResult::Watched) _timer->StartTimer();
    engine::MainLoop::Current().SetTimeScale(1.0);
    if (auto* group = _blockingImage.TryGet()) group->SetBlocksRaycasts(false);
}

void AdsController::Update() {
    if (!_currentShow || !engine::AppLifecycle::HasFocus() || engine::AppLifecycle::IsPaused()) return;
    // Time in the background or without focus is not counted. With frames of 0.5 s the limit of 60
    // is reached on the 120th counted frame, and reaching it exactly is enough to end the show.
    _currentShow->elapsed += engine::MainLoop::Current().RealClock().DeltaTime();
    if (_currentShow->elapsed < ShowTimeoutSeconds) return;
    engine::Log::Warning("Реклама не ответила за 60 секунд: показ завершён с ошибкой");
    // A local copy, because FinishShow clears _currentShow, and AbandonShow may get there first
    // through done.
    auto request = _currentShow;
    // The format ends the show itself, so it forgets it and loads again; it reports through the
    // request, and the facade ends it here in case no format took it.
    if (auto ad = request->ad.lock()) ad->AbandonShow();
    FinishShow(request, AdsResult::Error);
}

void AdsController::OnAppStateChanged(engine::sdk::AdmobAppState state) {
    // Goes through the same gate as the other formats, so returning to the app during a show or a
    // cooldown brings up no app-open ad.
    if (state == engine::sdk::AdmobAppState::Foreground) ShowAppOpenAd(nullptr);
}

void AdsController::ShowBanner() {
    // The waterfall is null until Awake has run, and stays null in a duplicate facade; the call
    // then does nothing.
    if (_bannerAdWaterfall) _bannerAdWaterfall->Show();
}

void AdsController::HideBanner() {
    if (_bannerAdWaterfall) _bannerAdWaterfall->Hide();
}

}  // namespace ads
