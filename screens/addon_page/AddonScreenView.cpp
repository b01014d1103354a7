/*
 * Puts an add-on's data on the page's widgets and wires the page's events. Initialize does the
 * filling, in two steps with a frame between them, while SetupEventListeners can run before the
 * data is there. The strip and the screenshot viewer are joined here too, each passing the other a
 * shot index. Widgets marked optional are tested before use, so a template may lack them.
 */
#include "screens/addon_page/AddonScreenView.h"

#include <sstream>

#include "engine/localization/LocalizedText.h"
#include "localization/FileSizeText.h"
#include "engine/tasks/Waits.h"

namespace screens {

engine::Task<void> AddonScreenView::Initialize(AddonScreenDto addonData) {
    // The view can be destroyed during the frame wait below; the handle is tested after it, where
    // a plain this could dangle.
    engine::Handle<AddonScreenView> self(this);
    self->addonNameText->SetLocalizationId(addonData.AddonNameLocalizationId);
    self->descriptionText->SetLocalizationId(addonData.AddonDescriptionLocalizationId);
    // Without notifying, since a stored favourite shown here must not come back through
    // onFavoriteToggled as if the user had tapped.
    self->isFavoriteToggle->SetIsOnWithoutNotify(addonData.IsFavorite);
    self->versionsButton->gameObject().SetActive(addonData.Versions.has_value());
    if (addonData.IsInstalled) self->ShowInstallAgain();
    self->ShowDetails(addonData);
    self->imagesScrollRect->LoadImages(addonData.DescriptionImageKeys);
    co_await engine::YieldFrame();
    if (self) self->imagesScrollRect->Initialize();
}

void AddonScreenView::ShowDetails(const AddonScreenDto& addonData) {
    if (addonTypeText) addonTypeText->SetEntry("types." + std::string(catalogue::AddonTypes::Name(addonData.Type)));
    if (addonSizeText) {
        addonSizeText->gameObject().SetActive(addonData.FileSize.has_value());
        if (addonData.FileSize) {
            auto size = localization::FileSizeText::For(*addonData.FileSize);
            addonSizeText->SetArguments(std::move(size.arguments));
            addonSizeText->SetEntry(std::move(size.entry));
        }
    }
    if (versionsInlineText) {
        std::string inline_;
        std::istringstream versions(addonData.Versions.value_or(std::string()));
        // Extraction by >> skips runs of spaces, so "1.20  1.21" becomes "1.20, 1.21" with no
        // empty entry.
        for (std::string version; versions >> version;) inline_ += (inline_.empty() ? "" : ", ") + version;
        // Absent versions and a text of blanks alone both end up empty here, and hide the line.
        versionsInlineText->gameObject().SetActive(!inline_.empty());
        if (!inline_.empty()) versionsInlineText->SetArguments({std::move(inline_)});
    }
}

void AddonScreenView::ShowInstallAgain() {
    // The label is found by the child's name; if the child or its text component is missing, the
    // button keeps its present label.
    engine::GameObject* label = installButton->gameObject().Find("Label");
    if (!label) return;
    if (auto text = label->GetComponent<engine::LocalizedText>()) text->SetEntry("addons.installAgain");
}

void AddonScreenView::SetupEventListeners(Click onBackButtonClicked,
                                          std::function<void(bool)> onFavoriteToggled,
                                          Click onInstallButtonClicked, Click onVersionsButtonClicked) {
    // Clears earlier handlers first, so a repeated call does not make one tap act twice.
    RemoveEventListeners();
    Listen(backButton, std::move(onBackButtonClicked));
    Listen(isFavoriteToggle, std::move(onFavoriteToggled));
    Listen(installButton, std::move(onInstallButtonClicked));
    Listen(versionsButton, std::move(onVersionsButtonClicked));
    // Without a viewer a tap on the strip has nothing to open, so neither side is wired.
    if (!screenshotViewer) return;
    Listen(imagesScrollRect->OnShotTapped(), std::function<void(int)>([this](int index) { OpenViewer(index); }));
    Listen(screenshotViewer->OnClosed(),
           std::function<void(int)>([this](int index) { imagesScrollRect->ShowShot(index); }));
}

void AddonScreenView::OpenViewer(int index) {
    std::vector<std::string> keys;
    for (const auto& image : imagesScrollRect->Images())
        if (image) keys.push_back(image->fileKey());
    // The viewer is not opened with an empty list, as when no images are placed yet.
    if (!keys.empty()) screenshotViewer->Open(std::move(keys), index);
}

}  // namespace screens
