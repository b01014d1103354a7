/*
 * Builds what a test of the card list needs and waits for the list to come to rest. The
 * constructor fills and opens the catalogue, makes the localization current, builds the templates
 * and binds the services; Build() then builds the container, takes the card pool from it and makes
 * the list on that pool. A test changes the list, calls Settle() to run frames until Busy() is
 * false, and compares Order() with the children it expects. The current localization is shared by
 * the whole process, so the destructor clears it.
 */
#pragma once
// The card scroll on a test scene: a packaged catalogue of add-ons 1..N (names "Аддон i" / "Addon i",
// previews addons/i/icon.png; add-on 2's preview is a screenshot of another size), the localization
// package in Russian, the container with the card pool, a code-built card template and ad card.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/admob/native/NativeComponentsContainer.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPoolBinder.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "localization/LocalizedLabelFromDB.h"
#include "support/FrameWait.h"
#include "support/TestCatalogue.h"
#include "widgets/addon_cards/AddonScrollRectCardView.h"
#include "widgets/addon_cards/AddonsScrollRect.h"
#include "widgets/addon_cards/AddonsScrollRectCardModel.h"
#include "widgets/addon_cards/AddonsScrollRectCardViewModel.h"
#include "widgets/addon_cards/AddonsScrollRectCardViewPool.h"
#include "favorites/FavoriteAddonsSystem.h"
#include "favorites/InstalledAddonsSystem.h"
#include "widgets/images/DBImageLoader.h"
#include "widgets/images/ImageSpriteController.h"

namespace cardtest {

// Reads from the source tree through APP_SOURCE_DIR, so the working directory of the run does not
// matter.
inline std::string SamplePicture(const std::string& relative) {
    return testsupport::ReadFile(std::string(APP_SOURCE_DIR) + "/samples/fill/" + relative);
}

class CardScrollFixture : public engine::testing::UiFixture {
protected:
    // `rows` adds catalogue rows before the catalogue is opened. Without `build`, the derived fixture
    // adds its bindings and then calls Build().
    explicit CardScrollFixture(int addons = 7, std::function<void(testsupport::TestCatalogue&)> rows = {},
                               bool build = true) {
        // Text ids are 100 plus the add-on id: add-on 3 has text 103 and addons/3/icon.png. With
        // the default of 7, texts 101 to 107 are already in the catalogue when `rows` runs.
        for (int i = 1; i <= addons; ++i) {
            catalogue.Text(100 + i, "Аддон " + std::to_string(i), "Addon " + std::to_string(i));
            catalogue.Addon(i, 100 + i, "addons/" + std::to_string(i) + "/icon.png");
            catalogue.PackageFile("addons/" + std::to_string(i) + "/icon.png",
                                  i == 2 ? SamplePicture("АДДОНЫ/1/СКР/1.png") : SamplePicture("АДДОНЫ/1/icon.png"));
        }
        // The default is an empty std::function, which would throw std::bad_function_call if it
        // were called.
        if (rows) rows(catalogue);
        engine::LocalizationOptions options;
        options.contentRoots = {std::string(APP_BINARY_DIR) + "/package"};
        // A fixed answer, so the language of the machine that runs the tests has no say.
        options.systemLanguage = [] { return std::optional<std::string>("ru"); };
        localization = engine::LocalizationSettings::Create(std::move(options));
        engine::LocalizationSettings::SetCurrent(localization);
        localization->SetSelectedLocale("ru");
        provider = catalogue.Open(loop);

        // The template and the holder come before the pool binding, which takes both handles as
        // arguments.
        BuildTemplates();
        holder = scene.CreateGameObject("SaveZone", canvas.Get());
        // FromInstance gives out the fixture's own objects, so a test that changes favorites or
        // installed changes the same state that the container's users see.
        container.Bind<catalogue::DataBaseCommandExecutorsProvider>().FromInstance(provider);
        container.Bind<favorites::FavoriteAddonsSystem>().FromInstance(favorites);
        container.Bind<favorites::InstalledAddonsSystem>().FromInstance(installed);
        // Transient: each resolve makes a new model and view model, so two cards do not share one.
        container.Bind<widgets::AddonsScrollRectCardModel>().AsTransient();
        container.Bind<widgets::AddonsScrollRectCardViewModel>().AsTransient();
        container.BindMemoryPool<widgets::AddonScrollRectCardView, widgets::AddonsScrollRectCardViewPool>()
            .FromComponentInNewPrefab(cardTemplate)
            .UnderTransform(holder);
        // With `build` false, pool and list stay empty until the derived fixture calls Build().
        if (build) Build();
    }

    // The order matters: the pool is resolved from the built container, and MakeList() hands that
    // pool to the list.
    void Build() {
        container.Build();
        pool = container.Resolve<widgets::AddonsScrollRectCardViewPool>();
        list = MakeList();
    }
    // Waits while the catalogue, the provider and the list still exist, so no read or query is
    // left running when the members go. The settings are cleared last, because cards may still be
    // loading their names until then.
    ~CardScrollFixture() override {
        Settle();
        engine::LocalizationSettings::SetCurrent(nullptr);
    }

    // Can be called again for a second list on the same pool, but Busy() and Order() look only at
    // the one kept in `list`. The parent and the ad template are set before Construct.
    engine::Handle<widgets::AddonsScrollRect> MakeList() {
        auto view = Box("AddonsScrollRect", nullptr, {0, 0, 1080, 1920});
        view->AddComponent<engine::ScrollRect>();
        auto content = scene.CreateGameObject("Content", view.Get());
        auto scroll = view->AddComponent<widgets::AddonsScrollRect>();
        scroll->cardTemplateParent = content;
        scroll->adCardTemplate = adTemplate;
        scroll->Construct(pool, provider);
        return scroll;
    }

