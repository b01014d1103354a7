#pragma once
#include <functional>

namespace ads {

// Lets the user answer the ad networks' consent form again (the "Privacy choices" of the privacy
// policy). `done` runs once the form is answered or could not be shown.
class IPrivacyChoices {
public:
    virtual ~IPrivacyChoices() = default;
    virtual void ShowPrivacyChoices(std::function<void()> done) = 0;
};

}  // namespace ads
