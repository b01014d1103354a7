#pragma once
// Draws a sprite (or a plain colour without one): simple, 9-sliced or filled (horizontal, vertical,
// radial 360), tinted by its colour and the canvas groups above, rotated with its rectangle.
// Reports the sprite's size as its preferred size.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/scene/Field.h"

namespace engine {

class Image : public ComponentT<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    // The origin's meaning depends on the fill method (see the enums above).
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    // Scales 9-slice borders: 2 draws corners at half their size.
    float pixelsPerUnitMultiplier() const { return _ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { _ppuMultiplier = value > 0.01f ? value : 0.01f; }

    // Sets the rectangle to the sprite's size.
    void SetNativeSize();

    void Draw(UiDrawContext& context) override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void DrawSimple(UiDrawContext& context, const Rect& world, Color tint);
    void DrawSliced(UiDrawContext& context, const Rect& world, Color tint, float worldScale);
    void DrawFilled(UiDrawContext& context, const Rect& world, Color tint);
    void DrawRadial(UiDrawContext& context, const Rect& world, Color tint);

    Asset<Sprite> _sprite{this, "sprite"};
    Value<Type> _type{this, "imageType", Type::Simple};  // "type" names the component in scene files
    Value<bool> _preserveAspect{this, "preserveAspect", false};
    Value<bool> _fillCenter{this, "fillCenter", true};
    Value<FillMethod> _fillMethod{this, "fillMethod", FillMethod::Radial360};
    Value<float> _fillAmount{this, "fillAmount", 1.f};
    Value<bool> _fillClockwise{this, "fillClockwise", true};
    Value<int> _fillOrigin{this, "fillOrigin", 0};
    Value<float> _ppuMultiplier{this, "pixelsPerUnitMultiplier", 1.f};
};

}  // namespace engine
