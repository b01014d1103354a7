#pragma once
// The add-on search of the list screens: the index of the language in use is built once in the
// background (see AddonSearchIndexLoader) and kept in memory; asking for another language drops it
// and builds that one. Each search runs on a worker thread over the index, not as a query.
// Main thread only; make it with std::make_shared (its background work keeps it alive).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/DataBaseCommandExecutor.h"
#include "engine/core/Event.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "search/AddonSearchIndex.h"
#include "search/VersionFilter.h"

namespace search {

class AddonSearch : public std::enable_shared_from_this<AddonSearch> {
public:
    explicit AddonSearch(std::shared_ptr<catalogue::DataBaseCommandExecutor> executor);

    const std::shared_ptr<catalogue::DataBaseCommandExecutor>& executor() const { return _executor; }

    // Starts building the language's index unless it is built or being built (call it when the
    // language changes, so the first search does not wait).
    void Prepare(const std::string& locale);
    // Builds the index of each newly selected language as soon as the selection changes.
    void Follow(engine::LocalizationSettings& localization);
    // The language's index is built (a search in it runs without waiting for the catalogue).
    bool IsReady(const std::string& locale) const;
    // The language's index; a failed build fails this and is tried again on the next call.
    engine::Task<std::shared_ptr<const AddonSearchIndex>> Index(std::string locale);
    // The ids of the add-ons that match, names' matches first (see AddonSearchIndex::Find).
    engine::Task<std::vector<int>> Find(std::string locale, std::string query, VersionFilter filter);
    // "All versions", then the versions the catalogue lists, newest first.
    engine::Task<std::vector<VersionFilter>> VersionOptions(std::string locale);

private:
    using IndexPtr = std::shared_ptr<const AddonSearchIndex>;
    struct Build {
        std::string locale;
        engine::CompletionSource<IndexPtr> ready;
        bool failed = false;
    };
    static engine::Task<void> RunBuild(std::shared_ptr<AddonSearch> self, std::shared_ptr<Build> build);

    std::shared_ptr<catalogue::DataBaseCommandExecutor> _executor;
    std::shared_ptr<Build> _build;
    engine::Connection _localeChanged;
};

}  // namespace search
