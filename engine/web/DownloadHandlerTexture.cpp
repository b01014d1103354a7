/*
 * Gathers the body in _bytes from Open to Finish, then publishes the decoded texture under the
 * lock, so that Texture() can be called from another thread.
 */
#include "engine/web/DownloadHandlerTexture.h"

#include "engine/assets/Texture2D.h"

namespace engine {

DownloadHandlerTexture::DownloadHandlerTexture() = default;
DownloadHandlerTexture::~DownloadHandlerTexture() = default;

std::shared_ptr<Texture2D> DownloadHandlerTexture::Texture() const {
    std::lock_guard lock(_mutex);
    return _texture;
}

void DownloadHandlerTexture::Open(std::int64_t expectedSize) {
    _bytes.clear();
    if (expectedSize > 0) _bytes.reserve(static_cast<std::size_t>(expectedSize));
}

void DownloadHandlerTexture::Write(const std::uint8_t* data, std::size_t size) {
    _bytes.insert(_bytes.end(), data, data + size);
}

void DownloadHandlerTexture::Finish() {
    // Decoding runs before the lock is taken, so a caller of Texture() waits only for the pointer
    // move.
    auto texture = Texture2D::FromBytes(_bytes);
    _bytes = {};
    std::lock_guard lock(_mutex);
    _texture = std::move(texture);
}

void DownloadHandlerTexture::Fail() {
    _bytes = {};
}

}  // namespace engine
