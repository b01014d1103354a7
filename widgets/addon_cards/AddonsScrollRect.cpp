#include "widgets/addon_cards/AddonsScrollRect.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "catalogue/addons/SelectAddonCommand.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Injector.h"
#include "engine/scene/KeepAlive.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskPool.h"
#include "engine/ui/Screen.h"
#include "widgets/addon_cards/AddonsScrollRectCardModel.h"

namespace widgets {

AddonsScrollRect::~AddonsScrollRect() = default;

void AddonsScrollRect::Inject(engine::IInjector& injector) {
    Construct(injector.Resolve<AddonsScrollRectCardViewPool>(),
              injector.Resolve<catalogue::DataBaseCommandExecutorsProvider>());
}

void AddonsScrollRect::Construct(std::shared_ptr<AddonsScrollRectCardViewPool> pool,
                                 std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider) {
    _addonCardViewsPool = std::move(pool);
    _dataBaseCommandExecutorsProvider = std::move(provider);
}

void AddonsScrollRect::Awake() {
    _scrollRect = gameObject().GetComponent<engine::ScrollRect>();
}

void AddonsScrollRect::SpawnAndInitializeCards(std::vector<int> addonsID, engine::CancellationToken token,
                                               MissingAddon missing) {
    SpawnAndInitializeCardsAsync(std::move(addonsID), token, missing).Forget();
}

engine::Task<void> AddonsScrollRect::SpawnAndInitializeCardsAsync(std::vector<int> addonsID,
                                                                  engine::CancellationToken, MissingAddon missing) {
    ClearContent();
    if (addonsID.empty()) _restoredOffset.reset();
    // Every fill supersedes the ones before it: their cards, when their data comes, are not placed.
    const std::uint64_t fill = ++_fill;
    _filling = !addonsID.empty();
    return Fill(engine::KeepAlive(*this), _dataBaseCommandExecutorsProvider, _addonCardViewsPool,
                std::move(addonsID), fill, missing);
}

engine::Task<AddonsScrollRect::Gathered> AddonsScrollRect::GetAddonCardsData(
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, std::vector<int> addonsID,
    MissingAddon missing) {
    if (!provider || !provider->ObjectsListCommandExecutor())
        throw engine::InvalidOperation("The catalogue is not open, so the add-on list cannot be filled.");
    std::shared_ptr<catalogue::DataBaseCommandExecutor> executor = provider->ObjectsListCommandExecutor();
    // One worker reads every row one after the other: one trip to the worker for the whole list.
    auto work = [executor, ids = std::move(addonsID), missing]() {
        Gathered gathered;
        gathered.records.reserve(ids.size());
        catalogue::SelectAddonCommand command;
        for (const int id : ids) {
            command.AddonId = id;
            std::shared_ptr<const AddonCardDto> record;
            try {
                executor->ExecuteReader(command, [&record, id](catalogue::DataBaseReader& reader) {
                    if (reader.NextRow()) record = AddonsScrollRectCardModel::ReadCard(id, reader, false);
                });
            } catch (const engine::InvalidCast& damaged) {
                // One bad cell costs its own card, not the list.
                gathered.unreadable.emplace_back(id, damaged.what());
                continue;
            }
            if (record)
                gathered.records.push_back(std::move(record));
            else if (missing == MissingAddon::Skip)
                gathered.missing.push_back(id);
            else
                throw engine::KeyNotFound("Данных не оказалось");
        }
        return gathered;
    };
    auto gather = engine::TaskPool::Run(std::move(work));
    co_return co_await std::move(gather);
}

engine::Task<void> AddonsScrollRect::Fill(engine::Handle<AddonsScrollRect> self,
                                          std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
                                          std::shared_ptr<AddonsScrollRectCardViewPool> pool,
                                          std::vector<int> addonsID, std::uint64_t fill, MissingAddon missing) {
    if (addonsID.empty()) co_return;
    auto isCurrent = [&self, fill]() -> AddonsScrollRect* {
        AddonsScrollRect* list = self.TryGet();
        return list && !list->_disposed && list->_fill == fill ? list : nullptr;
    };
    Gathered gathered;
    try {
        if (!pool) throw engine::InvalidOperation("The add-on list has no card pool.");
        auto gather = GetAddonCardsData(std::move(provider), std::move(addonsID), missing);
        gathered = co_await std::move(gather);
    } catch (...) {
        if (AddonsScrollRect* list = isCurrent()) {
            list->_filling = false;
            list->_restoredOffset.reset();
        }
        throw;
    }
    for (const int id : gathered.missing)
        engine::Log::Warning("The add-on " + std::to_string(id) + " is not in the catalogue; its card is left out.");
    for (const auto& [id, reason] : gathered.unreadable)
        engine::Log::Warning("The add-on " + std::to_string(id) + " cannot be read from the catalogue (" + reason +
                             "); its card is left out.");
    AddonsScrollRect* list = isCurrent();
    if (!list) co_return;  // a newer fill, or the list is gone
    // Ended before the slots are placed, so a failure there does not leave the list filling for ever.
    list->_filling = false;
    list->Place(std::move(gathered.records));
}

void AddonsScrollRect::Place(std::vector<std::shared_ptr<const AddonCardDto>> records) {
    if (records.empty()) {
        _restoredOffset.reset();
        return;
    }
    MeasureCardSize(records.front());
    auto& slots = _slots;
    slots.reserve(records.size() + records.size() / ADCardsInterval + 1);
    const bool ads = adCardTemplate.TryGet() != nullptr;
    for (std::size_t i = 0; i < records.size(); ++i) {
        slots.push_back(Slot{std::move(records[i]), {}, {}});
        if (ads && i % ADCardsInterval == 0) slots.push_back(Slot{});
    }
    _cardCount = records.size();
    LayOutSlots();
    UpdateWindow(true);
}

void AddonsScrollRect::MeasureCardSize(const std::shared_ptr<const AddonCardDto>& record) {
    // Pooled cards are copies of one template: one card's size is every card's.
    if (_cardSize.y >= 0.f || !_addonCardViewsPool) return;
    engine::Handle<AddonScrollRectCardView> card = _addonCardViewsPool->Spawn(record);
    _cardSize = card->rectTransform().sizeDelta();
    _addonCardViewsPool->Despawn(*card);
}

int AddonsScrollRect::WantedColumns() const {
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    return engine::Screen::isTablet() && landscape ? std::max(1, tabletLandscapeColumns.get()) : 1;
}

int AddonsScrollRect::ColumnsNow(float contentWidth) const {
    // Every slot is a card or an ad: the wider of the two sets the columns' width.
    const ads::admob::NativeComponentsContainer* adTemplate = adCardTemplate.TryGet();
    const float widest = std::max(_cardSize.x, adTemplate ? adTemplate->rectTransform().sizeDelta().x : 0.f);
    return CardGrid::ColumnsThatFit(WantedColumns(), contentWidth, widest, spacing.get(), padding.get());
}

float AddonsScrollRect::ContentWidth() const {
    const engine::GameObject* parent = cardTemplateParent.TryGet();
    return parent ? parent->rectTransform().rect().width : 0.f;
}

void AddonsScrollRect::LayOutSlots() {
    std::vector<engine::Vec2> sizes;
    sizes.reserve(_slots.size());
    for (const Slot& slot : _slots) sizes.push_back(SlotSize(slot));
    const float width = ContentWidth();
    _grid.Lay(sizes, ColumnsNow(width), width, spacing.get(), padding.get());
    _laidWidth = width;
    if (engine::GameObject* parent = cardTemplateParent.TryGet()) {
        engine::RectTransform& content = parent->rectTransform();
        if (std::abs(content.rect().height - _grid.height()) > 0.01f)
            content.SetSizeWithCurrentAnchors(engine::Axis::Vertical, _grid.height());
    }
    _relaid = true;
}

void AddonsScrollRect::FollowScreenShape() {
    if (_slots.empty()) return;
    const float width = ContentWidth();
    if (ColumnsNow(width) == _grid.columns() && std::abs(width - _laidWidth) < 0.5f) return;
    const float offset = ScrollOffset();
    const std::size_t anchor = _grid.FirstSlotBelow(offset);
    const float below = anchor < _grid.size() ? _grid[anchor].top - offset : 0.f;
    LayOutSlots();
    engine::GameObject* parent = cardTemplateParent.TryGet();
    if (parent && anchor < _grid.size())
        ScrollContentTo(parent->rectTransform(), _grid[anchor].top - below, _grid.height());
    UpdateWindow(true);
}

void AddonsScrollRect::UpdateWindow(bool force) {
    auto& slots = _slots;
    engine::GameObject* parent = cardTemplateParent.TryGet();
    if (!parent) return;
    std::size_t first = 0, last = 0;
    if (!slots.empty() && _grid.size() == slots.size()) {
        // The visible band in the content's own units, measured down from its top.
        const engine::RectTransform& content = parent->rectTransform();
        const engine::Rect contentRect = content.WorldRect();
        const float localHeight = content.rect().height;
        const float scale = localHeight > 0.f && contentRect.height > 0.f ? contentRect.height / localHeight : 1.f;
        engine::ScrollRect* scroll = _scrollRect.TryGet();
        const engine::RectTransform* viewport =
            scroll && scroll->viewport() ? scroll->viewport().TryGet() : &gameObject().rectTransform();
        engine::Rect view = viewport ? viewport->WorldRect() : engine::Rect{};
        // The band is at least a screen tall, so a viewport not laid out yet still shows its first cards.
        const float screen = static_cast<float>(engine::Screen::height());
        if (view.height < screen) view = engine::Rect{view.x, view.yMax() - screen, view.width, screen};
        const float margin = view.height * std::max(0.f, windowMarginScreens.get());
        const float from = (contentRect.yMax() - view.yMax() - margin) / scale;
        const float to = (contentRect.yMax() - view.y + margin) / scale;
        std::tie(first, last) = _grid.Window(from, to);
    }
    if (!force && !_relaid && first == _windowFirst && last == _windowLast) return;
    // Slots leaving the window give their cards back first, so the ones entering can reuse them.
    for (std::size_t i = _windowFirst; i < std::min(_windowLast, slots.size()); ++i)
        if (i < first || i >= last) Release(slots[i]);
    engine::GameObject* previous = nullptr;
    for (std::size_t i = first; i < last; ++i) {
        Slot& slot = slots[i];
        engine::GameObject* object = ObjectOf(slot);
        if (!object || !object->activeSelf()) {
            Bind(slot);
            object = ObjectOf(slot);
            if (!object) continue;
            // A new card goes next to its neighbour in the window; the cards already there keep their
            // order (drawing and the hierarchy follow the list's order), and ad cards on their way out
            // keep their places until the frame ends.
            if (i + 1 == last)
                object->SetAsLastSibling();
            else if (previous)
                object->SetSiblingIndex(previous->GetSiblingIndex() + 1);
            else
                object->SetAsFirstSibling();
        }
        PlaceInGrid(i);
        previous = object;
    }
    _windowFirst = first;
    _windowLast = last;
    _relaid = false;
    TrimParkedAdCards();
    CollectWindow();
}

void AddonsScrollRect::TrimParkedAdCards() {
    const std::size_t keep = static_cast<std::size_t>(std::max(0, parkedAdCards.get()));
    auto distance = [this](std::size_t slot) {
        return slot < _windowFirst ? _windowFirst - slot : slot + 1 - std::min(slot + 1, _windowLast);
    };
    while (_parkedAds.size() > keep) {
        const auto farthest = std::max_element(_parkedAds.begin(), _parkedAds.end(),
                                               [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
        if (*farthest < _slots.size()) DropAdCard(_slots[*farthest]);
        _parkedAds.erase(farthest);
    }
}

void AddonsScrollRect::PlaceInGrid(std::size_t slot) {
    engine::GameObject* object = ObjectOf(_slots[slot]);
    if (!object || slot >= _grid.size()) return;
    // Anchored to the content's top-left corner, as a layout group places its children.
    engine::RectTransform& rect = object->rectTransform();
    const engine::Vec2 size = rect.sizeDelta(), pivot = rect.pivot();
    const CardGrid::Place& place = _grid[slot];
    const engine::Vec2 corner{0.f, 1.f};
    if (rect.anchorMin() != corner || rect.anchorMax() != corner) rect.SetAnchors(corner, corner);
    const engine::Vec2 position{place.left + size.x * pivot.x, -place.top - size.y * (1.f - pivot.y)};
    if (rect.anchoredPosition() != position) rect.SetAnchoredPosition(position);
}

engine::Vec2 AddonsScrollRect::SlotSize(const Slot& slot) const {
    if (slot.record) return {std::max(0.f, _cardSize.x), std::max(0.f, _cardSize.y)};
    const ads::admob::NativeComponentsContainer* adTemplate = adCardTemplate.TryGet();
    return adTemplate ? adTemplate->rectTransform().sizeDelta() : engine::Vec2{};
}

engine::GameObject* AddonsScrollRect::ObjectOf(const Slot& slot) {
    if (slot.record) {
        AddonScrollRectCardView* card = slot.card.TryGet();
        return card ? &card->gameObject() : nullptr;
    }
    return slot.ad.TryGet();
}

void AddonsScrollRect::Bind(Slot& slot) {
    engine::GameObject* parent = cardTemplateParent.TryGet();
    if (!slot.record) {
        // An ad slot keeps its card for the fill's life: back in the window it shows the same ad.
        if (engine::GameObject* parked = slot.ad.TryGet()) {
            if (parent) parked->SetParent(parent);
            parked->SetActive(true);
            std::erase(_parkedAds, static_cast<std::size_t>(&slot - _slots.data()));
        } else {
            slot.ad = MakeAdCard();
        }
        return;
    }
    if (!_addonCardViewsPool) return;
    engine::Handle<AddonScrollRectCardView> card = _addonCardViewsPool->Spawn(slot.record);
    if (parent) card->gameObject().SetParent(parent);
    card->SetupEventListeners([self = engine::KeepAlive(*this)](int addonID) {
        if (AddonsScrollRect* list = self.TryGet()) list->OnOpenAddonButtonClicked(addonID);
    });
    slot.card = card;
}

void AddonsScrollRect::Release(Slot& slot) {
    if (AddonScrollRectCardView* card = slot.card.TryGet()) {
        try {
            // Its data and preview loads are cancelled, so a re-bound card never shows a late result.
            if (_addonCardViewsPool) _addonCardViewsPool->Despawn(*card);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("A card could not go back to its pool: ") + error.what());
        }
    }
    slot.card = {};
    if (engine::GameObject* ad = slot.ad.TryGet()) {
        if (_disposed) {
            DropAdCard(slot);
        } else {
            // Parked (inactive) under this object until its slot comes back into the window.
            ad->SetActive(false);
            ad->SetParent(&gameObject());
            _parkedAds.push_back(static_cast<std::size_t>(&slot - _slots.data()));
        }
    }
}

void AddonsScrollRect::DropAdCard(Slot& slot) {
    if (engine::GameObject* ad = slot.ad.TryGet()) ad->scene().Destroy(*ad);
    slot.ad = {};
}

void AddonsScrollRect::CollectWindow() {
    auto& cards = _addonCardViews;
    auto& ads = _adCardViews;
    cards.clear();
    ads.clear();
    auto& slots = _slots;
    for (std::size_t i = _windowFirst; i < std::min(_windowLast, slots.size()); ++i) {
        if (slots[i].card) cards.push_back(slots[i].card);
        if (slots[i].ad) ads.push_back(slots[i].ad);
    }
}

engine::Handle<engine::GameObject> AddonsScrollRect::MakeAdCard() {
    ads::admob::NativeComponentsContainer* adTemplate = adCardTemplate.TryGet();
    engine::GameObject* parent = cardTemplateParent.TryGet();
    if (!adTemplate || !parent) return {};
    // The ad card stands in a slot of its size, so that an ad card that hides itself (no ad to show)
    // does not move the cards around it.
    engine::Handle<engine::GameObject> slot = scene().CreateGameObject("AdCardSlot", parent);
    slot->rectTransform().SetSizeDelta(adTemplate->rectTransform().sizeDelta());
    auto ad = scene().Instantiate(*adTemplate, slot.Get());
    ad->rectTransform().StretchToParent();
    return slot;
}

void AddonsScrollRect::ClearContent() {
    auto& slots = _slots;
    for (std::size_t i = _windowFirst; i < std::min(_windowLast, slots.size()); ++i) Release(slots[i]);
    // Ad cards are never reused by another fill: the next one asks for new ads.
    for (Slot& slot : slots) DropAdCard(slot);
    slots.clear();
    _parkedAds.clear();
    _cardCount = 0;
    _windowFirst = 0;
    _windowLast = 0;
    _addonCardViews.clear();
    _adCardViews.clear();
    LayOutSlots();
    UpdateWindow(true);
    // A cleared list shows nothing until the next fill: a fill still gathering places nothing.
    ++_fill;
    _filling = false;
}

void AddonsScrollRect::RemoveCardFromList(int addonID) {
    auto& slots = _slots;
    auto it = std::find_if(slots.begin(), slots.end(), [addonID](const Slot& slot) {
        return slot.record && slot.record->AddonId == addonID;
    });
    if (it != slots.end()) {
        Release(*it);
        slots.erase(it);
        --_cardCount;
    } else {
        engine::Log::Warning("Card with addonID " + std::to_string(addonID) + " not found in the list.");
    }
    AdjustAdCards();
}

void AddonsScrollRect::AdjustAdCards() {
    // The re-lay destroys the ad cards shown; until the end of the frame they keep their places among
    // the children, and the new ads' places count them: ad j goes to place ADCardsInterval * j of the
    // column as it stands with the old ads (the end when that is past the last card).
    auto& slots = _slots;
    std::vector<Slot> old;
    old.swap(slots);
    for (Slot& slot : old) DropAdCard(slot);
    _parkedAds.clear();
    const std::size_t n = _cardCount;
    const std::size_t interval = ADCardsInterval;
    const std::size_t adsWanted = adCardTemplate.TryGet() && n >= interval ? n / interval : 0;
    // The column with the old ads in it, then the new ones put in place, then the old ones dropped.
    struct Entry {
        Slot slot;
        bool oldAd;
    };
    std::vector<Entry> column;
    column.reserve(old.size() + adsWanted);
    std::size_t j = 1;
    for (Slot& slot : old) {
        while (j <= adsWanted && interval * j < n && column.size() == interval * j) {
            column.push_back(Entry{Slot{}, false});
            ++j;
        }
        const bool oldAd = !slot.record;
        column.push_back(Entry{std::move(slot), oldAd});
    }
    for (; j <= adsWanted; ++j) column.push_back(Entry{Slot{}, false});
    for (Entry& entry : column)
        if (!entry.oldAd) slots.push_back(std::move(entry.slot));
    // The window's survivors are found again by their cards; the slots' indices moved.
    _windowFirst = 0;
    _windowLast = 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].card) {
            if (_windowLast == 0) _windowFirst = i;
            _windowLast = i + 1;
        }
    LayOutSlots();
    UpdateWindow(true);
}

