#include <gtest/gtest.h>

#include "CardScrollFixture.h"
#include "engine/core/LogCapture.h"
#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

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

// A refill (a category switch, a search) shows new ads: its ad cards are new ones, while the add-on
// cards come back from their pool.
TEST_F(AddonsScrollRectTest, EveryFillMakesNewAdCardsWhileAddonCardsAreReused) {
    list->SpawnAndInitializeCards(Ids(7), {});
    Settle();
    const auto before = list->AdCards();
    ASSERT_EQ(before.size(), 3u);
    const int made = pool->NumTotal();
    list->SpawnAndInitializeCards(Ids(7), {});
    Settle();
    EXPECT_EQ(Order(), "C1 A C2 C3 C4 A C5 C6 C7 A");
    for (const auto& old : before) EXPECT_FALSE(old.TryGet()) << "an ad card of the fill before is still there";
    EXPECT_EQ(pool->NumTotal(), made);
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
    try {
        failing.Result();
        ADD_FAILURE() << "the fill did not fail";
    } catch (const engine::KeyNotFound& error) {
        EXPECT_STREQ(error.what(), "Данных не оказалось");
    }
    EXPECT_EQ(Order(), "");

    // A card's own read of an id without a row names the id.
    auto card = container.Resolve<widgets::AddonsScrollRectCardModel>()->GetAddonCardData(99, {});
    engine::RunUntil(loop, [&] { return card.IsCompleted(); });
    try {
        card.Result();
        ADD_FAILURE() << "the card read did not fail";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Нет аддона с таким Id. ID - 99");
    }

    auto skipping =
        list->SpawnAndInitializeCardsAsync({1, 99, 2}, {}, widgets::AddonsScrollRect::MissingAddon::Skip);
    Settle();
    EXPECT_EQ(Order(), "C1 A C2");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "99"), 1);
}

TEST_F(AddonsScrollRectTest, ACardShowsTheNameAndPreviewOfTheAddonItWasBoundToLast) {
    list->SpawnAndInitializeCards({1}, {});
    // Let the gather place the card, then re-bind it before its own loads have ended.
    ASSERT_TRUE(testsupport::FramesUntil(loop, [&] { return !list->IsFilling(); }));
    ASSERT_EQ(list->Cards().size(), 1u);
    auto first = list->Cards()[0];
    list->SpawnAndInitializeCards({2}, {});
    ASSERT_TRUE(testsupport::FramesUntil(loop, [&] { return !list->IsFilling(); }));
    ASSERT_EQ(list->Cards().size(), 1u);
    auto card = list->Cards()[0];
    EXPECT_EQ(card, first);  // the same pooled card
    EXPECT_EQ(card->addonNameText->text(), "");  // empty until its new data arrives
    Settle();
    EXPECT_EQ(card->addonNameText->text(), "Аддон 2");
    EXPECT_EQ(card->previewDBImageLoader->fileKey(), "addons/2/icon.png");
    ASSERT_TRUE(card->previewImage->sprite());
    // Add-on 2's picture (a wide screenshot, scaled to the card), not 1's square icon.
    const auto wide = [&] {
        const engine::Rect shown = card->previewImage->sprite()->rect();
        return shown.width > shown.height;
    };
    EXPECT_TRUE(wide());
    Frame(30);
    EXPECT_TRUE(wide());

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
    LongListTest() : CardScrollFixture(1000) {
        // 300-high cards and 100-high ads, laid out top down: the column repeats every 1000 units as
        // "C(3k+1) at 0, ad at 300, C(3k+2) at 400, C(3k+3) at 700".
        adTemplate->rectTransform().SetSizeDelta({1000, 100});
        engine::RectTransform& content = list->cardTemplateParent->rectTransform();
        content.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content.SetPivot({0.5f, 1.f});
        engine::ScrollRect& scroll = *list->ScrollRect();
        scroll.SetContent(engine::Handle<engine::RectTransform>(&content));
        scroll.SetVertical(true);
        scroll.SetHorizontal(false);
    }
};
}  // namespace

