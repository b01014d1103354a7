#pragma once
// The endless scroll along x: the content's pivot is put at its left edge and its horizontal
// layout group's left padding absorbs the moved children.

#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/scrolls/BaseInfinityScrollRect.h"

namespace ui {

class HorizontalInfinityScrollRect final : public BaseInfinityScrollRect {
public:
    explicit HorizontalInfinityScrollRect(engine::Handle<engine::ScrollRect> scrollRect);

    void OnScroll() override;
    bool TryMoveLastElementToFirst();
    bool TryMoveFirstElementToLast();

private:
    engine::Handle<engine::HorizontalLayoutGroup> _contentLayoutGroup;
};

}  // namespace ui
