#pragma once
// Writes catalogue texts as Localization rows.

#include <memory>

#include "catalogue/LocalizedString.h"
#include "engine/tasks/Task.h"

namespace catalogue {
class DataBaseCommandExecutor;
}

namespace fill_converter {

class LocalizationTableController {
public:
    // Inserts the text as a new row and returns the row's Id (insert and last rowid in one execution).
    static engine::Task<int> AddLocalization(
        std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor,
        catalogue::LocalizedString value);
};

}  // namespace fill_converter
