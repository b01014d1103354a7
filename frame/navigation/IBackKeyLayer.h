#pragma once
// Something drawn over the screens that the back key reaches before them (a popup, an overlay).
// The back-key system asks every enabled layer in the scene, the highest order first.

namespace frame {

class IBackKeyLayer {
public:
    // Popups open over the screens; the no-connection overlay covers both.
    static constexpr int PopupOrder = 100;
    static constexpr int OverlayOrder = 200;

    virtual ~IBackKeyLayer() = default;
    virtual int BackKeyOrder() const = 0;
    // True when the layer took the key: it closed something of its own, or holds the key while up.
    virtual bool TakeBackKey() = 0;
};

}  // namespace frame
