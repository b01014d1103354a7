/*
 * Makes the create, insert and select commands of the Addon table. InsertAddonCommand holds an
 * Addon by value and so needs that class complete, which is why Addon.h merely forward-declares
 * the commands and they are included here.
 */
#include "catalogue/addons/Addon.h"

#include "catalogue/addons/CreateAddonCommand.h"
#include "catalogue/addons/InsertAddonCommand.h"
#include "catalogue/addons/SelectAddonCommand.h"
#include "catalogue/addons/SelectAddonsIdCommand.h"

namespace catalogue {

std::shared_ptr<catalogue::CreateAddonCommand> Addon::CreateTableCommand() {
    return std::make_shared<catalogue::CreateAddonCommand>();
}

std::shared_ptr<catalogue::InsertAddonCommand> Addon::InsertCommand() {
    return std::make_shared<catalogue::InsertAddonCommand>();
}

std::shared_ptr<catalogue::SelectAddonCommand> Addon::SelectAddonCommand() {
    return std::make_shared<catalogue::SelectAddonCommand>();
}

// CategoryId is unset in the new command, so it lists every add-on until the caller sets one.
std::shared_ptr<catalogue::SelectAddonsIdCommand> Addon::SelectAddonsIdCommand() {
    return std::make_shared<catalogue::SelectAddonsIdCommand>();
}

}  // namespace catalogue
