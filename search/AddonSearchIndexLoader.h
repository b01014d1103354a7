#pragma once
// Builds the search index of one language from the catalogue: one query through the executor, the
// folding done on the worker thread that reads the rows, so the main thread only waits.

#include <memory>
#include <string>

#include "catalogue/DataBaseCommandExecutor.h"
#include "engine/tasks/Task.h"
#include "search/AddonSearchIndex.h"

namespace search {

class AddonSearchIndexLoader {
public:
    // Fails with the executor's error (a language without a column is one).
    static engine::Task<std::shared_ptr<const AddonSearchIndex>> Load(
        std::shared_ptr<catalogue::DataBaseCommandExecutor> executor, std::string locale);
};

}  // namespace search
