/*
 * Shows progress by writing it straight to an image's fill amount, with no tween between. Reports
 * that come while there is no image are dropped.
 */
#pragma once
#include "engine/scene/Field.h"
// A progress bar drawn as an image's fill amount.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/loading/BaseProgressBarView.h"

namespace ui {

class ProgressBarView : public engine::ComponentT<ProgressBarView, BaseProgressBarView> {
public:
    engine::Ref<engine::Image> image{this, "image"};

    // Limits the top only: 1.3 is shown as 1, while 0.4 goes through unchanged.
    void Report(float value) override {
        if (engine::Image* i = image.TryGet()) i->SetFillAmount(value < 1.f ? value : 1.f);
    }
    void ReportToZero(float value) override {
        if (engine::Image* i = image.TryGet()) i->SetFillAmount(value > 0.f ? value : 0.f);
    }
};

}  // namespace ui
