/*
 * Makes the commands of the AddonFile table. The methods are static and read no AddonFile object,
 * so the caller sets Value or AddonId on the returned command before asking for its text.
 */
#include "catalogue/addon_files/AddonFile.h"

#include "catalogue/addon_files/CreateAddonFilesCommand.h"
#include "catalogue/addon_files/InsertAddonFilesCommand.h"
#include "catalogue/addon_files/SelectAddonFileKeysCommand.h"

namespace catalogue {

std::shared_ptr<catalogue::CreateAddonFilesCommand> AddonFile::CreateTableCommand() {
    return std::make_shared<catalogue::CreateAddonFilesCommand>();
}

std::shared_ptr<catalogue::InsertAddonFilesCommand> AddonFile::InsertCommand() {
    return std::make_shared<catalogue::InsertAddonFilesCommand>();
}

std::shared_ptr<catalogue::SelectAddonFileKeysCommand> AddonFile::SelectAddonFileKeyCommand() {
    // AddonId starts at 0, and the query filters on 0 until it is set.
    return std::make_shared<catalogue::SelectAddonFileKeysCommand>();
}

}  // namespace catalogue
