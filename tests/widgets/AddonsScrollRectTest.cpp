#include <gtest/gtest.h>

#include "CardScrollFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

using cardtest::CardScrollFixture;

namespace {
class AddonsScrollRectTest : public CardScrollFixture {};
}  // namespace

TEST_F(AddonsScrollRectTest, AnAdCardFollowsTheFirstCardAndEveryThirdCard) {
    struct Case {
        int count;
        const char* order;
    };
    for (const Case c : {Case{0, ""}, Case{1, "C1 A"}, Case{4, "C1 A C2 C3 C4 A"},
                         Case{7, "C1 A C2 C3 C4 A C5 C6 C7 A"}}) {
        SCOPED_TRACE(c.count);
        list->SpawnAndInitializeCards(Ids(c.count), {});
        Settle();
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(list->IsEmpty(), c.count == 0);
    }
    // Cards come back to the pool and are reused: seven made in all.
    EXPECT_EQ(pool->NumTotal(), 7);
}

TEST_F(AddonsScrollRectTest, RemovingACardReLaysTheAdCardsAsTheWorkedExampleSays) {
    list->SpawnAndInitializeCards(Ids(7), {});
    Settle();
    const auto oldAds = list->AdCards();
    list->RemoveCardFromList(3);
    // In the same frame the old ads still hold their places: N1 went to position 3, N2 last.
    EXPECT_EQ(Order(oldAds), "C1 a C2 A C4 a C5 C6 C7 a A");
    Frame();
    EXPECT_EQ(Order(), "C1 C2 A C4 C5 C6 C7 A");
    EXPECT_EQ(pool->NumActive(), 6);

    // An id no card has: a warning, and the ads are re-laid all the same.
    engine::LogCapture log;
    list->RemoveCardFromList(42);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Card with addonID 42 not found in the list."), 1);
    Frame();
    EXPECT_EQ(Order(), "C1 C2 A C4 C5 C6 C7 A");

    for (int id : {1, 2, 4, 5}) list->RemoveCardFromList(id);
    Frame();
    EXPECT_EQ(Order(), "C6 C7");  // under three cards: no ads
    list->RemoveCardFromList(6);
    EXPECT_FALSE(list->IsEmpty());
    list->RemoveCardFromList(7);
    Frame();
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(Order(), "");
}

TEST_F(AddonsScrollRectTest, OnlyTheNewestFillPlacesCards) {
    // A fill superseded while it gathers places nothing.
    list->SpawnAndInitializeCards({1, 2, 3}, {});
    list->SpawnAndInitializeCards({4, 5}, {});
    Settle();
    EXPECT_EQ(Order(), "C4 A C5");

    // A fill whose list was cleared (its view disposed) places nothing either.
    list->SpawnAndInitializeCards({1, 2, 3}, {});
    list->Dispose();
    Settle();
    EXPECT_EQ(Order(), "");
    EXPECT_EQ(pool->NumActive(), 0);

    // ... nor one whose list was destroyed.
    list->SpawnAndInitializeCards({1, 2, 3}, {});
    scene.Destroy(list->gameObject());
    Settle();
    EXPECT_EQ(pool->NumActive(), 0);
}

TEST_F(AddonsScrollRectTest, AMissingAddonFailsTheFillOrIsSkippedWhenAsked) {
    engine::LogCapture log;
    auto failing = list->SpawnAndInitializeCardsAsync({1, 99, 2}, {});
    Settle();
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.Result(), engine::KeyNotFound);
    EXPECT_EQ(Order(), "");

    auto skipping =
        list->SpawnAndInitializeCardsAsync({1, 99, 2}, {}, widgets::AddonsScrollRect::MissingAddon::Skip);
    Settle();
    EXPECT_EQ(Order(), "C1 A C2");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "99"), 1);
}

