#pragma once
// The add-ons handed to the game successfully, each with the time of its latest hand-off, kept in the
// saved app state by stable key (KeyedAddonList). Changes come from the main thread; card queries ask
// IsInstalled from worker threads, so the list is guarded.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "favorites/KeyedAddonList.h"
#include "persistence/IDataPersistence.h"

namespace favorites {

class InstalledAddonsSystem : public persistence::IDataPersistence {
public:
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>>;
    // Seconds since 1970 (UTC).
    using Clock = std::function<long long()>;

    InstalledAddonsSystem();
    // Takes the catalogue's keys when it opens.
    explicit InstalledAddonsSystem(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider);

    // Raised on the main thread with the add-on just marked.
    engine::Event<int> OnInstalled;

    // Remembers the hand-off now; an add-on installed again moves first.
    void MarkInstalled(int addonID);
    bool IsInstalled(int addonID) const;
    // The ids, latest hand-off first.
    std::vector<int> InstalledAddons() const;
    // The time of the add-on's latest hand-off, 0 when it has none.
    long long InstalledAt(int addonID) const;

    void UseKeys(std::shared_ptr<const catalogue::AddonKeyTable> keys);
    void SetClock(Clock clock) { _clock = std::move(clock); }

    void LoadData(const persistence::GameData& gameData) override;
    void SaveData(persistence::GameData& gameData) override;

private:
    mutable std::mutex _mutex;
    KeyedAddonList _installed;  // oldest first
    Clock _clock;
    engine::Connection _keysRead;
};

}  // namespace favorites
