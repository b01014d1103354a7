#pragma once
// The page's screenshot strip: one copy of the screenshot template per key, in order, on a paging
// scroll that rests with one screenshot centred; an optional counter ("2 / 4") tells where the strip
// stands. An add-on without screenshots leaves the strip empty and the counter hidden. A tap (a press
// let go without a drag) raises OnShotTapped with the shot the strip stands on.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Field.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/scrolls/FixedScrollRect.h"
#include "widgets/images/DBImageLoader.h"

namespace screens {

class ImagesScrollRect final : public engine::ComponentT<ImagesScrollRect>, public engine::IPointerClickHandler {
public:
    engine::Ref<widgets::DBImageLoader> dbImageTemplate{this, "dbImageTemplate"};
    engine::Ref<ui::FixedScrollRect> ScrollRect{this, "ScrollRect"};
    // The counter's chip (shown from two screenshots on) and its text.
    engine::Widget<engine::Image> pageIndicator{this, "pageIndicator", engine::Optional};
    engine::Widget<engine::Text> pageIndicatorText{this, "pageIndicatorText", engine::Optional};

    // Every key's copy in the same frame; each shows its placeholder until its picture is in.
    void LoadImages(const std::vector<std::string>& paths);
    void AddAndLoadImage(const std::string& path);
    // Puts the strip on the first screenshot at once.
    void Initialize();
    // Puts the strip on that shot at once (a viewer closed there).
    void ShowShot(int index);

    engine::Event<int>& OnShotTapped() { return _shotTapped; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

    int ImageCount() const { return static_cast<int>(_images.size()); }
    const std::vector<engine::Handle<widgets::DBImageLoader>>& Images() const { return _images; }

    void Start() override;

private:
    void UpdateIndicator(int current);

    std::vector<engine::Handle<widgets::DBImageLoader>> _images{};
    engine::Connections _connections{};
    engine::Event<int> _shotTapped{};
};

}  // namespace screens
