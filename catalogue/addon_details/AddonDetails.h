#pragma once
// An add-on's type and the size of its packed file, a row of the AddonDetails table (written by the
// conversion tool beside the tables older catalogues have).

#include <cstdint>
#include <memory>

#include "catalogue/addon_details/AddonType.h"

namespace catalogue {

class CreateAddonDetailsCommand;
class InsertAddonDetailsCommand;

class AddonDetails {
public:
    int AddonId = 0;
    AddonType Type = AddonType::Addon;
    std::int64_t FileSize = 0;  // bytes

    static std::shared_ptr<CreateAddonDetailsCommand> CreateTableCommand();
    static std::shared_ptr<InsertAddonDetailsCommand> InsertCommand();
};

}  // namespace catalogue
