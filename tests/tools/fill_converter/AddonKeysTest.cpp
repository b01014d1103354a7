/*
 * Checks that favourites and installed add-ons survive a catalogue update that moves row ids, by
 * means of the keys the conversion stores for each add-on. Fills are built and converted, the key
 * table is read from the resulting database, and the favourites and installed systems use it to
 * translate between ids and keys. The first test fixes how a key is chosen; the second carries
 * saved data from one catalogue into another through the save format.
 */
#include <gtest/gtest.h>

#include "catalogue/addon_keys/AddonKeyTable.h"
#include "favorites/FavoriteAddonsSystem.h"
#include "favorites/InstalledAddonsSystem.h"
#include "persistence/FileDataHandler.h"
#include "tools/fill_converter/TestFill.h"

namespace {

// The table is read completely before the connection is disposed, so the keys stay usable without
// an open database.
std::shared_ptr<const catalogue::AddonKeyTable> KeysOf(const TestFill& fill) {
    catalogue::DataBaseCommandExecutor db(fill.Database().string());
    db.OpenConnection();
    auto keys = std::make_shared<const catalogue::AddonKeyTable>(catalogue::AddonKeyTable::Read(db));
    db.Dispose();
    return keys;
}

// Builds a world archive holding only "level.dat", which leaves the conversion no manifest to take
// a uuid from.
void WriteWorld(const fs::path& file) {
    fs::create_directories(file.parent_path());
    fill_converter::ZipArchiveWriter archive(file);
    archive.AddStoredData("level.dat", "level");
    archive.Close();
}

// Saved through the file format, as a restart would.
persistence::GameData Restarted(favorites::FavoriteAddonsSystem& favorites,
                                favorites::InstalledAddonsSystem& installed) {
    persistence::GameData data;
    favorites.SaveData(data);
    installed.SaveData(data);
    return persistence::FileDataHandler::FromJson(persistence::FileDataHandler::ToJson(data));
}

}  // namespace

TEST(AddonKeys, EachAddonIsKeyedByItsFirstPacksUuidOrItsFolderName) {
    TestFill fill;
    for (const char* name : {"1", "2"}) fill.AddAddon(name);
    fill.AddAddon("3");
    fs::remove(fill.Addon("3") / "3.mcpack");
    WritePackage(fill.Addon("3") / "3.mcpack", "1");  // the uuid add-on 1 has already
    fill.AddAddon("4");
    fs::remove(fill.Addon("4") / "4.mcpack");
    WriteWorld(fill.Addon("4") / "4.mcworld");  // a world has no manifest
    ASSERT_EQ(fill.Convert(), Lines{});
    // Add-on 3 offers the uuid that add-on 1 already took, so it falls back to its folder name, as
    // does add-on 4, which has no uuid at all.
    EXPECT_EQ(fill.Query("SELECT AddonId, Key FROM AddonKey ORDER BY AddonId"),
              (Rows{{"1", UuidFor("1/h")}, {"2", UuidFor("2/h")}, {"3", "3"}, {"4", "4"}}));
}

TEST(AddonKeys, FavouritesAndInstallsFollowTheirAddonIntoACatalogueWithNewAddonsBefore) {
    TestFill first;
    for (const char* name : {"1", "2", "3"}) first.AddAddon(name);
    ASSERT_EQ(first.Convert(), Lines{});
    const auto firstKeys = KeysOf(first);
    const int third = *firstKeys->IdOf(UuidFor("3/h"));
    const int second = *firstKeys->IdOf(UuidFor("2/h"));

    // A file written before keys holds row ids: the first catalogue's, plus one it has no add-on for.
    persistence::GameData old;
    old.favoriteAddonsID = {third, 77};
    favorites::FavoriteAddonsSystem favorites;
    favorites::InstalledAddonsSystem installed;
    favorites.LoadData(old);
    favorites.UseKeys(firstKeys);
    installed.UseKeys(firstKeys);
    installed.MarkInstalled(second);
    // The unknown id 77 is kept in the list rather than dropped when the keys arrive.
    EXPECT_EQ(favorites.FavoriteAddons(), (std::vector<int>{third, 77}));
    const persistence::GameData saved = Restarted(favorites, installed);
    // A favourite with a key is saved as that key with id 0. Id 77 has no key, so it is saved with
    // an empty key and its raw number.
    EXPECT_EQ(saved.favoriteAddons, (std::vector<persistence::SavedAddon>{{UuidFor("3/h"), 0}, {"", 77}}));
    EXPECT_TRUE(saved.favoriteAddonsID.empty());

    TestFill update;
    // Folder "0" sorts before the others and pushes each id up by one: add-on "2" moves from 2 to
    // 3 and add-on "3" from 3 to 4.
    for (const char* name : {"0", "1", "2", "3"}) update.AddAddon(name);
    ASSERT_EQ(update.Convert(), Lines{});
    const auto updateKeys = KeysOf(update);
    const int thirdNow = *updateKeys->IdOf(UuidFor("3/h"));
    const int secondNow = *updateKeys->IdOf(UuidFor("2/h"));
    // If the ids had not moved, the checks below would pass even without any translation.
    ASSERT_NE(thirdNow, third);
    ASSERT_NE(secondNow, second);

    // Loaded before the catalogue opens, as at start.
    favorites::FavoriteAddonsSystem favoritesAfter;
    favorites::InstalledAddonsSystem installedAfter;
    favoritesAfter.LoadData(saved);
    installedAfter.LoadData(saved);
    favoritesAfter.UseKeys(updateKeys);
    installedAfter.UseKeys(updateKeys);
    EXPECT_EQ(favoritesAfter.FavoriteAddons(), (std::vector<int>{thirdNow, 77}));
    // Old id 3 now belongs to add-on "2", so a raw id carried over would mark the wrong add-on as
    // a favourite.
    EXPECT_FALSE(favoritesAfter.CheckIfAddonFavorite(third));
    EXPECT_EQ(installedAfter.InstalledAddons(), std::vector<int>{secondNow});
    EXPECT_FALSE(installedAfter.IsInstalled(second));
}
