#include <fstream>

#include "AdsFixture.h"
#include "ads/admob/ConsentFormRequester.h"
#include "engine/sdk/Analytics.h"

namespace {

class ConsentFormRequesterTest : public AdsFixture {
protected:
    void Request(engine::sdk::AdSdkSettings settings) {
        MakeSdks(settings);
        auto object = scene.CreateGameObject("Consent");
        requester = object->AddComponent<ads::admob::ConsentFormRequester>(admob);
        requester->RequestConsent([this] {
            ++calls;
            callFrame = loop.FrameCount();
        });
    }

    engine::Handle<ads::admob::ConsentFormRequester> requester;
    int calls = 0;
    // The loop's frame number at the callback, for checking the exact frame and not just that it
    // came.
    std::uint64_t callFrame = 0;
};

}  // namespace

TEST_F(ConsentFormRequesterTest, TheCallbackComesOnceAfterTheFormWasAnswered) {
    auto settings = QuickSettings();
    settings.consent.required = true;
    Request(settings);
    Pump(1.0);
    auto dialog = host->CurrentConsentDialog();
    ASSERT_TRUE(dialog);
    // An open form keeps the step running, so the callback must not have come yet.
    EXPECT_EQ(calls, 0);
    dialog->Accept();
    Pump(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(admob->Consent().CanRequestAds());
    // The update never tags the user as under the age of consent.
    ASSERT_TRUE(admob->Consent().lastRequest());
    EXPECT_FALSE(admob->Consent().lastRequest()->tagForUnderAgeOfConsent);
}

TEST_F(ConsentFormRequesterTest, AFailedUpdateStillEndsTheStepInTheFrameAfterItIsReported) {
    auto settings = QuickSettings();
    settings.consent.updateError = "Consent service unreachable.";
    Request(settings);
    Pump(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Consent service unreachable."));
    // The update answered in frame 1, its handler reached the main loop in frame 2, the check ran in frame 3.
    EXPECT_EQ(callFrame, 3u);
    // After a failed update the step ends without showing a form.
    EXPECT_FALSE(host->CurrentConsentDialog());
}

TEST_F(ConsentFormRequesterTest, AFormErrorIsLoggedAndReportedToAnalytics) {
    auto settings = QuickSettings();
    settings.consent.required = true;
    settings.consent.formError = "The form could not load.";
    Request(settings);
    Pump(1.0);
    // A form error ends the step too, so a caller waiting for the callback is not left hanging.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The form could not load."));
    std::ifstream analytics(engine::Analytics::FilePath());
    std::string line;
    ASSERT_TRUE(std::getline(analytics, line));
    EXPECT_NE(line.find("The form could not load."), std::string::npos) << line;
    // The name is matched exactly as spelled, so renaming it in the analytics output breaks this
    // check.
    EXPECT_NE(line.find("OnConsentFormDissmised"), std::string::npos) << line;
}

TEST_F(ConsentFormRequesterTest, ARequesterDestroyedMidwayCallsNobody) {
    auto settings = QuickSettings();
    Request(settings);
    // Destroyed before the first frame, while the request is still pending; the answer that
    // follows must find no one to call.
    scene.Destroy(requester->gameObject());
    Pump(1.0);
    EXPECT_EQ(calls, 0);
}
