#pragma once
// A sound (WAV, OGG, ... as SDL_mixer reads them), decoded when the mixer first plays it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& path);

    const std::string& name() const { return _name; }
    // The decoded sound, or null when the mixer is unavailable or the data is not a sound (logged once).
    Mix_Chunk* Chunk();

private:
    std::string _name;
    std::vector<std::uint8_t> _bytes;
    Mix_Chunk* _chunk = nullptr;
    bool _failed = false;
};

}  // namespace engine
