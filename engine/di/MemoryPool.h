#pragma once
// A pool of scene components made from a template: spawned items are active and handed out, returned
// items wait inactive under the holder object for the next spawn. The pool makes a new item only when
// none is free, and never destroys a returned one by itself.
//
// Spawn order: take a free item (or make one: OnCreated), OnSpawned (activates it), then
// Reinitialize(args..., item). Despawn: OnDespawned (deactivates it and moves it back under the holder,
// keeping its local placement). A derived pool overriding a hook calls the base's for the pool's own step.
//
// Items are owned by the scene; an item destroyed by someone else simply leaves the pool.

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/di/MemoryPoolSettings.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class TItem, class... TArgs>
class MemoryPool {
    static_assert(std::is_base_of_v<Component, TItem>, "Pooled items are scene components.");

public:
    using ItemType = TItem;
    // Makes one new item (the container's: an injected copy of the template under the holder).
    using Factory = std::function<Handle<TItem>()>;

    MemoryPool() = default;
    MemoryPool(Factory factory, Handle<GameObject> holder, MemoryPoolSettings settings = {}) {
        Configure(std::move(factory), std::move(holder), settings);
    }
    // Destroys the free items; spawned ones belong to whoever holds them.
    virtual ~MemoryPool() {
        for (auto& item : _inactive) {
            try {
                if (TItem* alive = item.TryGet()) alive->scene().Destroy(alive->gameObject());
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // Sets what the pool makes and where free items wait, then makes the initial items. Once.
    void Configure(Factory factory, Handle<GameObject> holder, MemoryPoolSettings settings = {}) {
        if (_factory) throw InvalidOperation("The pool of '" + ItemName() + "' is already configured.");
        if (!factory) throw ArgumentError("The pool of '" + ItemName() + "' was given no factory.");
        if (settings.initialSize < 0) throw ArgumentError("A pool's initial size cannot be negative.");
        _factory = std::move(factory);
        _holder = std::move(holder);
        _settings = settings;
        ExpandBy(settings.initialSize);
    }

    Handle<TItem> Spawn(TArgs... args) {
        Handle<TItem> item = TakeFree();
        if (!item) {
            Expand();
            item = TakeFree();
        }
        _active[Key(*item)] = item;
        try {
            OnSpawned(*item);
            Reinitialize(std::move(args)..., *item);
        } catch (...) {
            // Back to the free items, so that a failed spawn loses nothing.
            if (TItem* alive = item.TryGet()) {
                _active.erase(Key(*alive));
                try {
                    OnDespawned(*alive);
                } catch (...) {
                    Log::Exception(std::current_exception());
                }
                _inactive.push_back(item);
            }
            throw;
        }
        return item;
    }

    // Returns a spawned item; returning one twice, or one from elsewhere, is an InvalidOperation.
    void Despawn(TItem& item) {
        auto it = _active.find(Key(item));
        if (it == _active.end() || it->second.TryGet() != &item)
            throw InvalidOperation("The item of type '" + ItemName() +
                                   "' was not spawned by this pool or has already been returned to it.");
        Handle<TItem> handle = it->second;
        _active.erase(it);
        OnDespawned(item);
        _inactive.push_back(handle);
    }
    void Despawn(const Handle<TItem>& item) { Despawn(*item); }

    int NumActive() const {
        int count = 0;
        for (const auto& entry : _active) count += entry.second.IsAlive() ? 1 : 0;
        return count;
    }
    int NumInactive() const {
        int count = 0;
        for (const auto& item : _inactive) count += item.IsAlive() ? 1 : 0;
        return count;
    }
    int NumTotal() const { return NumActive() + NumInactive(); }

    // Makes this many more free items.
    void ExpandBy(int count) {
        RequireConfigured();
        for (int i = 0; i < count; ++i) _inactive.push_back(Create());
    }
    // Makes or destroys free items until this many are free.
    void Resize(int freeCount) {
        if (freeCount < 0) throw ArgumentError("A pool cannot hold a negative number of items.");
        PruneDestroyed();
        while (static_cast<int>(_inactive.size()) > freeCount) {
            Handle<TItem> item = _inactive.back();
            _inactive.pop_back();
            OnDestroyed(*item);
        }
        ExpandBy(freeCount - static_cast<int>(_inactive.size()));
    }
    // Destroys every free item.
    void Clear() { Resize(0); }

    const Handle<GameObject>& holder() const { return _holder; }
    const MemoryPoolSettings& settings() const { return _settings; }

protected:
    // A new item: inactive, under the holder.
    virtual void OnCreated(TItem& item) { Park(item); }
    // A taken item: active.
    virtual void OnSpawned(TItem& item) { item.gameObject().SetActive(true); }
    // The spawn's arguments, after OnSpawned.
    virtual void Reinitialize(TArgs..., TItem&) {}
    // A returned item: inactive, back under the holder.
    virtual void OnDespawned(TItem& item) { Park(item); }
    // A free item the pool lets go of (Resize, Clear).
    virtual void OnDestroyed(TItem& item) { item.scene().Destroy(item.gameObject()); }

private:
    static std::string ItemName() { return TypeName(typeid(TItem)); }
    static const SceneObject* Key(const TItem& item) { return static_cast<const SceneObject*>(&item); }

    void RequireConfigured() const {
        if (!_factory)
            throw InvalidOperation("The pool of '" + ItemName() +
                                   "' has not been configured with a factory.");
    }

    void Park(TItem& item) {
        GameObject& object = item.gameObject();
        object.SetActive(false);
        if (_holder.IsSet()) object.SetParent(_holder.Get());
    }

    Handle<TItem> Create() {
        PruneDestroyed();
        Handle<TItem> item = _factory();
        if (!item) throw InvalidOperation("The pool's factory of '" + ItemName() + "' made nothing.");
        OnCreated(*item);
        return item;
    }

    void Expand() {
        RequireConfigured();
        switch (_settings.expandMethod) {
            case PoolExpandMethod::OneAtATime:
                ExpandBy(1);
                break;
            case PoolExpandMethod::Double:
                ExpandBy(std::max(1, NumTotal()));
                break;
            case PoolExpandMethod::Disabled:
                throw InvalidOperation("The pool of '" + ItemName() +
                                       "' has no free item and a fixed size of " +
                                       std::to_string(_settings.initialSize) + ".");
        }
    }

    // The last free item that is still alive, removed from the free list; empty when there is none.
    Handle<TItem> TakeFree() {
        while (!_inactive.empty()) {
            Handle<TItem> item = _inactive.back();
            _inactive.pop_back();
            if (item) return item;
        }
        return {};
    }

    void PruneDestroyed() {
        std::erase_if(_inactive, [](const Handle<TItem>& item) { return !item.IsAlive(); });
        std::erase_if(_active, [](const auto& entry) { return !entry.second.IsAlive(); });
    }

    Factory _factory;
    Handle<GameObject> _holder;
    MemoryPoolSettings _settings;
    std::vector<Handle<TItem>> _inactive;
    // Keyed by the item's address; an entry whose item died is dropped before a new item is made,
    // and compared against the item on return, so a reused address never matches a stale entry.
    std::unordered_map<const SceneObject*, Handle<TItem>> _active;
};

}  // namespace engine
