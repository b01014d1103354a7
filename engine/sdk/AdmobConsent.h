#pragma once
// The consent step of the first network's stand-in: a consent information update, then the consent
// form when consent is required and not yet given. The answer is remembered in the preferences, so
// the form shows on the first start and again only while it has not been answered. Handlers arrive
// on the SDK's callback thread.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "engine/sdk/AdmobTypes.h"

namespace engine {
class Preferences;
}

namespace engine::sdk {

class AdmobSdk;

class AdmobConsent {
public:
    enum class Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class Choice { None = 0, Accepted = 1, Declined = 2 };

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
    };
    // Called with the form error, or none.
    using Handler = std::function<void(std::optional<AdmobError>)>;

    static constexpr const char* StatusKey = "AdsConsentStatus";
    static constexpr const char* ChoiceKey = "AdsConsentChoice";

    AdmobConsent(AdmobSdk& sdk, std::shared_ptr<Preferences> preferences);

    void RequestConsentInfoUpdate(RequestParameters parameters, Handler handler);
    // Shows the form when the status is Required; otherwise answers at once with no error.
    void LoadAndShowConsentFormIfRequired(Handler handler);

    Status status() const { return static_cast<Status>(_status.load()); }
    Choice choice() const { return static_cast<Choice>(_choice.load()); }
    // True once consent was obtained or is not required.
    bool CanRequestAds() const;
    // The parameters of the last update asked for, as the network received them (none before).
    std::optional<RequestParameters> lastRequest() const {
        const int tag = _lastUnderAgeTag.load();
        if (tag < 0) return std::nullopt;
        return RequestParameters{.tagForUnderAgeOfConsent = tag == 1};
    }
    // Forgets the remembered answer (the form shows again at the next update).
    void Reset();

private:
    void Answer(bool accepted);

    AdmobSdk& _sdk;
    std::shared_ptr<Preferences> _preferences;
    std::atomic<int> _status{0};
    std::atomic<int> _choice{0};
    std::atomic<int> _lastUnderAgeTag{-1};
};

}  // namespace engine::sdk
