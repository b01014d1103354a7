/*
 * Keeps a sound file's bytes in memory and decodes them on the first request for the chunk, which
 * the clip then owns and frees. Loading therefore reports a missing file, while bad sound data
 * shows up only at that first request.
 */
#include "engine/assets/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

#include "engine/assets/AudioMixer.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedFile.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes)
    : _name(std::move(name)), _bytes(std::move(bytes)) {}

AudioClip::~AudioClip() {
    if (_chunk) Mix_FreeChunk(_chunk);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path) {
    const std::optional<std::string> file = PackagedFile::Read(path);
    if (!file) throw FileNotFound("Sound file not found: " + path.string());
    std::vector<std::uint8_t> bytes(file->begin(), file->end());
    return std::make_shared<AudioClip>(path.filename().string(), std::move(bytes));
}

Mix_Chunk* AudioClip::Chunk() {
    // Failure is remembered like success, so a bad clip is neither decoded nor logged again.
    if (_chunk || _failed) return _chunk;
    if (!AudioMixer::Ensure()) {
        _failed = true;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    // The 1 makes SDL_mixer close the stream, also when decoding fails; the bytes stay with the
    // clip.
    _chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!_chunk) {
        _failed = true;
        Log::Warning("Cannot decode the sound " + _name + ": " + Mix_GetError());
    }
    return _chunk;
}

}  // namespace engine
