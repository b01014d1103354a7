#pragma once
// The saved app state: the sound setting and the favourite add-on ids, in the order they were added.

#include <vector>

namespace persistence {

struct GameData {
    bool isVolumeOn = true;
    std::vector<int> favoriteAddonsID;
};

}  // namespace persistence
