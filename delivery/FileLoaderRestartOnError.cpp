/*
 * Load and LoadWhileError both end in one retry loop around the wrapped loader, and _isLoading,
 * set before the first suspension, turns a second call away while that loop runs. Progress from
 * each attempt is relayed through this object's own event, so subscribers stay attached across
 * retries.
 */
#include "delivery/FileLoaderRestartOnError.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"

namespace delivery {

FileLoaderRestartOnError::FileLoaderRestartOnError(std::shared_ptr<IFileLoader> fileLoader, int maxCooldown)
    : _fileLoader(std::move(fileLoader)), _maxCooldown(std::max(1, maxCooldown)) {
    if (!_fileLoader) throw engine::ArgumentError("FileLoaderRestartOnError needs a loader to wrap.");
    _progressSubscription =
        _fileLoader->OnProgressUpdate().Subscribe([this](float p) { _onProgressUpdate.Invoke(p); });
}

int FileLoaderRestartOnError::UpCooldown(int cooldown) const {
    // Testing against half the maximum first keeps the doubling from overflowing. With a maximum
    // of 32, 8 gives 16 and 17 gives 32; with a maximum of 1, 1 stays 1.
    return cooldown > _maxCooldown / 2 ? _maxCooldown : std::min(cooldown * 2, _maxCooldown);
}

engine::Task<LoadStatus> FileLoaderRestartOnError::Load(engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    if (_isLoading) co_return LoadStatus::InProgress;
    co_return co_await LoadWhileError(std::move(token));
}

engine::Task<LoadStatus> FileLoaderRestartOnError::LoadWhileError(engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    if (_isLoading) co_return LoadStatus::InProgress;
    _isLoading = true;
    // Cleared on every way out, a cancelled pause included, so the loader can be used again.
    struct Idle {
        bool& flag;
        ~Idle() { flag = false; }
    } idle{_isLoading};

    LoadStatus status = co_await _fileLoader->Load(token);
    int pause = 1;
    // InProgress from the wrapped loader, busy with a load started elsewhere, is retried too.
    while (status != LoadStatus::Success && status != LoadStatus::Cancel &&
           status != LoadStatus::InternalError) {
        co_await engine::Delay(pause, engine::ClockKind::Game, token);
        pause = UpCooldown(pause);
        status = co_await _fileLoader->Load(token);
    }
    co_return status;
}

}  // namespace delivery
