#pragma once
// Anchors its rectangle to the screen's safe area (the part free of cut-outs and system bars) when
// it is created.

#include "engine/scene/Component.h"

namespace ui {

class SaveZoneFitter : public engine::ComponentT<SaveZoneFitter> {
public:
    void Awake() override;
};

}  // namespace ui
