#pragma once
// Runs the tweens of one main loop: each frame, in the update phase, it advances every running tween
// by the game clock's frame time (the real clock's for unscaled tweens), kills those whose target was
// destroyed, and drops the ones that ended. One manager exists per loop; it is made on first use and
// lives as long as the loop. A failing setter or callback is logged and kills only its own tween.
//
// Performance rule: a steady frame allocates nothing here; finished tweens may be reused.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager {
public:
    // The manager of the current thread's main loop (made on first use).
    static TweenManager& Current();
    static TweenManager& For(MainLoop& loop);

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes new settings (again and again, as start-up does); running tweens keep theirs.
    void Configure(const TweenSettings& settings);
    const TweenSettings& settings() const { return _settings; }

    // A new running value tween (a reused one when recycling), set up with the defaults.
    template <class T>
    std::shared_ptr<ValueTween<T>> MakeValueTween(typename ValueTween<T>::Getter getter,
                                                  typename ValueTween<T>::Setter setter, T endValue,
                                                  double duration) {
        std::shared_ptr<ValueTween<T>> tween = TakeFromPool<ValueTween<T>>();
        tween->Setup(std::move(getter), std::move(setter), endValue, duration);
        Register(tween);
        // A zero-length tween shows its end value at once; it completes on the next frame.
        if (duration <= 0.0) tween->ApplyEndNow();
        return tween;
    }
    std::shared_ptr<Sequence> MakeSequence();

    // Kills the tweens linked to the object; returns how many.
    int KillLinked(const SceneObject& target, bool complete = false);
    int KillAll(bool complete = false);

    // Running (not yet dropped) tweens and sequences that run on their own.
    int RunningCount() const;
    int PooledCount() const;
    MainLoop& loop() const { return _loop; }

private:
    explicit TweenManager(MainLoop& loop);

    template <class T>
    std::shared_ptr<T> TakeFromPool() {
        auto it = _pool.find(std::type_index(typeid(T)));
        if (it != _pool.end() && !it->second.empty()) {
            auto tween = std::static_pointer_cast<T>(std::move(it->second.back()));
            it->second.pop_back();
            --_pooled;
            return tween;
        }
        return std::make_shared<T>();
    }
    void Register(const std::shared_ptr<Tween>& tween);
    void Update();
    void Compact();
    void Drop(std::shared_ptr<Tween> tween);
    void KillSafely(Tween& tween);

    MainLoop& _loop;
    TweenSettings _settings;
    std::vector<std::shared_ptr<Tween>> _running;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Tween>>> _pool;
    int _pooled = 0;
    std::size_t _warnedAt = 0;
};

}  // namespace engine
