/*
 * Binds each component class of the kit to the string that scene files use for it, in one pass
 * over the registry passed in. A plain entry needs just the name, since the fields declare
 * themselves on the component. The chained calls add what a name alone does not give: a parent
 * kind whose properties are taken over, or a property that runs code when it is set.
 */
#include "ui/layout/UiKitComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "ui/layout/CaptionWithRebound.h"
#include "ui/layout/ChildrensListChangedNotifier.h"
#include "ui/layout/LinkInText.h"
#include "ui/layout/OnTransformParentChangedNotifier.h"
#include "ui/layout/RectTransformSizeChangedNotifier.h"
#include "ui/layout/SafeAreaBleed.h"
#include "ui/layout/SaveZoneFitter.h"
#include "ui/layout/core/SaveZoneFitter.h"
#include "ui/loading/BubbleFadeAnimation.h"
#include "ui/loading/DynamicProgressBarView.h"
#include "ui/loading/FadeAnimation.h"
#include "ui/loading/HorizontalLoadingElement.h"
#include "ui/loading/ImageLoadingBar.h"
#include "ui/loading/LoadingPercentsText.h"
#include "ui/loading/ProgressBarView.h"
#include "ui/loading/RoundingLoadingElement.h"
#include "ui/loading/SliderLoadingBar.h"
#include "ui/loading/StaticRoundingLoadingElement.h"
#include "ui/scrolls/FixedScrollRect.h"
#include "ui/scrolls/InfinityScrollRect.h"
#include "ui/scrolls/LinkedScrollRect.h"
#include "ui/scrolls/ScrollRectLastElementOnScreenChecker.h"
#include "ui/scrolls/ScrollRectWithEvents.h"

namespace ui {

// The string is the key that templates use, so renaming a class must leave its string as it is.
void RegisterUiKitComponents(engine::ComponentRegistry& r) {
    // ScrollRect is not registered in this function, which is why the interface widgets have to
    // come first.
    r.Register<ScrollRectWithEvents>("ScrollRectWithEvents").Inherits("ScrollRect");
    r.Register<FixedScrollRect>("FixedScrollRect");
    r.Register<LinkedScrollRect>("LinkedScrollRect").Inherits("ScrollRect");
    r.Register<InfinityScrollRect>("InfinityScrollRect");
    r.Register<ScrollRectLastElementOnScreenChecker>("ScrollRectLastElementOnScreenChecker");

    // The fields are declared with the components.
    r.Register<FadeAnimation>("FadeAnimation");
    r.Register<BubbleFadeAnimation>("BubbleFadeAnimation");
    r.Register<ProgressBarView>("ProgressBarView");
    // Parent kinds stand before the kinds that inherit them; keep that order when moving entries.
    r.Register<DynamicProgressBarView>("DynamicProgressBarView").Inherits("ProgressBarView");
    r.Register<ImageLoadingBar>("ImageLoadingBar");
    r.Register<SliderLoadingBar>("SliderLoadingBar");
    r.Register<LoadingPercentsText>("LoadingPercentsText");
    r.Register<RoundingLoadingElement>("RoundingLoadingElement");
    r.Register<StaticRoundingLoadingElement>("StaticRoundingLoadingElement").Inherits("RoundingLoadingElement");
    r.Register<HorizontalLoadingElement>("HorizontalLoadingElement");

    r.Register<SaveZoneFitter>("SaveZoneFitter");
    r.Register<SafeAreaBleed>("SafeAreaBleed");
    // Two classes are called SaveZoneFitter; the prefix keeps the ui::core one apart from the ui
    // one in templates.
    r.Register<core::SaveZoneFitter>("Core.SaveZoneFitter");
    r.Register<ChildrensListChangedNotifier>("ChildrensListChangedNotifier");
    r.Register<RectTransformSizeChangedNotifier>("RectTransformSizeChangedNotifier");
    r.Register<OnTransformParentChangedNotifier>("OnTransformParentChangedNotifier");
    // The text goes through SetText instead of straight into a field, so a template's value takes
    // the same path as a call.
    r.Register<CaptionWithRebound>("CaptionWithRebound")
        .Property<std::string>("text", [](CaptionWithRebound& c, const std::string& v) { c.SetText(v); });
    r.Register<LinkInText>("LinkInText");
}

}  // namespace ui
