/*
 * Awaits the tasks one by one in list order. They were started before they got here, so their work
 * can still overlap.
 */
#pragma once
// Waits for every task; rethrows the first error once all of them have ended.

#include <exception>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // First in the list, not in time: if task 0 fails after 5 s and task 1 after 1 s, task
            // 0's error is kept.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

}  // namespace engine
