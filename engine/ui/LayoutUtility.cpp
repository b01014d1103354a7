/*
 * Answers size queries for a rectangle by polling the components on its own object. The three size
 * getters share one resolver and differ only in the value they read and in whether the minimum
 * acts as a floor. Nothing is cached, so each call walks the component list again and sees the
 * current values. Destroyed and disabled components have no say in sizes or in the ignore check.
 */
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/ComponentCast.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

// A negative value means "no opinion" and is skipped before its priority counts. Values 50 and 80
// at priority 0 with 30 at priority 1 give 30; if the priority 1 element reports -1 instead, the
// tie at priority 0 gives the larger, 80.
template <class Getter>
float Resolve(const RectTransform& rect, float fallback, Getter get) {
    float best = fallback;
    int bestPriority = -1000000;
    for (const auto& c : rect.gameObject().components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        const auto* element = InterfaceOf<ILayoutElement>(c.get());
        if (!element) continue;
        const float value = get(*element);
        if (value < 0.f) continue;
        const int priority = element->layoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal
               ? Resolve(rect, 0.f, [](const ILayoutElement& e) { return e.minWidth(); })
               : Resolve(rect, 0.f, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    const float preferred =
        axis == Axis::Horizontal
            ? Resolve(rect, 0.f, [](const ILayoutElement& e) { return e.preferredWidth(); })
            : Resolve(rect, 0.f, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // A minimum of 60 with a preferred size of 40 yields 60.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal
               ? Resolve(rect, 0.f, [](const ILayoutElement& e) { return e.flexibleWidth(); })
               : Resolve(rect, 0.f, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (const auto* ignorer = InterfaceOf<ILayoutIgnorer>(c.get()); ignorer && ignorer->ignoreLayout())
            return true;
    }
    return false;
}

}  // namespace engine
