#include "screens/addon_page/AddonScreenView.h"

#include "engine/tasks/Waits.h"

namespace screens {

engine::Task<void> AddonScreenView::Initialize(AddonScreenDto addonData) {
    engine::Handle<AddonScreenView> self(this);
    self->addonNameText->SetLocalizationId(addonData.AddonNameLocalizationId);
    self->descriptionText->SetLocalizationId(addonData.AddonDescriptionLocalizationId);
    self->isFavoriteToggle->SetIsOnWithoutNotify(addonData.IsFavorite);
    self->versionsButton->gameObject().SetActive(addonData.Versions.has_value());
    self->imagesScrollRect->LoadImages(addonData.DescriptionImageKeys);
    co_await engine::YieldFrame();
    if (self) self->imagesScrollRect->Initialize();
}

void AddonScreenView::SetupEventListeners(Click onBackButtonClicked,
                                          std::function<void(bool)> onFavoriteToggled,
                                          Click onInstallButtonClicked, Click onVersionsButtonClicked) {
    RemoveEventListeners();
    Listen(backButton, std::move(onBackButtonClicked));
    Listen(isFavoriteToggle, std::move(onFavoriteToggled));
    Listen(installButton, std::move(onInstallButtonClicked));
    Listen(versionsButton, std::move(onVersionsButtonClicked));
    if (!screenshotViewer) return;
    Listen(imagesScrollRect->OnShotTapped(), std::function<void(int)>([this](int index) { OpenViewer(index); }));
    Listen(screenshotViewer->OnClosed(),
           std::function<void(int)>([this](int index) { imagesScrollRect->ShowShot(index); }));
}

void AddonScreenView::OpenViewer(int index) {
    std::vector<std::string> keys;
    for (const auto& image : imagesScrollRect->Images())
        if (image) keys.push_back(image->fileKey());
    if (!keys.empty()) screenshotViewer->Open(std::move(keys), index);
}

}  // namespace screens
