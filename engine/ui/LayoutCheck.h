#pragma once
// Looks over what a scene shows for layout faults a user would meet at some screen shape: two
// interactive widgets on top of each other (a tap reaches only one), an interactive widget that
// lies outside the window, the safe area or under a blocked strip (the banner) without a scroll
// view to bring it in, and a text that needs more room than its rectangle gives.

#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Scene;

class LayoutCheck {
public:
    struct Area {
        Rect window;                // pixels, origin bottom-left
        Rect safe;                  // the part of the window not under a cut-out or system bar
        std::vector<Rect> blocked;  // strips nothing interactive may lie under (the banner)
    };

    // One line per fault, naming the objects' paths; empty when the layout is sound.
    static std::vector<std::string> Run(const Scene& scene, const Area& area);
};

}  // namespace engine
