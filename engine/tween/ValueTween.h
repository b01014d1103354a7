#pragma once
// A tween of one value (float, Vec2, Vec3 or Color) from a start value to an end value, handed to a
// setter on every step. The start value is read from the getter when the tween starts (after its
// delay), unless it was given.

#include <functional>
#include <optional>

#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace tween_detail {
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline double Mix(double a, double b, float t) {
    return a + (b - a) * static_cast<double>(t);
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)};
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
}  // namespace tween_detail

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween() = default;

    // The tween reads its start from the getter when it starts.
    void Setup(Getter getter, Setter setter, T endValue, double duration) {
        _getter = std::move(getter);
        _setter = std::move(setter);
        _end = endValue;
        _duration = duration > 0.0 ? duration : 0.0;
        _from.reset();
    }
    // Starts from this value instead of the getter's.
    ValueTween& From(T startValue) {
        _from = startValue;
        return *this;
    }

    double Duration() const override { return _duration; }
    T startValue() const { return _from.value_or(T{}); }
    T endValue() const { return _end; }
    // The value the setter got last.
    T currentValue() const { return _current; }

protected:
    void OnStartup() override {
        if (!_from) _from = _getter ? _getter() : T{};
    }
    void ApplyProgress(double progress) override {
        const float eased = Easing::Evaluate(ease(), static_cast<float>(progress));
        _current = eased >= 1.f ? _end : tween_detail::Mix(*_from, _end, eased);
        if (_setter) _setter(_current);
    }
    void OnRewind() override { ApplyProgress(0.0); }
    void ReleaseResources() override {
        Tween::ReleaseResources();
        _getter = nullptr;
        _setter = nullptr;
    }
    void ResetForReuse() override {
        Tween::ResetForReuse();
        _from.reset();
        _end = T{};
        _current = T{};
        _duration = 0.0;
    }

private:
    friend class TweenManager;
    Getter _getter;
    Setter _setter;
    std::optional<T> _from;
    T _end{};
    T _current{};
    double _duration = 0.0;
};

}  // namespace engine
