#pragma once
#include <optional>

namespace ui {

// How a popup ended, as its opener reads it: taken when the popup closes, so it outlives the popup.
struct PopupAnswer {
    // False when the popup went without closing (the scene went).
    bool closed = false;
    // The popup's result flag, for kinds that have one (an ad watched, a leave confirmed).
    std::optional<bool> result;

    // Closed with a yes.
    bool accepted() const { return closed && result.value_or(false); }
};

}  // namespace ui
