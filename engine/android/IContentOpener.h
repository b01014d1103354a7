#pragma once
// The content-opener plugin: hands a stored file to the app that opens it (the game).

#include <string>

namespace engine::android {

class IContentOpener {
public:
    virtual ~IContentOpener() = default;
    // Returns once the file has been handed over. Throws AndroidError whose message contains
    // "ActivityNotFoundException" when no app takes the file, another AndroidError on other failures.
    virtual void OpenContent(const std::string& filePath) = 0;
};

}  // namespace engine::android
