/*
 * Gathers the body in memory, checks its length at Open and at each Write, and decodes it in
 * Finish. The mutex guards only the texture pointer, which other threads read through Texture.
 */
#include "engine/web/DownloadHandlerTexture.h"

#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Errors.h"

namespace engine {

namespace {
void RefuseLongerThanAnImage(std::size_t size) {
    if (size > DecodeBudget::kMaxBytes)
        throw IOError("The image has more than the " + std::to_string(DecodeBudget::kMaxBytes) +
                      " bytes an image file may have.");
}
}  // namespace

DownloadHandlerTexture::DownloadHandlerTexture(DecodeBudget budget) : _budget(budget) {}
DownloadHandlerTexture::~DownloadHandlerTexture() = default;

std::shared_ptr<Texture2D> DownloadHandlerTexture::Texture() const {
    std::lock_guard lock(_mutex);
    return _texture;
}

void DownloadHandlerTexture::Open(std::int64_t expectedSize) {
    _bytes.clear();
    // Checked before reserving, so an oversized announcement allocates nothing; an unknown size
    // (-1) skips both steps.
    if (expectedSize > 0) RefuseLongerThanAnImage(static_cast<std::size_t>(expectedSize));
    if (expectedSize > 0) _bytes.reserve(static_cast<std::size_t>(expectedSize));
}

void DownloadHandlerTexture::Write(const std::uint8_t* data, std::size_t size) {
    // Catches bodies that outgrow the limit when their size was unknown or understated.
    RefuseLongerThanAnImage(_bytes.size() + size);
    _bytes.insert(_bytes.end(), data, data + size);
}

void DownloadHandlerTexture::Finish() {
    auto texture = Texture2D::FromBytes(_bytes, 1.f, _budget);
    _bytes = {};
    // Locked only after decoding, so Texture never waits for the decoder.
    std::lock_guard lock(_mutex);
    _texture = std::move(texture);
}

void DownloadHandlerTexture::Fail() {
    _bytes = {};
}

}  // namespace engine
