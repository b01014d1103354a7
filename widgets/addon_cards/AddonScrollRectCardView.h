#pragma once
// One add-on card: its surface opens the add-on, the star marks it a favourite, the name follows the
// language, and the preview fades in over a placeholder. The card reads its own data when it is bound
// (Initialize) and shows it when it arrives; returned to its pool it drops its loads and its texture.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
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
    ~AddonScrollRectCardView() override;

    // Found by name under the card when unset.
    engine::Widget<engine::Button> openAddonButton{this, "openAddonButton"};
    engine::Widget<DBImageLoader> previewDBImageLoader{this, "previewDBImageLoader"};
    engine::Widget<engine::Image> previewImage{this, "previewImage"};
    engine::Widget<engine::Toggle> isFavoriteToggle{this, "isFavoriteToggle"};
    engine::Widget<localization::LocalizedLabelFromDB> addonNameText{this, "addonNameText"};
    // Shown on the cards of add-ons handed to the game; inactive in the template.
    engine::Widget<engine::Image> installedMark{this, "installedMark", engine::Optional};
    // The chip's text: the add-on's type.
    engine::Widget<engine::LocalizedText> addonTypeLabel{this, "addonTypeLabel", engine::Optional};
    // Each card gets its own from the container.
    std::shared_ptr<AddonsScrollRectCardViewModel> ViewModel{};

    void Inject(engine::IInjector& injector) override;
    void Construct(std::shared_ptr<AddonsScrollRectCardViewModel> viewModel);

    void Initialize(const std::shared_ptr<const AddonCardDto>& addonCardData);
    void SetupEventListeners(std::function<void(int)> onOpenAddonButtonClicked);
    void RemoveEventListeners();
    void OnDespawned();
    void OnAddonCardDataChanged(const std::shared_ptr<const AddonCardDto>& addonCardData);

    void Awake() override;

private:
    void LoadPreview();
    AddonsScrollRectCardViewModel& Model() const { return *ViewModel; }

    engine::Connection _dataChanged{};
    engine::Connections _listeners{};
    std::string _previewKey{};
};

}  // namespace widgets
