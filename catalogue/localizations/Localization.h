#pragma once
// One row of the Localization table: a catalogue text in every locale it has. Each command property returns a
// new command object.

#include <memory>

#include "catalogue/LocalizedString.h"

namespace catalogue {

class CreateLocalizationCommand;
class InsertLocalizationCommand;
class SelectAllLocalizationColumnsCommand;
class SelectLocalizedStringCommand;

class Localization {
public:
    int Id = 0;
    catalogue::LocalizedString LocalizedString;

    static std::shared_ptr<catalogue::CreateLocalizationCommand> CreateTableCommand();
    static std::shared_ptr<catalogue::InsertLocalizationCommand> InsertCommand();
    static std::shared_ptr<catalogue::SelectAllLocalizationColumnsCommand> SelectAllCommand();
    static std::shared_ptr<catalogue::SelectLocalizedStringCommand> SelectLocalizedStringCommand();
};

}  // namespace catalogue