TEST_F(LongListTest, OnlyAWindowOfCardsLivesWhileScrollingAndEachShowsTheAddonOfItsSlot) {
    auto& content = list->cardTemplateParent->rectTransform();
    auto& scroll = *list->ScrollRect();

    list->SpawnAndInitializeCards(Ids(1000), {});
    Settle();
    ASSERT_EQ(list->CardCount(), 1000u);
    // The content has the whole column's height: 333 groups, card 1000 and its ad.
    EXPECT_FLOAT_EQ(content.rect().height, 333 * 1000.f + 400.f);

    // The window is the viewport and a screen above and below: 5760 units, about 17 cards.
    const float band = 3.f * std::max(1920.f, static_cast<float>(engine::Screen::height()));
    const std::size_t most = static_cast<std::size_t>(band / 1000.f * 3.f) + 4;
    const engine::Rect view = list->rectTransform().WorldRect();
    std::size_t largest = 0;
    // Offsets from the column's top in its own units (the canvas scales the world).
    auto offsetOf = [&](const engine::RectTransform& item) {
        const engine::Rect column = content.WorldRect();
        return static_cast<int>(
            std::lround((column.yMax() - item.WorldRect().yMax()) * content.rect().height / column.height));
    };
    auto check = [&](float position) {
        SCOPED_TRACE(position);
        const auto& cards = list->Cards();
        largest = std::max(largest, cards.size());
        EXPECT_EQ(static_cast<std::size_t>(pool->NumActive()), cards.size());
        EXPECT_GE(cards.size(), 6u);  // at least a screen's worth
        EXPECT_LE(cards.size(), most);
        int visible = 0;
        for (const auto& handle : cards) {
            const auto& card = *handle;
            const engine::Rect rect = card.rectTransform().WorldRect();
            const int offset = offsetOf(card.rectTransform());
            const int k = offset / 1000, r = offset % 1000;
            const int expected = r == 0 ? 3 * k + 1 : r == 400 ? 3 * k + 2 : r == 700 ? 3 * k + 3 : -1;
            ASSERT_EQ(card.ViewModel->AddonId, expected) << "a card at " << offset;
            if (rect.y > view.yMax() || rect.yMax() < view.y) continue;
            ++visible;
            const std::string id = std::to_string(expected);
            EXPECT_EQ(card.addonNameText->text(), "Аддон " + id);
            EXPECT_EQ(card.previewDBImageLoader->fileKey(), "addons/" + id + "/icon.png");
            EXPECT_TRUE(card.previewImage->sprite());
        }
        EXPECT_GE(visible, 6);
        for (const auto& ad : list->AdCards()) {
            const int offset = offsetOf(ad->rectTransform());
            EXPECT_EQ(offset % 1000, 300) << "an ad at " << offset;
        }
    };
    check(1.f);
    ASSERT_FALSE(list->AdCards().empty());
    const engine::Handle<engine::GameObject> firstAd = list->AdCards().front();
    // Down the column a step at a time (each about 1.3 screens), then back to the top.
    for (const float position : {0.9f, 0.75f, 0.5f, 0.42f, 0.25f, 0.1f, 0.f, 0.33f, 0.66f, 1.f}) {
        scroll.SetVerticalNormalizedPosition(position);
        Frame();
        Settle();
        check(position);
    }
    EXPECT_LE(largest, most);
    // The pool never made more than one window's worth of cards (and the one that measured them).
    EXPECT_LE(static_cast<std::size_t>(pool->NumTotal()), most + 1);
    EXPECT_EQ(list->Cards().front()->ViewModel->AddonId, 1);
    // The first ad slot was far from the window on the way: it shows a new card (and ad) again.
    ASSERT_FALSE(list->AdCards().empty());
    EXPECT_FALSE(firstAd.TryGet());
}

