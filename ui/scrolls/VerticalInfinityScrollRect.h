#pragma once
// The endless scroll along y: the content's pivot is put at its top and its vertical layout
// group's top padding absorbs the moved children.

#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scrolls/BaseInfinityScrollRect.h"

namespace ui {

class VerticalInfinityScrollRect final : public BaseInfinityScrollRect {
public:
    explicit VerticalInfinityScrollRect(engine::Handle<engine::ScrollRect> scrollRect);

    void OnScroll() override;
    bool TryMoveLastElementToFirst();
    bool TryMoveFirstElementToLast();

private:
    engine::Handle<engine::VerticalLayoutGroup> _contentLayoutGroup;
};

}  // namespace ui
