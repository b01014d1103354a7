/*
 * Stores layout sizes set by hand and asks for a new layout when one of them really changes. The
 * getters answer the layout interfaces straight from the fields, while the setters share one path
 * that compares, stores and marks. Enabling and disabling mark as well, because either can change
 * which sizes count for the object.
 */
#pragma once
// Overrides the sizes an object reports to its parent's layout group (unset values are negative),
// or takes the object out of the group's layout.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/scene/Field.h"

namespace engine {

class LayoutElement : public ComponentT<LayoutElement>, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { Set(_ignoreLayout, v); }
    float minWidth() const override { return _minWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredWidth() const override { return _preferredWidth; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _priority; }
    void SetMinWidth(float v) { Set(_minWidth, v); }
    void SetMinHeight(float v) { Set(_minHeight, v); }
    void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
    void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
    void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
    void SetLayoutPriority(int v) { Set(_priority, v); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // The comparison keeps a setter called every frame with the same value from causing a rebuild
    // each time. A NaN never equals itself, so it would mark on every call.
    template <class T>
    void Set(Value<T>& field, T value) {
        if (field.get() == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    Value<bool> _ignoreLayout{this, "ignoreLayout", false};
    // The interface's own default minimum is 0; -1 here leaves an untouched minimum to the
    // object's other elements.
    Value<float> _minWidth{this, "minWidth", -1.f};
    Value<float> _minHeight{this, "minHeight", -1.f};
    Value<float> _preferredWidth{this, "preferredWidth", -1.f};
    Value<float> _preferredHeight{this, "preferredHeight", -1.f};
    Value<float> _flexibleWidth{this, "flexibleWidth", -1.f};
    Value<float> _flexibleHeight{this, "flexibleHeight", -1.f};
    // One above the interface's default of 0, so a value set here wins over an element that keeps
    // that default.
    Value<int> _priority{this, "layoutPriority", 1};
};

}  // namespace engine
