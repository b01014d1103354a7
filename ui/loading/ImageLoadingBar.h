/*
 * Passes progress values straight to an image's fill amount, with the image either named in the
 * template or set from code.
 */
#pragma once
#include "engine/scene/Field.h"
// A loading bar drawn as an image's fill amount.

#include "engine/scene/Handle.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/Image.h"
#include "ui/loading/LoadingBar.h"

namespace ui {

class ImageLoadingBar : public engine::ComponentT<ImageLoadingBar, LoadingBar> {
public:
    void UpdateProgress(float value) override {
        // Without an image the value is dropped, not kept for an image set later.
        if (engine::Image* image = _image.TryGet()) image->SetFillAmount(value);
    }
    void SetImage(engine::Handle<engine::Image> image) { _image = std::move(image); }

private:
    engine::Ref<engine::Image> _image{this, "image"};
};

}  // namespace ui
