#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/ui/ScrollRect.h"
#include "frame/navigation/ScreenTable.h"
#include "screens/addon_list/AddonListScreenInstaller.h"
#include "screens/addon_list/AddonListScreenViewModel.h"
#include "screens/category_addon_list/CategoryAddonListScreenInstaller.h"
#include "screens/category_addon_list/CategoryAddonListScreenViewModel.h"
#include "screens/favorite_addons/FavoriteAddonsScreenInstaller.h"
#include "screens/favorite_addons/FavoriteAddonsScreenViewModel.h"
#include "support/FrameWait.h"
#include "support/ScreenStage.h"
#include "ui/sound/SwitchStateButton.h"
#include "widgets/CardScrollFixture.h"
#include "search/AddonListSearchState.h"

using engine::Handle;
using frame::ScreenViewModelMap;

namespace {

// Calls back at once, as when no ad is ready.
struct NoAds final : ads::IAdsFacade {
    int interstitials = 0;
    // The callback runs inside the call, so whatever a screen does after its ad has already
    // happened when the button press returns.
    void ShowInterAd(ads::AdsCallback callback) override {
        ++interstitials;
        callback(ads::AdsResult::NotReady);
    }
    void ShowRewardAd(ads::AdsCallback callback) override { callback(ads::AdsResult::NotReady); }
    void ShowBanner() override {}
    void HideBanner() override {}
};

// What the screens' bindings need before the card fixture builds the container.
struct ListScreensDeps {
    // These members live in a base class listed before the card fixture, so they are constructed
    // before it and destroyed after it.
    std::shared_ptr<testsupport::RecordingStateMachine> machine =
        std::make_shared<testsupport::RecordingStateMachine>(ScreenViewModelMap::MainMenu);
    std::shared_ptr<NoAds> ads = std::make_shared<NoAds>();
    // Filled by MakeRootCanvas(); the screens put their views under it, and View() and
    // ScrollOrNull() look there.
    Handle<engine::GameObject> saveZone;
};

// The three list screens on code-built templates, over a catalogue of add-ons 1..9 in categories
// 1 (add-ons 1, 2), 2 (add-ons 3, 4, 5) and 3 (no icon, no add-ons).
class ListScreensTest : public ListScreensDeps, public cardtest::CardScrollFixture {
protected:
    // `more` adds rows after the categories'.
    explicit ListScreensTest(void (*more)(testsupport::TestCatalogue&) = nullptr)
        : CardScrollFixture(
              9,
              [more](testsupport::TestCatalogue& rows) {
                  Categories(rows);
                  if (more) more(rows);
              },
              false) {
        Install();
        Build();
    }

