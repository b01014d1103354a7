#pragma once
// One row of the Category table. Each command property returns a new command object.

#include <memory>
#include <optional>
#include <string>

namespace catalogue {

class CreateCategoryCommand;
class InsertCategoryCommand;
class SelectCategoryCommand;
class SelectCategoriesIdCommand;

class Category {
public:
    int Id = 0;
    int CategoryNameLocalizationId = 0;
    // Absent is written as NULL, empty as an empty text.
    std::optional<std::string> PreviewImageFileKey;

    static std::shared_ptr<catalogue::CreateCategoryCommand> CreateTableCommand();
    static std::shared_ptr<catalogue::InsertCategoryCommand> InsertCommand();
    static std::shared_ptr<catalogue::SelectCategoryCommand> SelectCommand();
    static std::shared_ptr<catalogue::SelectCategoriesIdCommand> SelectCategoriesIdCommand();
};

}  // namespace catalogue
