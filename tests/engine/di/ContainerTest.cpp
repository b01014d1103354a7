/*
 * Exercises the Container with small hand-made types: the tests bind contracts to sources and
 * scopes, resolve them, and compare the objects or the exact error text. Constructors and some
 * destructors append to one global trace that the fixture empties before a test, so the number and
 * order of creations can be asserted. A type with constructor parameters lists them in an Inject
 * alias, which tells the container what to resolve. Bindings come before Build, though Resolve
 * also works on a container that was not built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/di/ErrorText.h"
#include "engine/di/IInstaller.h"

using namespace engine;

namespace di_test {

std::vector<std::string> g_made;

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct ILogger {
    virtual ~ILogger() = default;
};
struct SystemClock : IClock, ILogger {
    SystemClock() { g_made.push_back("SystemClock"); }
    ~SystemClock() override { g_made.push_back("~SystemClock"); }
    int Now() const override { return 42; }
};

// The types in Inject stand in constructor order and have to be kept in step with the signature
// when a parameter changes.
struct Repository {
    using Inject = Dependencies<std::shared_ptr<IClock>>;
    explicit Repository(std::shared_ptr<IClock> clock) : clock(std::move(clock)) {
        g_made.push_back("Repository");
    }
    ~Repository() { g_made.push_back("~Repository"); }
    std::shared_ptr<IClock> clock;
};

struct Service {
    using Inject = Dependencies<std::shared_ptr<Repository>, const std::shared_ptr<IClock>&, Container&>;
    // Covers a dependency by value, one by const reference and the container itself. Just the
    // container's address is kept, so it must not be used after the container is gone.
    Service(std::shared_ptr<Repository> repository, const std::shared_ptr<IClock>& clock,
            Container& container)
        : repository(std::move(repository)), clock(clock), container(&container) {
        g_made.push_back("Service");
    }
    std::shared_ptr<Repository> repository;
    std::shared_ptr<IClock> clock;
    Container* container;
};

// A popup factory: a template name given by the binding, plus a resolved dependency.
struct PopupFactory {
    using Inject = Dependencies<std::string, std::shared_ptr<IClock>, int>;
    PopupFactory(std::string templateName, std::shared_ptr<IClock> clock, int order)
        : templateName(std::move(templateName)), clock(std::move(clock)), order(order) {
        // The parameter shadows the member and has already been moved from, so this-> is needed to
        // record the real name.
        g_made.push_back("PopupFactory " + this->templateName);
    }
    std::string templateName;
    std::shared_ptr<IClock> clock;
    int order;
};

struct Unbound {};
struct NeedsUnbound {
    using Inject = Dependencies<std::shared_ptr<Unbound>>;
    explicit NeedsUnbound(std::shared_ptr<Unbound>) {}
};
struct Top {
    using Inject = Dependencies<std::shared_ptr<NeedsUnbound>>;
    explicit Top(std::shared_ptr<NeedsUnbound>) {}
};

struct CycleB;
struct CycleA {
    using Inject = Dependencies<std::shared_ptr<CycleB>>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleB {
    using Inject = Dependencies<std::shared_ptr<CycleA>>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

struct IScreenViewModel {
    virtual ~IScreenViewModel() = default;
    virtual std::string Name() const = 0;
};
struct MenuViewModel : IScreenViewModel {
    MenuViewModel() { g_made.push_back("MenuViewModel"); }
    std::string Name() const override { return "menu"; }
};
struct NotAViewModel {
    NotAViewModel() { g_made.push_back("NotAViewModel"); }
};

struct DiContainer : ::testing::Test {
    // The previous test's container may append destructor entries as it goes down, so the trace is
    // emptied at the start of a test and not at its end.
    DiContainer() { g_made.clear(); }
    Container container;
};

}  // namespace di_test

using namespace di_test;

TEST_F(DiContainer, ScopesDecideHowManyInstancesThereAre) {
    auto given = std::make_shared<Repository>(nullptr);
    container.Bind<IClock, ILogger>().To<SystemClock>().AsSingle();
    container.Bind<Service>().AsTransient();
    container.Bind<Repository>().FromInstance(given);
    container.Build();

    auto first = container.Resolve<Service>();
    auto second = container.Resolve<Service>();
    EXPECT_NE(first, second) << "transient: a new instance each time";
    EXPECT_EQ(first->clock, second->clock) << "single: one instance";
    // The two resolved pointers have unrelated static types and point at different base parts of
    // the object. Casting both back to SystemClock gives one address to compare.
    EXPECT_EQ(static_cast<void*>(dynamic_cast<SystemClock*>(container.Resolve<ILogger>().get())),
              static_cast<void*>(dynamic_cast<SystemClock*>(container.Resolve<IClock>().get())))
        << "one instance under both contract types";
    EXPECT_EQ(first->repository, given) << "from instance: the given object";
    EXPECT_EQ(first->container, &container);
    EXPECT_EQ(first->clock->Now(), 42);
}

TEST_F(DiContainer, LazyBindingsWaitForTheirFirstUseAndNonLazyOnesAreMadeAtBuildInBindingOrder) {
    container.Bind<Service>().AsSingle().NonLazy();
    container.Bind<PopupFactory>().AsTransient().WithArguments(std::string("errorPopup"), 2).NonLazy();
    container.Bind<Repository>().AsSingle();
    container.Bind<IClock>().To<SystemClock>().AsSingle();
    EXPECT_TRUE(g_made.empty()) << "nothing is made while binding";

    container.Build();
    // Service is bound first, but its dependencies are made before it: the clock, then the
    // Repository that takes it. This holds whichever Service parameter is resolved first, since
    // Repository needs the clock too. PopupFactory then finds the clock already made and adds only
    // its own entry.
    EXPECT_EQ(g_made,
              (std::vector<std::string>{"SystemClock", "Repository", "Service", "PopupFactory errorPopup"}));
    EXPECT_TRUE(container.IsBuilt());

    g_made.clear();
    auto factory = container.Resolve<PopupFactory>();
    EXPECT_EQ(g_made, (std::vector<std::string>{"PopupFactory errorPopup"}))
        << "a transient is made per resolve";
    EXPECT_EQ(factory->order, 2);
}

TEST_F(DiContainer, SinglesGoWithTheContainerNewestFirst) {
    {
        Container scoped;
        scoped.Bind<IClock>().To<SystemClock>().AsSingle();
        scoped.Bind<Repository>().AsSingle().NonLazy();
        scoped.Build();
        // Drops the constructor entries, so the trace holds just what the end of the scope adds.
        // Repository owns a share of the clock, so ~SystemClock can only follow the body of
        // ~Repository.
        g_made.clear();
    }
    EXPECT_EQ(g_made, (std::vector<std::string>{"~Repository", "~SystemClock"}));
}

TEST_F(DiContainer, ExtraArgumentsServeTheParametersOfTheirTypeAndMisfitsAreNamed) {
    container.Bind<IClock>().To<SystemClock>().AsSingle();
    // Arguments are matched by type and not by position: the constructor wants string, clock, int,
    // while 7 and the name are given the other way round and the clock comes from its binding.
    container.Bind<PopupFactory>().WithArguments(7, std::string("addonVersionsPopup"));
    auto factory = container.Resolve<PopupFactory>();
    EXPECT_EQ(factory->templateName, "addonVersionsPopup");
    EXPECT_EQ(factory->order, 7);
    EXPECT_TRUE(factory->clock);

    // An argument that no parameter takes is refused when bound, naming the type.
    EXPECT_EQ(ErrorText<ArgumentError>([&] { container.Bind<Repository>().WithArguments(2.5); }),
              "No constructor parameter of 'di_test::Repository' takes the extra argument(s) 'double'.");
    // A value parameter with no argument cannot come from the container.
    auto missing = ErrorText<KeyNotFound>([&] { container.Instantiate<PopupFactory>(std::string("x")); });
    // The binding above holds an int of 7, yet Instantiate does not borrow it. It uses the
    // arguments of its own call plus what it can resolve.
    EXPECT_NE(missing.find("No argument of type 'int' was given"), std::string::npos) << missing;
    EXPECT_NE(missing.find("needed by 'di_test::PopupFactory'"), std::string::npos) << missing;

    auto made = container.Instantiate<PopupFactory>(std::string("loadingErrorPopup"), 1);
    EXPECT_EQ(made->templateName, "loadingErrorPopup");
}

TEST_F(DiContainer, AnUnboundTypeIsAKeyNotFoundNamingItAndTheChainThatNeededIt) {
    container.Bind<Top>();
    container.Bind<NeedsUnbound>();
    // The chain runs from the requested type inwards and ends just before the missing one. Asking
    // for Unbound directly has no chain, so the parenthesis is dropped.
    EXPECT_EQ(
        ErrorText<KeyNotFound>([&] { container.Resolve<Top>(); }),
        "No binding for type 'di_test::Unbound' (needed by 'di_test::Top' -> 'di_test::NeedsUnbound').");
    EXPECT_EQ(ErrorText<KeyNotFound>([&] { container.Resolve<Unbound>(); }),
              "No binding for type 'di_test::Unbound'.");
    EXPECT_EQ(container.TryResolve<Unbound>(), nullptr);
}

TEST_F(DiContainer, ADependencyCycleIsReportedAndLeavesTheContainerUsable) {
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    // The second attempt must give the identical text. Marks of unfinished resolves left behind by
    // the first failure would show up here as a different chain.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ErrorText<InvalidOperation>([&] { container.Resolve<CycleA>(); }),
                  "Dependency cycle: 'di_test::CycleA' -> 'di_test::CycleB' -> 'di_test::CycleA'.");
    container.Bind<IClock>().To<SystemClock>();
    EXPECT_EQ(container.Resolve<IClock>()->Now(), 42);
}

TEST_F(DiContainer, ResolvingByRuntimeKeyChecksTheCastBeforeMakingAnything) {
    container.Bind<MenuViewModel>().AsTransient();
    container.Bind<NotAViewModel>().AsTransient();
    container.Build();

    auto viewModel = container.Resolve<IScreenViewModel>(typeid(MenuViewModel));
    ASSERT_TRUE(viewModel);
    EXPECT_EQ(viewModel->Name(), "menu");
    EXPECT_NE(viewModel, container.Resolve<IScreenViewModel>(typeid(MenuViewModel)));

    g_made.clear();
    EXPECT_EQ(ErrorText<InvalidCast>([&] { container.Resolve<IScreenViewModel>(typeid(NotAViewModel)); }),
              "Unable to cast object of type 'di_test::NotAViewModel' to type 'di_test::IScreenViewModel'.");
    EXPECT_TRUE(g_made.empty()) << "a failed cast makes nothing";
    EXPECT_THROW(container.Resolve<IScreenViewModel>(typeid(Unbound)), KeyNotFound);

    // ResolveRaw yields a void pointer to the object as its bound type, so the static_cast has to
    // name exactly MenuViewModel and not a base.
    std::shared_ptr<void> raw = container.ResolveRaw(typeid(MenuViewModel));
    EXPECT_EQ(static_cast<MenuViewModel*>(raw.get())->Name(), "menu");
}

TEST_F(DiContainer, TheContainerAnswersForItself) {
    EXPECT_EQ(container.Resolve<Container>().get(), &container);
    EXPECT_EQ(container.Resolve<IInjector>().get(), static_cast<IInjector*>(&container));
    // A use count of zero means the pointer has no control block. Holding it does not extend the
    // container's life, so the container has to outlive such pointers.
    EXPECT_EQ(container.Resolve<Container>().use_count(), 0) << "what it makes does not own it";
}

TEST_F(DiContainer, FactoriesAreCalledWithTheContainerAndWhatTheyReturnIsAnswered) {
    int calls = 0;
    container.Bind<IClock>().FromFactory([&](Container&) {
        ++calls;
        return std::make_shared<SystemClock>();
    });
    container.Bind<Repository>()
        .FromFactory([](Container& c) { return std::make_shared<Repository>(c.Resolve<IClock>()); })
        .AsSingle();
    container.Bind<NotAViewModel>().FromFactory([](Container&) { return std::shared_ptr<NotAViewModel>(); });
    container.Build();
    EXPECT_EQ(container.Resolve<Repository>(), container.Resolve<Repository>());
    container.Resolve<IClock>();
    // Repository is resolved twice but its factory runs once and asks for the clock once; the
    // direct resolve is the second call. The clock binding names no scope and so keeps no
    // instance.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(container.Resolve<NotAViewModel>(), nullptr) << "a factory that yields nothing gives none";
}

TEST_F(DiContainer, MistakesInTheBindingsAreClearErrors) {
    container.Bind<IClock>().To<SystemClock>();
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { container.Bind<IClock>(); }),
              "'di_test::IClock' is already bound.");
    EXPECT_THROW(container.Bind<Repository>().FromInstance(std::shared_ptr<Repository>()), ArgumentError);

    Container other;
    // IScreenViewModel is abstract, so its binding starts without a constructor to receive
    // arguments. The refusal leaves that binding in place, which is why Build then finds it
    // without a source.
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { other.Bind<IScreenViewModel>().WithArguments(1); }),
              "WithArguments for 'di_test::IScreenViewModel' needs a binding made through a constructor.");
    EXPECT_EQ(ErrorText<InvalidOperation>([&] { other.Build(); }),
              "The binding of 'di_test::IScreenViewModel' has no source: call To<>(), FromInstance(), "
              "FromFactory() or FromComponentInNewPrefab().");

    container.Build();
    EXPECT_THROW(container.Bind<Service>(), InvalidOperation);
    EXPECT_THROW(container.Build(), InvalidOperation);
}

TEST_F(DiContainer, InstallersRegisterIntoTheContainer) {
    struct ClockInstaller : IInstaller {
        void InstallBindings(Container& c) override { c.Bind<IClock>().To<SystemClock>().AsSingle(); }
    } clocks;
    struct ServiceInstaller : IInstaller {
        void InstallBindings(Container& c) override {
            c.Bind<Repository>().AsSingle();
            c.Bind<Service>();
        }
    } services;
    // ServiceInstaller runs first although its types need the clock that ClockInstaller binds.
    // Dependencies are looked up when an object is made, so these two may come in either order as
    // long as both run before the first resolve.
    container.Install(services);
    container.Install(clocks);
    container.Build();
    EXPECT_EQ(container.Resolve<Service>()->repository->clock->Now(), 42);
}
