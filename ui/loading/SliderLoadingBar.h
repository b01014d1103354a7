/*
 * Passes a loading bar's progress on to a slider as it comes, with no clamping or tween here.
 * Updates that come while no slider is set are dropped.
 */
#pragma once
#include "engine/scene/Field.h"
// A loading bar shown by a slider's value.

#include "engine/scene/Handle.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/Slider.h"
#include "ui/loading/LoadingBar.h"

namespace ui {

class SliderLoadingBar : public engine::ComponentT<SliderLoadingBar, LoadingBar> {
public:
    void UpdateProgress(float value) override {
        if (engine::Slider* slider = _loadingBar.TryGet()) slider->SetValue(value);
    }
    // Later updates go to the new slider; the progress so far is not carried over.
    void SetLoadingBar(engine::Handle<engine::Slider> slider) { _loadingBar = std::move(slider); }

private:
    engine::Ref<engine::Slider> _loadingBar{this, "loadingBar"};
};

}  // namespace ui
