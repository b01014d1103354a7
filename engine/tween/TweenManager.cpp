#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The live managers; each is owned by its loop's update handler and leaves this list when the loop
// (and with it the handler) goes away, so a new loop at the same address never finds a stale one.
std::mutex g_managersMutex;
std::vector<TweenManager*> g_managers;
}  // namespace

TweenManager& TweenManager::Current() {
    return For(MainLoop::Current());
}

TweenManager& TweenManager::For(MainLoop& loop) {
    {
        std::lock_guard lock(g_managersMutex);
        for (TweenManager* manager : g_managers)
            if (&manager->_loop == &loop) return *manager;
    }
    std::shared_ptr<TweenManager> manager(new TweenManager(loop));
    TweenManager& result = *manager;
    // One manager per loop, for the loop's life.
    loop.AddPhaseHandler(FramePhase::Update, [manager] { manager->Update(); }).Release();
    return result;
}

TweenManager::TweenManager(MainLoop& loop) : _loop(loop) {
    Configure(_settings);
    std::lock_guard lock(g_managersMutex);
    g_managers.push_back(this);
}

TweenManager::~TweenManager() {
    {
        std::lock_guard lock(g_managersMutex);
        std::erase(g_managers, this);
    }
    // The loop is going away: nothing may be resumed or called back now, so tweens are only dropped.
    for (auto& tween : _running) tween->ReleaseResources();
}

void TweenManager::Configure(const TweenSettings& settings) {
    _settings = settings;
    _settings.tweenCapacity = std::max(0, _settings.tweenCapacity);
    _settings.sequenceCapacity = std::max(0, _settings.sequenceCapacity);
    _warnedAt = 0;
    const auto capacity = static_cast<std::size_t>(_settings.tweenCapacity + _settings.sequenceCapacity);
    if (_running.capacity() < capacity) _running.reserve(capacity);
}

std::shared_ptr<Sequence> TweenManager::MakeSequence() {
    auto sequence = TakeFromPool<Sequence>();
    Register(sequence);
    sequence->SetEase(Ease::Linear);
    return sequence;
}

void TweenManager::Register(const std::shared_ptr<Tween>& tween) {
    tween->ApplyDefaults(_settings, _loop.FrameCount());
    const std::size_t limit = static_cast<std::size_t>(_settings.tweenCapacity + _settings.sequenceCapacity);
    const std::size_t count = _running.size() + 1;
    if (count > limit && count > _warnedAt) {
        if (_settings.logWarnings)
            Log::Warning("Tweens: " + std::to_string(count) +
                         " tweens run at once, more than the capacity of " +
                         std::to_string(_settings.tweenCapacity) + " tweens and " +
                         std::to_string(_settings.sequenceCapacity) + " sequences; the lists grow.");
        _warnedAt = std::max(limit, count) * 2;
    }
    _running.push_back(tween);
}

void TweenManager::KillSafely(Tween& tween) {
    try {
        tween.Kill(false);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void TweenManager::Update() {
    const unsigned long long frame = _loop.FrameCount();
    auto frameTime = [this](const Clock& clock) {
        const double delta = clock.DeltaTime();
        // A frozen clock stays frozen: the smoothed time would otherwise creep on at time scale 0.
        return _settings.useSmoothDeltaTime && delta > 0.0 ? clock.SmoothDeltaTime() : delta;
    };
    const double gameDelta = frameTime(_loop.GameClock());
    const double realDelta = frameTime(_loop.RealClock());

    // By index: callbacks may start new tweens, which wait for the next frame.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Tween* tween = _running[i].get();
        if (!tween->IsActive() || tween->_nested || !tween->_playing || tween->_complete) continue;
        if (tween->_createdFrame >= frame) continue;
        if (!tween->TargetsAlive()) {
            if (_settings.logWarnings)
                Log::Warning("Tweens: a tween was killed because its target was destroyed.");
            KillSafely(*tween);
            continue;
        }
        try {
            tween->Advance(tween->_unscaled ? realDelta : gameDelta);
        } catch (...) {
            Log::Error("Tweens: a tween failed in a setter or callback and was killed.");
            Log::Exception(std::current_exception());
            KillSafely(*tween);
        }
    }
    Compact();
}

void TweenManager::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Tween& tween = *_running[i];
        const bool gone = !tween.IsActive() || tween._nested;
        if (!gone) {
            if (kept != i) _running[kept] = std::move(_running[i]);
            ++kept;
            continue;
        }
        auto dropped = std::move(_running[i]);
        // A nested tween now belongs to its sequence; only killed tweens release what they hold.
        if (!dropped->_nested) Drop(std::move(dropped));
    }
    _running.resize(kept);
}

void TweenManager::Drop(std::shared_ptr<Tween> tween) {
    tween->ReleaseResources();
    // Reuse only what nobody else can see: the manager holds the last reference.
    if (!tween->_recyclable || tween.use_count() != 1) return;
    const int limit = _settings.tweenCapacity + _settings.sequenceCapacity;
    if (auto* sequence = dynamic_cast<Sequence*>(tween.get())) {
        for (auto& child : sequence->_children)
            if (child.tween.use_count() == 1) {
                auto childTween = std::move(child.tween);
                childTween->_nested = false;
                Drop(std::move(childTween));
            }
    }
    if (_pooled >= limit) return;
    tween->ResetForReuse();
    const Tween& pooled = *tween;
    auto& slot = _pool[std::type_index(typeid(pooled))];
    slot.push_back(std::move(tween));
    ++_pooled;
}

int TweenManager::KillLinked(const SceneObject& target, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Tween& tween = *_running[i];
        if (!tween.IsActive() || tween._nested || !tween.IsLinkedTo(&target)) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Tween& tween = *_running[i];
        if (!tween.IsActive() || tween._nested) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::RunningCount() const {
    int count = 0;
    for (const auto& tween : _running)
        if (tween->IsActive() && !tween->_nested) ++count;
    return count;
}

int TweenManager::PooledCount() const {
    return _pooled;
}

}  // namespace engine
