#include "widgets/addon_cards/AddonScrollRectCardView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Injector.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/tween/Tweens.h"
#include "ui/popups/WidgetField.h"

namespace widgets {

AddonScrollRectCardView::AddonScrollRectCardView(const AddonScrollRectCardView& other)
    : engine::ComponentT<AddonScrollRectCardView>(other),
      openAddonButton(other.openAddonButton),
      previewDBImageLoader(other.previewDBImageLoader),
      previewImage(other.previewImage),
      isFavoriteToggle(other.isFavoriteToggle),
      addonNameText(other.addonNameText) {}

AddonScrollRectCardView::~AddonScrollRectCardView() {
    if (ViewModel) {
        ViewModel->AddonCardData.OnChanged.Unsubscribe(_dataSubscription);
        ViewModel->Dispose();
    }
}

void AddonScrollRectCardView::Inject(engine::IInjector& injector) {
    Construct(injector.Resolve<AddonsScrollRectCardViewModel>());
}

void AddonScrollRectCardView::Construct(std::shared_ptr<AddonsScrollRectCardViewModel> viewModel) {
    if (!viewModel) throw engine::ArgumentError("An add-on card needs its view-model.");
    ViewModel = std::move(viewModel);
}

void AddonScrollRectCardView::RemapReferences(const engine::ReferenceRemap& remap) {
    remap(openAddonButton);
    remap(previewDBImageLoader);
    remap(previewImage);
    remap(isFavoriteToggle);
    remap(addonNameText);
}

void AddonScrollRectCardView::BindWidgets() {
    const engine::GameObject& root = gameObject();
    ui::BindWidgetField(openAddonButton, root, "openAddonButton");
    ui::BindWidgetField(previewDBImageLoader, root, "previewDBImageLoader");
    ui::BindWidgetField(previewImage, root, "previewImage");
    ui::BindWidgetField(isFavoriteToggle, root, "isFavoriteToggle");
    ui::BindWidgetField(addonNameText, root, "addonNameText");
}

void AddonScrollRectCardView::Awake() {
    BindWidgets();
    if (!ViewModel) throw engine::InvalidOperation("The add-on card \"" + gameObject().name() +
                                                   "\" was made without its view-model.");
    // Kept for the card's life: every data read of every binding shows here.
    _dataSubscription = ViewModel->AddonCardData.OnChanged.Subscribe(
        [self = engine::Handle<AddonScrollRectCardView>(this)](const std::shared_ptr<const AddonCardDto>& data) {
            if (AddonScrollRectCardView* card = self.TryGet()) card->OnAddonCardDataChanged(data);
        });
}

void AddonScrollRectCardView::Initialize(const std::shared_ptr<const AddonCardDto>& addonCardData) {
    if (!addonCardData) throw engine::ArgumentError("An add-on card was bound to no data.");
    // A re-bound card drops what it was loading for its previous add-on.
    ViewModel->CancelLoad();
    previewDBImageLoader->Unload();
    _previewKey.clear();
    addonNameText->SetLocalizationId(-1);
    isFavoriteToggle->SetIsOnWithoutNotify(false);
    ViewModel->AddonId = addonCardData->AddonId;
    ViewModel->LoadData().Forget();
}

void AddonScrollRectCardView::OnAddonCardDataChanged(const std::shared_ptr<const AddonCardDto>& addonCardData) {
    if (!addonCardData || addonCardData->AddonId != ViewModel->AddonId) return;
    addonNameText->SetLocalizationId(addonCardData->AddonNameLocalizationId);
    isFavoriteToggle->SetIsOnWithoutNotify(addonCardData->IsFavoriteAddon);
    _previewKey = addonCardData->PreviewImageKey;
    if (_previewWanted) LoadPreview();
}

void AddonScrollRectCardView::LoadPreview() {
    if (_previewKey.empty() || previewDBImageLoader->fileKey() == _previewKey) return;
    previewDBImageLoader->SetLoadingState();
    previewDBImageLoader->Load(_previewKey).Forget();
}

void AddonScrollRectCardView::SetPreviewWanted(bool wanted) {
    if (wanted == _previewWanted) return;
    _previewWanted = wanted;
    if (wanted)
        LoadPreview();
    else
        previewDBImageLoader->Unload();
}

void AddonScrollRectCardView::SetupEventListeners(std::function<void(int)> onOpenAddonButtonClicked) {
    RemoveEventListeners();
    _openListener = openAddonButton->onClick().AddListener(
        [self = engine::Handle<AddonScrollRectCardView>(this), open = std::move(onOpenAddonButtonClicked)] {
            if (AddonScrollRectCardView* card = self.TryGet()) open(card->ViewModel->AddonId);
        });
    _toggleListener = isFavoriteToggle->onValueChanged().AddListener(
        [self = engine::Handle<AddonScrollRectCardView>(this)](bool isOn) {
            if (AddonScrollRectCardView* card = self.TryGet()) card->ViewModel->SetAddonIsFavorite(isOn);
        });
}

void AddonScrollRectCardView::RemoveEventListeners() {
    // Only our own listeners: the sound players listen too.
    if (_openListener && openAddonButton) openAddonButton->onClick().RemoveListener(_openListener);
    if (_toggleListener && isFavoriteToggle) isFavoriteToggle->onValueChanged().RemoveListener(_toggleListener);
    _openListener = 0;
    _toggleListener = 0;
}

void AddonScrollRectCardView::OnDespawned() {
    if (previewImage) {
        engine::Tweens::Kill(previewImage);
        previewImage->SetColor(previewImage->color().WithAlpha(0.f));
    }
    RemoveEventListeners();
    if (ViewModel) ViewModel->CancelLoad();
    if (previewDBImageLoader) previewDBImageLoader->Unload();
    if (addonNameText) addonNameText->SetLocalizationId(-1);
    _previewKey.clear();
    _previewWanted = true;
}

}  // namespace widgets
