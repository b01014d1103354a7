#pragma once
// How far the favourites were scrolled when a card opened its add-on's page, kept for the app's life
// so that the list comes back to that place; forgotten when the list is left for the main menu.

namespace screens {

struct FavoritesListPlace {
    float scrollOffset = 0.f;
};

}  // namespace screens
