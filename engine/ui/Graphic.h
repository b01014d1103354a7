#pragma once
// The base of everything drawn: a colour (tint with alpha), the raycast-target flag, and the draw
// call that the render pass makes in hierarchy order.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/scene/Field.h"

namespace engine {

class Graphic : public Component {
public:
    Graphic() = default;

    Color color() const { return _color; }
    void SetColor(Color color);
    // A multiplier on top of the colour, set by control transitions (pressed, highlighted, disabled).
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Draws into the renderer; the render pass has already culled what lies outside the clip.
    virtual void Draw(UiDrawContext& context) = 0;
    // Whether a screen point hits the graphic (the rectangle by default).
    virtual bool Raycast(Vec2 screenPoint) const;
    // Marks the layout this graphic's size takes part in.
    void SetLayoutDirty();

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

protected:
    // The world scale along x (how many screen pixels one interface unit covers).
    float WorldScale() const;
    // Colour × tint × the canvas groups' alpha.
    Color DrawColor(const UiDrawContext& context) const {
        Color c = _color * _tint;
        c.a *= context.alpha;
        return c;
    }

private:
    Value<Color> _color{this, "color", Color::White()};
    Color _tint = Color::White();
    Value<bool> _raycastTarget{this, "raycastTarget", true};
};

}  // namespace engine
