/*
 * Opens the sound device on first need and plays clips on SDL_mixer channels. Play reaches the
 * opening through the clip's Chunk, and the other calls check the channel first, so a negative one
 * does nothing and opens no device.
 */
#include "engine/assets/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
int ToMixVolume(float volume) {
    // Out-of-range volumes are clamped first: with SDL_mixer's maximum of 128, 0.5 gives 64 and
    // 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No sound device (a server, CI): the dummy driver plays silently, so the app behaves the same.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL reads the hint when audio starts, so it must be set before the second attempt.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Warning(std::string("Sound is unavailable: ") + Mix_GetError());
            return false;
        }
    }
    Mix_AllocateChannels(16);
    return true;
}
}  // namespace

bool AudioMixer::Ensure() {
    // The static runs Open once and keeps its result, so a failed opening is not tried again.
    static const bool open = Open();
    return open;
}

int AudioMixer::Play(AudioClip& clip, float volume, int channel) {
    Mix_Chunk* chunk = clip.Chunk();
    if (!chunk) return -1;
    if (channel >= 0) Mix_HaltChannel(channel);
    const int used = Mix_PlayChannel(channel, chunk, 0);
    // Set after the start because with a negative channel SDL_mixer picks one, known only from its
    // return value. Channels keep their volume between sounds, so it is set on each play.
    if (used >= 0) Mix_Volume(used, ToMixVolume(volume));
    return used;
}

void AudioMixer::SetVolume(int channel, float volume) {
    if (channel >= 0 && Ensure()) Mix_Volume(channel, ToMixVolume(volume));
}

void AudioMixer::Stop(int channel) {
    if (channel >= 0 && Ensure()) Mix_HaltChannel(channel);
}

bool AudioMixer::IsPlaying(int channel) {
    return channel >= 0 && Ensure() && Mix_Playing(channel) != 0;
}

}  // namespace engine
