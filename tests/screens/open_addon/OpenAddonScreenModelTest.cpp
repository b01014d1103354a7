// The copy of the open-add-on screen: statuses, the file it leaves for the hand-off, cancellation.

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "screens/open_addon/OpenAddonScreenModel.h"
#include "support/SampleCatalogue.h"
#include "tests/screens/open_addon/ScriptedAddonLoader.h"

using delivery::LoadStatus;
using namespace screens;

namespace {

// Runs the model over the sample catalogue with a scripted loader doing the copy, and gathers its
// three events in two lists and a counter. The null argument takes the opener's place, as no test
// here gets as far as handing a file to the game.
struct OpenAddonModelFixture : ::testing::Test {
    // Declaration order matters: the catalogue is opened with the loop and the folder, and the
    // model is built on the catalogue.
    testsupport::TempFolder folder;
    engine::MainLoop loop;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider =
        testsupport::OpenSampleCatalogue(loop, folder);
    std::shared_ptr<OpenAddonScreenModel> model = std::make_shared<OpenAddonScreenModel>(provider, nullptr);
    std::shared_ptr<screen_tests::ScriptedAddonLoader> loader;
    std::vector<float> progress;
    std::vector<LoadStatus> failures;
    int successes = 0;
    // Declared last and so destroyed first, while the lists and the model its callbacks use still
    // exist.
    engine::Connections connections;

    OpenAddonModelFixture() {
        // The model asks for a loader through this factory, and keeping the newest one in a member
        // lets a test steer a copy that the model started.
        model->SetLoaderFactory([this](const std::string& key) {
            loader = std::make_shared<screen_tests::ScriptedAddonLoader>(key, folder / "stored" / key);
            return loader;
        });
        connections.Add(model->OnProgressUpdate.Subscribe([this](float p) { progress.push_back(p); }));
        connections.Add(model->OnLoadFailed.Subscribe([this](LoadStatus s) { failures.push_back(s); }));
        connections.Add(model->OnLoadSuccess.Subscribe([this] { ++successes; }));
    }
    // The body runs before any member is destroyed, so the executor is disposed while the loop and
    // the folder are still there.
    ~OpenAddonModelFixture() override { provider->ObjectsListCommandExecutor()->Dispose(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0 / 60.0);
    }
};

TEST_F(OpenAddonModelFixture, EveryEndOfTheCopyIsReportedOnceAndOnlySuccessLeavesAFileToHandOver) {
    const LoadStatus statuses[] = {LoadStatus::Success,         LoadStatus::DiskIsFull,
                                   LoadStatus::NoAccess,        LoadStatus::InternalError,
                                   LoadStatus::ConnectionError, LoadStatus::UnknownError};
    for (LoadStatus status : statuses) {
        SCOPED_TRACE(delivery::LoadStatusName(status));
        progress.clear();
        failures.clear();
        successes = 0;
        auto task = model->LoadAddon(1);
        EXPECT_TRUE(model->IsLoading());
        // The model counts as loading straight after the call, but the loader appears only once
        // the loop has run, hence the wait.
        engine::RunUntil(loop, [&] { return loader && loader->running; });
        // The file name is drawn by the conversion; the folder is the add-on's.
        EXPECT_EQ(loader->key.rfind("addons/1/", 0), 0u) << loader->key;
        // Setting this status lets the waiting loader end, and the task then yields the same
        // status.
        loader->finish = status;
        EXPECT_EQ(engine::RunUntilComplete(loop, task), status);
        EXPECT_FALSE(model->IsLoading());
        if (status == LoadStatus::Success) {
            // The scripted copy reports one half while running; the final 1 comes with success
            // only, so a failed copy stops at 0.5.
            EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.f}));
            EXPECT_EQ(successes, 1);
            EXPECT_TRUE(failures.empty());
            ASSERT_TRUE(model->PathToAddon());
            EXPECT_EQ(*model->PathToAddon(), loader->path.string());
        } else {
            EXPECT_EQ(progress, (std::vector<float>{0.5f}));
            EXPECT_EQ(failures, (std::vector<LoadStatus>{status}));
            EXPECT_FALSE(model->PathToAddon());
            // With no path kept there is nothing to open, and the answer is Deleted after every
            // kind of failure.
            EXPECT_EQ(model->OpenAddon(), device::OpenAddonResult::Deleted);
        }
        // Without this the next pass would find the old loader and its wait could end before the
        // new copy had begun.
        loader.reset();
    }
}

TEST_F(OpenAddonModelFixture, AnAddonWithoutAFileIsAnInternalErrorThatEndsTheCopy) {
    engine::LogCapture log;
    auto task = model->LoadAddon(9999);
    EXPECT_EQ(engine::RunUntilComplete(loop, task), LoadStatus::InternalError);
    EXPECT_FALSE(model->IsLoading());
    EXPECT_EQ(failures, (std::vector<LoadStatus>{LoadStatus::InternalError}));
    // The failure comes before the factory is asked, so no loader was ever made.
    EXPECT_FALSE(loader);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "Данных не оказалось"));
}

TEST_F(OpenAddonModelFixture, ACancelledCopyEndsQuietlyBeforeOrDuringTheCopy) {
    // With 0 the cancel arrives before a single frame has run, with 5 after the loop has had time
    // to start the copy. Both end in Cancel, which raises neither the failure nor the success
    // event.
    for (int framesBeforeCancel : {0, 5}) {
        SCOPED_TRACE(framesBeforeCancel);
        failures.clear();
        auto task = model->LoadAddon(2);
        Frames(framesBeforeCancel);
        model->CancelDownloading();
        EXPECT_EQ(engine::RunUntilComplete(loop, task), LoadStatus::Cancel);
        EXPECT_FALSE(model->IsLoading());
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(successes, 0);
        EXPECT_FALSE(model->PathToAddon());
        loader.reset();
    }
}

}  // namespace