// Ad cards that leave the window are parked with their ads while they stay near it (back in the window
// a slot shows the same ad), but only `parkedAdCards` of them: a fling through a long list would
// otherwise keep an ad card, its ad and its pictures for every ad slot it passed.
TEST_F(LongListTest, AnAdSlotNearTheWindowKeepsItsCardAndOnlyAFewAreParked) {
    auto& content = list->cardTemplateParent->rectTransform();
    auto& scroll = *list->ScrollRect();
    list->parkedAdCards = 4;
    list->SpawnAndInitializeCards(Ids(1000), {});
    Settle();
    ASSERT_FALSE(list->AdCards().empty());
    const engine::Handle<engine::GameObject> firstAd = list->AdCards().front();
    // The ad cards that exist, in the window or parked under the list.
    auto adCardsAlive = [&] {
        std::size_t alive = 0;
        for (const engine::GameObject* parent : {&list->gameObject(), list->cardTemplateParent.TryGet()})
            for (const auto& child : parent->children())
                if (child->name() == "AdCardSlot" && !child->IsDestroyed()) ++alive;
        return alive;
    };
    const float columnHeight = content.rect().height;
    // A little past the window and back: the first ad slot shows its own card again.
    scroll.SetVerticalNormalizedPosition(1.f - 8000.f / columnHeight);
    Frame();
    Settle();
    EXPECT_EQ(std::count(list->AdCards().begin(), list->AdCards().end(), firstAd), 0);
    scroll.SetVerticalNormalizedPosition(1.f);
    Frame();
    Settle();
    ASSERT_FALSE(list->AdCards().empty());
    EXPECT_EQ(list->AdCards().front().TryGet(), firstAd.TryGet());
    // Down the whole column a window at a time: the parked ones stay at four.
    std::size_t most = 0;
    for (float offset = 0.f; offset <= columnHeight; offset += 3000.f) {
        scroll.SetVerticalNormalizedPosition(1.f - std::min(1.f, offset / columnHeight));
        Frame();
        Settle();
        most = std::max(most, adCardsAlive() - list->AdCards().size());
    }
    EXPECT_EQ(most, 4u);
    EXPECT_FALSE(firstAd.TryGet()) << "the first ad card was kept after the list passed it by far";
}

namespace {
// The list over the whole canvas, which scales as the app's does (the reference fitted into the
// screen), with the screens' paddings and gaps: a turn is a resize of the screen.
class TurnedListTest : public CardScrollFixture {
protected:
    TurnedListTest() : CardScrollFixture(100) {
        auto scaler = canvas->GetComponent<engine::CanvasScaler>();
        scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
        scaler->SetFitSafeArea(true);
        adTemplate->rectTransform().SetSizeDelta({1000, 440});
        auto& view = list->rectTransform();
        view.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        view.SetSizeDelta({0.f, 0.f});
        auto& content = list->cardTemplateParent->rectTransform();
        content.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content.SetPivot({0.5f, 1.f});
        content.SetSizeDelta({0.f, 0.f});
        list->padding = engine::RectOffset{40.f, 40.f, 32.f, 48.f};
        list->spacing = 28.f;
        auto& scroll = *list->ScrollRect();
        scroll.SetContent(engine::Handle<engine::RectTransform>(&content));
        scroll.SetVertical(true);
        scroll.SetHorizontal(false);
    }
    ~TurnedListTest() override { Turn(540, 960); }

    void Turn(int width, int height) {
        engine::PlatformEvent resized;
        resized.type = engine::PlatformEventType::Resized;
        resized.width = width;
        resized.height = height;
        ui.HandleEvent(resized);
        Frame(3);
        Settle();
    }

    engine::Rect View() const { return list->rectTransform().WorldRect(); }
    static bool Meet(const engine::Rect& a, const engine::Rect& b) {
        constexpr float slack = 0.5f;
        return a.xMin() < b.xMax() - slack && b.xMin() < a.xMax() - slack && a.yMin() < b.yMax() - slack &&
               b.yMin() < a.yMax() - slack;
    }
    // The top card of those the viewport shows (the left one of a row).
    int FirstVisible() const {
        const widgets::AddonScrollRectCardView* first = nullptr;
        for (const auto& handle : list->Cards()) {
            const engine::Rect r = handle->rectTransform().WorldRect();
            if (!Meet(r, View())) continue;
            const engine::Rect best = first ? first->rectTransform().WorldRect() : engine::Rect{};
            if (!first || r.yMax() > best.yMax() + 0.5f || (std::fabs(r.yMax() - best.yMax()) <= 0.5f && r.x < best.x))
                first = handle.TryGet();
        }
        return first ? first->ViewModel->AddonId : -1;
    }
    bool Shows(int addonId) const {
        for (const auto& handle : list->Cards())
            if (handle->ViewModel->AddonId == addonId) return Meet(handle->rectTransform().WorldRect(), View());
        return false;
    }
    // No two cards (ad cards included) overlap, each lies within the content's width, and the cards'
    // left edges are `columns` in number.
    void ExpectPlacedIn(int columns) const {
        EXPECT_EQ(list->Columns(), columns);
        std::vector<engine::Rect> rects;
        std::vector<float> lefts;
        for (const auto& card : list->Cards()) {
            rects.push_back(card->rectTransform().WorldRect());
            const float left = std::round(rects.back().x);
            if (std::find(lefts.begin(), lefts.end(), left) == lefts.end()) lefts.push_back(left);
        }
        for (const auto& ad : list->AdCards()) rects.push_back(ad->rectTransform().WorldRect());
        EXPECT_EQ(lefts.size(), static_cast<std::size_t>(columns));
        const engine::Rect content = list->cardTemplateParent->rectTransform().WorldRect();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_GE(rects[i].xMin(), content.xMin() - 0.5f) << i;
            EXPECT_LE(rects[i].xMax(), content.xMax() + 0.5f) << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Meet(rects[i], rects[j])) << j << " and " << i << " overlap";
        }
    }
};
}  // namespace

