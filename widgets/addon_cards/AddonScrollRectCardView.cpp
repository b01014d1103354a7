/*
 * Shows one add-on at a time on a reusable card. Initialize blanks the widgets, sets the id and
 * starts the view-model's read; the result comes back through the subscription made in Awake to
 * OnAddonCardDataChanged, which fills the widgets and starts the preview. Construct must run
 * before Awake. The data subscription outlives a despawn, while the button and star listeners are
 * set anew for each use.
 */
#include "widgets/addon_cards/AddonScrollRectCardView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Injector.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tween/Tweens.h"

namespace widgets {

AddonScrollRectCardView::~AddonScrollRectCardView() {
    if (ViewModel) ViewModel->Dispose();
}

void AddonScrollRectCardView::Inject(engine::IInjector& injector) {
    Construct(injector.Resolve<AddonsScrollRectCardViewModel>());
}

void AddonScrollRectCardView::Construct(std::shared_ptr<AddonsScrollRectCardViewModel> viewModel) {
    if (!viewModel) throw engine::ArgumentError("An add-on card needs its view-model.");
    ViewModel = std::move(viewModel);
}

void AddonScrollRectCardView::Awake() {
    if (!ViewModel) throw engine::InvalidOperation("The add-on card \"" + gameObject().name() +
                                                   "\" was made without its view-model.");
    // Kept for the card's life: every data read of every binding shows here.
    _dataChanged = Model().AddonCardData.OnChanged.Subscribe(
        [self = engine::KeepAlive(*this)](const std::shared_ptr<const AddonCardDto>& data) {
            if (AddonScrollRectCardView* card = self.TryGet()) card->OnAddonCardDataChanged(data);
        });
}

void AddonScrollRectCardView::Initialize(const std::shared_ptr<const AddonCardDto>& addonCardData) {
    if (!addonCardData) throw engine::ArgumentError("An add-on card was bound to no data.");
    // A re-bound card drops what it was loading for its previous add-on.
    Model().CancelLoad();
    previewDBImageLoader->Unload();
    _previewKey.clear();
    addonNameText->SetLocalizationId(-1);
    // Set without notifying: the model still holds the previous id here, so a listener would clear
    // the favourite of that add-on.
    isFavoriteToggle->SetIsOnWithoutNotify(false);
    if (installedMark) installedMark->gameObject().SetActive(false);
    // Only the id is taken from the given record; what the card shows comes from the read started
    // next.
    Model().AddonId = addonCardData->AddonId;
    Model().LoadData().Forget();
}

void AddonScrollRectCardView::OnAddonCardDataChanged(const std::shared_ptr<const AddonCardDto>& addonCardData) {
    // Drops results for another add-on: on a card re-bound from 7 to 9, a late record for 7
    // changes nothing.
    if (!addonCardData || addonCardData->AddonId != Model().AddonId) return;
    addonNameText->SetLocalizationId(addonCardData->AddonNameLocalizationId);
    isFavoriteToggle->SetIsOnWithoutNotify(addonCardData->IsFavoriteAddon);
    if (installedMark) installedMark->gameObject().SetActive(addonCardData->IsInstalled);
    if (addonTypeLabel) addonTypeLabel->SetEntry("types." + std::string(catalogue::AddonTypes::Name(addonCardData->Type)));
    _previewKey = addonCardData->PreviewImageKey;
    LoadPreview();
}

void AddonScrollRectCardView::LoadPreview() {
    const std::string& key = _previewKey;
    // A repeated record with the same key does not load the picture again.
    if (key.empty() || previewDBImageLoader->fileKey() == key) return;
    previewDBImageLoader->SetLoadingState();
    previewDBImageLoader->Load(key).Forget();
}

void AddonScrollRectCardView::SetupEventListeners(std::function<void(int)> onOpenAddonButtonClicked) {
    RemoveEventListeners();
    _listeners.Add(openAddonButton->onClick().Subscribe(
        [self = engine::KeepAlive(*this), open = std::move(onOpenAddonButtonClicked)] {
            // The id is read at the click, so the listener follows a later re-bind.
            if (AddonScrollRectCardView* card = self.TryGet()) open(card->Model().AddonId);
        }));
    _listeners.Add(isFavoriteToggle->onValueChanged().Subscribe(
        [self = engine::KeepAlive(*this)](bool isOn) {
            if (AddonScrollRectCardView* card = self.TryGet()) card->Model().SetAddonIsFavorite(isOn);
        }));
}

void AddonScrollRectCardView::RemoveEventListeners() {
    _listeners.Clear();
}

void AddonScrollRectCardView::OnDespawned() {
    if (previewImage) {
        // The fade is stopped first, or it could raise the alpha again after it is set to 0.
        engine::Tweens::Kill(previewImage);
        previewImage->SetColor(previewImage->color().WithAlpha(0.f));
    }
    RemoveEventListeners();
    if (ViewModel) Model().CancelLoad();
    if (previewDBImageLoader) previewDBImageLoader->Unload();
    if (addonNameText) addonNameText->SetLocalizationId(-1);
    _previewKey.clear();
}

}  // namespace widgets
