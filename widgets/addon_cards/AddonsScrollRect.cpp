#include "widgets/addon_cards/AddonsScrollRect.h"

#include <algorithm>

#include "catalogue/addons/SelectAddonCommand.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Injector.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskPool.h"
#include "engine/tasks/Waits.h"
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
    // Every fill supersedes the ones before it: their cards, when their data comes, are not placed.
    const std::uint64_t fill = ++_fill.held();
    _filling = !addonsID.empty();
    return Fill(engine::Handle<AddonsScrollRect>(this), _dataBaseCommandExecutorsProvider, _addonCardViewsPool,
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
            executor->ExecuteReader(command, [&record, id](catalogue::DataBaseReader& reader) {
                if (reader.NextRow()) record = AddonsScrollRectCardModel::ReadCard(id, reader, false);
            });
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
        if (AddonsScrollRect* list = isCurrent()) list->_filling = false;
        throw;
    }
    for (const int id : gathered.missing)
        engine::Log::Warning("The add-on " + std::to_string(id) + " is not in the catalogue; its card is left out.");
    for (std::size_t i = 0; i < gathered.records.size(); ++i) {
        AddonsScrollRect* list = isCurrent();
        if (!list) co_return;  // a newer fill, or the list is gone
        list->PlaceCard(*pool, gathered.records[i], i);
        const int batch = std::max(1, list->cardsPerFrame.get());
        if ((i + 1) % static_cast<std::size_t>(batch) == 0 && i + 1 < gathered.records.size())
            co_await engine::YieldFrame();
    }
    if (AddonsScrollRect* list = isCurrent()) list->_filling = false;
}

void AddonsScrollRect::PlaceCard(AddonsScrollRectCardViewPool& pool, const std::shared_ptr<const AddonCardDto>& record,
                                 std::size_t index) {
    engine::Handle<AddonScrollRectCardView> card = pool.Spawn(record);
    if (engine::GameObject* parent = cardTemplateParent.TryGet()) card->gameObject().SetParent(parent);
    card->SetupEventListeners([self = engine::Handle<AddonsScrollRect>(this)](int addonID) {
        if (AddonsScrollRect* list = self.TryGet()) list->OnOpenAddonButtonClicked(addonID);
    });
    _addonCardViews.push_back(card);
    if (index % ADCardsInterval == 0)
        if (auto ad = MakeAdCard()) _adCardViews.push_back(ad);
    // The visibility pass of this frame wakes it if it is near the screen.
    card->SetPreviewWanted(false);
    _rescan = true;
}

engine::Handle<engine::GameObject> AddonsScrollRect::MakeAdCard() {
    ads::admob::NativeComponentsContainer* adTemplate = adCardTemplate.TryGet();
    engine::GameObject* parent = cardTemplateParent.TryGet();
    if (!adTemplate || !parent) return {};
    // The ad card stands in a slot of its size, so that it can sleep while it is far from the screen
    // (its click areas, its ad and its drawing cost nothing then) without moving the cards around it.
    engine::Handle<engine::GameObject> slot = scene().CreateGameObject("AdCardSlot", parent);
    slot->rectTransform().SetSizeDelta(adTemplate->rectTransform().sizeDelta());
    auto ad = scene().Instantiate(*adTemplate, slot.Get());
    ad->rectTransform().StretchToParent();
    return slot;
}

void AddonsScrollRect::ClearContent() {
    for (auto& card : _addonCardViews) {
        if (AddonScrollRectCardView* alive = card.TryGet()) {
            try {
                if (_addonCardViewsPool) _addonCardViewsPool->Despawn(*alive);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("A card could not go back to its pool: ") + error.what());
            }
        }
    }
    _addonCardViews.clear();
    for (auto& ad : _adCardViews)
        if (engine::GameObject* alive = ad.TryGet()) alive->scene().Destroy(*alive);
    _adCardViews.clear();
    // A cleared list shows nothing until the next fill: a fill still gathering places nothing.
    ++_fill.held();
    _rescan = true;
    _filling = false;
}

void AddonsScrollRect::RemoveCardFromList(int addonID) {
    auto it = std::find_if(_addonCardViews.begin(), _addonCardViews.end(), [addonID](const auto& card) {
        const AddonScrollRectCardView* alive = card.TryGet();
        return alive && alive->ViewModel && alive->ViewModel->AddonId == addonID;
    });
    if (it != _addonCardViews.end()) {
        engine::Handle<AddonScrollRectCardView> card = *it;
        _addonCardViews.erase(it);
        if (_addonCardViewsPool) _addonCardViewsPool->Despawn(*card);
    } else {
        engine::Log::Warning("Card with addonID " + std::to_string(addonID) + " not found in the list.");
    }
    AdjustAdCards();
    _rescan = true;
}