    static void Categories(testsupport::TestCatalogue& rows) {
        rows.Text(201, "Мебель", "Furniture");
        rows.Text(202, "Транспорт", "Vehicles");
        rows.Text(203, "Разное", "Other");
        // The second argument is the id of a text row added above, so category 1 is shown as
        // "Мебель" or "Furniture" depending on the language.
        rows.Category(1, 201, "addons/1/icon.png");
        rows.Category(2, 202, "addons/3/icon.png");
        rows.Category(3, 203, "");  // no icon
        for (auto [addon, category] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}})
            rows.InCategory(addon, category);
    }

    void Install() {
        container.Bind<frame::IScreenStateMachine>().FromInstance(machine);
        container.Bind<ads::IAdsFacade>().FromInstance(ads);
        container.Bind<frame::RootCanvas>().FromInstance(*MakeRootCanvas());
        auto systems = scene.CreateGameObject("Systems");
        auto addonList = systems->AddComponent<screens::AddonListScreenInstaller>();
        addonList->addonListScreenView = ListView<screens::AddonListScreenView>("AddonListScreenView");
        auto favourites = systems->AddComponent<screens::FavoriteAddonsScreenInstaller>();
        auto favouritesView = ListView<screens::FavoriteAddonsScreenView>("FavoriteAddonsScreenView");
        auto text = scene.CreateGameObject("noFavoritesText", &favouritesView->gameObject());
        text->AddComponent<engine::Text>();
        text->SetActive(false);
        auto undoBar = scene.CreateGameObject("undoBar", &favouritesView->gameObject());
        undoBar->AddComponent<engine::Image>();
        scene.CreateGameObject("undoButton", undoBar.Get())->AddComponent<engine::Button>();
        undoBar->SetActive(false);
        favourites->favoriteAddonsScreenView = favouritesView;
        auto categories = systems->AddComponent<screens::CategoryAddonListScreenInstaller>();
        auto categoriesView = ListView<screens::CategoryAddonListScreenView>("CategoryAddonListScreenView");
        scene.CreateGameObject("CategoryCardViewParent", &categoriesView->gameObject());
        categories->categoryAddonListScreenView = categoriesView;
        categories->categoryCardView = CategoryCardTemplate();
        container.Install(*addonList);
        container.Install(*favourites);
        container.Install(*categories);
    }

    Handle<frame::RootCanvas> MakeRootCanvas() {
        auto root = scene.CreateGameObject("RootCanvas", canvas.Get());
        root->rectTransform().StretchToParent();
        auto rootCanvas = root->AddComponent<frame::RootCanvas>();
        saveZone = scene.CreateGameObject("SaveZone", root.Get());
        saveZone->rectTransform().StretchToParent();
        rootCanvas->saveZoneParent = &saveZone->rectTransform();
        return rootCanvas;
    }

    template <class TView>
    Handle<TView> ListView(const std::string& name) {
        auto view = scene.CreateTemplate(name);
        view->AddComponent<engine::CanvasGroup>();
        scene.CreateGameObject("backButton", view.Get())->AddComponent<engine::Button>();
        auto scrollObject = scene.CreateGameObject("AddonsScrollRect", view.Get());
        scrollObject->AddComponent<engine::ScrollRect>();
        auto content = scene.CreateGameObject("Content", scrollObject.Get());
        auto scroll = scrollObject->AddComponent<widgets::AddonsScrollRect>();
        // The cards are placed under this object, while the ad cards come from the template
        // supplied by the card fixture.
        scroll->cardTemplateParent = content;
        scroll->adCardTemplate = adTemplate;
        return view->AddComponent<TView>();
    }

    Handle<screens::CategoryCardView> CategoryCardTemplate() {
        auto card = scene.CreateTemplate("categoryCardView");
        auto open = scene.CreateGameObject("openCategoryButton", card.Get());
        open->AddComponent<engine::Button>();
        auto preview = scene.CreateGameObject("previewImage", card.Get());
        preview->AddComponent<engine::Image>();
        auto controller = preview->AddComponent<widgets::ImageSpriteController>();
        auto loading = scene.CreateGameObject("loadingState", card.Get());
        auto loader = scene.CreateGameObject("previewDBImageLoader", card.Get())
                          ->AddComponent<widgets::DBImageLoader>();
        // Set by hand because these are links between components, here from the image loader to
        // the image it fills and to the object shown while it loads.
        loader->imageSpriteController = controller;
        loader->loadingState = loading;
        auto name = scene.CreateGameObject("categoryNameText", card.Get());
        name->AddComponent<engine::Text>();
        name->AddComponent<localization::LocalizedLabelFromDB>();
        auto on = scene.CreateGameObject("On", card.Get());
        auto off = scene.CreateGameObject("Off", card.Get());
        auto switchButton = card->AddComponent<ui::SwitchStateButton>();
        // The two objects stand for the selected and unselected look of the card; the category
        // test reads the result through IsActive().
        switchButton->activeState = &on->rectTransform();
        switchButton->inactiveState = &off->rectTransform();
        auto view = card->AddComponent<screens::CategoryCardView>();
        view->SwitchButton = switchButton;
        return view;
    }

    template <class TViewModel>
    std::shared_ptr<TViewModel> Enter() {
        auto vm = container.Resolve<TViewModel>();
        entering = vm->Enter(frame::NoParam{});
        Settle();
        return vm;
    }
    template <class TView>
    TView& View() const {
        return *saveZone->GetChild(saveZone->childCount() - 1)->GetComponent<TView>();
    }
    widgets::AddonsScrollRect* ScrollOrNull() const {
        if (!saveZone || saveZone->childCount() == 0) return nullptr;
        auto found = saveZone->GetChild(saveZone->childCount() - 1)
                         ->GetComponentsInChildren<widgets::AddonsScrollRect>();
        return found.empty() ? nullptr : found[0].TryGet();
    }
    widgets::AddonsScrollRect& Scroll() const { return *ScrollOrNull(); }
    std::string Cards() const {
        std::string out;
        for (const auto& card : Scroll().Cards())
            out += (out.empty() ? "" : " ") + std::to_string(card->ViewModel->AddonId);
        return out;
    }
    // Frames until no query, fill, name or picture of the shown screen (its list and category cards)
    // is under way, waiting for the workers' results.
    void Settle() {
        const bool idle = testsupport::FramesUntil(loop, [this] { return !Busy(); });
        if (!idle) ADD_FAILURE() << "The screen was still loading when the wait ran out.";
        Frame();
    }
    bool Busy() const {
        if (loop.OutstandingWork() > 0) return true;
        if (auto* scroll = ScrollOrNull(); scroll && scroll->IsFilling()) return true;
        if (!saveZone) return false;
        for (const auto& picture : saveZone->GetComponentsInChildren<widgets::DBImageLoader>())
            if (picture->IsLoading()) return true;
        for (const auto& name : saveZone->GetComponentsInChildren<localization::LocalizedLabelFromDB>())
            if (name->IsLoading()) return true;
        return false;
    }

    engine::Task<void> entering;
};

}  // namespace