// Upright (a phone, a tablet) one column; a tablet turned to landscape two, the first card in view
// still in view, the window's cards from the same small pool; the end of the list right; and back.
TEST_F(TurnedListTest, ATabletInLandscapeShowsTwoColumnsAndATurnKeepsTheFirstCardInView) {
    list->SpawnAndInitializeCards(Ids(100), {});
    Settle();
    ExpectPlacedIn(1);
    Turn(1200, 1920);  // a tablet upright
    ExpectPlacedIn(1);
    list->ScrollRect()->SetVerticalNormalizedPosition(0.5f);
    Frame();
    Settle();
    const int upright = FirstVisible();
    ASSERT_GT(upright, 1);

    Turn(1920, 1200);
    ExpectPlacedIn(2);
    EXPECT_TRUE(Shows(upright)) << "card " << upright << " left the screen with the turn";
    EXPECT_EQ(static_cast<std::size_t>(pool->NumActive()), list->Cards().size());
    EXPECT_LT(pool->NumTotal(), 50);  // a window of cards, not the list

    // The end: the last slot (the ad after card 100) ends the padding's height above the content's end.
    list->ScrollRect()->SetVerticalNormalizedPosition(0.f);
    Frame();
    Settle();
    ExpectPlacedIn(2);
    EXPECT_TRUE(Shows(100));
    const engine::Rect content = list->cardTemplateParent->rectTransform().WorldRect();
    float lowest = content.yMax();
    for (const auto& ad : list->AdCards()) lowest = std::min(lowest, ad->rectTransform().WorldRect().y);
    const float scale = content.height / list->cardTemplateParent->rectTransform().rect().height;
    EXPECT_NEAR(lowest - content.y, 48.f * scale, 0.5f);

    list->ScrollRect()->SetVerticalNormalizedPosition(0.4f);
    Frame();
    Settle();
    const int landscape = FirstVisible();
    Turn(1200, 1920);
    ExpectPlacedIn(1);
    EXPECT_TRUE(Shows(landscape)) << "card " << landscape << " left the screen with the turn";
    Turn(540, 960);  // a phone
    ExpectPlacedIn(1);
    EXPECT_TRUE(Shows(landscape));
}

// A phone held sideways stays in one column (its smaller side is under 600 dp); a list asked for
// one column in landscape too keeps to it.
TEST_F(TurnedListTest, PhonesAndOneColumnListsKeepOneColumnInLandscape) {
    list->SpawnAndInitializeCards(Ids(20), {});
    Settle();
    Turn(960, 540);
    ExpectPlacedIn(1);
    list->tabletLandscapeColumns = 1;
    Turn(1920, 1200);
    ExpectPlacedIn(1);
}

// Favourites drop their cards one by one: in two columns the rest close up row by row, with the ads
// re-laid, and the list ends the padding below its last row.
TEST_F(TurnedListTest, RemovingCardsInTwoColumnsClosesTheRowsUp) {
    Turn(1920, 1200);
    list->SpawnAndInitializeCards(Ids(8), {});
    Settle();
    ExpectPlacedIn(2);
    auto& content = list->cardTemplateParent->rectTransform();
    const float before = content.rect().height;
    for (const int id : {2, 5}) {
        list->RemoveCardFromList(id);
        Frame();
        Settle();
        ExpectPlacedIn(2);
    }
    // 6 cards and 2 ads, the ads re-laid as a removal does: C1 C3 | A C4 | C6 C7 | C8 A.
    EXPECT_EQ(Order(), "C1 C3 A C4 C6 C7 C8 A");
    EXPECT_FLOAT_EQ(content.rect().height, 32.f + 300.f + 28.f + 440.f + 28.f + 300.f + 28.f + 440.f + 48.f);
    EXPECT_LT(content.rect().height, before);
}
