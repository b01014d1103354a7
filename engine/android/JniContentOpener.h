#pragma once
// The content-opener plugin through JNI: the static OpenContent(Context, String) of its class.

#include <string>

#include "engine/android/IContentOpener.h"

namespace engine::android {

class JniContentOpener final : public IContentOpener {
public:
    static constexpr const char* DefaultClassName = "catalogue.plugins.ContentOpener";

    explicit JniContentOpener(std::string className = DefaultClassName);
    // The class and the activity are taken on the first call, and kept.
    void OpenContent(const std::string& filePath) override;

private:
    std::string _className;
};

}  // namespace engine::android
