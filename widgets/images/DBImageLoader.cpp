/*
 * Brings a packaged picture onto the image driven by the sprite controller. Load cancels the
 * previous attempt, hides the image and starts Run, which waits for LoadSprite to copy and decode
 * the file and then swaps the placeholder for the sprite. _cancellationToken marks the attempt
 * under way and is shared with its coroutine, while _shown tells whether a picture has landed. A
 * coroutine that was superseded must leave both alone.
 */
#include "widgets/images/DBImageLoader.h"

#include <algorithm>
#include <cmath>

#include "delivery/FileLoader.h"
#include "delivery/FileLoaderRestartOnError.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tween/Tweens.h"
#include "widgets/images/SpriteLoader.h"

namespace widgets {

void DBImageLoader::Awake() {
    // A loader woken after its picture arrived (made under a hidden view) keeps the picture.
    if (!_shown) SetLoadingState();
}

engine::Handle<engine::Image> DBImageLoader::TargetImage() {
    if (ImageSpriteController* controller = imageSpriteController.TryGet()) return controller->TargetImage();
    return {};
}

void DBImageLoader::SetImageAlpha(float alpha) {
    if (auto image = TargetImage()) {
        // The tween goes first, or a fade under way would overwrite the alpha set here.
        engine::Tweens::Kill(image);
        image->SetColor(image->color().WithAlpha(alpha));
    }
}

void DBImageLoader::SetLoadingState() {
    if (engine::GameObject* placeholder = loadingState.TryGet()) placeholder->SetActive(true);
    if (ImageSpriteController* controller = imageSpriteController.TryGet()) controller->SetSprite(nullptr);
    _shown = false;
}

void DBImageLoader::RemoveLoadingState() {
    if (engine::GameObject* placeholder = loadingState.TryGet()) placeholder->SetActive(false);
}

// Resetting the field does not destroy the source under a running load, since Run holds its own
// shared pointer and still sees the cancellation. Without a load this does nothing.
void DBImageLoader::CancelLoading() {
    if (_cancellationToken) _cancellationToken->Cancel();
    _cancellationToken.reset();
}

void DBImageLoader::Unload() {
    CancelLoading();
    SetImageAlpha(0.f);
    SetLoadingState();
    _fileKey.clear();
}

engine::Task<void> DBImageLoader::Load(std::string fileKey) {
    // The newest key wins: an earlier load still under way would otherwise land after it.
    CancelLoading();
    _fileKey = fileKey;
    _shown = false;
    _cancellationToken = std::make_shared<engine::CancellationTokenSource>();
    SetImageAlpha(0.f);
    // The budget is measured now, from the place the image has at the call, not when the file is
    // decoded.
    return Run(engine::KeepAlive(*this), std::move(fileKey), _cancellationToken, BudgetForTarget());
}

engine::DecodeBudget DBImageLoader::BudgetForTarget() {
    engine::DecodeBudget budget;
    if (auto image = TargetImage()) {
        const engine::Rect place = image->rectTransform().WorldRect();
        const float side = std::max(place.width, place.height);
        // A place of 300.2 by 180 gives a cover side of 301, rounded up so the picture is not
        // decoded smaller than its place. Below one unit, as before layout has given the image a
        // size, the default budget stays.
        if (side >= 1.f) budget.coverSide = static_cast<int>(std::ceil(side));
    }
    return budget;
}

engine::Task<void> DBImageLoader::Run(engine::Handle<DBImageLoader> self, std::string fileKey,
                                      std::shared_ptr<engine::CancellationTokenSource> source,
                                      engine::DecodeBudget budget) {
    const engine::CancellationToken token = source->Token();
    try {
        auto load = LoadSprite(fileKey, token, budget);
        std::shared_ptr<engine::Sprite> sprite = co_await std::move(load);
        // The load may have been superseded while it waited; its sprite must not replace the newer
        // one's state.
        token.ThrowIfCancellationRequested();
        DBImageLoader* loader = self.TryGet();
        // A destroyed loader takes the same quiet way out as a cancelled load.
        if (!loader) throw engine::OperationCanceled();
        if (sprite) {
            loader->RemoveLoadingState();
            loader->imageSpriteController->SetSprite(std::move(sprite));
            loader->_shown = true;
            if (auto image = loader->TargetImage()) engine::Tweens::Fade(image, 1.f, kFadeSeconds);
        } else {
            // Nothing stored for the key: the placeholder stays rather than an empty frame.
            engine::Log::Warning("The image \"" + engine::PrintableText::Of(fileKey) + "\" is not in the package.");
        }
    } catch (const engine::OperationCanceled&) {
    } catch (const std::exception& error) {
        // A failure that comes after cancellation concerns a picture nobody waits for, so it is
        // not logged.
        if (!token.IsCancellationRequested())
            engine::Log::Error("The image \"" + engine::PrintableText::Of(fileKey) +
                               "\" cannot be shown: " + engine::PrintableText::Of(error.what(), 1024));
    }
    source->Dispose();
    // A newer Load may have stored its own source by now. Clearing the field without this
    // comparison would make IsLoading false too early and leave CancelLoading unable to reach that
    // newer load.
    if (DBImageLoader* loader = self.TryGet(); loader && loader->_cancellationToken == source)
        loader->_cancellationToken.reset();
}

engine::Task<std::shared_ptr<engine::Sprite>> DBImageLoader::LoadSprite(std::string fileKey,
                                                                        engine::CancellationToken token,
                                                                        engine::DecodeBudget budget) {
    auto restart = std::make_shared<delivery::FileLoaderRestartOnError>(
        std::make_shared<delivery::FileLoader>(std::move(fileKey)), 32);
    auto copy = restart->Load(token);
    co_await std::move(copy);
    token.ThrowIfCancellationRequested();
    // Without a stored file there is nothing to decode; Run takes the null sprite as its cue to
    // warn and keep the placeholder.
    if (!restart->IsLoaded()) co_return nullptr;
    auto read = SpriteLoader::LoadSpriteFromFile(restart->PathToFile(), token, budget);
    co_return co_await std::move(read);
}

void DBImageLoader::OnDestroy() {
    CancelLoading();
}

}  // namespace widgets
