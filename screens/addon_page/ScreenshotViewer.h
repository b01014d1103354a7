#pragma once
// The full-screen screenshot viewer over the add-on page: one shot at a time, fitted to the screen.
// A swipe goes to the next or previous shot; a double tap, a pinch or the wheel zooms (within the
// bounds of ScreenshotViewerState) and a drag pans the zoomed shot. viewerCloseButton or the back key
// (the viewer is a back-key layer while it is up, over its page and under popups) hides it and raises
// OnClosed with the shot last shown.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "frame/navigation/IBackKeyLayer.h"
#include "screens/addon_page/ScreenshotViewerState.h"
#include "widgets/images/DBImageLoader.h"

namespace screens {

class ScreenshotViewer final : public engine::ComponentT<ScreenshotViewer>,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerClickHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IScrollHandler,
                               public frame::IBackKeyLayer {
public:
    // Two taps closer together than this (game seconds) are a double tap.
    static constexpr double kDoubleTapSeconds = 0.35;
    // An unzoomed drag farther than this share of the width turns the page.
    static constexpr float kSwipeShare = 0.15f;
    // Each wheel step zooms by this factor.
    static constexpr float kWheelStepZoom = 1.25f;

    engine::Widget<engine::Button> viewerCloseButton{this, "viewerCloseButton"};
    engine::Widget<widgets::DBImageLoader> viewerImage{this, "viewerImage"};
    engine::Widget<engine::Text> viewerCounterText{this, "viewerCounterText", engine::Optional};

    // Shows the viewer on `index` of these shots' file keys.
    void Open(std::vector<std::string> fileKeys, int index);
    // Hides it and raises OnClosed; nothing when it is not open.
    void Close();
    bool IsOpen() const { return _open; }
    const ScreenshotViewerState& state() const { return _state; }
    engine::Event<int>& OnClosed() { return _closed; }

    void Start() override;

    int BackKeyOrder() const override { return frame::IBackKeyLayer::PopupOrder / 2; }
    bool TakeBackKey() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

private:
    // A screen point in the viewer's units from its centre.
    engine::Vec2 LocalPoint(const engine::PointerEventData& eventData, engine::Vec2 screen) const;
    void ShowCurrent();
    void ApplyTransform();
    void UpdateFrameSize();

    ScreenshotViewerState _state{};
    std::vector<std::string> _keys{};
    // The fingers on the viewer and where each is, for the pinch.
    std::vector<std::pair<std::int64_t, engine::Vec2>> _fingers{};
    engine::Event<int> _closed{};
    engine::Connection _closeConnection{};
    bool _open{false};
    // This gesture had two fingers: it neither pages nor pans when it ends.
    bool _pinched{false};
    float _swipe{0.f};
    double _lastTapTime{-1.0};
    engine::Vec2 _lastTapPoint{};
};

}  // namespace screens
