/*
 * Checks the loader that copies a packaged picture to the data folder, decodes it and hands the
 * sprite to the image's ImageSpriteController, with a placeholder shown until then. The fixture
 * packages one good picture and several damaged ones, and MakeLoader wires a loader to a new image
 * and records what the controller reports. The tests start Load, run frames until the task or a
 * condition is met, and read the placeholder, the sprite, the recorded changes and the log. The
 * last test needs no loader: it sets sprites on a controller and follows the aspect ratio.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/UiFixture.h"
#include "support/FrameWait.h"
#include "support/TestCatalogue.h"
#include "widgets/images/DBImageLoader.h"
#include "widgets/images/ImageARFRatioChanger.h"
#include "widgets/images/ImageSpriteController.h"

using engine::Handle;
using widgets::DBImageLoader;

namespace {

std::string SampleIcon() {
    return testsupport::ReadFile(std::string(APP_SOURCE_DIR) + "/samples/fill/АДДОНЫ/1/icon.png");
}

class DBImageLoaderTest : public engine::testing::UiFixture {
protected:
    // Each add-on id stands for one kind of file, which the tests pick by key. The bytes for
    // add-on 15 are passed with their length, 33, because they contain zeros, and a plain C string
    // would end at the first one.
    DBImageLoaderTest() {
        const std::string png = SampleIcon();
        catalogue.PackageFile("addons/1/icon.png", png);
        catalogue.PackageFile("addons/2/icon.png", png.substr(0, png.size() / 2));  // truncated
        catalogue.PackageFile("addons/3/icon.png", "not a picture");
        // 16000 x 16000 declared in a few bytes: refused on its header, never decoded.
        catalogue.PackageFile("addons/15/icon.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x3e\x80\0\0\x3e\x80"
                                                               "\x08\x06\0\0\0\0\0\0\0",
                                                               33));
    }
    // A load that is still running uses the loop and the catalogue, so it has to end before the
    // members go.
    ~DBImageLoaderTest() override { Settle(); }

    // Frames until the load has ended, then until nothing it started is left.
    void Finish(const engine::Task<void>& load) {
        // EXPECT_TRUE, not ASSERT_TRUE, so that Settle() still runs when the wait times out.
        EXPECT_TRUE(testsupport::FramesUntil(loop, [&] { return load.IsCompleted(); }));
        Settle();
    }

    // An image with its controller and loader, and a placeholder beside it.
    Handle<DBImageLoader> MakeLoader(engine::Rect place = {0, 0, 300, 300}) {
        auto image = Panel("previewImage", nullptr, place);
        auto controller = image->gameObject().AddComponent<widgets::ImageSpriteController>();
        // The connection is kept in a member so that the subscription outlives this function.
        changed = controller->SpriteChanged.Subscribe([this](const std::shared_ptr<engine::Sprite>& s) {
            changes.push_back(s);
        });
        placeholder = Box("loadingState", nullptr, {0, 0, 50, 50});
        auto loader = image->gameObject().AddComponent<DBImageLoader>();
        loader->imageSpriteController = controller;
        loader->loadingState = placeholder;
        loader->SetLoadingState();
        // Drops whatever the setup itself reported, so `changes` holds only what happens from the
        // first Load on.
        changes.clear();
        // The fixture's image and placeholder are those of the latest call; a test that makes
        // several loaders reads the last one.
        this->image = image;
        return loader;
    }
    void Settle() {
        EXPECT_TRUE(testsupport::FramesUntil(loop, [this] { return loop.OutstandingWork() == 0; }));
        Frame();
    }
    float Alpha() const { return image->color().a; }

    testsupport::TestCatalogue catalogue;
    Handle<engine::Image> image;
    Handle<engine::GameObject> placeholder;
    // One entry for each SpriteChanged since MakeLoader; empty means the image was never given a
    // sprite or relieved of one.
    std::vector<std::shared_ptr<engine::Sprite>> changes;
    engine::Connection changed;
};

}  // namespace

TEST_F(DBImageLoaderTest, ShowsThePlaceholderUntilTheImageArrivesThenFadesItIn) {
    auto loader = MakeLoader();
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_FALSE(image->sprite());

    auto load = loader->Load("addons/1/icon.png");
    // No frame has run yet: Load makes the image transparent before it returns, so the sprite
    // cannot flash up at full strength before the fade.
    EXPECT_EQ(Alpha(), 0.f);
    // Stops at the sprite and not at the end of the load, to catch the fade near its start. The
    // second condition ends the wait early if the load completes without a sprite.
    ASSERT_TRUE(testsupport::FramesUntil(loop, [&] { return image->sprite() || load.IsCompleted(); }));
    ASSERT_TRUE(image->sprite());
    EXPECT_FALSE(placeholder->activeSelf());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->rect().width, 128.f);
    // The fade: under way after 0.1 s, whole after 0.25 s.
    Frame(1, 0.1);
    EXPECT_GT(Alpha(), 0.f);
    EXPECT_LT(Alpha(), 1.f);
    Frame(1, 0.15);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_FALSE(loader->IsLoading());
    // The copy lies in the data folder under the same relative path as its key.
    EXPECT_TRUE(std::filesystem::exists(catalogue.folder / "data" / "FillData" / "v1" / "addons/1/icon.png"));
}

TEST_F(DBImageLoaderTest, ADamagedFileIsLoggedAndKeepsThePlaceholder) {
    for (const char* key : {"addons/2/icon.png", "addons/3/icon.png", "addons/15/icon.png"}) {
        SCOPED_TRACE(key);
        engine::LogCapture log;
        auto loader = MakeLoader();
        auto load = loader->Load(key);
        Finish(load);
        EXPECT_TRUE(load.IsCompleted());
        // Exactly one error that names the key: a file that cannot be decoded is given up at once,
        // while a copy that fails is tried again.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, key), 1);
        EXPECT_TRUE(placeholder->activeSelf());
        EXPECT_FALSE(image->sprite());
        EXPECT_TRUE(changes.empty());
        EXPECT_FALSE(loader->IsLoading());
    }
}

TEST_F(DBImageLoaderTest, APictureIsDecodedNoLargerThanItsPlaceNeeds) {
    auto loader = MakeLoader({0, 0, 96, 64});  // 48 x 32 screen pixels: the canvas halves it
    auto load = loader->Load("addons/1/icon.png");  // 128 x 128
    Finish(load);
    ASSERT_TRUE(image->sprite());
    // The picture is scaled to cover its place: the larger of 48/128 and 32/128 is 0.375, and 128
    // x 0.375 is 48 on both sides. Fitting it inside would give 32 x 32, too narrow for the 48
    // pixels across.
    EXPECT_EQ(image->sprite()->texture()->width(), 48);
    EXPECT_EQ(image->sprite()->texture()->height(), 48);
}

TEST_F(DBImageLoaderTest, DestroyingTheLoaderEndsItsLoadQuietly) {
    engine::LogCapture log;
    auto loader = MakeLoader();
    auto load = loader->Load("addons/1/icon.png");
    // Destroyed before a frame has run, so the load is still under way. The task is held by the
    // test and must complete all the same, with no log entry of any level.
    scene.Destroy(image->gameObject());
    Finish(load);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DBImageLoaderTest, AKeyWithoutAPackagedFileIsWarnedAboutAndKeepsThePlaceholder) {
    engine::LogCapture log;
    auto loader = MakeLoader();
    // No file is packaged for add-on 9. This load ends with a warning, where a file that is there
    // but cannot be copied keeps the load going.
    auto load = loader->Load("addons/9/icon.png");
    Finish(load);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "addons/9/icon.png"), 1);
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_FALSE(image->sprite());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DBImageLoaderTest, ACopyThatCannotBeMadeIsRetriedWithThePlaceholderUntilTheImageIsDestroyed) {
    // A folder where the packaged picture should be: it cannot be read, and every copy fails.
    std::filesystem::create_directories(catalogue.folder / "package" / "v1" / "addons/8/icon.png");
    // Quarter seconds of game time until the condition holds (the copies read on a worker).
    auto until = [this](auto done) { testsupport::FramesUntil(loop, done, 0.25); };
    engine::LogCapture log;
    auto loader = MakeLoader();
    auto load = loader->Load("addons/8/icon.png");
    // The third failure proves at least two new tries after the first one.
    until([&] { return log.Count("Failed to receive data") >= 3; });
    EXPECT_GE(log.Count("Failed to receive data"), 3);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_FALSE(image->sprite());

    // The load has not ended by itself; it is the loss of the image that stops the retries and
    // completes the task.
    scene.Destroy(image->gameObject());
    until([&] { return load.IsCompleted(); });
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DBImageLoaderTest, TheLastKeyAskedForIsTheOneShown) {
    catalogue.PackageFile("addons/4/icon.png", SampleIcon());
    auto loader = MakeLoader();
    auto first = loader->Load("addons/1/icon.png");
    // Started with no frame in between, so the first load is still pending when the second key
    // replaces it.
    auto second = loader->Load("addons/4/icon.png");
    Finish(second);
    EXPECT_TRUE(first.IsCompleted());
    ASSERT_EQ(changes.size(), 1u);  // the first load was superseded before it set anything
    EXPECT_EQ(loader->fileKey(), "addons/4/icon.png");
    EXPECT_TRUE(loader->IsShown());

    // Letting the texture go shows the placeholder again.
    loader->Unload();
    EXPECT_FALSE(image->sprite());
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_FALSE(loader->IsShown());
}

TEST_F(DBImageLoaderTest, TheRatioFollowsTheSprite) {
    auto object = Box("screenshot", nullptr, {0, 0, 100, 100});
    object->AddComponent<engine::AspectRatioFitter>();
    auto controller = object->AddComponent<widgets::ImageSpriteController>();
    object->AddComponent<widgets::ImageARFRatioChanger>();
    auto fitter = object->GetComponent<engine::AspectRatioFitter>();
    // The ratio without a sprite is 2; 1280 x 720 makes it about 1.78, and a null sprite brings 2
    // back instead of keeping the last ratio.
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 2.f);
    controller->SetSprite(engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(1280, 720)));
    EXPECT_NEAR(fitter->aspectRatio(), 1280.f / 720.f, 1e-4f);
    controller->SetSprite(nullptr);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 2.f);
}
