/*
 * Makes a new command object on each call; an insert command starts with a default Value, which
 * the caller fills before asking for the text.
 */
#include "catalogue/addon_details/AddonDetails.h"

#include "catalogue/addon_details/CreateAddonDetailsCommand.h"
#include "catalogue/addon_details/InsertAddonDetailsCommand.h"

namespace catalogue {

std::shared_ptr<CreateAddonDetailsCommand> AddonDetails::CreateTableCommand() {
    return std::make_shared<CreateAddonDetailsCommand>();
}

std::shared_ptr<InsertAddonDetailsCommand> AddonDetails::InsertCommand() {
    return std::make_shared<InsertAddonDetailsCommand>();
}

}  // namespace catalogue
