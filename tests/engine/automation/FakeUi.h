/*
 * Queues injected events and handles them in order when the loop runs its Input phase, so an
 * injected event changes nothing until then. A pointer press picks its targets by walking the
 * scene, later moves may turn it into a scroll drag, and the release becomes a click only if no
 * drag began. Typed text and keys go to the focused field instead of to a position. The object
 * that took a click or drag is kept until the caller takes it, and the query methods read
 * component state directly from the scene.
 */
#pragma once
// A stand-in for the interface's event system: clickable objects, switches, labels and a scroll
// view that follows drags one to one. Pointer events are handled in the loop's input phase, as
// the real event system handles them.

#include <string>
#include <vector>

#include "engine/automation/IAutomationUi.h"
#include "engine/core/Input.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace automationtest {

struct FakeLabel : engine::ComponentT<FakeLabel> {
    explicit FakeLabel(std::string t = {}) : text(std::move(t)) {}
    std::string text;
};

struct FakeClickable : engine::ComponentT<FakeClickable> {
    // Raised on release, not on press, and not when the press became a drag.
    int clicks = 0;
};

struct FakeSwitch : engine::ComponentT<FakeSwitch> {
    bool on = false;
};

// Takes focus and typed text; keys reach it while it is focused, the rest go to the app's key input.
struct FakeTextField : engine::ComponentT<FakeTextField> {
    std::string text;
    std::vector<std::string> keys;
};

struct FakeScroll : engine::ComponentT<FakeScroll> {
    // The object that a drag moves; the scroll view's own rectangle stays where it is and serves
    // as the hit area.
    engine::Handle<engine::GameObject> content;
    bool horizontal = false;
    bool vertical = true;
};

class FakeUi : public engine::IAutomationUi {
public:
    FakeUi(engine::MainLoop& loop, engine::Scene& scene) : _loop(loop), _scene(scene) {
        // The callback captures this, so the object must stay at the same address for as long as
        // the loop can call it.
        _handler = loop.AddPhaseHandler(engine::FramePhase::Input, [this] { Process(); });
    }

    // Pointer and other input share one queue, which keeps their relative order: a tap followed by
    // text is handled in that order.
    void InjectPointer(const engine::PlatformEvent& event) override { _queue.push_back(event); }
    void InjectInput(const engine::PlatformEvent& event) override { _queue.push_back(event); }
    bool Focus(engine::GameObject& object) override {
        // A refused object leaves the earlier focus in place. Pointer events don't move the focus
        // either, so it changes only through this method.
        if (!object.GetComponent<FakeTextField>()) return false;
        _focused = engine::Handle<engine::GameObject>(&object);
        return true;
    }
    engine::GameObject* TakeClickReceiver() override { return Take(_clicked); }
    engine::GameObject* TakeDragReceiver() override { return Take(_dragged); }

    std::optional<std::string> VisibleText(const engine::GameObject& object) const override {
        if (auto label = object.GetComponent<FakeLabel>()) return label->text;
        return std::nullopt;
    }
    std::optional<bool> ToggleState(const engine::GameObject& object) const override {
        if (auto s = object.GetComponent<FakeSwitch>()) return s->on;
        return std::nullopt;
    }
    std::optional<engine::AutomationScrollView> EnclosingScrollView(
        const engine::GameObject& object) const override {
        // The search starts at the parent, so a scroll view is not reported as enclosing itself;
        // with nested views the nearest one wins.
        for (engine::GameObject* o = object.parent(); o; o = o->parent())
            if (auto scroll = o->GetComponent<FakeScroll>())
                return engine::AutomationScrollView{o, o->rectTransform().WorldRect(), scroll->horizontal,
                                                    scroll->vertical};
        return std::nullopt;
    }

    std::vector<engine::PlatformEvent> handled;  // every pointer event, in order

private:
    // Hands over the receiver once: the handle is read before it is reset, so a second call
    // without a new click or drag finds nothing.
    static engine::GameObject* Take(engine::Handle<engine::GameObject>& h) {
        engine::GameObject* o = h.TryGet();
        h.Reset();
        return o;
    }

