/*
 * Exercises a label that looks up its text by row id and language, with the query running on a
 * worker and the answer arriving through the main loop. The tests set an id or switch the locale,
 * drain the loop with Settle, then read the text, the loading flag and the captured log. The label
 * has to cope with three overlapping inputs: a changed id, a changed language and being switched
 * off or destroyed. The last test forces answers to arrive in reverse order by blocking one
 * database connection.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/localization/LocalizationFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedLabelFromDB.h"
#include "support/SampleCatalogue.h"
#include "support/TestCatalogue.h"

using engine::Handle;
using localization::LocalizedLabelFromDB;

namespace {

// Three rows serve the tests: two complete ones, and row 3, which has Russian text but nothing for
// English. The locale starts as Russian, so a switch to "en" is a real change.
struct CatalogueLabelTest : LocalizationFixture {
    CatalogueLabelTest() {
        catalogue.Text(1, "Первый", "First");
        catalogue.Text(2, "Второй", "Second");
        catalogue.Text(3, "Только русский", "NULL");
        settings = Make();
        settings->SetSelectedLocale("ru");
        provider = catalogue.Open(loop);
    }
    // Drains the loop in the destructor body, before the members are destroyed, so no pending
    // query outlives the scene or the catalogue.
    ~CatalogueLabelTest() override { Settle(); }

    Handle<LocalizedLabelFromDB> MakeLabel(bool active = true) {
        auto object = scene.CreateGameObject("nameText");
        // The active state is set before the label is added, so with false the label starts out
        // disabled. The provider is handed over last, and callers set an id only after that.
        object->SetActive(active);
        object->AddComponent<engine::Text>();
        auto label = object->AddComponent<LocalizedLabelFromDB>();
        label->Construct(provider);
        return label;
    }
    void Settle() {
        engine::RunUntil(loop, [this] { return loop.OutstandingWork() == 0; });
        // One more step after the work count reaches zero gives whatever is still queued for the
        // loop a turn before the caller checks.
        loop.Step(0.01);
    }

    testsupport::TestCatalogue catalogue;
    engine::Scene scene{&loop, {1080.f, 1920.f}};
    std::shared_ptr<engine::LocalizationSettings> settings;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider;
};

}  // namespace

TEST_F(CatalogueLabelTest, ShowsTheRowInTheSelectedLanguageAndOnlyTheNewestId) {
    auto label = MakeLabel();
    label->SetLocalizationId(1);
    EXPECT_EQ(label->text(), "");  // cleared at once, the text follows from the worker
    EXPECT_TRUE(label->IsLoading());
    Settle();
    EXPECT_EQ(label->text(), "Первый");

    // A new id while the old one loads: the old result is dropped.
    label->SetLocalizationId(1);
    // No loop step runs between the two calls, so the label goes from id 1 to id 2 with the first
    // query still pending.
    label->SetLocalizationId(2);
    Settle();
    EXPECT_EQ(label->text(), "Второй");
    EXPECT_FALSE(label->IsLoading());

    // A language change while enabled follows at once.
    settings->SetSelectedLocale("en");
    Settle();
    EXPECT_EQ(label->text(), "Second");

    // An id without a row shows nothing and logs nothing.
    engine::LogCapture log;
    label->SetLocalizationId(99);
    Settle();
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CatalogueLabelTest, MinusOneEmptiesTheLabelWithoutAQuery) {
    auto label = MakeLabel();
    label->SetLocalizationId(1);
    Settle();
    label->SetLocalizationId(-1);
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(label->IsLoading());
    // With the id at -1 there is no row to fetch again, so even a language change must not start
    // loading.
    settings->SetSelectedLocale("en");
    EXPECT_FALSE(label->IsLoading());
    Settle();
    EXPECT_EQ(label->text(), "");
}

TEST_F(CatalogueLabelTest, ADisabledLabelCatchesUpOnceWhenTheLanguageChangedMeanwhile) {
    auto label = MakeLabel();
    label->SetLocalizationId(1);
    Settle();
    label->gameObject().SetActive(false);
    settings->SetSelectedLocale("en");
    EXPECT_FALSE(label->IsLoading());
    Settle();
    EXPECT_EQ(label->text(), "Первый");  // kept while disabled

    label->gameObject().SetActive(true);
    // The text on show was fetched in Russian, so enabling under English starts one load. The
    // second enabling below finds the language unchanged and starts none.
    EXPECT_TRUE(label->IsLoading());
    Settle();
    EXPECT_EQ(label->text(), "First");

    // Enabled again without a change: no query.
    label->gameObject().SetActive(false);
    label->gameObject().SetActive(true);
    EXPECT_FALSE(label->IsLoading());
}

TEST_F(CatalogueLabelTest, ANullTextIsLoggedAndKeepsTheLabelAsItWas) {
    auto label = MakeLabel();
    label->SetLocalizationId(3);
    Settle();
    EXPECT_EQ(label->text(), "Только русский");

    engine::LogCapture log;
    settings->SetSelectedLocale("en");
    Settle();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Нет такой локали для текста"), 1);
    // A null result writes nothing. What remains therefore depends on the trigger: a language
    // change leaves the old text up while loading, whereas setting an id clears the text first.
    EXPECT_EQ(label->text(), "Только русский");  // the previous language's text stays

    label->SetLocalizationId(3);
    Settle();
    EXPECT_EQ(label->text(), "");  // after an id change: empty
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Нет такой локали для текста"), 2);
}

TEST_F(CatalogueLabelTest, ALabelDestroyedWhileLoadingReceivesNothing) {
    engine::LogCapture log;
    auto label = MakeLabel();
    label->SetLocalizationId(1);
    scene.Destroy(label->gameObject());
    // Destroy takes effect here, before the loop has run, so the query for id 1 is answered after
    // its label is gone.
    scene.ProcessDestroyed();
    Settle();
    EXPECT_FALSE(label);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CatalogueLabelTest, ALabelWrittenBeforeItIsShownLoadsWhenEnabled) {
    auto label = MakeLabel(false);
    label->SetLocalizationId(2);
    EXPECT_FALSE(label->IsLoading());
    label->gameObject().SetActive(true);
    Settle();
    EXPECT_EQ(label->text(), "Второй");
}

TEST_F(CatalogueLabelTest, AnOlderAnswerArrivingAfterTheNewerOneIsDropped) {
    auto label = MakeLabel();
    // Hold the first connection so the query for id 1 waits behind it.
    const auto first = provider->ObjectsListCommandExecutor();
    // holding tells the test that the blocker is inside the reader callback and owns the
    // connection; release lets that callback return.
    std::promise<void> holding, release;
    auto released = release.get_future().share();
    std::thread blocker([&] {
        first->ExecuteReader(testsupport::TestCatalogue::Sql("SELECT 1"), [&](catalogue::DataBaseReader&) {
            holding.set_value();
            released.wait();
        });
    });
    // Without this wait the query for id 1 could reach the connection first and be answered early,
    // and the order under test would be lost.
    holding.get_future().wait();
    label->SetLocalizationId(1);

    // The newer query goes through a second connection to the same catalogue and answers first.
    auto second = std::make_shared<catalogue::DataBaseCommandExecutorsProvider>(
        std::make_shared<testsupport::CopiedCatalogueLoader>(first->PathToDatabase()));
    auto init = second->Init();
    engine::RunUntilComplete(loop, init);
    label->Construct(second);
    label->SetLocalizationId(2);
    engine::RunUntil(loop, [&] { return label->text() == "Второй"; });

    // The release has to come before the join, since the blocker thread sits in released.wait()
    // until then.
    release.set_value();
    blocker.join();
    Settle();
    EXPECT_EQ(label->text(), "Второй");
    second->Close();
}
