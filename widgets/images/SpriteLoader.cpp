#include "widgets/images/SpriteLoader.h"

#include "engine/core/Errors.h"
#include "engine/tasks/Waits.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "engine/web/FileUrl.h"
#include "engine/web/WebRequest.h"

namespace widgets {
namespace {
// Aborts and lets go of the request however the read ends.
struct RequestDisposal {
    std::shared_ptr<engine::WebRequest> request;
    // Runs on success, on a read error and on cancellation alike, since each of them unwinds the
    // coroutine's frame.
    ~RequestDisposal() { request->Dispose(); }
};
}  // namespace

engine::Task<std::shared_ptr<engine::Sprite>> SpriteLoader::LoadSpriteFromFile(std::filesystem::path path,
                                                                               engine::CancellationToken token,
                                                                               engine::DecodeBudget budget) {
    auto read = LoadTextureFromFile(std::move(path), token, budget);
    std::shared_ptr<engine::Texture2D> texture = co_await std::move(read);
    const engine::Rect whole{0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    co_return engine::Sprite::Create(std::move(texture), whole, _centerPivot);
}

engine::Task<std::shared_ptr<engine::Texture2D>> SpriteLoader::LoadTextureFromFile(std::filesystem::path filePath,
                                                                                  engine::CancellationToken token,
                                                                                  engine::DecodeBudget budget) {
    // The stored copy is a plain file in the data folder on every platform.
    auto request = engine::WebRequest::Get(engine::FileUrl::FromPath(filePath));
    RequestDisposal disposal{request};
    auto handler = std::make_shared<engine::DownloadHandlerTexture>(budget);
    request->SetDownloadHandler(handler);
    request->SendWebRequest();
    // At least one frame even when the worker is already done: whether the picture arrived inside the
    // call that asked for it would otherwise hang on thread timing, and a caller that supersedes or
    // destroys its loader in the same frame would sometimes see the old picture land first.
    do {
        co_await engine::YieldFrame();
        token.ThrowIfCancellationRequested();
    } while (!request->IsDone());
    std::shared_ptr<engine::Texture2D> texture = handler->Texture();
    if (!texture) {
        const std::string reason = request->Error();
        throw engine::IOError("Cannot read the image " + filePath.string() +
                              (reason.empty() ? std::string(".") : ": " + reason));
    }
    co_return texture;
}

}  // namespace widgets
