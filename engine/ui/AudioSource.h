#pragma once
// Plays a clip at a volume; Play restarts a clip that is still playing.

#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

class AudioSource : public ComponentT<AudioSource> {
public:

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool isPlaying() const;
    // How many times Play started the clip (tests listen to silence).
    int playCount() const { return _playCount; }

    void Play();
    void Stop();
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    Asset<AudioClip> _clip{this, "clip"};
    Value<float> _volume{this, "volume", 1.f};
    Value<bool> _mute{this, "mute", false};
    int _channel{-1};
    int _playCount{0};
};

}  // namespace engine