    // The top-most (last drawn) active object under the point that has the component.
    template <class C>
    engine::GameObject* Hit(engine::Vec2 p) const {
        engine::GameObject* hit = nullptr;
        // Roots share one result, so a match under a later root replaces one found under an
        // earlier root.
        for (const auto& root : _scene.Roots()) HitIn<C>(*root, p, hit);
        return hit;
    }
    template <class C>
    static void HitIn(engine::GameObject& o, engine::Vec2 p, engine::GameObject*& hit) {
        // An inactive object hides its whole subtree, so its children are not visited.
        if (!o.activeInHierarchy()) return;
        // The walk goes on after a match. Children are visited after their parent and siblings in
        // order, so the last match is the one drawn on top. Objects without the component are
        // ignored and do not block what lies beneath them.
        if (o.GetComponent<C>() && o.rectTransform().WorldRect().Contains(p)) hit = &o;
        for (const auto& child : o.children()) HitIn<C>(*child, p, hit);
    }

    void Process() {
        for (const auto& e : _queue) {
            handled.push_back(e);
            switch (e.type) {
                case engine::PlatformEventType::PointerDown:
                    _press = Hit<FakeClickable>(e.position);
                    // A clickable under the point takes precedence over a switch, whichever of the
                    // two is drawn on top.
                    if (!_press) _press = Hit<FakeSwitch>(e.position);
                    // Looked up separately from the press target, so a press on a button inside a
                    // scroll view can still turn into a drag.
                    _scroll = Hit<FakeScroll>(e.position);
                    _last = e.position;
                    _travel = 0.f;
                    _dragging = false;
                    break;
                case engine::PlatformEventType::PointerMove: {
                    const engine::Vec2 delta = e.position - _last;
                    _last = e.position;
                    // Adds up the length of the path, not the distance from the start, so moving
                    // back and forth also counts towards a drag.
                    _travel += delta.Length();
                    // The move that passes the threshold starts the drag without moving the
                    // content. With three moves of 6 units the travel is 6, 12 and 18: the second
                    // starts the drag, and only the third shifts the content, by 6.
                    if (_scroll && _travel > 10.f) {
                        if (_dragging) {
                            auto scroll = _scroll->GetComponent<FakeScroll>();
                            auto& rt = scroll->content->rectTransform();
                            // Movement along a disabled axis is dropped, so a vertical view
                            // ignores delta.x.
                            rt.SetAnchoredPosition(rt.anchoredPosition() +
                                                   engine::Vec2{scroll->horizontal ? delta.x : 0.f,
                                                                scroll->vertical ? delta.y : 0.f});
                        }
                        _dragging = true;
                        _dragged = _scroll;
                    }
                    break;
                }
                case engine::PlatformEventType::PointerUp:
                    // A click needs the release to fall inside the object that was pressed, with
                    // no drag begun in between.
                    if (!_dragging && _press && _press->rectTransform().WorldRect().Contains(e.position)) {
                        if (auto c = _press->GetComponent<FakeClickable>()) ++c->clicks;
                        if (auto s = _press->GetComponent<FakeSwitch>()) s->on = !s->on;
                        _clicked = _press;
                    }
                    _press = nullptr;
                    _scroll = nullptr;
                    break;
                case engine::PlatformEventType::TextInput:
                    // Text that arrives while nothing is focused is dropped.
                    if (auto* f = _focused.TryGet()) f->GetComponent<FakeTextField>()->text += e.text;
                    break;
                case engine::PlatformEventType::Key:
                    if (auto* f = _focused.TryGet()) {
                        f->GetComponent<FakeTextField>()->keys.push_back(e.key);
                        // A focused field consumes the key, so Escape and Return do not reach the
                        // app's Input while it holds the focus.
                        break;
                    }
                    if (e.key == "Escape") engine::Input::ReportKeyDown(engine::Key::Escape);
                    if (e.key == "Return") engine::Input::ReportKeyDown(engine::Key::Enter);
                    break;
                case engine::PlatformEventType::BackKey:
                    // Unlike an Escape key event, the back key is reported even while a field is
                    // focused.
                    engine::Input::ReportKeyDown(engine::Key::Escape);
                    break;
                default:
                    break;
            }
        }
        _queue.clear();
    }

    engine::MainLoop& _loop;
    engine::Scene& _scene;
    engine::Connection _handler;
    std::vector<engine::PlatformEvent> _queue;
    // The press and scroll targets are set on pointer down and cleared on pointer up, and may span
    // several frames in between.
    engine::GameObject* _press = nullptr;
    engine::GameObject* _scroll = nullptr;
    engine::Vec2 _last;
    float _travel = 0.f;
    bool _dragging = false;
    engine::Handle<engine::GameObject> _clicked;
    engine::Handle<engine::GameObject> _dragged;
    engine::Handle<engine::GameObject> _focused;
};

}  // namespace automationtest
