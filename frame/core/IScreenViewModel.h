#pragma once
#include <any>

#include "engine/tasks/Task.h"

namespace frame {

// One screen's flow. Enter completes only when the screen has asked to leave.
class IScreenViewModel {
public:
    virtual ~IScreenViewModel() = default;
    virtual bool CanExit() const = 0;
    virtual engine::Task<void> Enter(std::any param) = 0;
    virtual engine::Task<void> Exit() = 0;
    // The back key's action.
    virtual void NativeExit() = 0;
    virtual void Dispose() = 0;
};

}  // namespace frame
