/*
 * Checks the loader that shows a picture from an AssetCatalogue, named by its key, on an image.
 * The fixture puts one real icon into a temporary folder and serves it through a catalogue of its
 * own, so CachedCount() tells what the loaders have asked for and given back. A test makes a
 * loader, starts Load, runs frames in Finish until the task completes, then reads the image, the
 * cache or the log.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/ui/UiFixture.h"
#include "support/FileFaults.h"
#include "support/FrameWait.h"
#include "widgets/images/AssetKeyImageLoader.h"

using engine::Handle;
using widgets::AssetKeyImageLoader;

namespace {

// A loader on an image over an asset catalogue that has one icon.
class AssetKeyImageLoaderTest : public engine::testing::UiFixture {
protected:
    AssetKeyImageLoaderTest() {
        testsupport::WriteFile(
            folder / "icons/first.png",
            testsupport::ReadFile(std::string(APP_SOURCE_DIR) + "/samples/fill/АДДОНЫ/1/icon.png"));
    }

    Handle<AssetKeyImageLoader> MakeLoader() {
        auto image = Panel("icon", nullptr, {0, 0, 100, 100});
        auto loader = image->gameObject().AddComponent<AssetKeyImageLoader>();
        loader->image = image;
        loader->Construct(assets);
        return loader;
    }
    // On a timeout ASSERT_TRUE leaves only this helper; the test that called it goes on.
    void Finish(const engine::Task<void>& load) {
        ASSERT_TRUE(testsupport::FramesUntil(loop, [&] { return load.IsCompleted(); }));
    }

    // Declared before assets, whose initializer reads folder.path().
    testsupport::TempFolder folder;
    std::shared_ptr<engine::AssetCatalogue> assets =
        std::make_shared<engine::AssetCatalogue>(std::vector<std::filesystem::path>{folder.path()});
};

}  // namespace

TEST_F(AssetKeyImageLoaderTest, TheSpriteIsLoadedOnceKeptAndReleasedWithTheLoader) {
    auto loader = MakeLoader();
    auto load = loader->Load("icons/first.png");
    Finish(load);
    const auto shown = loader->image->sprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(assets->CachedCount(), 1u);

    // A later load shows the kept sprite without asking the catalogue again.
    assets->Release("icons/first.png");
    auto again = loader->Load("icons/first.png");
    Finish(again);
    EXPECT_EQ(loader->image->sprite(), shown);
    // Had the second load gone to the catalogue, the key would be cached again and the count would
    // be 1.
    EXPECT_EQ(assets->CachedCount(), 0u);

    // A loader that goes releases its sprite from the catalogue.
    auto other = MakeLoader();
    auto otherLoad = other->Load("icons/first.png");
    Finish(otherLoad);
    // The first loader's key was released above, so this one entry comes from the second loader.
    EXPECT_EQ(assets->CachedCount(), 1u);
    scene.Destroy(other->gameObject());
    Frame();
    EXPECT_EQ(assets->CachedCount(), 0u);
}

TEST_F(AssetKeyImageLoaderTest, AFailedLoadIsLoggedAndShowsNothing) {
    engine::LogCapture log;
    auto loader = MakeLoader();
    auto load = loader->Load("icons/missing.png");
    Finish(load);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to load icon sprite: "), 1);
    EXPECT_FALSE(loader->image->sprite());
}
