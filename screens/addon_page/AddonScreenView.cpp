#include "screens/addon_page/AddonScreenView.h"

#include "engine/localization/LocalizedText.h"
#include "engine/tasks/Waits.h"

namespace screens {

engine::Task<void> AddonScreenView::Initialize(AddonScreenDto addonData) {
    engine::Handle<AddonScreenView> self(this);
    self->addonNameText->SetLocalizationId(addonData.AddonNameLocalizationId);
    self->descriptionText->SetLocalizationId(addonData.AddonDescriptionLocalizationId);
    self->isFavoriteToggle->SetIsOnWithoutNotify(addonData.IsFavorite);
    self->versionsButton->gameObject().SetActive(addonData.Versions.has_value());
    if (addonData.IsInstalled) self->ShowInstallAgain();
    self->imagesScrollRect->LoadImages(addonData.DescriptionImageKeys);
    co_await engine::YieldFrame();
    if (self) self->imagesScrollRect->Initialize();
}

void AddonScreenView::ShowInstallAgain() {
    engine::GameObject* label = installButton->gameObject().Find("Label");
    if (!label) return;
    if (auto text = label->GetComponent<engine::LocalizedText>()) text->SetEntry("addons.installAgain");
}

void AddonScreenView::SetupEventListeners(Click onBackButtonClicked,
                                          std::function<void(bool)> onFavoriteToggled,
                                          Click onInstallButtonClicked, Click onVersionsButtonClicked) {
    RemoveEventListeners();
    Listen(backButton, std::move(onBackButtonClicked));
    Listen(isFavoriteToggle, std::move(onFavoriteToggled));
    Listen(installButton, std::move(onInstallButtonClicked));
    Listen(versionsButton, std::move(onVersionsButtonClicked));
}

}  // namespace screens
