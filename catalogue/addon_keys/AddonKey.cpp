/*
 * Makes a new command object on each call; the insert command's Value must be filled in before its
 * text is composed.
 */
#include "catalogue/addon_keys/AddonKey.h"

#include "catalogue/addon_keys/CreateAddonKeyCommand.h"
#include "catalogue/addon_keys/InsertAddonKeyCommand.h"

namespace catalogue {

std::shared_ptr<CreateAddonKeyCommand> AddonKey::CreateTableCommand() {
    return std::make_shared<CreateAddonKeyCommand>();
}

std::shared_ptr<InsertAddonKeyCommand> AddonKey::InsertCommand() {
    return std::make_shared<InsertAddonKeyCommand>();
}

}  // namespace catalogue
