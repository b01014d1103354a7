#pragma once
// The one installable file of an add-on, a row of the AddonFile table. Each command property returns a new
// command object.

#include <memory>
#include <string>

namespace catalogue {

class CreateAddonFilesCommand;
class InsertAddonFilesCommand;
class SelectAddonFileKeysCommand;

class AddonFile {
public:
    int AddonId = 0;
    std::string FileKey;

    static std::shared_ptr<catalogue::CreateAddonFilesCommand> CreateTableCommand();
    static std::shared_ptr<catalogue::InsertAddonFilesCommand> InsertCommand();
    static std::shared_ptr<catalogue::SelectAddonFileKeysCommand> SelectAddonFileKeyCommand();
};

}  // namespace catalogue