TEST_F(ListScreensTest, TheAddonListShowsEveryAddonAndATapOpensItsPageWithThisScreenToReturnTo) {
    auto vm = Enter<screens::AddonListScreenViewModel>();
    EXPECT_EQ(Cards(), "1 2 3 4 5 6 7 8 9");
    Scroll().Cards()[3]->openAddonButton->Press();
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::AddonPage);
    using Param = screens::AddonPageParam;
    EXPECT_EQ(std::any_cast<Param>(machine->requests[0].param), (Param{4, ScreenViewModelMap::AddonList}));
    vm->Dispose();
    Frame();
    EXPECT_EQ(pool->NumActive(), 0);  // every card went back to the pool
}

TEST_F(ListScreensTest, AFailingIdQueryOrFillLeavesTheListEmptyLogsAndBackStillWorks) {
    struct Case {
        const char* breakage;
        const char* logged;
    };
    // The first breaks the id query itself, the second only the card data read after it.
    for (const Case c : {Case{"ALTER TABLE Addon RENAME TO Gone", "no such table: Addon"},
                         Case{"ALTER TABLE Gone RENAME TO Addon; ALTER TABLE Addon DROP COLUMN Versions",
                              "no such column: Versions"}}) {
        SCOPED_TRACE(c.breakage);
        provider->ObjectsListCommandExecutor()->ExecuteNonQuery(testsupport::TestCatalogue::Sql(c.breakage));
        engine::LogCapture log;
        machine->requests.clear();
        auto vm = Enter<screens::AddonListScreenViewModel>();
        EXPECT_EQ(Cards(), "");
        EXPECT_EQ(log.Count(engine::LogLevel::Exception, c.logged), 1);
        View<screens::AddonListScreenView>().backButton->Press();
        ASSERT_EQ(machine->requests.size(), 1u);
        EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::MainMenu);
        vm->Dispose();
        Frame();
    }
}

TEST_F(ListScreensTest, ARowThatCannotBeReadCostsOnlyItsOwnCardWithOneWarningNamingIt) {
    struct Case {
        const char* damage;
        const char* cards;
        const char* warned;
    };
    // The Id column keeps its values only in a table where it is not the row id (a catalogue made by hand).
    const char* untypedIds =
        "CREATE TABLE Kept AS SELECT * FROM Addon; DROP TABLE Addon; CREATE TABLE Addon(Id, "
        "AddonNameLocalizationId INTEGER, PreviewImageFileKey TEXT, DescrtiptionLocalizationId INTEGER, Versions "
        "TEXT); INSERT INTO Addon SELECT * FROM Kept; DROP TABLE Kept; UPDATE Addon SET Id = 'x' WHERE Id = 5";
    for (const Case c : {Case{"UPDATE Addon SET AddonNameLocalizationId = NULL WHERE Id = 3", "1 2 4 5 6 7 8 9",
                              "add-on 3"},
                         Case{"UPDATE Addon SET AddonNameLocalizationId = 'name' WHERE Id = 4", "1 2 5 6 7 8 9",
                              "add-on 4"},
                         Case{untypedIds, "1 2 6 7 8 9", "Row 5"}}) {
        SCOPED_TRACE(c.damage);
        provider->ObjectsListCommandExecutor()->ExecuteNonQuery(testsupport::TestCatalogue::Sql(c.damage));
        engine::LogCapture log;
        auto vm = Enter<screens::AddonListScreenViewModel>();
        EXPECT_EQ(Cards(), c.cards);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.warned), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Exception, ""), 0);
        vm->Dispose();
        Frame();
    }
}

