/*
 * Turns a scene's current rectangles into readable fault lines, in two scans that append to one
 * list. The widget scan first gathers the interactive widgets with the part of each that the masks
 * leave visible, then judges them one by one against the window, the safe area, the blocked strips
 * and their scroll view, and last compares them in pairs. The text scan weighs each text's wanted
 * size against its own rectangle. Neither scan starts a layout rebuild, so pending layout has to
 * be done before the check for the result to mean anything.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Rounding of layout and of the pixel grid: a pixel's overlap is not a fault.
constexpr float kLayoutSlack = 1.5f;

// Rectangles that only touch give nullopt: x 0..10 and x 10..20 make x0 = x1 = 10. A returned
// rectangle therefore has a positive width and height.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect::MinMax({x0, y0}, {x1, y1});
}

// The slack widens outer on all four sides: with outer starting at x = 0, an inner x of -1 still
// counts as inside and -2 does not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kLayoutSlack && inner.y >= outer.y - kLayoutSlack &&
           inner.xMax() <= outer.xMax() + kLayoutSlack && inner.yMax() <= outer.yMax() + kLayoutSlack;
}

// Rounds for the message only; the checks compare the unrounded values, so two printed rectangles
// can look equal and still differ.
std::string Describe(const Rect& r) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} × {:.0f}", r.x, r.y, r.width, r.height);
}

// A widget as the pointer meets it: the part of its rectangle that the masks above leave visible.
struct LayoutCheckWidget {
    // Borrowed from the scene, like scroll below, so a widget must not outlive the check that
    // measured it.
    const GameObject* object = nullptr;
    Rect rect;
    std::optional<Rect> visible;  // nullopt when a mask hides all of it
    bool scrolled = false;        // inside a scroll view, which can bring the rest in
    const ScrollRect* scroll = nullptr;  // the nearest one
    std::size_t order = 0;        // drawing order: later ones are on top
};

// Walks from the parent up to the root and cuts the rectangle by each enabled mask on the way; a
// mask or scroll view on the object itself is not counted. A widget at x 0..100 under masks at
// 50..200 and 0..80 keeps 50..80.
LayoutCheckWidget Measure(const GameObject& object) {
    LayoutCheckWidget widget{&object, object.rectTransform().WorldRect(), {}, false};
    std::optional<Rect> visible = widget.rect;
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (auto scroll = o->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) {
            // The walk goes upwards, so the first scroll view met is the nearest; the flag has to
            // be read before the next line sets it.
            if (!widget.scrolled) widget.scroll = scroll.TryGet();
            widget.scrolled = true;
        }
        // Testing visible last keeps an empty optional from being dereferenced. The walk goes on
        // even when nothing is left, because a scroll view further up still has to be noted.
        if (auto mask = o->GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled() && visible)
            visible = Intersect(*visible, o->rectTransform().WorldRect());
    }
    widget.visible = visible;
    return widget;
}

// Strict: an object is not its own ancestor.
bool IsAncestor(const GameObject& ancestor, const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// A panel that b sits on (an ancestor below the one b shares with a) takes the pointer over the
// overlap itself: b is drawn over a on a layer of its own, as a dropdown's list over the page.
bool OnAPanelOver(const LayoutCheckWidget& a, const LayoutCheckWidget& b, const Rect& overlap) {
    // For a at Page/Button and b at Page/Dropdown/List/Item, this looks at List and Dropdown and
    // stops at Page.
    for (const GameObject* o = b.object->parent(); o; o = o->parent()) {
        // Has to come before the panel test: a background shared by both widgets lies behind both
        // and separates nothing.
        if (IsAncestor(*o, *a.object)) return false;
        auto panel = o->GetComponent<Graphic>();
        if (panel && panel->isActiveAndEnabled() && panel->raycastTarget() &&
            Inside(overlap, o->rectTransform().WorldRect()))
            return true;
    }
    return false;
}

// Gathering has to finish before the judging starts, since the pair test needs the full list. One
// widget can earn several lines, for example for the safe area, for a strip and for each overlap.
void CheckWidgets(const Scene& scene, const LayoutCheck::Area& area, std::vector<std::string>& faults) {
    std::vector<LayoutCheckWidget> widgets;
    for (const auto& root : scene.Roots()) {
        if (!root->activeInHierarchy()) continue;
        for (const auto& selectable : root->GetComponentsInChildren<Selectable>(false)) {
            // A widget left out here is neither reported nor counted as covering another one.
            if (!selectable->isActiveAndEnabled() || !selectable->IsInteractable()) continue;
            LayoutCheckWidget widget = Measure(selectable->gameObject());
            // Without this, an empty rectangle under a mask would have no intersection and be
            // reported as hidden.
            if (widget.rect.width <= 0.f || widget.rect.height <= 0.f) continue;
            // The list position stands for the drawing order, which holds only while the roots and
            // GetComponentsInChildren come in the order they are drawn.
            widget.order = widgets.size();
            widgets.push_back(widget);
        }
        // A scroll view's own viewport must be where the user can reach it.
        for (const auto& scroll : root->GetComponentsInChildren<ScrollRect>(false)) {
            if (!scroll->isActiveAndEnabled()) continue;
            // Without a viewport of its own, the scroll view's whole rectangle serves as one.
            const RectTransform* view =
                scroll->viewport() ? scroll->viewport().TryGet() : &scroll->rectTransform();
            const Rect rect = view->WorldRect();
            if (rect.width > 0.f && rect.height > 0.f && !Inside(rect, area.window))
                faults.push_back(fmt::format("scroll view {} {} reaches outside the window {}",
                                             scroll->gameObject().Path(), Describe(rect),
                                             Describe(area.window)));
        }
    }
    for (const LayoutCheckWidget& w : widgets) {
        // Being hidden is accepted inside a scroll view, since scrolling can reveal the widget.
        // Either way the checks below need a visible part, so the loop moves on.
        if (!w.visible) {
            if (!w.scrolled)
                faults.push_back(fmt::format("{} {} is hidden by a mask outside any scroll view",
                                             w.object->Path(), Describe(w.rect)));
            continue;
        }
        const Rect& shown = *w.visible;
        if (w.scroll && (!w.scroll->horizontal() || !w.scroll->vertical())) {
            // Along the axis it does not scroll, a scroll view brings nothing in: what lies past its
            // sides stays out of reach.
            const RectTransform* view =
                w.scroll->viewport() ? w.scroll->viewport().TryGet() : &w.scroll->rectTransform();
            const Rect port = view->WorldRect();
            // Uses the full rectangle, not the visible part: the viewport's mask would already
            // have cut off what lies past its side. With a port of x 0..300 and a widget of x
            // 250..320, 320 exceeds 301.5 and outX is set.
            const bool outX = !w.scroll->horizontal() &&
                              (w.rect.x < port.x - kLayoutSlack || w.rect.xMax() > port.xMax() + kLayoutSlack);
            const bool outY = !w.scroll->vertical() &&
                              (w.rect.y < port.y - kLayoutSlack || w.rect.yMax() > port.yMax() + kLayoutSlack);
            if (outX || outY)
                faults.push_back(fmt::format("{} {} lies past the {} of the scroll view {} {}, which does not "
                                             "scroll that way",
                                             w.object->Path(), Describe(w.rect), outX ? "sides" : "top or bottom",
                                             w.scroll->gameObject().Path(), Describe(port)));
        }
        // The else keeps a widget outside the window from being reported a second time for the
        // safe area.
        if (!w.scrolled && !Inside(shown, area.window))
            faults.push_back(fmt::format("{} {} lies outside the window {} and outside every scroll view",
                                         w.object->Path(), Describe(shown), Describe(area.window)));
        else if (!w.scrolled && !Inside(shown, area.safe))
            faults.push_back(fmt::format("{} {} lies outside the safe area {}", w.object->Path(),
                                         Describe(shown), Describe(area.safe)));
        // Applies to scrolled widgets too. The overlap must exceed the slack in both directions,
        // so one 200 wide and 1 high passes.
        for (const Rect& strip : area.blocked)
            if (auto under = Intersect(shown, strip); under && under->width > kLayoutSlack &&
                                                       under->height > kLayoutSlack)
                faults.push_back(fmt::format("{} {} lies under the banner {}", w.object->Path(),
                                             Describe(shown), Describe(strip)));
    }
    // Starting j after i looks at each pair once, so a pair gives at most one line.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const LayoutCheckWidget &a = widgets[i], &b = widgets[j];
            if (!a.visible || !b.visible) continue;
            // A widget nested in another overlaps it by design.
            if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
            // A small control drawn on a larger one (a card's star) takes its own taps.
            if (b.order > a.order && Inside(*b.visible, *a.visible)) continue;
            if (a.order > b.order && Inside(*a.visible, *b.visible)) continue;
            auto both = Intersect(*a.visible, *b.visible);
            if (!both || both->width <= kLayoutSlack || both->height <= kLayoutSlack) continue;
            const LayoutCheckWidget& top = a.order > b.order ? a : b;
            // The lower widget goes first, because the search for a panel climbs from the second
            // one.
            if (OnAPanelOver(&top == &a ? b : a, top, *both)) continue;
            faults.push_back(fmt::format("{} {} overlaps {} {}", a.object->Path(), Describe(*a.visible),
                                         b.object->Path(), Describe(*b.visible)));
        }
    }
}

void CheckTexts(const Scene& scene, std::vector<std::string>& faults) {
    for (const auto& root : scene.Roots()) {
        if (!root->activeInHierarchy()) continue;
        for (const auto& text : root->GetComponentsInChildren<Text>(false)) {
            if (!text->isActiveAndEnabled() || text->text().empty() || text->resizeTextForBestFit()) continue;
            const Rect box = text->rectTransform().rect();
            // Skips only a box empty in both directions; one of width 0 and height 20 is still
            // measured.
            if (box.width <= 0.f && box.height <= 0.f) continue;
            const bool wraps = text->horizontalOverflow() == Text::HorizontalWrapMode::Wrap;
            // For wrapped text the box width is passed in, so too much text shows up as height;
            // otherwise 0 is passed and a long line shows up as width.
            const Vec2 needed = text->GetPreferredValues(text->text(), wraps ? box.width : 0.f);
            if (needed.x > box.width + kLayoutSlack || needed.y > box.height + kLayoutSlack)
                faults.push_back(fmt::format("text {} \"{}\" needs {:.0f} × {:.0f} in a box of {:.0f} × {:.0f}",
                                             text->gameObject().Path(), text->text().substr(0, 40), needed.x,
                                             needed.y, box.width, box.height));
        }
    }
}

}  // namespace

// The lines come in a fixed order: scroll views, single widgets, overlapping pairs, then texts.
std::vector<std::string> LayoutCheck::Run(const Scene& scene, const Area& area) {
    std::vector<std::string> faults;
    CheckWidgets(scene, area, faults);
    CheckTexts(scene, faults);
    return faults;
}

}  // namespace engine
