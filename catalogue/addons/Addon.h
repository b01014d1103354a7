#pragma once
// One row of the Addon table. Each command property returns a new command object.

#include <memory>
#include <optional>
#include <string>

namespace catalogue {

class CreateAddonCommand;
class InsertAddonCommand;
class SelectAddonCommand;
class SelectAddonsIdCommand;

class Addon {
public:
    int Id = 0;
    int AddonNameLocalizationId = 0;
    std::string PreviewImageFileKey;
    std::optional<int> DescrtiptionLocalizationId;
    // Absent or empty is written as NULL.
    std::optional<std::string> Versions;

    static std::shared_ptr<catalogue::CreateAddonCommand> CreateTableCommand();
    static std::shared_ptr<catalogue::InsertAddonCommand> InsertCommand();
    static std::shared_ptr<catalogue::SelectAddonCommand> SelectAddonCommand();
    static std::shared_ptr<catalogue::SelectAddonsIdCommand> SelectAddonsIdCommand();
};

}  // namespace catalogue