TEST_F(ListScreensTest, BackPlaysOneInterstitialThenReturnsToTheMainMenu) {
    auto vm = Enter<screens::FavoriteAddonsScreenViewModel>();
    // Two ways back in a row, the system one and the button. The second must start neither another
    // ad nor another request.
    vm->NativeExit();
    EXPECT_FALSE(vm->CanExit());
    View<screens::FavoriteAddonsScreenView>().backButton->Press();
    EXPECT_EQ(ads->interstitials, 1);
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::MainMenu);
    Frame();
    // Entering ends only when the screen is left, and it takes one more frame after the request.
    EXPECT_TRUE(entering.IsCompleted());
}

TEST_F(ListScreensTest, FavouritesListInTheirOrderAndTheTextFadesInWhenTheLastIsRemoved) {
    // Deliberately not in numeric order: the list has to follow the order in which favourites were
    // added.
    for (int id : {5, 9, 2}) favorites->AddToFavorites(id);
    auto vm = Enter<screens::FavoriteAddonsScreenViewModel>();
    auto& view = View<screens::FavoriteAddonsScreenView>();
    EXPECT_EQ(Cards(), "5 9 2");
    EXPECT_FALSE(view.noFavoritesText->gameObject().activeSelf());

    // Index 1 holds add-on 9. Its card leaves at once, without a frame in between, and so does its
    // entry in the stored favourites.
    Scroll().Cards()[1]->isFavoriteToggle->SetIsOn(false);
    EXPECT_EQ(Cards(), "5 2");
    EXPECT_EQ(favorites->FavoriteAddons(), (std::vector<int>{5, 2}));
    Scroll().Cards()[0]->isFavoriteToggle->SetIsOn(false);
    EXPECT_FALSE(view.noFavoritesText->gameObject().activeSelf());
    // The cards move up after each removal, so index 0, which was add-on 5 a moment ago, is now
    // add-on 2, the last one.
    Scroll().Cards()[0]->isFavoriteToggle->SetIsOn(false);
    EXPECT_TRUE(Scroll().IsEmpty());
    ASSERT_TRUE(view.noFavoritesText->gameObject().activeSelf());
    // The text is switched on fully transparent, and its opacity grows from the next frame.
    EXPECT_EQ(view.noFavoritesText->color().a, 0.f);
    Frame(1, 0.125);
    EXPECT_GT(view.noFavoritesText->color().a, 0.f);
    EXPECT_LT(view.noFavoritesText->color().a, 1.f);
    // 0.125 s was not enough for the fade, but 0.125 + 0.15 = 0.275 s is, so its length lies
    // between the two.
    Frame(1, 0.15);
    EXPECT_FLOAT_EQ(view.noFavoritesText->color().a, 1.f);
    Frame();
    EXPECT_TRUE(Scroll().AdCards().empty());
}

TEST_F(ListScreensTest, AnUndoWithinFourSecondsPutsTheRemovedFavouriteBackAtItsPlace) {
    for (int id : {5, 9, 2}) favorites->AddToFavorites(id);
    auto vm = Enter<screens::FavoriteAddonsScreenViewModel>();
    auto& view = View<screens::FavoriteAddonsScreenView>();
    EXPECT_FALSE(view.UndoShown());

    Scroll().Cards()[1]->isFavoriteToggle->SetIsOn(false);
    EXPECT_TRUE(view.UndoShown());
    Frame(39, 0.1);  // 3.9 s
    ASSERT_TRUE(view.UndoShown());
    view.undoButton->Press();
    Settle();
    EXPECT_FALSE(view.UndoShown());
    EXPECT_EQ(favorites->FavoriteAddons(), (std::vector<int>{5, 9, 2}));
    EXPECT_EQ(Cards(), "5 9 2");

    // Past four seconds the bar is gone and there is nothing to undo.
    Scroll().Cards()[2]->isFavoriteToggle->SetIsOn(false);
    Frame(42, 0.1);
    EXPECT_FALSE(view.UndoShown());
    vm->OnUndoClicked();
    EXPECT_EQ(favorites->FavoriteAddons(), (std::vector<int>{5, 9}));

    // A second removal gets four seconds of its own, and the undo brings back the last one only.
    Scroll().Cards()[0]->isFavoriteToggle->SetIsOn(false);
    Frame(30, 0.1);
    Scroll().Cards()[0]->isFavoriteToggle->SetIsOn(false);
    Frame(15, 0.1);  // 4.5 s after the first, 1.5 s after the second
    ASSERT_TRUE(view.UndoShown());
    EXPECT_TRUE(view.noFavoritesText->gameObject().activeSelf());
    view.undoButton->Press();
    Settle();
    EXPECT_EQ(favorites->FavoriteAddons(), std::vector<int>{9});
    EXPECT_EQ(Cards(), "9");
    EXPECT_FALSE(view.noFavoritesText->gameObject().activeSelf());
}

