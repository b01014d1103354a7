/*
 * Keeps an arc swinging between two fill amounts: the completion of each fill starts the opposite
 * one.
 */
#include "ui/loading/StaticRoundingLoadingElement.h"

namespace ui {

void StaticRoundingLoadingElement::Start() {
    ToBaseState();
    StartFillToMax();
}

void StaticRoundingLoadingElement::StartFillToMax() {
    // The completion may come after the element is gone, so the callback holds a handle and checks
    // it.
    engine::Handle<StaticRoundingLoadingElement> self(this);
    StartFill(maxFillAmount)->OnComplete([self] {
        if (StaticRoundingLoadingElement* s = self.TryGet()) s->StartFillToMin();
    });
}

void StaticRoundingLoadingElement::StartFillToMin() {
    engine::Handle<StaticRoundingLoadingElement> self(this);
    StartFill(minFillAmount)->OnComplete([self] {
        if (StaticRoundingLoadingElement* s = self.TryGet()) s->StartFillToMax();
    });
}

}  // namespace ui
