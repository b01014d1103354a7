/*
 * Checks the list of favourite add-on ids and the record of installed add-ons through their public
 * calls, their change events and the save record. Each test builds its own system, drives it, and
 * compares the resulting list with one worked out by hand. Saving is checked by passing a GameData
 * record out of one system or into another, so the stored form is tested along with the list in
 * memory. One test runs readers on other threads against a writer on the test's own thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "favorites/FavoriteAddonsSystem.h"
#include "favorites/InstalledAddonsSystem.h"

using favorites::FavoriteAddonsSystem;

TEST(FavoriteAddonsSystem, KeepsTheOrderOfAddingEachIdOnceAndTellsRemovals) {
    FavoriteAddonsSystem favorites;
    std::vector<int> removed;
    favorites.OnFavoriteCardRemoved.Subscribe([&](int id) { removed.push_back(id); }).Release();
    // The second 9 is ignored and does not move the first, so the list stays 5, 9, 2.
    for (const int id : {5, 9, 2, 9}) favorites.AddToFavorites(id);
    EXPECT_EQ(favorites.FavoriteAddons(), (std::vector<int>{5, 9, 2}));
    EXPECT_TRUE(favorites.CheckIfAddonFavorite(9));
    favorites.RemoveFromFavorites(9);
    // Removing an id that is already gone, or 77 which was never added, raises no event: the
    // recorded removals hold a single 9.
    favorites.RemoveFromFavorites(9);
    favorites.RemoveFromFavorites(77);
    EXPECT_EQ(removed, std::vector<int>{9});
    EXPECT_EQ(favorites.FavoriteAddons(), (std::vector<int>{5, 2}));
    EXPECT_FALSE(favorites.CheckIfAddonFavorite(9));
}

TEST(FavoriteAddonsSystem, TakesTheSavedListWithoutRepeatsAndWritesItBack) {
    FavoriteAddonsSystem favorites;
    persistence::GameData saved;
    // The first occurrence fixes the position: 3, 1, 3, 4, 1 loads as 3, 1, 4.
    saved.favoriteAddonsID = {3, 1, 3, 4, 1};
    favorites.LoadData(saved);
    EXPECT_EQ(favorites.FavoriteAddons(), (std::vector<int>{3, 1, 4}));
    favorites.AddToFavorites(8);
    persistence::GameData record;
    // Set to false beforehand so that a SaveData that reset the whole record would show up.
    record.isVolumeOn = false;
    favorites.SaveData(record);
    // Without the catalogue's keys the ids stay ids, now in the list that keys share.
    EXPECT_EQ(record.favoriteAddons,
              (std::vector<persistence::SavedAddon>{{"", 3}, {"", 1}, {"", 4}, {"", 8}}));
    EXPECT_TRUE(record.favoriteAddonsID.empty());
    EXPECT_FALSE(record.isVolumeOn);  // only its own fields are touched
}

TEST(FavoriteAddonsSystem, WorkerThreadsReadWhileTheMainThreadChangesTheList) {
    FavoriteAddonsSystem favorites;
    std::atomic<bool> stop{false};
    std::atomic<long> reads{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                favorites.CheckIfAddonFavorite(7);
                long sum = 0;
                for (const int id : favorites.FavoriteAddons()) sum += id;  // a copy: safe to walk
                // Adds 1 for each finished pass, since the ids lie between 0 and 49 and their sum
                // cannot be negative.
                reads += sum >= 0;
            }
        });
    }
    // Keep changing until the readers have really run alongside.
    for (int round = 0; round < 2000 || reads.load() < 200; ++round) {
        favorites.AddToFavorites(round % 50);
        // The removed id differs from the added one in most rounds: round 3 adds 3 and asks for
        // 21, which is not there yet. Both real and empty removals therefore run against the
        // readers.
        if (round % 3 == 0) favorites.RemoveFromFavorites((round * 7) % 50);
        persistence::GameData record;
        favorites.SaveData(record);
    }
    // Must come before the joins, because the readers loop until they see it.
    stop = true;
    for (auto& reader : readers) reader.join();
    EXPECT_GT(reads.load(), 0);
    const auto list = favorites.FavoriteAddons();
    // A set drops repeats, so equal sizes mean that no id got in twice.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
}

TEST(InstalledAddonsSystem, ListsTheLatestHandOffFirstAndKeepsTheTimesThroughASave) {
    favorites::InstalledAddonsSystem installed;
    long long now = 100;
    // The clock reads the local variable by reference, so the test moves time by changing it: 4, 2
    // and 9 are marked at 100, 110 and 120, and now ends at 130.
    installed.SetClock([&now] { return now; });
    std::vector<int> marked;
    installed.OnInstalled.Subscribe([&](int id) { marked.push_back(id); }).Release();
    for (const int id : {4, 2, 9}) {
        installed.MarkInstalled(id);
        now += 10;
    }
    installed.MarkInstalled(4);  // installed again: first now, with the new time
    EXPECT_EQ(installed.InstalledAddons(), (std::vector<int>{4, 9, 2}));
    EXPECT_EQ(installed.InstalledAt(4), 130);
    // An add-on that was never marked has the time 0.
    EXPECT_EQ(installed.InstalledAt(5), 0);
    EXPECT_FALSE(installed.IsInstalled(5));
    // The event is raised for a repeated install too, so 4 appears twice.
    EXPECT_EQ(marked, (std::vector<int>{4, 2, 9, 4}));

    persistence::GameData record;
    installed.SaveData(record);
    // A file in another order, with an add-on twice: the latest time of each counts.
    std::reverse(record.installedAddons.begin(), record.installedAddons.end());
    // Time 50 is older than the 110 already stored for 2 but stands last, so a load that simply
    // let the last entry win would fail the check below.
    record.installedAddons.push_back({{"", 2}, 50});
    favorites::InstalledAddonsSystem restarted;
    restarted.LoadData(record);
    EXPECT_EQ(restarted.InstalledAddons(), (std::vector<int>{4, 9, 2}));
    EXPECT_EQ(restarted.InstalledAt(2), 110);
}
