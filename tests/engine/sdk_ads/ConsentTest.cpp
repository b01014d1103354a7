#include <optional>

#include "StandInFixture.h"

using namespace engine::sdk;
using Status = AdmobConsent::Status;

namespace {

class ConsentTest : public StandInFixture {
protected:
    struct Step {
        bool answered = false;
        std::optional<AdmobError> error;
    };

    // Runs the update and, when it succeeded, the form step; answers the form when one shows.
    Step Run(std::optional<bool> accept) {
        Step update, form;
        admob->Consent().RequestConsentInfoUpdate({}, [&](std::optional<AdmobError> e) {
            update.answered = true;
            update.error = e;
        });
        Pump(0.125);
        EXPECT_TRUE(update.answered);
        // A failed update ends the flow, so the returned step carries the update's error and the
        // form is never requested.
        if (update.error) return update;
        admob->Consent().LoadAndShowConsentFormIfRequired([&](std::optional<AdmobError> e) {
            form.answered = true;
            form.error = e;
        });
        Pump(0.25);
        // There is no dialog when the form fails, is not required or was answered earlier; the
        // form callback has then been answered without one.
        if (auto dialog = host->CurrentConsentDialog()) {
            formShown = true;
            EXPECT_FALSE(form.answered);  // the form stays until it is answered
            // Without a value the dialog stays open, and the returned step is still unanswered.
            if (accept) *accept ? dialog->Accept() : dialog->Decline();
            Frame();
        }
        return form;
    }

    // Run sets this but never clears it, so a test that has seen the form must reset it before the
    // next Run.
    bool formShown = false;
};

}  // namespace

TEST_F(ConsentTest, TheFormShowsOnTheFirstStartAndTheAnswerIsRememberedForTheNext) {
    MakeSdks();
    EXPECT_FALSE(admob->Consent().CanRequestAds());
    auto step = Run(false);
    EXPECT_TRUE(formShown);
    EXPECT_TRUE(step.answered);
    EXPECT_FALSE(step.error);
    EXPECT_EQ(admob->Consent().status(), Status::Obtained);
    EXPECT_EQ(admob->Consent().choice(), AdmobConsent::Choice::Declined);
    EXPECT_TRUE(admob->Consent().CanRequestAds());
    EXPECT_TRUE(Saw(R"(consent {"status":"declined"})"));

    Restart();
    EXPECT_TRUE(admob->Consent().CanRequestAds());
    formShown = false;
    // Run(true) would accept a form if one opened, so a choice that is still Declined proves that
    // the earlier answer was kept.
    step = Run(true);
    EXPECT_FALSE(formShown);
    EXPECT_TRUE(step.answered);
    EXPECT_EQ(admob->Consent().choice(), AdmobConsent::Choice::Declined);
}

TEST_F(ConsentTest, AnUnansweredFormIsAskedAgainAtTheNextStart) {
    MakeSdks();
    Run(std::nullopt);
    EXPECT_TRUE(formShown);
    EXPECT_FALSE(admob->Consent().CanRequestAds());

    Restart();
    formShown = false;
    auto step = Run(true);
    EXPECT_TRUE(formShown);
    EXPECT_TRUE(step.answered);
    EXPECT_EQ(admob->Consent().choice(), AdmobConsent::Choice::Accepted);
}

TEST_F(ConsentTest, ScriptedFailuresAndConsentThatIsNotRequired) {
    auto settings = QuickSettings();
    settings.consent.updateError = "Consent service unreachable.";
    MakeSdks(settings);
    auto step = Run(true);
    ASSERT_TRUE(step.error);
    EXPECT_EQ(step.error->message, "Consent service unreachable.");
    EXPECT_FALSE(admob->Consent().CanRequestAds());

    // Clearing the update error lets the flow reach the form step, where the next scripted error
    // waits.
    settings.consent.updateError.clear();
    settings.consent.formError = "The form could not load.";
    MakeSdks(settings);
    step = Run(true);
    ASSERT_TRUE(step.error);
    EXPECT_EQ(step.error->message, "The form could not load.");
    EXPECT_FALSE(formShown);
    // A form that failed settles nothing: consent is still required.
    EXPECT_EQ(admob->Consent().status(), Status::Required);

    settings.consent.formError.clear();
    settings.consent.required = false;
    MakeSdks(settings);
    step = Run(true);
    EXPECT_TRUE(step.answered);
    EXPECT_FALSE(step.error);
    EXPECT_FALSE(formShown);
    EXPECT_EQ(admob->Consent().status(), Status::NotRequired);
    EXPECT_TRUE(admob->Consent().CanRequestAds());
}