TEST_F(ListScreensTest, AFavouriteGoneFromTheCatalogueIsSkippedAndKeptAndTheTextShowsWhenNoneAreLeft) {
    engine::LogCapture log;
    for (int id : {3, 42, 1}) favorites->AddToFavorites(id);
    auto vm = Enter<screens::FavoriteAddonsScreenViewModel>();
    EXPECT_EQ(Cards(), "3 1");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "42"), 1);
    EXPECT_FALSE(View<screens::FavoriteAddonsScreenView>().noFavoritesText->gameObject().activeSelf());
    EXPECT_EQ(favorites->FavoriteAddons(), (std::vector<int>{3, 42, 1}));
    vm->Dispose();

    // Only gone ones: the no-favourites text shows.
    favorites->SetFavoriteAddons({42, 43});
    auto again = Enter<screens::FavoriteAddonsScreenViewModel>();
    EXPECT_EQ(Cards(), "");
    EXPECT_TRUE(View<screens::FavoriteAddonsScreenView>().noFavoritesText->gameObject().activeSelf());
    again->Dispose();

    // None saved at all: the text shows as well.
    favorites->SetFavoriteAddons({});
    auto none = Enter<screens::FavoriteAddonsScreenViewModel>();
    EXPECT_EQ(Cards(), "");
    EXPECT_TRUE(View<screens::FavoriteAddonsScreenView>().noFavoritesText->gameObject().activeSelf());
}

TEST_F(ListScreensTest, CategoriesSwitchTheirCardsAndRefillTheListAndOneWithoutAnIconGetsAPlaceholder) {
    auto vm = Enter<screens::CategoryAddonListScreenViewModel>();
    ASSERT_TRUE(entering.IsCompleted() == false);
    const auto& cards = vm->CategoryCards();
    ASSERT_EQ(cards.size(), 3u);
    auto switched = [&] {
        std::string out;
        for (const auto& card : cards) out += card->SwitchButton->IsActive() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(switched(), "100");
    EXPECT_EQ(Cards(), "1 2");
    EXPECT_EQ(cards[0]->categoryNameText->text(), "Мебель");
    EXPECT_TRUE(cards[0]->previewImage->sprite());
    EXPECT_FALSE(cards[2]->previewImage->sprite());  // no icon: the placeholder stays
    EXPECT_TRUE(cards[2]->previewDBImageLoader->loadingState->activeSelf());
    EXPECT_EQ(cards[2]->categoryNameText->text(), "Разное");

    cards[1]->openCategoryButton->Press();
    Settle();
    EXPECT_EQ(switched(), "010");
    EXPECT_EQ(Cards(), "3 4 5");
    Scroll().Cards()[0]->openAddonButton->Press();
    using Param = screens::AddonPageParam;
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(std::any_cast<Param>(machine->requests[0].param),
              (Param{3, ScreenViewModelMap::CategoryAddonList}));

    // A category without add-ons empties the list.
    vm->OnSelectCategoryButtonClicked(3);
    Settle();
    EXPECT_EQ(Cards(), "");
    EXPECT_TRUE(Scroll().AdCards().empty());
}

TEST_F(ListScreensTest, AKeptSearchShowsItsMatchesAgainAfterThePageAndIsClearedWhenTheListIsLeftForTheMenu) {
    auto state = container.Resolve<search::AddonListSearchState>();
    state->query = "3";  // "Addon 3" and "Аддон 3" alike
    // The search runs on a worker over an index built in the background: frames until the cards come.
    auto settleOn = [&](const std::string& cards) {
        testsupport::FramesUntil(loop, [&] { return !Busy() && Cards() == cards; });
        return Cards();
    };
    auto vm = Enter<screens::AddonListScreenViewModel>();
    EXPECT_EQ(settleOn("3"), "3");
    Scroll().Cards()[0]->openAddonButton->Press();
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::AddonPage);
    vm->Dispose();
    Frame();

    // The page returns to the list: the same search, the same single card.
    auto again = Enter<screens::AddonListScreenViewModel>();
    EXPECT_EQ(settleOn("3"), "3");
    EXPECT_EQ(state->query, "3");
    again->OnBackButtonClicked();
    ASSERT_EQ(machine->requests.size(), 2u);
    EXPECT_EQ(machine->requests[1].screen, ScreenViewModelMap::MainMenu);
    EXPECT_EQ(state->query, "");
    EXPECT_FALSE(state->IsActive());
    again->Dispose();
    Frame();
}

