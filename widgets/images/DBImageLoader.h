#pragma once
// Shows a catalogue picture by its file key: the packaged file is copied to the data folder (retried
// while it fails), read back as a texture and faded in over a loading placeholder. A new Load
// supersedes the one under way, so the picture shown is always the one of the key asked for last
// (Load returns before anything is shown, so a second Load right after it always wins);
// Unload lets the texture go and shows the placeholder again. A damaged file ends its load with an
// error in the log and keeps the placeholder; a cancelled load ends quietly.

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "widgets/images/ImageSpriteController.h"

namespace widgets {

class DBImageLoader final : public engine::ComponentT<DBImageLoader> {
public:
    static constexpr double kFadeSeconds = 0.25;

    engine::Ref<ImageSpriteController> imageSpriteController{this, "imageSpriteController"};
    // Shown while the picture loads.
    engine::Ref<engine::GameObject> loadingState{this, "loadingState"};

    engine::Task<void> Load(std::string fileKey);
    void SetLoadingState();
    void RemoveLoadingState();
    void CancelLoading();
    // Cancels the load under way, drops the sprite and shows the placeholder.
    void Unload();

    // The sprite of the key, or none when no stored file exists after the copy. The picture is
    // decoded within the budget (a card's preview needs no more pixels than its place on the screen).
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(std::string fileKey,
                                                                    engine::CancellationToken token,
                                                                    engine::DecodeBudget budget = {});

    bool IsLoading() const { return static_cast<bool>(_cancellationToken); }
    // The key whose picture is shown or loading; empty after Unload.
    const std::string& fileKey() const { return _fileKey; }
    bool IsShown() const { return _shown; }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<void> Run(engine::Handle<DBImageLoader> self, std::string fileKey,
                                  std::shared_ptr<engine::CancellationTokenSource> source,
                                  engine::DecodeBudget budget);
    engine::Handle<engine::Image> TargetImage();
    // The budget for the target image's place: its longest side on the screen, when it has a size.
    engine::DecodeBudget BudgetForTarget();
    void SetImageAlpha(float alpha);

    std::shared_ptr<engine::CancellationTokenSource> _cancellationToken{};
    std::string _fileKey{};
    bool _shown{false};
};

}  // namespace widgets
