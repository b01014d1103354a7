#pragma once
// One screenshot row of the AddonImage table; Id order is display order. Each command property returns a new
// command object.

#include <memory>
#include <string>

namespace catalogue {

class CreateAddonImageCommand;
class InsertAddonImageCommand;
class SelectAddonImageFileKeysCommand;

class AddonImage {
public:
    int Id = 0;
    int AddonId = 0;
    std::string ImageFileKey;

    static std::shared_ptr<catalogue::CreateAddonImageCommand> CreateTableCommand();
    static std::shared_ptr<catalogue::InsertAddonImageCommand> InsertCommand();
    static std::shared_ptr<catalogue::SelectAddonImageFileKeysCommand> SelectAddonImageFileKeysCommand();
};

}  // namespace catalogue
