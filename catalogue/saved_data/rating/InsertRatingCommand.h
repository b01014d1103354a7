#pragma once
// Sets an add-on's rate; the rate is written in decimal notation with a point.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/saved_data/rating/Rating.h"

namespace catalogue {

class InsertRatingCommand : public ICommand {
public:
    Rating Value;

    std::string Command() const override;
};

}  // namespace catalogue
