/*
 * Clones the template once per key and keeps the clones in _images, whose size drives the counter,
 * the index checks and the tap. The counter is refreshed from two sides: the scroll's
 * child-changed event, subscribed in Start, and direct calls after a load or a jump. A tap reports
 * the scroll's current child, not the clone under the finger.
 */
#include "screens/addon_page/ImagesScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace screens {

void ImagesScrollRect::Start() {
    UpdateIndicator(0);
    if (ScrollRect)
        _connections.Add(
            ScrollRect->OnCurrentChildChanged().Subscribe([this](int child) { UpdateIndicator(child); }));
}

void ImagesScrollRect::LoadImages(const std::vector<std::string>& paths) {
    for (const auto& path : paths) AddAndLoadImage(path);
    UpdateIndicator(0);
}

void ImagesScrollRect::AddAndLoadImage(const std::string& path) {
    auto scroll = ScrollRect->ScrollRect();
    // Without a scroll or its content the copy hangs under this object instead.
    engine::RectTransform* content = scroll ? scroll->content().TryGet() : nullptr;
    engine::GameObject* parent = content ? &content->gameObject() : &gameObject();
    engine::Handle<widgets::DBImageLoader> copy = gameObject().scene().Instantiate(*dbImageTemplate, parent);
    // Named by its key, so a look at the tree tells which screenshot stands where.
    copy->gameObject().SetName("screenshot " + path);
    copy->gameObject().SetActive(true);
    _images.push_back(copy);
    copy->Load(path).Forget();
}

void ImagesScrollRect::Initialize() {
    if (ImageCount() > 0) ScrollRect->SetChildWithoutLerp(0);
    UpdateIndicator(0);
}

void ImagesScrollRect::ShowShot(int index) {
    // An index outside the loaded shots leaves strip and counter where they were.
    if (index < 0 || index >= ImageCount()) return;
    ScrollRect->SetChildWithoutLerp(index);
    UpdateIndicator(index);
}

void ImagesScrollRect::OnPointerClick(engine::PointerEventData&) {
    // With 3 shots a current child of 5 is reported as 2. The count is checked first because
    // std::clamp needs an upper bound that is not below the lower one, and no shots would make it
    // -1.
    if (ImageCount() > 0 && ScrollRect)
        _shotTapped.Invoke(std::clamp(ScrollRect->CurrentChild(), 0, ImageCount() - 1));
}

void ImagesScrollRect::UpdateIndicator(int current) {
    const int count = ImageCount();
    if (pageIndicator) pageIndicator->gameObject().SetActive(count > 1);
    if (pageIndicatorText)
        pageIndicatorText->SetText(std::to_string(current + 1) + " / " + std::to_string(count));
}

}  // namespace screens