TEST_F(AddonsScrollRectTest, ACardShowsTheNameAndPreviewOfTheAddonItWasBoundToLast) {
    list->SpawnAndInitializeCards({1}, {});
    // Let the gather place the card, then re-bind it before its own loads have ended.
    for (int i = 0; i < 600 && list->IsFilling(); ++i) Frame();
    ASSERT_EQ(list->Cards().size(), 1u);
    auto first = list->Cards()[0];
    list->SpawnAndInitializeCards({2}, {});
    for (int i = 0; i < 600 && list->IsFilling(); ++i) Frame();
    ASSERT_EQ(list->Cards().size(), 1u);
    auto card = list->Cards()[0];
    EXPECT_EQ(card, first);  // the same pooled card
    EXPECT_EQ(card->addonNameText->text(), "");  // empty until its new data arrives
    Settle();
    EXPECT_EQ(card->addonNameText->text(), "Аддон 2");
    EXPECT_EQ(card->previewDBImageLoader->fileKey(), "addons/2/icon.png");
    ASSERT_TRUE(card->previewImage->sprite());
    EXPECT_EQ(card->previewImage->sprite()->rect().width, 480.f);  // add-on 2's picture, not 1's
    Frame(30);
    EXPECT_EQ(card->previewImage->sprite()->rect().width, 480.f);

    // The name follows the language.
    localization->SetSelectedLocale("en");
    Settle();
    EXPECT_EQ(card->addonNameText->text(), "Addon 2");
}

TEST_F(AddonsScrollRectTest, ClicksReportTheBoundIdAndTheStarChangesOnlyTheUsersFavourites) {
    favorites->AddToFavorites(2);
    std::vector<int> clicks;
    auto clicked = list->OnCardClick.Subscribe([&](int id) { clicks.push_back(id); });
    list->SpawnAndInitializeCards({1, 2}, {});
    Settle();
    auto first = list->Cards()[0];
    auto second = list->Cards()[1];
    EXPECT_FALSE(first->isFavoriteToggle->isOn());
    EXPECT_TRUE(second->isFavoriteToggle->isOn());  // from the loaded data, without a change
    EXPECT_EQ(favorites->FavoriteAddons(), std::vector<int>{2});

    first->openAddonButton->Press();
    second->openAddonButton->Press();
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));

    first->isFavoriteToggle->SetIsOn(true);
    second->isFavoriteToggle->SetIsOn(false);
    EXPECT_EQ(favorites->FavoriteAddons(), std::vector<int>{1});

    // A returned and re-bound card reports its new id.
    list->SpawnAndInitializeCards({3}, {});
    Settle();
    clicks.clear();
    list->Cards()[0]->openAddonButton->Press();
    EXPECT_EQ(clicks, std::vector<int>{3});
}

namespace {
class LongListTest : public CardScrollFixture {
protected:
    LongListTest() : CardScrollFixture(30) {}
};
}  // namespace

TEST_F(LongListTest, CardsFarFromTheScreenSleepAndLetTheirPreviewsGoAndNearOnesShowTheirOwn) {
    // A column of 300-high cards in a 1920-high viewport: about seven cards a screen.
    auto& content = list->cardTemplateParent->rectTransform();
    content.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content.SetPivot({0.5f, 1.f});
    auto layout = list->cardTemplateParent->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetChildControlHeight(false);
    layout->SetChildControlWidth(false);
    list->cardTemplateParent->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = *list->ScrollRect();
    scroll.SetContent(engine::Handle<engine::RectTransform>(&content));
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);

    list->SpawnAndInitializeCards(Ids(30), {});
    Settle();
    auto awake = [&](std::size_t i) { return list->Cards()[i]->openAddonButton->gameObject().activeSelf(); };
    auto shows = [&](std::size_t i) {
        const auto& card = *list->Cards()[i];
        return card.previewImage->sprite() != nullptr &&
               card.previewDBImageLoader->fileKey() == "addons/" + std::to_string(i + 1) + "/icon.png";
    };
    EXPECT_TRUE(awake(0) && shows(0));
    EXPECT_FALSE(awake(29));
    EXPECT_FALSE(list->Cards()[29]->previewImage->sprite());  // never loaded
    EXPECT_FALSE(list->AdCards().back()->GetChild(0)->activeSelf());  // the last ad sleeps

    scroll.SetVerticalNormalizedPosition(0.f);  // the bottom
    for (int i = 0; i < 600 && !shows(29); ++i) Frame();
    Settle();
    EXPECT_TRUE(awake(29) && shows(29));
    EXPECT_FALSE(awake(0));
    EXPECT_FALSE(list->Cards()[0]->previewImage->sprite());  // its texture was let go
    EXPECT_TRUE(list->AdCards().back()->GetChild(0)->activeSelf());

    scroll.SetVerticalNormalizedPosition(1.f);
    for (int i = 0; i < 600 && !shows(0); ++i) Frame();
    Settle();
    EXPECT_TRUE(awake(0) && shows(0));
    EXPECT_EQ(list->Cards()[0]->addonNameText->text(), "Аддон 1");
}
