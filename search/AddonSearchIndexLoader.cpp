#include "search/AddonSearchIndexLoader.h"

#include "search/SelectAddonSearchTextsCommand.h"

namespace search {

engine::Task<std::shared_ptr<const AddonSearchIndex>> AddonSearchIndexLoader::Load(
    std::shared_ptr<catalogue::DataBaseCommandExecutor> executor, std::string locale) {
    auto command = std::make_shared<SelectAddonSearchTextsCommand>();
    command->Locale = locale;
    auto index = std::make_shared<AddonSearchIndex>(locale);
    // The read action runs on the worker thread; the index is not shared until the query has ended.
    auto read = [index](catalogue::DataBaseReader& reader) {
        while (reader.NextRow()) {
            // A row whose Id cannot be read is not in the list either (which says so); skip it here.
            const std::optional<int> read = reader.TryGetInt(0);
            if (!read) continue;
            const int id = *read;
            const std::string name = reader.IsNull(1) ? std::string() : reader.GetText(1);
            const std::string description = reader.IsNull(2) ? std::string() : reader.GetText(2);
            const std::string versions = reader.IsNull(3) ? std::string() : reader.GetText(3);
            index->Add(id, name, description, versions);
        }
    };
    auto task = executor->ExecuteReaderAsync(std::move(command), std::move(read));
    co_await std::move(task);
    co_return std::shared_ptr<const AddonSearchIndex>(std::move(index));
}

}  // namespace search
