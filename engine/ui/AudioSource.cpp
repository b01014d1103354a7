/*
 * Forwards playback to a mixer channel kept in _channel, with -1 for none; volume and mute changes
 * reach the mixer only while that channel plays, and otherwise wait for the next Play.
 */
#include "engine/ui/AudioSource.h"

#include <algorithm>

#include "engine/assets/AudioMixer.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (isPlaying()) AudioMixer::SetVolume(_channel, _mute ? 0.f : _volume);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (isPlaying()) AudioMixer::SetVolume(_channel, _mute ? 0.f : _volume);
}

bool AudioSource::isPlaying() const {
    return _channel >= 0 && AudioMixer::IsPlaying(_channel);
}

void AudioSource::Play() {
    if (!_clip || !isActiveAndEnabled()) return;
    ++_playCount;
    // A channel that has finished is passed as -1, not reused.
    _channel = AudioMixer::Play(*_clip, _mute ? 0.f : _volume, isPlaying() ? _channel : -1);
}

void AudioSource::Stop() {
    if (_channel >= 0) AudioMixer::Stop(_channel);
    _channel = -1;
}

}  // namespace engine
