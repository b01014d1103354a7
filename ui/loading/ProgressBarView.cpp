/*
 * Hands the bar's image reference to the remap it is given.
 */
#include "ui/loading/ProgressBarView.h"

#include "engine/scene/ReferenceRemap.h"

namespace ui {

void ProgressBarView::RemapReferences(const engine::ReferenceRemap& remap) {
    remap(image);
}

}  // namespace ui
