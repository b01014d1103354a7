#pragma once
// A tween made of tweens and callbacks placed on one timeline. Append places at the current end,
// Join at the start of the last placed tween, Insert at a given time; the sequence lasts until its
// last tween ends. The placed tweens are driven by the sequence (their own clock setting is ignored)
// and take their start values when the timeline reaches them. Killing the sequence kills them; if the
// target of any of them is destroyed, the whole sequence is killed. A sequence cannot be changed
// once it has started.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence() = default;

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(double position, std::shared_ptr<Tween> tween);
    // Places the tween at the start and moves everything placed so far behind it.
    Sequence& Prepend(std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double position, std::function<void()> callback);

    double Duration() const override { return _duration; }
    int TweenCount() const { return static_cast<int>(_children.size()); }
    bool TargetsAlive() const override;

protected:
    void ApplyProgress(double progress) override;
    void OnRewind() override;
    void OnKilled() override;
    void ReleaseResources() override;
    void ResetForReuse() override;

private:
    friend class TweenManager;
    struct Child {
        std::shared_ptr<Tween> tween;
        double start;
    };
    struct Callback {
        std::function<void()> action;
        double position;
        bool fired;
    };

    void CheckCanChange(const std::shared_ptr<Tween>* tween) const;
    void Place(std::shared_ptr<Tween> tween, double start);
    bool Contains(const Tween& tween) const;

    std::vector<Child> _children;
    std::vector<Callback> _callbacks;
    double _duration = 0.0;
    double _lastStart = 0.0;
};

}  // namespace engine