void AddonsScrollRect::AdjustAdCards() {
    // Destroyed ad cards keep their places among the children until the end of the frame, which the
    // positions below count.
    for (auto& ad : _adCardViews)
        if (engine::GameObject* alive = ad.TryGet()) alive->scene().Destroy(*alive);
    _adCardViews.clear();
    const int n = static_cast<int>(_addonCardViews.size());
    if (n < ADCardsInterval) return;
    for (int j = 1; j <= n / ADCardsInterval; ++j) {
        auto ad = MakeAdCard();
        if (!ad) return;
        _adCardViews.push_back(ad);
        if (ADCardsInterval * j < n) ad->SetSiblingIndex(ADCardsInterval * j);
    }
}

void AddonsScrollRect::OnOpenAddonButtonClicked(int addonID) {
    if (OnCardClick.HasSubscribers()) OnCardClick.Invoke(addonID);
}

void AddonsScrollRect::LateUpdate() {
    UpdatePreviews();
}

void AddonsScrollRect::UpdatePreviews() {
    auto& cards = _addonCardViews.held();
    auto& ads = _adCardViews.held();
    if (cards.empty() && ads.empty()) return;
    engine::ScrollRect* scroll = _scrollRect.held().TryGet();
    if (!scroll) return;
    const engine::RectTransform* viewport =
        scroll->viewport() ? scroll->viewport().TryGet() : &gameObject().rectTransform();
    if (!viewport) return;
    const engine::Rect view = viewport->WorldRect();
    const float margin = view.height * previewMarginScreens.get();
    const float top = view.yMax() + margin;
    const float bottom = view.y - margin;
    auto isNear = [top, bottom](const engine::GameObject& object) {
        const engine::Rect rect = object.rectTransform().WorldRect();
        return rect.y <= top && rect.yMax() >= bottom;
    };
    // The cards stand top to bottom: the near ones form one run, found by halving.
    auto cardRect = [](const engine::Handle<AddonScrollRectCardView>& card) {
        const AddonScrollRectCardView* alive = card.TryGet();
        return alive ? alive->rectTransform().WorldRect() : engine::Rect{};
    };
    const auto firstIt = std::partition_point(cards.begin(), cards.end(),
                                              [&](const auto& card) { return cardRect(card).y > top; });
    const auto lastIt = std::partition_point(firstIt, cards.end(),
                                             [&](const auto& card) { return cardRect(card).yMax() >= bottom; });
    const std::size_t first = static_cast<std::size_t>(firstIt - cards.begin());
    const std::size_t last = static_cast<std::size_t>(lastIt - cards.begin());
    // Only the cards of the last run and of this one change, unless the column changed: a frame of a
    // long list costs its near cards, not all of them.
    const bool rescan = _rescan.held();
    const std::size_t from = rescan ? 0 : std::min(first, _nearFirst.held());
    const std::size_t to = rescan ? cards.size() : std::min(cards.size(), std::max(last, _nearLast.held()));
    for (std::size_t i = from; i < to; ++i)
        if (AddonScrollRectCardView* card = cards[i].TryGet()) {
            const bool wanted = i >= first && i < last;
            if (card->IsPreviewWanted() != wanted) card->SetPreviewWanted(wanted);
        }
    _nearFirst = first;
    _nearLast = last;
    // Ad cards near the screen are awake, the others sleep in their slots. An ad follows its card's
    // place in the column, so the near ones are found around the near cards.
    const std::size_t adFrom = rescan ? 0 : std::min(_awakeAdsFirst.held(), first / ADCardsInterval);
    const std::size_t adTo = rescan ? ads.size()
                                    : std::min(ads.size(), std::max(_awakeAdsLast.held(), last / ADCardsInterval + 2));
    std::size_t awakeFirst = ads.size(), awakeLast = 0;
    for (std::size_t k = adFrom; k < adTo; ++k) {
        engine::GameObject* slot = ads[k].TryGet();
        if (!slot || slot->childCount() == 0) continue;
        const bool near = isNear(*slot);
        engine::GameObject* ad = slot->GetChild(0);
        if (ad->activeSelf() != near) ad->SetActive(near);
        if (near) {
            awakeFirst = std::min(awakeFirst, k);
            awakeLast = k + 1;
        }
    }
    _awakeAdsFirst = awakeFirst == ads.size() ? first / ADCardsInterval : awakeFirst;
    _awakeAdsLast = std::max(awakeLast, _awakeAdsFirst.held());
    _rescan = false;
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
