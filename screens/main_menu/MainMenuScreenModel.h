#pragma once
#include "engine/di/Dependencies.h"
#include "frame/core/IModel.h"
#include "ui/sound/AudioSystem.h"

namespace screens {

// The main menu reaches the sound setting; it keeps none of its own.
class MainMenuScreenModel final : public frame::IScreenModel {
public:
    using Inject = engine::Dependencies<engine::Handle<ui::AudioSystem>>;
    explicit MainMenuScreenModel(engine::Handle<ui::AudioSystem> audioSystem)
        : _audioSystem(std::move(audioSystem)) {}

    bool GetSoundValue() const { return _audioSystem->isVolumeOn(); }
    void SetSoundVolume(bool isVolumeOn) { _audioSystem->SetSoundsVolume(isVolumeOn); }
    void Dispose() override {}

private:
    engine::Handle<ui::AudioSystem> _audioSystem;
};

}  // namespace screens
