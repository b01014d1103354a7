#pragma once
// Opens the app's popups on the screens' request and tracks the one opened last. Opening a popup
// gives a task that ends with its answer when it has closed. Creating the popup, pushing it and
// setting CurrentPopup happen inside the open call before it first waits, so a caller that does not
// await the open can take CurrentPopup at once.

#include <any>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/LocalizedStringReference.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "frame/navigation/IBackKeyLayer.h"
#include "frame/ui/RootCanvas.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/IBasePopupFactory.h"
#include "ui/popups/PopupAnswer.h"

namespace ui {

class LoadingQuitDialogPopupFactory;
class AdsDialogBoxPopupFactory;
class AddonVersionsPopupFactory;
class LoadingErrorPopupFactory;

class PopupHub final : public engine::ComponentT<PopupHub>, public frame::IBackKeyLayer {
public:
    // A copy starts with no popups; it is injected on its own.
    // The popup opened last, or the one popped last by CloseCurrentPopup; reads as absent once it
    // has closed.
    engine::Handle<BasePopup> CurrentPopup{};

    void Inject(engine::IInjector& injector) override;

    // Creates a popup with the factory under the root canvas, makes it current, pushes it and opens
    // it; the task ends with the popup's answer once it has closed (or went without closing).
    template <class TPopup>
    engine::Task<PopupAnswer> OpenPopup(IBasePopupFactory<TPopup>& factory, std::any param = {}) {
        return OpenCreated(engine::Handle<BasePopup>(factory.Create(RootObject())), std::move(param));
    }

    engine::Task<PopupAnswer> OpenAddonVersionsPopup(std::string versions);
    // With a cause, the popup's message names it (the text of that reference) instead of the general one.
    engine::Task<PopupAnswer> OpenLoadingErrorPopup(std::optional<engine::LocalizedStringReference> cause = {});
    engine::Task<PopupAnswer> OpenLoadingQuitDialogPopup();
    // Answers accepted when the offered ad's callback came, whatever its result.
    engine::Task<PopupAnswer> OpenAdsDialogBoxPopup();

    // Pops the top entry (it becomes CurrentPopup) and closes that popup if it is still there.
    engine::Task<void> CloseCurrentPopup();
    // Pushes CurrentPopup again, activates it and opens it without waiting.
    void OpenCurrentPopup(std::any param = {});

    // The back key closes the topmost open popup, as its close button would; with none open it is
    // not taken.
    int BackKeyOrder() const override { return PopupOrder; }
    bool TakeBackKey() override;

    // The stack, bottom first; entries of popups that closed themselves read as absent.
    const std::vector<engine::Handle<BasePopup>>& popups() const { return _popups; }

private:
    engine::GameObject& RootObject() const;
    engine::Task<PopupAnswer> OpenCreated(engine::Handle<BasePopup> popup, std::any param);
    static engine::Task<PopupAnswer> Answer(engine::Task<void> opening, engine::Task<PopupAnswer> answer);

    std::shared_ptr<LoadingQuitDialogPopupFactory> _loadingQuitDialogPopupFactory{};
    std::shared_ptr<AdsDialogBoxPopupFactory> _adsDialogBoxPopupFactory{};
    std::shared_ptr<AddonVersionsPopupFactory> _addonVersionsPopupFactory{};
    std::shared_ptr<LoadingErrorPopupFactory> _loadingErrorPopupFactory{};
    engine::Handle<frame::RootCanvas> _rootCanvas{};
    std::vector<engine::Handle<BasePopup>> _popups{};
};

}  // namespace ui
