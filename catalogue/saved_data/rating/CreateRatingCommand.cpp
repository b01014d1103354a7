/*
 * Allows one rate per add-on, above 0 and up to 5, so 0 is refused.
 */
#include "catalogue/saved_data/rating/CreateRatingCommand.h"

namespace catalogue {

std::string CreateRatingCommand::Command() const {
    return "CREATE TABLE IF NOT EXISTS Rating(AddonId INTEGER NOT NULL,Rate REAL NOT NULL CHECK(Rate > 0 AND "
           "Rate <= 5),UNIQUE(AddonId))";
}

}  // namespace catalogue
