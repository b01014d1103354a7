#pragma once
// The app's one sound setting, on or off, as a volume (1 or 0) that every button's sound player
// follows; kept in the saved app state. A scene component, bound app-wide from the scene.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "persistence/IDataPersistence.h"

namespace ui {

class AudioSystem : public engine::ComponentT<AudioSystem>, public persistence::IDataPersistence {
public:
    // A copy starts silent with no listeners, like a new one.

    // Raised with the new volume on every SetSoundsVolume.
    engine::Event<float> OnSoundsVolumeChanged;

    // False, and the volume 0, until the saved state is loaded.
    bool isVolumeOn() const { return _isVolumeOn; }
    float SoundsVolume() const { return _soundsVolume; }

    // The only way the setting changes.
    void SetSoundsVolume(bool isVolumeEnabled);

    void LoadData(const persistence::GameData& gameData) override;
    void SaveData(persistence::GameData& gameData) override;

private:
    bool _isVolumeOn{};
    float _soundsVolume{};
};

}  // namespace ui
