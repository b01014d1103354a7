#pragma once
// One add-on card: its surface opens the add-on, the star marks it a favourite, the name follows the
// language, and the preview fades in over a placeholder. The card reads its own data when it is bound
// (Initialize) and shows it when it arrives; its preview loads only while the list wants it (cards
// far from the screen let their textures go).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "localization/LocalizedLabelFromDB.h"
#include "widgets/addon_cards/AddonCardDto.h"
#include "widgets/addon_cards/AddonsScrollRectCardViewModel.h"
#include "widgets/images/DBImageLoader.h"

namespace widgets {

class AddonScrollRectCardView final : public engine::ComponentT<AddonScrollRectCardView> {
public:
    AddonScrollRectCardView() = default;
    // A copy keeps the widget fields (remapped into the copy); it gets a view-model of its own.
    AddonScrollRectCardView(const AddonScrollRectCardView& other);
    ~AddonScrollRectCardView() override;

    // Found by name under the card when unset.
    engine::Handle<engine::Button> openAddonButton;
    engine::Handle<DBImageLoader> previewDBImageLoader;
    engine::Handle<engine::Image> previewImage;
    engine::Handle<engine::Toggle> isFavoriteToggle;
    engine::Handle<localization::LocalizedLabelFromDB> addonNameText;
    std::shared_ptr<AddonsScrollRectCardViewModel> ViewModel;

    void Inject(engine::IInjector& injector) override;
    void Construct(std::shared_ptr<AddonsScrollRectCardViewModel> viewModel);

    void Initialize(const std::shared_ptr<const AddonCardDto>& addonCardData);
    void SetupEventListeners(std::function<void(int)> onOpenAddonButtonClicked);
    void RemoveEventListeners();
    void OnDespawned();
    void OnAddonCardDataChanged(const std::shared_ptr<const AddonCardDto>& addonCardData);

    // Whether the preview should be loaded (near the screen) or let go (far from it).
    void SetPreviewWanted(bool wanted);
    bool IsPreviewWanted() const { return _previewWanted; }

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void BindWidgets();
    void LoadPreview();

    engine::SubscriptionId _dataSubscription = 0;
    engine::SubscriptionId _openListener = 0;
    engine::SubscriptionId _toggleListener = 0;
    std::string _previewKey;
    bool _previewWanted = true;
};

}  // namespace widgets
