/*
 * Covers how a Container works with scene objects: injecting components that already exist,
 * copying templates, and running installers found in the hierarchy. The components resolve what
 * they need in Inject and leave marks in a shared trace, a Counter or their own fields, so the
 * tests can check when and how often that happened. The scene owns its objects, so a Handle to one
 * turns empty once the object is destroyed, which completes on the next loop step. Bindings come
 * before Build, because Build injects the bound scene components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/di/Container.h"
#include "engine/di/ErrorText.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace scene_di_test {

std::vector<std::string> g_lifecycleTrace;

struct IStateMachine {
    virtual ~IStateMachine() = default;
    virtual int Screens() const = 0;
};

struct Mapper {
    Mapper() { g_lifecycleTrace.push_back("Mapper"); }
};

// An app-wide scene system, bound from its instance.
class StateMachine : public ComponentT<StateMachine>, public IStateMachine {
public:
    void Inject(IInjector& injector) override {
        // Written before Mapper is resolved, so the trace shows a lazy Mapper being made from
        // inside this call.
        g_lifecycleTrace.push_back("StateMachine.Inject");
        mapper = injector.Resolve<Mapper>();
    }
    void Start() override {
        // The text depends on whether Inject ran before the first frame, which makes a late
        // injection visible in the trace.
        g_lifecycleTrace.push_back(mapper ? "StateMachine.Start injected" : "StateMachine.Start bare");
    }
    int Screens() const override { return 10; }
    std::shared_ptr<Mapper> mapper;
};

// A component that needs another scene system; it holds it through a Handle.
class InputSystem : public ComponentT<InputSystem> {
public:
    void Inject(IInjector& injector) override {
        ++injections;
        // The downcast is valid because the object bound as IStateMachine is a StateMachine. The
        // shared_ptr is a temporary that ends with this statement, so just the Handle stays and
        // the component keeps no hold on an object that the scene may destroy.
        stateMachine =
            Handle<StateMachine>(static_cast<StateMachine*>(injector.Resolve<IStateMachine>().get()));
    }
    int injections = 0;
    Handle<StateMachine> stateMachine;
};

// Bound as a single, so its value adds up the MenuView injections done through one container.
struct Counter {
    int value = 0;
};

// A plain (not scene) object with an interface.
struct Preferences {
    virtual ~Preferences() = default;
};

// A part of a view template; it records whether it had its dependency when it woke.
class Label : public ComponentT<Label> {
public:
    void Inject(IInjector& injector) override { counter = injector.Resolve<Counter>(); }
    void Awake() override { wokeInjected = counter != nullptr; }
    std::shared_ptr<Counter> counter;
    bool wokeInjected = false;
};

class MenuView : public ComponentT<MenuView> {
public:
    void Inject(IInjector& injector) override {
        counter = injector.Resolve<Counter>();
        ++counter->value;
    }
    std::shared_ptr<Counter> counter;
};

struct MenuWithViewModel {
    using Inject = Dependencies<Handle<MenuView>, std::shared_ptr<IStateMachine>>;
    // The view arrives as a Handle because the scene owns it, while the state machine comes as a
    // shared_ptr under its interface, so one constructor mixes both forms.
    MenuWithViewModel(Handle<MenuView> view, std::shared_ptr<IStateMachine> stateMachine)
        : view(std::move(view)), stateMachine(std::move(stateMachine)) {}
    Handle<MenuView> view;
    std::shared_ptr<IStateMachine> stateMachine;
};

// A popup factory is given its popup template by the binding.
struct PopupTemplateFactory {
    using Inject = Dependencies<Handle<MenuView>, Container&>;
    PopupTemplateFactory(Handle<MenuView> popupTemplate, Container& container)
        : popupTemplate(std::move(popupTemplate)), container(container) {}
    Handle<MenuView> Open(GameObject& parent) {
        return container.InstantiateTemplate(*popupTemplate, &parent);
    }
    Handle<MenuView> popupTemplate;
    // Held by reference, so the factory must not be used after the container is gone.
    Container& container;
};

class Broken : public ComponentT<Broken> {
public:
    // Throws KeyNotFound when MenuWithViewModel has no binding, which gives a template whose
    // copies cannot be injected.
    void Inject(IInjector& injector) override { injector.Resolve<MenuWithViewModel>(); }
};

struct DiSceneInjection : ::testing::Test {
    MainLoop loop;
    Scene scene{&loop};
    // Declared after the scene and the loop, so it is destroyed first, while the scene still
    // exists.
    Container container;
    DiSceneInjection() { g_lifecycleTrace.clear(); }
};

}  // namespace scene_di_test

using namespace scene_di_test;
using di_test::ErrorText;

TEST_F(DiSceneInjection, BoundSceneComponentsAreInjectedOnceAtBuildBeforeTheirFirstFrame) {
    auto systems = scene.CreateGameObject("systems");
    auto stateMachine = systems->AddComponent<StateMachine>();
    auto input = systems->AddComponent<InputSystem>();
    container.Bind<IStateMachine, StateMachine>().FromInstance(*stateMachine).NonLazy();
    container.Bind<InputSystem>().FromInstance(input);
    container.Bind<Mapper>().AsSingle().NonLazy();
    container.Bind<Preferences>().AsSingle();
    EXPECT_TRUE(g_lifecycleTrace.empty());

    container.Build();
    container.InjectGameObject(*systems);  // already injected: not again
    loop.Step(0.1);
    // Mapper appears once and in the middle: StateMachine.Inject resolves it, so its own NonLazy
    // turn finds the single already made. A second injection by InjectGameObject would add another
    // StateMachine.Inject entry and raise injections to 2.
    EXPECT_EQ(g_lifecycleTrace,
              (std::vector<std::string>{"StateMachine.Inject", "Mapper", "StateMachine.Start injected"}));
    EXPECT_EQ(input->injections, 1);
    EXPECT_EQ(input->stateMachine, stateMachine);

    EXPECT_EQ(container.ResolveHandle<StateMachine>(), stateMachine);
    EXPECT_EQ(container.ResolveHandle<IStateMachine>()->Screens(), 10);
    // The cast moves the pointer to the IStateMachine part of the component, which is the address
    // the container must return for that contract.
    EXPECT_EQ(container.Resolve<IStateMachine>().get(), static_cast<IStateMachine*>(stateMachine.Get()));
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { container.ResolveHandle<Preferences>(); }),
              "'scene_di_test::Preferences' is not a scene object; resolve it as std::shared_ptr.");
}

TEST_F(DiSceneInjection, ADestroyedBoundComponentReadsAsAbsentAndCannotBeResolved) {
    auto systems = scene.CreateGameObject("systems");
    auto stateMachine = systems->AddComponent<StateMachine>();
    container.Bind<IStateMachine, StateMachine>().FromInstance(stateMachine);
    // Build injects the bound StateMachine, whose Inject resolves Mapper; without this binding
    // Build would fail with KeyNotFound.
    container.Bind<Mapper>();
    container.Build();
    Handle<IStateMachine> held = container.ResolveHandle<IStateMachine>();
    EXPECT_TRUE(held);

    scene.Destroy(*systems);
    loop.Step(0.1);
    EXPECT_FALSE(held);
    EXPECT_THROW(held->Screens(), MissingReference);
    EXPECT_EQ(ErrorText<MissingReference>([&] { container.ResolveHandle<IStateMachine>(); }),
              "The scene object bound to 'scene_di_test::IStateMachine' has been destroyed.");
    EXPECT_THROW(container.Resolve<StateMachine>(), MissingReference);
}

TEST_F(DiSceneInjection, ASharedPtrToASceneObjectThatOutlivesTheObjectIsReported) {
    LogCapture log;
    // Declared outside the block so that it outlives both the scene object and the container.
    std::shared_ptr<IStateMachine> kept;
    {
        Container scoped;
        auto systems = scene.CreateGameObject("systems");
        auto stateMachine = systems->AddComponent<StateMachine>();
        scoped.Bind<IStateMachine, StateMachine>().FromInstance(stateMachine);
        scoped.Bind<Mapper>();
        scoped.Build();
        kept = scoped.Resolve<IStateMachine>();
        // Declared after the container, so it is released before the container goes down. The
        // warning counted below names IStateMachine, the type under which kept was resolved.
        auto released = scoped.Resolve<StateMachine>();
        EXPECT_EQ(static_cast<void*>(released.get()), static_cast<void*>(stateMachine.Get()));
        scene.Destroy(*systems);
        loop.Step(0.1);
        EXPECT_EQ(kept->Screens(), 10) << "the memory stays valid";
    }
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "A std::shared_ptr to the scene object 'scene_di_test::IStateMachine' is "
                        "still held after the object was destroyed"),
              1);
}

TEST_F(DiSceneInjection, EveryComponentOfATemplateCopyIsInjectedBeforeTheCopyWakes) {
    container.Bind<Counter>().AsSingle();
    container.Build();
    auto viewTemplate = scene.CreateTemplate("MenuView");
    auto view = viewTemplate->AddComponent<MenuView>();
    auto title = scene.CreateGameObject("title", viewTemplate.Get());
    title->AddComponent<Label>();
    auto parent = scene.CreateGameObject("SaveZone");
    // Takes sibling index 0, so the index of 1 below proves that the copy was appended and not put
    // first.
    scene.CreateGameObject("existing", parent.Get());

    Handle<MenuView> copy = container.InstantiateTemplate(*view, parent.Get());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, view);
    EXPECT_EQ(copy->gameObject().parent(), parent.Get());
    EXPECT_EQ(copy->gameObject().GetSiblingIndex(), 1) << "placed as the last child";
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    auto labels = copy->gameObject().GetComponentsInChildren<Label>();
    ASSERT_EQ(labels.size(), 1u);
    // Awake ran with the counter already set. Label sits on a child of the template, so injection
    // has to go through the children of the copy before they wake.
    EXPECT_TRUE(labels[0]->wokeInjected);
    EXPECT_EQ(copy->counter, container.Resolve<Counter>());
    EXPECT_EQ(view->counter, nullptr) << "the template itself is left alone";
    EXPECT_EQ(title->GetComponent<Label>()->counter, nullptr);

    Handle<GameObject> objectCopy = container.InstantiateTemplate(*viewTemplate);
    // The first copy raised the shared value to 1 and this one raises it to 2. Injecting the
    // template as well would have raised it further.
    EXPECT_EQ(objectCopy->GetComponent<MenuView>()->counter->value, 2);
}

TEST_F(DiSceneInjection, ATransientViewIsANewInjectedCopyOfItsTemplateUnderTheGivenParent) {
    auto systems = scene.CreateGameObject("systems");
    auto stateMachine = systems->AddComponent<StateMachine>();
    auto saveZone = scene.CreateGameObject("SaveZone");
    auto viewTemplate = scene.CreateTemplate("MenuView");
    auto view = viewTemplate->AddComponent<MenuView>();
    container.Bind<IStateMachine, StateMachine>().FromInstance(stateMachine);
    container.Bind<Mapper>();
    container.Bind<Counter>().AsSingle();
    // Resolving the Handle that MenuWithViewModel asks for runs this binding, which copies the
    // template under saveZone. Two resolves therefore give two children and a Counter value of 2.
    container.Bind<MenuView>().FromComponentInNewPrefab(*view).UnderTransform(*saveZone).AsTransient();
    container.Bind<MenuWithViewModel>().AsTransient();
    container.Build();

    auto first = container.Resolve<MenuWithViewModel>();
    auto second = container.Resolve<MenuWithViewModel>();
    ASSERT_TRUE(first->view && second->view);
    EXPECT_NE(first->view, second->view);
    EXPECT_EQ(first->view->gameObject().parent(), saveZone.Get());
    EXPECT_EQ(saveZone->childCount(), 2);
    EXPECT_EQ(container.Resolve<Counter>()->value, 2) << "each copy was injected";
    EXPECT_EQ(first->stateMachine->Screens(), 10);

    scene.Destroy(first->view->gameObject());
    loop.Step(0.1);
    // The object that held the view lives on with an empty Handle. The other copy is separate and
    // stays, so the child count goes from 2 to 1.
    EXPECT_FALSE(first->view);
    EXPECT_TRUE(second->view);
    EXPECT_EQ(saveZone->childCount(), 1);
}

TEST_F(DiSceneInjection, ACopyWhoseInjectionFailsIsDestroyedAndTheErrorPropagates) {
    container.Build();
    auto brokenTemplate = scene.CreateTemplate("Broken");
    brokenTemplate->AddComponent<Broken>();
    auto parent = scene.CreateGameObject("parent");
    EXPECT_EQ(ErrorText<KeyNotFound>([&] { container.InstantiateTemplate(*brokenTemplate, parent.Get()); }),
              "No binding for type 'scene_di_test::MenuWithViewModel' (needed by 'scene_di_test::Broken').");
    // The failed copy stays a child until the loop steps, so it has to be inactive in the
    // meantime. The step then brings the count to 0.
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_FALSE(parent->GetChild(0)->activeInHierarchy()) << "the failed copy never wakes";
    loop.Step(0.1);
    EXPECT_EQ(parent->childCount(), 0);
}

namespace scene_di_test {
// The first installer binds the scene systems; the second is injected with one of them.
class SystemsInstaller : public ComponentT<SystemsInstaller, MonoInstaller> {
public:
    Handle<StateMachine> stateMachine;
    void InstallBindings(Container& container) override {
        g_lifecycleTrace.push_back("SystemsInstaller");
        // The component already exists in the scene, so this binding can be resolved by the next
        // installer before Build.
        container.Bind<IStateMachine, StateMachine>().FromInstance(stateMachine);
        container.Bind<Mapper>();
    }
};
class ScreenInstaller : public ComponentT<ScreenInstaller, MonoInstaller> {
public:
    // Runs before Build, so the earlier installer's bindings have to be in the container by now.
    // The state machine received here has not been injected itself yet: the trace puts
    // StateMachine.Inject after both installers.
    void Inject(IInjector& injector) override { stateMachine = injector.Resolve<IStateMachine>(); }
    void InstallBindings(Container& container) override {
        g_lifecycleTrace.push_back(stateMachine ? "ScreenInstaller injected" : "ScreenInstaller bare");
        container.Bind<Counter>().AsSingle();
    }
    std::shared_ptr<IStateMachine> stateMachine;
};
}  // namespace scene_di_test

TEST_F(DiSceneInjection, SceneInstallersRunInHierarchyOrderAndAreInjectedFirst) {
    auto root = scene.CreateGameObject("context");
    auto systems = root->AddComponent<SystemsInstaller>();
    // InstallBindings reads this field, so it has to be set before InstallFrom runs.
    systems->stateMachine = root->AddComponent<StateMachine>();
    // Placed on a child so that it comes after the installer on the root in hierarchy order.
    scene.CreateGameObject("screens", root.Get())->AddComponent<ScreenInstaller>();
    container.InstallFrom(*root);
    container.Build();
    EXPECT_EQ(g_lifecycleTrace, (std::vector<std::string>{"SystemsInstaller", "ScreenInstaller injected",
                                                 "StateMachine.Inject", "Mapper"}));
    EXPECT_TRUE(container.Resolve<Counter>());
}

TEST_F(DiSceneInjection, ResolvingASceneObjectByKeyChecksTheCast) {
    auto systems = scene.CreateGameObject("systems");
    auto stateMachine = systems->AddComponent<StateMachine>();
    container.Bind<StateMachine>().FromInstance(stateMachine);
    container.Bind<Mapper>();
    container.Bind<Preferences>();
    container.Build();
    EXPECT_EQ(container.ResolveHandle<IStateMachine>(typeid(StateMachine))->Screens(), 10);
    EXPECT_EQ(container.Resolve<Component>(typeid(StateMachine)).get(),
              static_cast<Component*>(stateMachine.Get()));
    EXPECT_EQ(ErrorText<InvalidCast>([&] { container.ResolveHandle<Label>(typeid(StateMachine)); }),
              "Unable to cast object of type 'scene_di_test::StateMachine' to type 'scene_di_test::Label'.");
    // Mapper is bound but is no Component, so the cast check refuses it. Preferences below passes
    // the cast to its own type and is refused because it is not a scene object.
    EXPECT_THROW(container.ResolveHandle<Component>(typeid(Mapper)), InvalidCast);
    EXPECT_THROW(container.ResolveHandle<Preferences>(typeid(Preferences)), InvalidOperation);
}

TEST_F(DiSceneInjection, TemplatesGivenAsArgumentsArriveAsHandlesAndSceneComponentsCanAllBeInjected) {
    auto popupTemplate = scene.CreateTemplate("LoadingErrorPopup");
    auto popup = popupTemplate->AddComponent<MenuView>();
    auto canvas = scene.CreateGameObject("RootCanvas");
    auto label = scene.CreateGameObject("title", canvas.Get())->AddComponent<Label>();
    container.Bind<Counter>().AsSingle();
    // The template is passed as a component reference and matched to the Handle parameter. It
    // arrives as the template itself and not as a copy, which the comparison with popup below
    // confirms.
    container.Bind<PopupTemplateFactory>().AsTransient().WithArguments(*popup).NonLazy();
    container.Build();
    container.InjectScene(scene);
    EXPECT_TRUE(label->counter) << "an unbound scene component";
    EXPECT_EQ(popup->counter, nullptr) << "stored templates are left alone";

    auto factory = container.Resolve<PopupTemplateFactory>();
    EXPECT_EQ(factory->popupTemplate, popup);
    Handle<MenuView> opened = factory->Open(*canvas);
    EXPECT_EQ(opened->gameObject().parent(), canvas.Get());
    // Only the copy made by Open was counted. Had InjectScene reached into the stored template,
    // the value would be 2.
    EXPECT_EQ(container.Resolve<Counter>()->value, 1);
}
