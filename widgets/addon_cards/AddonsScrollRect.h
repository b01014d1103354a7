#pragma once
// The scrolling column of add-on cards that the list screens share: given add-on ids it reads their
// card data, takes one pooled card per add-on, and places a native ad card after the first card and
// after every third card from there on. Only the newest fill places cards: a fill whose data comes
// back after a newer fill started, or after the list was cleared for good, places nothing. Cards are
// placed a batch per frame so that a long list never stalls a frame, and previews load only for cards
// on or near the screen (far ones let their textures go).

#include <cstdint>
#include <memory>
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
#include "engine/ui/ScrollRect.h"
#include "widgets/addon_cards/AddonCardDto.h"
#include "widgets/addon_cards/AddonScrollRectCardView.h"
#include "widgets/addon_cards/AddonsScrollRectCardViewPool.h"

namespace widgets {

class AddonsScrollRect final : public engine::ComponentT<AddonsScrollRect> {
public:
    static constexpr int ADCardsInterval = 3;

    ~AddonsScrollRect() override;

    engine::Ref<ads::admob::NativeComponentsContainer> adCardTemplate{this, "adCardTemplate"};
    engine::Ref<engine::GameObject> cardTemplateParent{this, "cardTemplateParent"};
    // Cards placed per frame while a fill lays out its cards.
    engine::Value<int> cardsPerFrame{this, "cardsPerFrame", 24};
    // How far beyond the visible area (in viewport heights) previews stay loaded.
    engine::Value<float> previewMarginScreens{this, "previewMarginScreens", 1.f};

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
    void RemoveCardFromList(int addonID);
    bool IsEmpty() const { return _addonCardViews.empty(); }
    void Dispose();

    engine::Handle<engine::ScrollRect> ScrollRect() const { return _scrollRect.held(); }
    const std::vector<engine::Handle<AddonScrollRectCardView>>& Cards() const { return _addonCardViews; }
    const std::vector<engine::Handle<engine::GameObject>>& AdCards() const { return _adCardViews; }
    // A fill is gathering its data or placing its cards.
    bool IsFilling() const { return _filling; }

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
    };
    static engine::Task<Gathered> GetAddonCardsData(
        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider, std::vector<int> addonsID,
        MissingAddon missing);
    void PlaceCard(AddonsScrollRectCardViewPool& pool, const std::shared_ptr<const AddonCardDto>& record,
                   std::size_t index);
    engine::Handle<engine::GameObject> MakeAdCard();
    void AdjustAdCards();
    void OnOpenAddonButtonClicked(int addonID);
    void UpdatePreviews();

    std::shared_ptr<AddonsScrollRectCardViewPool> _addonCardViewsPool;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _dataBaseCommandExecutorsProvider;
    engine::NotCopied<std::vector<engine::Handle<AddonScrollRectCardView>>> _addonCardViews;
    engine::NotCopied<std::vector<engine::Handle<engine::GameObject>>> _adCardViews;
    engine::NotCopied<engine::Handle<engine::ScrollRect>> _scrollRect;
    engine::NotCopied<std::uint64_t> _fill{0};
    engine::NotCopied<bool> _filling{false};
    engine::NotCopied<bool> _disposed{false};
    // The near run of cards and of awake ad cards at the last visibility pass; a rescan looks at all.
    engine::NotCopied<std::size_t> _nearFirst{0}, _nearLast{0};
    engine::NotCopied<std::size_t> _awakeAdsFirst{0}, _awakeAdsLast{0};
    engine::NotCopied<bool> _rescan{true};
};

}  // namespace widgets
