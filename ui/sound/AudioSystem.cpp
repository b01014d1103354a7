/*
 * Turns the on/off setting into a volume of 1 or 0 and announces it; loading goes through the same
 * setter, so listeners hear of a restored setting too.
 */
#include "ui/sound/AudioSystem.h"

namespace ui {

void AudioSystem::SetSoundsVolume(bool isVolumeEnabled) {
    _isVolumeOn = isVolumeEnabled;
    _soundsVolume = isVolumeEnabled ? 1.f : 0.f;
    OnSoundsVolumeChanged.Invoke(_soundsVolume);
}

void AudioSystem::LoadData(const persistence::GameData& gameData) {
    SetSoundsVolume(gameData.isVolumeOn);
}

void AudioSystem::SaveData(persistence::GameData& gameData) {
    gameData.isVolumeOn = _isVolumeOn;
}

}  // namespace ui
