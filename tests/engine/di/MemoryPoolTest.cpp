/*
 * Drives MemoryPool with a card component in a real scene: a factory copies a template, Spawn
 * hands out copies, Despawn takes them back, and card and pool note their callbacks in a trace
 * that the fixture owns. The tests read that trace, the pool's counts and the number of copies
 * made to tell reuse from creation. Destroyed objects are gone once the main loop has stepped. The
 * last test lets a Container build the pool and inject its items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/MainLoop.h"
#include "engine/di/Container.h"
#include "engine/di/ErrorText.h"
#include "engine/di/MemoryPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;
using di_test::ErrorText;

namespace pool_test {

std::vector<std::string>* g_poolTrace = nullptr;

// Does nothing while no fixture is alive, since g_poolTrace points into the running fixture.
void Note(const std::string& what) {
    if (g_poolTrace) g_poolTrace->push_back(what);
}

struct CardViewModel {
    static inline int made = 0;
    CardViewModel() : id(++made) {}
    int id;
};

class CardView : public ComponentT<CardView> {
public:
    void Inject(IInjector& injector) override { viewModel = injector.Resolve<CardViewModel>(); }
    void OnEnable() override { Note("card.OnEnable"); }
    void OnDisable() override { Note("card.OnDisable"); }
    void Initialize(const std::string& data) {
        Note("card.Initialize " + data + (gameObject().activeSelf() ? " active" : " inactive"));
        this->data = data;
    }
    std::shared_ptr<CardViewModel> viewModel;
    std::string data;
};

// A pool whose spawn takes the card's data, as the card list's pool does.
class CardPool : public MemoryPool<CardView, std::string> {
public:
    void Reinitialize(std::string data, CardView& card) override {
        // Gives the tests a spawn that fails after an item has already been picked and activated.
        if (data == "bad") throw ArgumentError("bad card data");
        card.Initialize(data);
    }
    void OnDespawned(CardView& card) override {
        Note("pool.OnDespawned " + card.data);
        // The qualified call reaches the base version instead of recursing into this override. The
        // note is written first, so it stands ahead of card.OnDisable in the trace.
        MemoryPool::OnDespawned(card);
    }
};

struct DiMemoryPool : ::testing::Test {
    std::vector<std::string> trace;
    MainLoop loop;
    // The scene is given the address of loop, so loop has to be declared before it, to be built
    // earlier and destroyed later. The handles below are made from scene in turn.
    Scene scene{&loop};
    Handle<GameObject> holder = scene.CreateGameObject("SaveZone");
    Handle<GameObject> list = scene.CreateGameObject("Content");
    Handle<GameObject> cardTemplate = scene.CreateTemplate("Card");
    int made = 0;

    DiMemoryPool() {
        g_poolTrace = &trace;
        cardTemplate->AddComponent<CardView>();
    }
    // This body runs before the members are destroyed, so a card callback during the scene's
    // teardown finds a null trace and records nothing.
    ~DiMemoryPool() override { g_poolTrace = nullptr; }

    MemoryPool<CardView>::Factory Factory() {
        return [this] {
            ++made;
            return scene.Instantiate(*cardTemplate->GetComponent<CardView>(), holder.Get());
        };
    }
};

}  // namespace pool_test

using namespace pool_test;

TEST_F(DiMemoryPool, SpawnActivatesAndReinitializesAndDespawnParksTheItemForReuse) {
    CardPool pool;
    pool.Configure(Factory(), holder);
    EXPECT_EQ(pool.NumTotal(), 0) << "the pool starts empty";

    Handle<CardView> first = pool.Spawn("one");
    // A new copy wakes enabled, is disabled as it joins the free items, then is enabled again by
    // the spawn. Initialize reports active because the pool activates an item before
    // reinitializing it.
    EXPECT_EQ(trace, (std::vector<std::string>{"card.OnEnable", "card.OnDisable", "card.OnEnable",
                                               "card.Initialize one active"}));
    // Moves the card away from the holder, as a user of the pool would, so the parent check below
    // shows that Despawn brings it back.
    first->gameObject().SetParent(list.Get());
    EXPECT_EQ(pool.NumActive(), 1);

    trace.clear();
    pool.Despawn(first);
    EXPECT_EQ(trace, (std::vector<std::string>{"pool.OnDespawned one", "card.OnDisable"}));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().parent(), holder.Get()) << "free items wait under the holder";
    EXPECT_EQ(pool.NumInactive(), 1);

    Handle<CardView> again = pool.Spawn("two");
    EXPECT_EQ(again, first) << "a returned item is reused";
    EXPECT_EQ(again->data, "two");
    Handle<CardView> second = pool.Spawn("three");
    EXPECT_NE(second, first);
    EXPECT_EQ(made, 2) << "a new item only when none is free";
    EXPECT_EQ(pool.NumActive(), 2);
}

TEST_F(DiMemoryPool, InitialSizeAndExpansion) {
    struct Case {
        MemoryPoolSettings settings;
        int spawns;
        int expectedMade;
    };
    const Case cases[] = {
        {{0, PoolExpandMethod::OneAtATime}, 3, 3},
        {{2, PoolExpandMethod::OneAtATime}, 3, 3},
        {{4, PoolExpandMethod::OneAtATime}, 3, 4},
        {{1, PoolExpandMethod::Double}, 3, 4},  // 1, then 1 more, then 2 more
        {{3, PoolExpandMethod::Disabled}, 3, 3},
    };
    for (const auto& c : cases) {
        made = 0;
        MemoryPool<CardView> pool(Factory(), holder, c.settings);
        EXPECT_EQ(pool.NumInactive(), c.settings.initialSize);
        for (int i = 0; i < c.spawns; ++i) pool.Spawn();
        // An initial size of 4 makes 4 for three spawns and leaves one free. Double from 1 also
        // ends at 4: the totals go 1, 2, 4, and the third spawn takes one of the last two.
        EXPECT_EQ(made, c.expectedMade) << "initial " << c.settings.initialSize;
        EXPECT_EQ(pool.NumActive(), c.spawns);
    }

    MemoryPool<CardView> fixed(Factory(), holder, {1, PoolExpandMethod::Disabled});
    fixed.Spawn();
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { fixed.Spawn(); }),
              "The pool of 'pool_test::CardView' has no free item and a fixed size of 1.");
}

TEST_F(DiMemoryPool, ReturningAnItemTwiceOrOneFromElsewhereIsRefused) {
    CardPool pool;
    pool.Configure(Factory(), holder);
    auto card = pool.Spawn("one");
    pool.Despawn(card);
    const std::string refused =
        "The item of type 'pool_test::CardView' was not spawned by this pool or has already been returned to "
        "it.";
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { pool.Despawn(card); }), refused);
    auto stranger = scene.Instantiate(*cardTemplate->GetComponent<CardView>(), list.Get());
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { pool.Despawn(stranger); }), refused);
    // Still one: neither refused call added an entry, so the card cannot be handed out to two
    // users.
    EXPECT_EQ(pool.NumInactive(), 1);

    CardPool unconfigured;
    EXPECT_THROW(unconfigured.Spawn("x"), InvalidOperation);
}

TEST_F(DiMemoryPool, ItemsDestroyedElsewhereLeaveThePoolAndAFailedSpawnLosesNothing) {
    CardPool pool;
    pool.Configure(Factory(), holder, {2});
    auto a = pool.Spawn("a");
    auto b = pool.Spawn("b");
    pool.Despawn(b);
    scene.Destroy(a->gameObject());
    scene.Destroy(b->gameObject());
    // The destruction completes on this step. One item was in use and the other free, so a total
    // of 0 shows that both kinds drop out.
    loop.Step(0.1);
    EXPECT_EQ(pool.NumTotal(), 0);
    EXPECT_THROW(pool.Despawn(a), MissingReference);

    auto c = pool.Spawn("c");
    EXPECT_TRUE(c);
    EXPECT_EQ(made, 3);

    // The third copy is in use and none is free, so this spawn makes a fourth before Reinitialize
    // throws. That copy joins the free items, which is why the next spawn leaves made at 4.
    EXPECT_EQ(ErrorText<ArgumentError>([&] { pool.Spawn("bad"); }), "bad card data");
    EXPECT_EQ(pool.NumActive(), 1);
    EXPECT_EQ(pool.NumInactive(), 1) << "the item of the failed spawn is free again";
    EXPECT_EQ(pool.Spawn("d")->data, "d");
    EXPECT_EQ(made, 4);

    pool.Despawn(c);
    pool.Clear();
    loop.Step(0.1);
    EXPECT_FALSE(c) << "Clear destroys the free items";
}

TEST_F(DiMemoryPool, TheContainersPoolMakesInjectedCopiesOfTheTemplateUnderTheHolder) {
    Container container;
    container.Bind<CardViewModel>().AsTransient();
    container.BindMemoryPool<CardView, CardPool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(*cardTemplate->GetComponent<CardView>())
        .UnderTransform(holder);
    container.Build();

    auto pool = container.Resolve<CardPool>();
    EXPECT_EQ(pool, container.Resolve<CardPool>()) << "one pool";
    EXPECT_EQ(pool->NumInactive(), 1) << "made at Build with its initial items";
    EXPECT_EQ(holder->childCount(), 1);

    auto first = pool->Spawn("one");
    // The initial item went to first, so this one is made on demand and has to be injected and
    // parented just like the one from Build.
    auto second = pool->Spawn("two");
    ASSERT_TRUE(first->viewModel && second->viewModel);
    EXPECT_NE(first->viewModel->id, second->viewModel->id) << "each card has its own view-model";
    EXPECT_EQ(second->gameObject().parent(), holder.Get());
    EXPECT_EQ(cardTemplate->GetComponent<CardView>()->viewModel, nullptr);

    Container broken;
    broken.BindMemoryPool<CardView, CardPool>().UnderTransform(holder);
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { broken.Build(); }),
              "The pool 'pool_test::CardPool' has no item template: call FromComponentInNewPrefab().");
}
