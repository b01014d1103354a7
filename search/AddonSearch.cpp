/*
 * Keeps one index build, for the language last asked for, and answers searches from it. Prepare
 * starts a build, RunBuild loads the index and completes the build's ready source, and Index waits
 * on that source, so callers for the same language share one load. Find and VersionOptions both go
 * through Index, and Find then does its matching on the task pool.
 */
#include "search/AddonSearch.h"

#include "engine/scene/KeepAlive.h"
#include "engine/tasks/TaskPool.h"
#include "search/AddonSearchIndexLoader.h"

namespace search {

AddonSearch::AddonSearch(std::shared_ptr<catalogue::DataBaseCommandExecutor> executor)
    : _executor(std::move(executor)) {}

void AddonSearch::Follow(engine::LocalizationSettings& localization) {
    // A weak pointer, so the subscription alone does not keep the search alive.
    std::weak_ptr<AddonSearch> weak = weak_from_this();
    _localeChanged = localization.OnSelectedLocaleChanged().Subscribe([weak](const engine::Locale& locale) {
        if (auto self = weak.lock()) self->Prepare(locale.code);
    });
    Prepare(localization.SelectedLocale().code);
}

bool AddonSearch::IsReady(const std::string& locale) const {
    return _build && _build->locale == locale && _build->ready.IsCompleted() && !_build->failed;
}

void AddonSearch::Prepare(const std::string& locale) {
    if (_build && _build->locale == locale && !_build->failed) return;
    _build = std::make_shared<Build>();
    _build->locale = locale;
    // The build is passed along because Prepare may replace _build while the load runs; the older
    // load then still completes its own build.
    RunBuild(engine::KeepAlive(*this), _build).Forget();
}

engine::Task<void> AddonSearch::RunBuild(std::shared_ptr<AddonSearch> self, std::shared_ptr<Build> build) {
    std::exception_ptr error;
    try {
        auto load = AddonSearchIndexLoader::Load(self->_executor, build->locale);
        build->ready.TrySetResult(co_await std::move(load));
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // Set before the waiters get the error, so one that asks again at once starts a new build.
        build->failed = true;
        build->ready.TrySetException(error);
    }
}

engine::Task<std::shared_ptr<const AddonSearchIndex>> AddonSearch::Index(std::string locale) {
    auto self = engine::KeepAlive(*this);
    Prepare(locale);
    // Held locally: a call for another language may replace _build during the wait, and this one
    // still returns the index it asked for.
    auto build = _build;
    auto wait = build->ready.GetTask();
    co_return co_await std::move(wait);
}

engine::Task<std::vector<int>> AddonSearch::Find(std::string locale, std::string query,
                                                 VersionFilter filter) {
    auto self = engine::KeepAlive(*this);
    auto indexTask = Index(std::move(locale));
    IndexPtr index = co_await std::move(indexTask);
    // The captured pointer keeps the index alive on the worker even if the build is replaced
    // meanwhile.
    auto work = [index, query = std::move(query), filter = std::move(filter)] {
        return index->Find(query, filter);
    };
    auto search = engine::TaskPool::Run(std::move(work));
    co_return co_await std::move(search);
}

engine::Task<std::vector<VersionFilter>> AddonSearch::VersionOptions(std::string locale) {
    auto self = engine::KeepAlive(*this);
    auto indexTask = Index(std::move(locale));
    IndexPtr index = co_await std::move(indexTask);
    co_return VersionFilter::Options(index->Versions());
}

}  // namespace search