void AddonsScrollRect::OnOpenAddonButtonClicked(int addonID) {
    if (OnCardClick.HasSubscribers()) OnCardClick.Invoke(addonID);
}

void AddonsScrollRect::LateUpdate() {
    FollowScreenShape();
    ApplyRestoredOffset();
    UpdateWindow(false);
}

float AddonsScrollRect::ScrollOffset() const {
    const engine::GameObject* parent = cardTemplateParent.TryGet();
    return parent ? parent->rectTransform().anchoredPosition().y : 0.f;
}

void AddonsScrollRect::RestoreScrollOffsetAfterFill(float offset) {
    _restoredOffset = std::optional<float>(offset);
}

void AddonsScrollRect::ApplyRestoredOffset() {
    std::optional<float>& offset = _restoredOffset;
    engine::GameObject* parent = cardTemplateParent.TryGet();
    if (!offset || !parent || _filling || _slots.empty()) return;
    engine::RectTransform& content = parent->rectTransform();
    // The layout gives the content the column's height in a frame's layout pass after the placing.
    if (content.rect().height + 0.5f < _grid.height()) return;
    ScrollContentTo(content, *offset, content.rect().height);
    offset.reset();
}

void AddonsScrollRect::ScrollContentTo(engine::RectTransform& content, float offset, float contentHeight) {
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    const engine::RectTransform* viewport =
        scroll && scroll->viewport() ? scroll->viewport().TryGet() : &gameObject().rectTransform();
    const float furthest = std::max(0.f, contentHeight - (viewport ? viewport->rect().height : 0.f));
    content.SetAnchoredPosition({content.anchoredPosition().x, std::clamp(offset, 0.f, furthest)});
    if (scroll) scroll->StopMovement();
}

void AddonsScrollRect::Dispose() {
    ClearContent();
    OnCardClick.Clear();
}

void AddonsScrollRect::OnDestroy() {
    // A fill still under way must not place cards into a list that is gone.
    _disposed = true;
    ClearContent();
}

}  // namespace widgets
