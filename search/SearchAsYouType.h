#pragma once
// Runs the add-on search as the user types: a search starts once the query and the filter have stayed
// the same for a short pause (0.15 s on the real clock, so a stopped game clock does not hold it),
// and only the newest request's result is handed on; one that a newer request overtook is dropped.
// Results arrive on the main loop. Destroying this object (or Cancel) drops what is pending.
// Main thread only; make it with std::make_shared.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "search/AddonSearch.h"
#include "search/VersionFilter.h"

namespace search {

class SearchAsYouType : public std::enable_shared_from_this<SearchAsYouType> {
public:
    static constexpr double kPause = 0.15;

    using ResultHandler = std::function<void(const std::vector<int>& addonIds)>;

    SearchAsYouType(std::shared_ptr<AddonSearch> search, ResultHandler onResult, double pause = kPause);
    ~SearchAsYouType();

    // The query or the filter changed: the search runs after the pause unless another request comes.
    void Request(std::string locale, std::string query, VersionFilter filter);
    // Runs at once (a version picked from the list, the query cleared).
    void RequestNow(std::string locale, std::string query, VersionFilter filter);
    // Drops the pending request and any result in flight.
    void Cancel();
    // A request waits for its pause or its result.
    bool IsBusy() const { return _busy; }

private:
    void Start(std::string locale, std::string query, VersionFilter filter, double pause);
    static engine::Task<void> Run(std::weak_ptr<SearchAsYouType> weak, std::uint64_t generation,
                                  std::string locale, std::string query, VersionFilter filter, double pause,
                                  engine::CancellationToken token);

    std::shared_ptr<AddonSearch> _search;
    ResultHandler _onResult;
    double _pause;
    std::uint64_t _generation = 0;
    bool _busy = false;
    std::unique_ptr<engine::CancellationTokenSource> _pending;
};

}  // namespace search
