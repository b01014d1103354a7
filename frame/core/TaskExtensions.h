#pragma once
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

namespace frame {

class TaskExtensions {
public:
    // Fire and forget: a failure of the task goes to the log; nothing is rethrown.
    template <class T>
    static void LogException(engine::Task<T> task) {
        Observe(std::move(task)).Forget();
    }

private:
    template <class T>
    static engine::Task<void> Observe(engine::Task<T> task) {
        try {
            co_await task;
        } catch (...) {
            engine::Log::Exception(std::current_exception());
        }
    }
};

}  // namespace frame
