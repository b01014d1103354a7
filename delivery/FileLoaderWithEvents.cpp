/*
 * Load raises the start event, awaits the wrapped loader, then raises the success event, if
 * earned, before the general end event.
 */
#include "delivery/FileLoaderWithEvents.h"

#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"

namespace delivery {

FileLoaderWithEvents::FileLoaderWithEvents(std::shared_ptr<IFileLoader> fileLoader)
    : _fileLoader(std::move(fileLoader)) {
    if (!_fileLoader) throw engine::ArgumentError("FileLoaderWithEvents needs a loader to wrap.");
    _progressSubscription =
        _fileLoader->OnProgressUpdate().Subscribe([this](float p) { _onProgressUpdate.Invoke(p); });
}

engine::Task<LoadStatus> FileLoaderWithEvents::Load(engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    // The busy state is the wrapped loader's own, so a load started on it directly also ends this
    // call, with no events.
    if (IsLoading()) co_return LoadStatus::InProgress;
    OnLoadingStart.Invoke();
    const LoadStatus status = co_await _fileLoader->Load(std::move(token));
    if (status == LoadStatus::Success) OnSuccessLoadEnd.Invoke();
    OnLoadEnd.Invoke(status);
    co_return status;
}

}  // namespace delivery
