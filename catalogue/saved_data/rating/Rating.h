#pragma once
// One row of the saved-data Rating table: the user's rate of an add-on.

namespace catalogue {

class Rating {
public:
    int AddonId = 0;
    float Rate = 0;
};

}  // namespace catalogue
