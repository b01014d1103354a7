#pragma once
// The scrolling list of add-on cards that the list screens share: given add-on ids it reads their
// card data, and places a native ad card after the first card and after every third card from there
// on. Only the newest fill places cards: a fill whose data comes back after a newer fill started, or
// after the list was cleared for good, places nothing.
// The list is kept as data (its slots: add-ons and ads, with their sizes), placed by a CardGrid: one
// column, or `tabletLandscapeColumns` side by side on a tablet in landscape where they fit, switched
// when the screen turns or is resized (the first card in view stays in view). Only the slots on the
// screen and about a screen above and below have a card (a pooled add-on card bound to the slot's
// add-on, or the slot's own ad card, made when the slot first comes into the window and parked while
// it is out of it, as long as it is among the `parkedAdCards` nearest the window; one farther away is
// destroyed with its ad, and its slot makes a new card when it comes back, so a long fling holds a
// bounded number of ads). Ad cards are never pooled: every fill and every re-lay makes new ones, which
// ask for new ads. The list places the window's cards itself and gives the content the whole grid's
// height, so a frame costs the window, not the catalogue. Add-on cards leaving the window go back to
// their pool with their loads cancelled.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ads/admob/native/NativeComponentsContainer.h"
#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "widgets/addon_cards/AddonCardDto.h"
#include "widgets/addon_cards/AddonScrollRectCardView.h"
#include "widgets/addon_cards/CardGrid.h"
#include "widgets/addon_cards/AddonsScrollRectCardViewPool.h"

namespace widgets {

class AddonsScrollRect final : public engine::ComponentT<AddonsScrollRect> {
public:
    static constexpr int ADCardsInterval = 3;

    ~AddonsScrollRect() override;

    engine::Ref<ads::admob::NativeComponentsContainer> adCardTemplate{this, "adCardTemplate"};
    engine::Ref<engine::GameObject> cardTemplateParent{this, "cardTemplateParent"};
    // How far beyond the visible area (in viewport heights) slots keep their cards.
    engine::Value<float> windowMarginScreens{this, "windowMarginScreens", 1.f};
    // Ad cards out of the window that keep their ads (the ones nearest to it).
    engine::Value<int> parkedAdCards{this, "parkedAdCards", 8};
    // Around and between the cards, in the content's units.
    engine::Value<engine::RectOffset> padding{this, "padding"};
    engine::Value<float> spacing{this, "spacing", 0.f};
    // Columns on a tablet in landscape (as many of them as fit the content's width); one elsewhere.
    engine::Value<int> tabletLandscapeColumns{this, "tabletLandscapeColumns", 2};

    engine::Event<int> OnCardClick;

    void Inject(engine::IInjector& injector) override;
    void Construct(std::shared_ptr<AddonsScrollRectCardViewPool> pool,
                   std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider);

    // What a fill does with an id that has no row: fail the whole fill with "Данных не оказалось"
    // (the list stays empty), or leave it out with a warning.
    enum class MissingAddon { Fail, Skip };

    // Clears the list at once and fills it with the ids' cards in their order; the fill runs on by
    // itself and its error goes to the log.
    void SpawnAndInitializeCards(std::vector<int> addonsID, engine::CancellationToken token,
                                 MissingAddon missing = MissingAddon::Fail);
    // The same, awaitable: ends when the cards are placed (or the fill was superseded), or with the
    // gather's error.
    engine::Task<void> SpawnAndInitializeCardsAsync(std::vector<int> addonsID, engine::CancellationToken token,
                                                    MissingAddon missing = MissingAddon::Fail);
    void ClearContent();
    // How far the column is scrolled: its top this many units above the viewport's top.
    float ScrollOffset() const;
    // Scrolls to that offset (within the column) once the next fill has placed its cards and the
    // column is laid out: a list that comes back shows the place it was left at. A fill that places
    // nothing drops it.
    void RestoreScrollOffsetAfterFill(float offset);
    void RemoveCardFromList(int addonID);
    bool IsEmpty() const { return _cardCount == 0; }
    // The add-ons in the list (cards shown or not).
    std::size_t CardCount() const { return _cardCount; }
    void Dispose();

