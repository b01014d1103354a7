/*
 * Stamps each add-on with the time it was marked and converts these records to and from the saved
 * game data. Entries sit oldest first in one keyed list, so InstalledAddons reverses its copy,
 * while a new or repeated mark goes to the end. The catalogue's keys may arrive before or after
 * LoadData. The list is reached only under the mutex.
 */
#include "favorites/InstalledAddonsSystem.h"

#include <algorithm>

namespace favorites {

InstalledAddonsSystem::InstalledAddonsSystem()
    : _clock([] {
          return std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
              .count();
      }) {}

InstalledAddonsSystem::InstalledAddonsSystem(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider)
    : InstalledAddonsSystem() {
    if (!provider) return;
    // Takes a table that was read before this object existed; the subscription serves those
    // announced afterwards.
    if (provider->AddonKeys()) UseKeys(provider->AddonKeys());
    _keysRead = provider->OnAddonKeysRead.Subscribe(
        [this](std::shared_ptr<const catalogue::AddonKeyTable> keys) { UseKeys(std::move(keys)); });
}

void InstalledAddonsSystem::MarkInstalled(int addonID) {
    {
        std::lock_guard lock(_mutex);
        _installed.Add(addonID, _clock(), true);
    }
    // The mutex is not recursive, so a handler calling IsInstalled from inside the locked block
    // would deadlock.
    OnInstalled.Invoke(addonID);
}

bool InstalledAddonsSystem::IsInstalled(int addonID) const {
    std::lock_guard lock(_mutex);
    return _installed.Contains(addonID);
}

std::vector<int> InstalledAddonsSystem::InstalledAddons() const {
    std::lock_guard lock(_mutex);
    auto ids = _installed.Ids();
    std::reverse(ids.begin(), ids.end());
    return ids;
}

long long InstalledAddonsSystem::InstalledAt(int addonID) const {
    std::lock_guard lock(_mutex);
    // An entry the catalogue cannot map has an empty id, which equals no int, so it never matches.
    for (const auto& entry : _installed.Entries())
        if (entry.id == addonID) return entry.time;
    return 0;
}

void InstalledAddonsSystem::UseKeys(std::shared_ptr<const catalogue::AddonKeyTable> keys) {
    std::lock_guard lock(_mutex);
    _installed.UseKeys(std::move(keys));
}

void InstalledAddonsSystem::LoadData(const persistence::GameData& gameData) {
    // Kept in hand-off order whatever the file's order, so the latest stays first.
    auto installed = gameData.installedAddons;
    std::stable_sort(installed.begin(), installed.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::vector<persistence::SavedAddon> saved;
    std::vector<long long> times;
    // The latest hand-off of an add-on named twice wins: its first place from the end.
    std::reverse(installed.begin(), installed.end());
    for (const auto& entry : installed) {
        saved.push_back(entry.addon);
        times.push_back(entry.time);
    }
    std::lock_guard lock(_mutex);
    // Load keeps the first of each repeat: A 10, B 30, A 50 arrive here as A 50, B 30, A 10, and A
    // 10 is dropped. The backward walk then yields B 30, A 50.
    _installed.Load(std::move(saved), std::move(times));
    // Back to oldest first.
    std::vector<persistence::SavedAddon> keptSaved;
    std::vector<long long> keptTimes;
    for (auto it = _installed.Entries().rbegin(); it != _installed.Entries().rend(); ++it) {
        keptSaved.push_back(it->saved);
        keptTimes.push_back(it->time);
    }
    _installed.Load(std::move(keptSaved), std::move(keptTimes));
}

void InstalledAddonsSystem::SaveData(persistence::GameData& gameData) {
    std::lock_guard lock(_mutex);
    gameData.installedAddons.clear();
    for (const auto& entry : _installed.Entries()) gameData.installedAddons.push_back({entry.saved, entry.time});
}

}  // namespace favorites
