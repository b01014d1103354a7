#pragma once
// A loader of one file: progress, whether it is loading, whether its file is there, and the load.

#include "delivery/LoadStatus.h"
#include "engine/core/Event.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace delivery {

class ILoader {
public:
    virtual ~ILoader() = default;
    // Progress 0..1 of the running load, on the main thread.
    virtual engine::Event<float>& OnProgressUpdate() = 0;
    virtual bool IsLoading() const = 0;
    // The destination file exists.
    virtual bool IsLoaded() const = 0;
    virtual engine::Task<LoadStatus> Load(engine::CancellationToken token) = 0;
};

}  // namespace delivery