    // Frames until no fill, query or image read is under way, waiting for the workers' results.
    void Settle() {
        const bool idle = testsupport::FramesUntil(loop, [this] { return !Busy(); });
        // A non-fatal failure, since Settle() also runs in the destructor and the teardown must go
        // on.
        if (!idle) ADD_FAILURE() << "The list was still filling or loading when the wait ran out.";
        Frame();
    }
    bool Busy() const {
        // The list may be empty here, before Build() has run; then only the loop's work counts.
        if (loop.OutstandingWork() > 0 || (list && list->IsFilling())) return true;
        // A card can still be loading its preview or its name after the fill has ended, so each
        // card is asked. A handle that no longer resolves counts as idle.
        if (list)
            for (const auto& card : list->Cards())
                if (const auto* c = card.TryGet())
                    if (c->previewDBImageLoader->IsLoading() || c->addonNameText->IsLoading()) return true;
        return false;
    }

    // The children of the card container: "C<id>" for a card, "A" for an ad card ("a" for one of the
    // ad cards in `old`).
    std::string Order(const std::vector<engine::Handle<engine::GameObject>>& old = {}) const {
        // A test that keeps the ad cards from before a change and passes them as `old` can tell
        // "C1 a C2 C3", where the ad card stayed, from "C1 A C2 C3", where a new one was made.
        std::string out;
        for (const auto& child : list->cardTemplateParent->children()) {
            if (!out.empty()) out += ' ';
            // A child without a card view counts as an ad, so the container must hold nothing but
            // cards and ads for the result to be true.
            if (auto card = child->GetComponent<widgets::AddonScrollRectCardView>())
                out += "C" + std::to_string(card->ViewModel->AddonId);
            else
                out += std::any_of(old.begin(), old.end(),
                                   [&](const auto& ad) { return ad.TryGet() == child.get(); })
                           ? "a"
                           : "A";
        }
        return out;
    }

    // The ids of the first add-ons in the catalogue's numbering: Ids(3) is {1, 2, 3}, and a count
    // of 0 gives an empty list.
    std::vector<int> Ids(int count) const {
        std::vector<int> ids;
        for (int i = 1; i <= count; ++i) ids.push_back(i);
        return ids;
    }

    testsupport::TestCatalogue catalogue;
    std::shared_ptr<engine::LocalizationSettings> localization;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider;
    // Made by their initializers, so both exist when the constructor body binds them.
    std::shared_ptr<favorites::FavoriteAddonsSystem> favorites = std::make_shared<favorites::FavoriteAddonsSystem>();
    std::shared_ptr<favorites::InstalledAddonsSystem> installed = std::make_shared<favorites::InstalledAddonsSystem>();
    engine::Container container;
    std::shared_ptr<widgets::AddonsScrollRectCardViewPool> pool;
    engine::Handle<widgets::AddonScrollRectCardView> cardTemplate;
    engine::Handle<ads::admob::NativeComponentsContainer> adTemplate;
    engine::Handle<engine::GameObject> holder;
    engine::Handle<widgets::AddonsScrollRect> list;

private:
    void BuildTemplates() {
        auto card = scene.CreateTemplate("addonCardView");
        // A 1000-wide card leaves 80 of the list's 1080 units, so no second column has room.
        card->rectTransform().SetSizeDelta({1000, 300});
        auto open = scene.CreateGameObject("openAddonButton", card.Get());
        open->AddComponent<engine::Image>();
        open->AddComponent<engine::Button>();
        auto preview = scene.CreateGameObject("previewImage", card.Get());
        preview->AddComponent<engine::Image>();
        auto controller = preview->AddComponent<widgets::ImageSpriteController>();
        auto loading = scene.CreateGameObject("loadingState", card.Get());
        loading->AddComponent<engine::Image>();
        auto loader = scene.CreateGameObject("previewDBImageLoader", card.Get())->AddComponent<widgets::DBImageLoader>();
        loader->imageSpriteController = controller;
        loader->loadingState = loading;
        auto star = scene.CreateGameObject("isFavoriteToggle", card.Get());
        star->AddComponent<engine::Toggle>();
        auto name = scene.CreateGameObject("addonNameText", card.Get());
        name->AddComponent<engine::Text>();
        name->AddComponent<localization::LocalizedLabelFromDB>();
        // Added last, when the children exist. Its previewDBImageLoader and addonNameText, which
        // Busy() reads, are not assigned here, unlike the loader's fields above.
        cardTemplate = card->AddComponent<widgets::AddonScrollRectCardView>();

        auto ad = scene.CreateTemplate("NativeAdCard");
        auto image = [&](const char* name) { return scene.CreateGameObject(name, ad.Get())->AddComponent<engine::Image>(); };
        auto text = [&](const char* name) { return scene.CreateGameObject(name, ad.Get())->AddComponent<engine::Text>(); };
        adTemplate = ad->AddComponent<ads::admob::NativeComponentsContainer>();
        // A braced list is evaluated from left to right, so the ad's children are created in the
        // order written here.
        adTemplate->SetElements({image("AdChoices"), text("Headline"), image("Icon"), text("CallToAction"),
                                 image("Image"), text("Body"), text("Advertiser")});
    }
};

}  // namespace cardtest
