#pragma once
// The sound output: opens SDL_mixer once (falling back to SDL's dummy driver when the machine has
// no sound device) and plays clips on channels. Main thread only.

namespace engine {

class AudioClip;

class AudioMixer {
public:
    // True when sound can be played (also with the dummy driver).
    static bool Ensure();
    // Plays the clip on the channel (restarting what it played) or on a free channel when channel < 0;
    // returns the channel used, or -1 when nothing could play.
    static int Play(AudioClip& clip, float volume, int channel);
    static void SetVolume(int channel, float volume);
    static void Stop(int channel);
    static bool IsPlaying(int channel);
};

}  // namespace engine
