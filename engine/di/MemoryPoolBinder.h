/*
 * Gathers a pool's template, sizes and holder through chained calls, and turns them into a working
 * pool when the container makes it. BindMemoryPool registers the binding and shares one Config
 * between the returned binder and the binding's make function, so calls chained after registration
 * still reach the pool. The holder travels separately, in the binding's parent function. Make
 * reads both when it runs and the pool keeps its own copy of the settings, so chained calls must
 * come before that.
 */
#pragma once
// The fluent form of a memory pool binding, returned by Container::BindMemoryPool<TItem, TPool>():
//
//     container.BindMemoryPool<AddonScrollRectCardView, AddonsScrollRectCardViewPool>()
//         .FromComponentInNewPrefab(*addonCardView)
//         .UnderTransform(saveZoneParent);
//
// The pool is a single made through its constructor at Build; each new item is an injected copy of
// the template under the UnderTransform object, which is also where free items wait.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPoolSettings.h"
#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

template <class TItem, class TPool>
class MemoryPoolBinder {
public:
    // Shared ownership keeps these values alive for make after the binder, often a temporary, is
    // gone.
    struct Config {
        Handle<TItem> itemTemplate;
        MemoryPoolSettings settings;
    };

    MemoryPoolBinder(detail::Binding& binding, std::shared_ptr<Config> config)
        : _binding(binding), _config(std::move(config)) {}

    MemoryPoolBinder& WithInitialSize(int size) {
        if (size < 0) throw ArgumentError("A pool's initial size cannot be negative.");
        _config->settings.initialSize = size;
        return *this;
    }
    // Exactly this many items; spawning with none free is an error.
    MemoryPoolBinder& WithFixedSize(int size) {
        // With 3, three items are made up front and a fourth spawn with none returned throws. A
        // later ExpandBy call replaces the Disabled method and so lifts the limit.
        WithInitialSize(size);
        _config->settings.expandMethod = PoolExpandMethod::Disabled;
        return *this;
    }
    MemoryPoolBinder& ExpandByOneAtATime() {
        _config->settings.expandMethod = PoolExpandMethod::OneAtATime;
        return *this;
    }
    // From an initial size of 0, successive expansions bring the total to 1, 2, 4, then 8; the
    // pool adds at least one item.
    MemoryPoolBinder& ExpandByDoubling() {
        _config->settings.expandMethod = PoolExpandMethod::Double;
        return *this;
    }

    MemoryPoolBinder& FromComponentInNewPrefab(const TItem& itemTemplate) {
        // The handle is built from a mutable pointer, hence the cast; nothing is written to the
        // template here.
        return FromComponentInNewPrefab(Handle<TItem>(const_cast<TItem*>(&itemTemplate)));
    }
    MemoryPoolBinder& FromComponentInNewPrefab(Handle<TItem> itemTemplate) {
        if (!itemTemplate)
            throw ArgumentError("The pool '" + TypeName(typeid(TPool)) +
                                "' was given no live item template.");
        _config->itemTemplate = itemTemplate;
        return *this;
    }

    MemoryPoolBinder& UnderTransform(Handle<GameObject> holder) {
        if (!holder)
            throw ArgumentError("The pool '" + TypeName(typeid(TPool)) + "' was given no live holder.");
        _binding.parent = [holder](Container&) { return holder.Get(); };
        return *this;
    }
    MemoryPoolBinder& UnderTransform(GameObject& holder) {
        return UnderTransform(Handle<GameObject>(&holder));
    }
    // Runs once, when the pool is made, and may return null: new items then get no parent and
    // returned ones stay where they are. The last UnderTransform call wins.
    MemoryPoolBinder& UnderTransform(std::function<GameObject*(Container&)> holder) {
        _binding.parent = std::move(holder);
        return *this;
    }

private:
    // A reference, so the binding must outlive this binder.
    detail::Binding& _binding;
    std::shared_ptr<Config> _config;
};

template <class TItem, class TPool>
MemoryPoolBinder<TItem, TPool> Container::BindMemoryPool() {
    static_assert(std::is_same_v<typename TPool::ItemType, TItem>, "TPool must be a MemoryPool of TItem.");
    static_assert(detail::Constructible<TPool>, "The pool is made through its constructor.");
    using Config = typename MemoryPoolBinder<TItem, TPool>::Config;
    auto config = std::make_shared<Config>();
    detail::Binding& binding = AddBinding({std::type_index(typeid(TPool))});
    BindingBuilder<void, TPool>(*this, binding).template Retarget<TPool>();
    binding.scope = detail::Scope::Single;
    binding.nonLazy = true;
    binding.make = [config](Container& container, detail::Binding& b) {
        // Checked here because the chain can end without a template being given.
        if (!config->itemTemplate.IsSet())
            throw InvalidOperation("The pool '" + TypeName(typeid(TPool)) +
                                   "' has no item template: call FromComponentInNewPrefab().");
        detail::ArgumentList none;
        std::shared_ptr<TPool> pool = container.Construct<TPool>(none);
        Handle<GameObject> holder(b.parent ? b.parent(container) : nullptr);
        // The pool may outlive its container, so the factory holds a weak reference and locks it
        // for each new item. Free items can still be spawned after the container is gone; only
        // making another throws.
        std::weak_ptr<Container*> owner = container._self;
        Handle<TItem> itemTemplate = config->itemTemplate;
        // Configure makes the initial items at once, so this factory already runs inside make.
        pool->Configure(
            [owner, itemTemplate, holder]() {
                auto alive = owner.lock();
                if (!alive) throw InvalidOperation("The container that made this pool no longer exists.");
                return (*alive)->InstantiateTemplate(*itemTemplate, holder.IsSet() ? holder.Get() : nullptr);
            },
            holder, config->settings);
        return detail::PlainInstance(std::move(pool));
    };
    return MemoryPoolBinder<TItem, TPool>(binding, std::move(config));
}

}  // namespace engine
