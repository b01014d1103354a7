/*
 * Makes the commands of the AddonImage table, a separate object per call for the caller to fill
 * in.
 */
#include "catalogue/addon_images/AddonImage.h"

#include "catalogue/addon_images/CreateAddonImageCommand.h"
#include "catalogue/addon_images/InsertAddonImageCommand.h"
#include "catalogue/addon_images/SelectAddonImageFileKeysCommand.h"

namespace catalogue {

std::shared_ptr<catalogue::CreateAddonImageCommand> AddonImage::CreateTableCommand() {
    return std::make_shared<catalogue::CreateAddonImageCommand>();
}

std::shared_ptr<catalogue::InsertAddonImageCommand> AddonImage::InsertCommand() {
    return std::make_shared<catalogue::InsertAddonImageCommand>();
}

// Within AddonImage this method's name hides the command class of the same name, so the type needs
// its catalogue:: qualifier here.
std::shared_ptr<catalogue::SelectAddonImageFileKeysCommand> AddonImage::SelectAddonImageFileKeysCommand() {
    return std::make_shared<catalogue::SelectAddonImageFileKeysCommand>();
}

}  // namespace catalogue
