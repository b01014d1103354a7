/*
 * Hands out a new command object for each operation on the Localization table, so filling in one
 * command leaves the others alone; the command headers are needed here because make_shared wants
 * complete types.
 */
#include "catalogue/localizations/Localization.h"

#include "catalogue/localizations/CreateLocalizationCommand.h"
#include "catalogue/localizations/InsertLocalizationCommand.h"
#include "catalogue/localizations/SelectAllLocalizationColumnsCommand.h"
#include "catalogue/localizations/SelectLocalizedStringCommand.h"

namespace catalogue {

std::shared_ptr<catalogue::CreateLocalizationCommand> Localization::CreateTableCommand() {
    return std::make_shared<catalogue::CreateLocalizationCommand>();
}

std::shared_ptr<catalogue::InsertLocalizationCommand> Localization::InsertCommand() {
    return std::make_shared<catalogue::InsertLocalizationCommand>();
}

std::shared_ptr<catalogue::SelectAllLocalizationColumnsCommand> Localization::SelectAllCommand() {
    return std::make_shared<catalogue::SelectAllLocalizationColumnsCommand>();
}

// Inside the class this method's name hides the command class, so the return type needs its
// namespace.
std::shared_ptr<catalogue::SelectLocalizedStringCommand> Localization::SelectLocalizedStringCommand() {
    return std::make_shared<catalogue::SelectLocalizedStringCommand>();
}

}  // namespace catalogue