namespace {

// The list's add-ons under names whose order by bytes differs from the order of either language.
class AddonListSortTest : public ListScreensTest {
protected:
    AddonListSortTest() : ListScreensTest(&Names) {}

    static void Names(testsupport::TestCatalogue& rows) {
        const char* names[][2] = {{"Зомби", "Zombies"}, {"Яблоки", "apple Farm"}, {"Ёлки", "Élan Boats"},
                                  {"Еда", "Castle"},    {"Жуки", "eagle Nest"},   {"Арка", "Bridge"},
                                  {"Бор", "Forest"},    {"Вагоны", "Dragons"},    {"Дом", "Anchor"}};
        for (int i = 0; i < 9; ++i)
            rows.Run("UPDATE Localization SET ruLocalizedString = '" + std::string(names[i][0]) +
                     "', enLocalizedString = '" + names[i][1] + "' WHERE Id = " + std::to_string(101 + i));
    }

    // Frames until the list shows these cards (the sort runs on a worker).
    std::string SettleOn(const std::string& cards) {
        testsupport::FramesUntil(loop, [&] { return !Busy() && Cards() == cards; });
        return Cards();
    }
};

}  // namespace

TEST_F(AddonListSortTest, EachOrderInBothLanguagesKeptOverThePageCombinedWithTheSearchAndClearedForTheMenu) {
    auto state = container.Resolve<search::AddonListSearchState>();
    auto vm = Enter<screens::AddonListScreenViewModel>();
    EXPECT_EQ(SettleOn("1 2 3 4 5 6 7 8 9"), "1 2 3 4 5 6 7 8 9") << "the catalogue's order first";

    vm->OnSortChosen(1);  // А–Я: Арка Бор Вагоны Дом Еда Ёлки Жуки Зомби Яблоки
    EXPECT_EQ(SettleOn("6 7 8 9 4 3 5 1 2"), "6 7 8 9 4 3 5 1 2");
    Scroll().Cards()[0]->openAddonButton->Press();
    vm->Dispose();
    Frame();

    // Back from the page in English: the same order, by the English names.
    localization->SetSelectedLocale("en");
    auto again = Enter<screens::AddonListScreenViewModel>();
    // Anchor, apple Farm, Bridge, Castle, Dragons, eagle Nest, Élan Boats, Forest, Zombies
    EXPECT_EQ(SettleOn("9 2 6 4 8 5 3 7 1"), "9 2 6 4 8 5 3 7 1");
    // The search's matches come in the order too: Bridge before Élan Boats.
    again->OnSearchTextChanged("b");
    EXPECT_EQ(SettleOn("6 3"), "6 3");
    again->OnClearSearchClicked();
    EXPECT_EQ(SettleOn("9 2 6 4 8 5 3 7 1"), "9 2 6 4 8 5 3 7 1") << "clearing the search keeps the order";
    again->OnSortChosen(0);
    EXPECT_EQ(SettleOn("1 2 3 4 5 6 7 8 9"), "1 2 3 4 5 6 7 8 9");
    again->OnSortChosen(1);
    EXPECT_EQ(SettleOn("9 2 6 4 8 5 3 7 1"), "9 2 6 4 8 5 3 7 1");

    again->OnBackButtonClicked();
    EXPECT_EQ(state->sort, search::AddonSort::Catalogue) << "left for the menu, the order is forgotten";
    again->Dispose();
    Frame();
}
