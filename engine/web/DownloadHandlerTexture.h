#pragma once
// Collects the body of a request and decodes it (PNG, JPEG, SVG) into a texture on the worker thread,
// within the decode budget; a body longer than an image file may be fails the request as it comes.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/assets/DecodeBudget.h"
#include "engine/web/DownloadHandler.h"

namespace engine {

class Texture2D;

class DownloadHandlerTexture : public DownloadHandler {
public:
    explicit DownloadHandlerTexture(DecodeBudget budget = {});
    ~DownloadHandlerTexture() override;

    // The decoded texture once the request is done; null before, or when the data did not decode.
    std::shared_ptr<Texture2D> Texture() const;

    void Open(std::int64_t expectedSize) override;
    void Write(const std::uint8_t* data, std::size_t size) override;
    void Finish() override;
    void Fail() override;
    bool MayBeAbandoned() const override { return true; }

private:
    DecodeBudget _budget;
    std::vector<std::uint8_t> _bytes;
    mutable std::mutex _mutex;
    std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine
