#pragma once
// Writes the rows of one converted category: its name's Localization row, then the Category row with the
// folder's id. Make it with std::make_shared: its tasks keep it alive.

#include <memory>

#include "engine/tasks/Task.h"

namespace catalogue {
class DataBaseCommandExecutor;
}

namespace fill_converter::categories {

class CategoryFilesConverter;

class CategoryToDatabaseSerializer : public std::enable_shared_from_this<CategoryToDatabaseSerializer> {
public:
    explicit CategoryToDatabaseSerializer(
        std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor);

    // The converter must stay alive until the task ends.
    engine::Task<void> WriteToDatabase(const CategoryFilesConverter& converter);

private:
    std::shared_ptr<catalogue::DataBaseCommandExecutor> _commandExecutor;
};

}  // namespace fill_converter::categories
