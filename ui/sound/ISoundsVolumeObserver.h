#pragma once
// Something that follows the sound volume (the buttons' sound players).

namespace ui {

class ISoundsVolumeObserver {
public:
    virtual ~ISoundsVolumeObserver() = default;
    virtual void SetSoundVolume(float volume) = 0;
};

}  // namespace ui
