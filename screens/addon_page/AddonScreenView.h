#pragma once
// The add-on page: the name as the title, the screenshot strip, the description, the favourite star,
// and the Versions and Install buttons. The versions button is there only when the add-on lists
// its versions. A tap on the strip opens the screenshot viewer on that shot; closing it puts the strip
// on the shot the viewer showed last.

#include <functional>

#include "engine/localization/LocalizedText.h"
#include "engine/scene/Field.h"
#include "frame/ui/BaseScreenView.h"
#include "localization/LocalizedLabelFromDB.h"
#include "screens/addon_page/AddonScreenDto.h"
#include "screens/addon_page/ImagesScrollRect.h"
#include "screens/addon_page/ScreenshotViewer.h"

namespace screens {

class AddonScreenView final : public engine::ComponentT<AddonScreenView, frame::BaseScreenView> {
public:
    using Click = std::function<void()>;

    engine::Widget<localization::LocalizedLabelFromDB> addonNameText{this, "addonNameText"};
    engine::Widget<localization::LocalizedLabelFromDB> descriptionText{this, "descriptionText"};
    engine::Widget<engine::Button> backButton{this, "backButton"};
    engine::Widget<engine::Toggle> isFavoriteToggle{this, "isFavoriteToggle"};
    engine::Widget<engine::Button> versionsButton{this, "versionsButton"};
    engine::Widget<engine::Button> installButton{this, "installButton"};
    engine::Widget<ImagesScrollRect> imagesScrollRect{this, "imagesScrollRect"};
    engine::Widget<engine::LocalizedText> addonTypeText{this, "addonTypeText", engine::Optional};
    // Inactive until the size or the versions are known.
    engine::Widget<engine::LocalizedText> addonSizeText{this, "addonSizeText", engine::Optional};
    engine::Widget<engine::LocalizedText> versionsInlineText{this, "versionsInlineText", engine::Optional};
    engine::Widget<ScreenshotViewer> screenshotViewer{this, "ScreenshotViewer", engine::Optional};

    // Shows the data; one frame after the screenshots are placed the strip snaps to the first.
    engine::Task<void> Initialize(AddonScreenDto addonData);
    // The type, the size and the versions in one line ("1.20, 1.21"); the popup keeps the full list.
    void ShowDetails(const AddonScreenDto& addonData);
    // The install button's label reads "Install again" (for an add-on handed to the game before).
    void ShowInstallAgain();
    void SetupEventListeners(Click onBackButtonClicked, std::function<void(bool)> onFavoriteToggled,
                             Click onInstallButtonClicked, Click onVersionsButtonClicked);

private:
    void OpenViewer(int index);
};

}  // namespace screens