    engine::Handle<engine::ScrollRect> ScrollRect() const { return _scrollRect; }
    // The cards and ad cards that exist now (the window's), in display order.
    const std::vector<engine::Handle<AddonScrollRectCardView>>& Cards() const { return _addonCardViews; }
    const std::vector<engine::Handle<engine::GameObject>>& AdCards() const { return _adCardViews; }
    // A fill is gathering its data or placing its cards.
    bool IsFilling() const { return _filling; }
    // The columns the cards stand in now.
    int Columns() const { return _grid.columns(); }
    // The columns this screen shape asks for: `tabletLandscapeColumns` on a tablet in landscape, else one.
    int WantedColumns() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static engine::Task<void> Fill(engine::Handle<AddonsScrollRect> self,
                                   std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
                                   std::shared_ptr<AddonsScrollRectCardViewPool> pool, std::vector<int> addonsID,
                                   std::uint64_t fill, MissingAddon missing);
    // The cards' data in the ids' order, read on one worker; the ids without a row are listed in
    // `missing` (MissingAddon::Skip) or fail the gather (MissingAddon::Fail).
    struct Gathered {
        std::vector<std::shared_ptr<const AddonCardDto>> records;
        std::vector<int> missing;
        // Rows that are there but cannot be read, with the reason.
        std::vector<std::pair<int, std::string>> unreadable;
    };
    static engine::Task<Gathered> GetAddonCardsData(
        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, std::vector<int> addonsID,
        MissingAddon missing);
    // One place in the column: an add-on (its record) or an ad (no record), and its card while it is in
    // the window.
    struct Slot {
        std::shared_ptr<const AddonCardDto> record;
        engine::Handle<AddonScrollRectCardView> card;
        engine::Handle<engine::GameObject> ad;
    };
    void Place(std::vector<std::shared_ptr<const AddonCardDto>> records);
    void MeasureCardSize(const std::shared_ptr<const AddonCardDto>& record);
    void LayOutSlots();
    // Lays the slots out again when the columns or the content's width changed (a turn, a resize),
    // scrolled so that the first card in view stands as far below the viewport's top as before.
    void FollowScreenShape();
    float ContentWidth() const;
    int ColumnsNow(float contentWidth) const;
    void UpdateWindow(bool force);
    void PlaceInGrid(std::size_t slot);
    engine::Vec2 SlotSize(const Slot& slot) const;
    static engine::GameObject* ObjectOf(const Slot& slot);
    void Bind(Slot& slot);
    void Release(Slot& slot);
    void CollectWindow();
    engine::Handle<engine::GameObject> MakeAdCard();
    void DropAdCard(Slot& slot);
    // Destroys the parked ad cards farthest from the window past `parkedAdCards`.
    void TrimParkedAdCards();
    void AdjustAdCards();
    void ApplyRestoredOffset();
    // Puts the content at the offset, kept within what it can scroll, and stops a running fling.
    void ScrollContentTo(engine::RectTransform& content, float offset, float contentHeight);
    void OnOpenAddonButtonClicked(int addonID);

    std::shared_ptr<AddonsScrollRectCardViewPool> _addonCardViewsPool;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _dataBaseCommandExecutorsProvider;
    std::vector<engine::Handle<AddonScrollRectCardView>> _addonCardViews{};
    std::vector<engine::Handle<engine::GameObject>> _adCardViews{};
    engine::Handle<engine::ScrollRect> _scrollRect{};
    std::uint64_t _fill{0};
    bool _filling{false};
    bool _disposed{false};
    std::vector<Slot> _slots{};
    std::size_t _cardCount{0};
    // The slots [first, last) that have their cards.
    std::size_t _windowFirst{0}, _windowLast{0};
    // The ad slots whose cards are parked, by index.
    std::vector<std::size_t> _parkedAds{};
    // Pooled cards are copies of one template: the first card's size is every card's (y < 0 unknown).
    engine::Vec2 _cardSize{0.f, -1.f};
    CardGrid _grid{};
    float _laidWidth{0.f};
    std::optional<float> _restoredOffset{};
    // The slots moved since the last window pass.
    bool _relaid{true};
};

}  // namespace widgets
