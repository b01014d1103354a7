#pragma once
// Plays a clip at a volume; Play restarts a clip that is still playing.

#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public ComponentT<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other)
        : ComponentT<AudioSource>(other), _clip(other._clip), _volume(other._volume), _mute(other._mute) {}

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
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.f;
    bool _mute = false;
    int _channel = -1;
    int _playCount = 0;
};

}  // namespace engine
