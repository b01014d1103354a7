#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "favorites/FavoriteAddonsSystem.h"

using favorites::FavoriteAddonsSystem;

TEST(FavoriteAddonsSystem, KeepsTheOrderOfAddingEachIdOnceAndTellsRemovals) {
    FavoriteAddonsSystem favorites;
    std::vector<int> removed;
    favorites.OnFavoriteCardRemoved.Subscribe([&](int id) { removed.push_back(id); }).Release();
    for (const int id : {5, 9, 2, 9}) favorites.AddToFavorites(id);
    EXPECT_EQ(favorites.FavoriteAddons(), (std::vector<int>{5, 9, 2}));
    EXPECT_TRUE(favorites.CheckIfAddonFavorite(9));
    favorites.RemoveFromFavorites(9);
    favorites.RemoveFromFavorites(9);
    favorites.RemoveFromFavorites(77);
    EXPECT_EQ(removed, std::vector<int>{9});
    EXPECT_EQ(favorites.FavoriteAddons(), (std::vector<int>{5, 2}));
    EXPECT_FALSE(favorites.CheckIfAddonFavorite(9));
}

TEST(FavoriteAddonsSystem, TakesTheSavedListWithoutRepeatsAndWritesItBack) {
    FavoriteAddonsSystem favorites;
    persistence::GameData saved;
    saved.favoriteAddonsID = {3, 1, 3, 4, 1};
    favorites.LoadData(saved);
    EXPECT_EQ(favorites.FavoriteAddons(), (std::vector<int>{3, 1, 4}));
    favorites.AddToFavorites(8);
    persistence::GameData record;
    record.isVolumeOn = false;
    favorites.SaveData(record);
    EXPECT_EQ(record.favoriteAddonsID, (std::vector<int>{3, 1, 4, 8}));
    EXPECT_FALSE(record.isVolumeOn);  // only its own field is touched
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
                reads += sum >= 0;
            }
        });
    }
    // Keep changing until the readers have really run alongside.
    for (int round = 0; round < 2000 || reads.load() < 200; ++round) {
        favorites.AddToFavorites(round % 50);
        if (round % 3 == 0) favorites.RemoveFromFavorites((round * 7) % 50);
        persistence::GameData record;
        favorites.SaveData(record);
    }
    stop = true;
    for (auto& reader : readers) reader.join();
    EXPECT_GT(reads.load(), 0);
    const auto list = favorites.FavoriteAddons();
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
}
