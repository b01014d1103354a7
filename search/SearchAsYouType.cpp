/*
 * Debounces search requests and hands on only the latest result. Request and RequestNow both go
 * through Start, which cancels the previous run, takes the new generation number and launches Run
 * as a detached coroutine. Run compares that number with the current one before it searches and
 * again before it reports.
 */
#include "search/SearchAsYouType.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace search {

SearchAsYouType::SearchAsYouType(std::shared_ptr<AddonSearch> search, ResultHandler onResult, double pause)
    : _search(std::move(search)), _onResult(std::move(onResult)), _pause(pause) {}

SearchAsYouType::~SearchAsYouType() {
    if (_pending) _pending->Cancel();
}

void SearchAsYouType::Request(std::string locale, std::string query, VersionFilter filter) {
    Start(std::move(locale), std::move(query), std::move(filter), _pause);
}

void SearchAsYouType::RequestNow(std::string locale, std::string query, VersionFilter filter) {
    Start(std::move(locale), std::move(query), std::move(filter), 0.0);
}

void SearchAsYouType::Cancel() {
    // The new number makes each earlier Run fail its check, even one whose search finishes despite
    // the cancelled token.
    ++_generation;
    _busy = false;
    if (_pending) _pending->Cancel();
    _pending.reset();
}

void SearchAsYouType::Start(std::string locale, std::string query, VersionFilter filter, double pause) {
    // Must come first: it advances _generation, which is then passed to Run as this request's own
    // number.
    Cancel();
    _busy = true;
    _pending = std::make_unique<engine::CancellationTokenSource>();
    Run(weak_from_this(), _generation, std::move(locale), std::move(query), std::move(filter), pause,
        _pending->Token())
        .Forget();
}

// Static with a weak pointer, so a waiting search does not keep the object alive; each use locks
// it anew.
engine::Task<void> SearchAsYouType::Run(std::weak_ptr<SearchAsYouType> weak, std::uint64_t generation,
                                        std::string locale, std::string query, VersionFilter filter,
                                        double pause, engine::CancellationToken token) {
    std::vector<int> ids;
    try {
        if (pause > 0.0) {
            auto wait = engine::Delay(pause, engine::ClockKind::Real, token);
            co_await std::move(wait);
        }
        std::shared_ptr<AddonSearch> search;
        // `self` ends with this statement; only the AddonSearch is held across the await below.
        if (auto self = weak.lock(); self && self->_generation == generation) search = self->_search;
        if (!search) co_return;
        auto find = search->Find(std::move(locale), std::move(query), std::move(filter));
        ids = co_await std::move(find);
    } catch (const engine::OperationCanceled&) {
        co_return;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The add-on search failed: ") + e.what());
        if (auto self = weak.lock(); self && self->_generation == generation) self->_busy = false;
        co_return;
    }
    auto self = weak.lock();
    if (!self || self->_generation != generation) co_return;  // overtaken or gone meanwhile
    // Cleared before the handler runs, so a new request made inside the handler keeps its own busy
    // state.
    self->_busy = false;
    if (self->_onResult) self->_onResult(ids);
}

}  // namespace search
