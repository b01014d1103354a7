#pragma once
// The desktop stand-in of the content-opener plugin. By default it hands the file to a stand-in of
// the game, which imports it by copying it into GameInbox/ in the data folder (through a temporary
// file, so the inbox never holds half a file). The device settings make it fail as a device would:
// `gameInstalled: false` with ActivityNotFoundException, `openError` with that text; `handlerCommand`
// hands the file to a desktop program instead. Every hand-off is reported as "open_content".

#include <filesystem>
#include <string>

#include "engine/android/IContentOpener.h"

namespace engine::android {

class DesktopContentOpener final : public IContentOpener {
public:
    static constexpr const char* InboxFolder = "GameInbox";

    void OpenContent(const std::string& filePath) override;

    // Where the game stand-in keeps the files it imported.
    static std::filesystem::path Inbox();
    // Removes the temporaries of imports that a killed run left in the inbox ("<name>.temp", regular
    // files only); call it at start, before any hand-off. Returns how many were removed.
    static int RemoveLeftovers();

private:
    static void ImportIntoGame(const std::filesystem::path& file);
    static void RunHandler(const std::string& command, const std::string& filePath);
};

}  // namespace engine::android
