#include "ui/layout/UiKitComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "ui/layout/CaptionWithRebound.h"
#include "ui/layout/ChildrensListChangedNotifier.h"
#include "ui/layout/LinkInText.h"
#include "ui/layout/OnTransformParentChangedNotifier.h"
#include "ui/layout/RectTransformSizeChangedNotifier.h"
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

void RegisterUiKitComponents(engine::ComponentRegistry& r) {
    r.Register<ScrollRectWithEvents>("ScrollRectWithEvents").Inherits("ScrollRect");
    r.Register<FixedScrollRect>("FixedScrollRect");
    r.Register<LinkedScrollRect>("LinkedScrollRect")
        .Inherits("ScrollRect")
        .Field("minMagnitudeToDrag", &LinkedScrollRect::minMagnitudeToDrag);
    r.Register<InfinityScrollRect>("InfinityScrollRect")
        .Field("InititalizeOnStart", &InfinityScrollRect::InititalizeOnStart)
        .Property("childsPivot", &InfinityScrollRect::SetChildsPivot);
    r.Register<ScrollRectLastElementOnScreenChecker>("ScrollRectLastElementOnScreenChecker");

    r.Register<FadeAnimation>("FadeAnimation")
        .Field("canvasGroup", &FadeAnimation::canvasGroup)
        .Field("fadeDuration", &FadeAnimation::fadeDuration);
    r.Register<BubbleFadeAnimation>("BubbleFadeAnimation")
        .Field("canvasGroup", &BubbleFadeAnimation::canvasGroup)
        .Field("scaleUpFactor", &BubbleFadeAnimation::scaleUpFactor)
        .Field("scaleDuration", &BubbleFadeAnimation::scaleDuration)
        .Field("fadeDuration", &BubbleFadeAnimation::fadeDuration);
    r.Register<ProgressBarView>("ProgressBarView").Field("image", &ProgressBarView::image);
    r.Register<DynamicProgressBarView>("DynamicProgressBarView").Inherits("ProgressBarView");
    r.Register<ImageLoadingBar>("ImageLoadingBar").Property("image", &ImageLoadingBar::SetImage);
    r.Register<SliderLoadingBar>("SliderLoadingBar").Property("loadingBar", &SliderLoadingBar::SetLoadingBar);
    r.Register<LoadingPercentsText>("LoadingPercentsText");
    r.Register<RoundingLoadingElement>("RoundingLoadingElement")
        .Field("image", &RoundingLoadingElement::image)
        .Field("roundingSpeed", &RoundingLoadingElement::roundingSpeed)
        .Field("fillSpeed", &RoundingLoadingElement::fillSpeed)
        .Field("minFillAmount", &RoundingLoadingElement::minFillAmount);
    r.Register<StaticRoundingLoadingElement>("StaticRoundingLoadingElement")
        .Inherits("RoundingLoadingElement")
        .Field("maxFillAmount", &StaticRoundingLoadingElement::maxFillAmount);
    r.Register<HorizontalLoadingElement>("HorizontalLoadingElement")
        .Property("cooldown", &HorizontalLoadingElement::SetCooldown);

    r.Register<SaveZoneFitter>("SaveZoneFitter");
    r.Register<core::SaveZoneFitter>("Core.SaveZoneFitter");
    r.Register<ChildrensListChangedNotifier>("ChildrensListChangedNotifier");
    r.Register<RectTransformSizeChangedNotifier>("RectTransformSizeChangedNotifier");
    r.Register<OnTransformParentChangedNotifier>("OnTransformParentChangedNotifier");
    r.Register<CaptionWithRebound>("CaptionWithRebound")
        .Property<std::string>("text", [](CaptionWithRebound& c, const std::string& v) { c.SetText(v); });
    r.Register<LinkInText>("LinkInText");
}

}  // namespace ui
