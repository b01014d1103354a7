#pragma once
#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"

// A hand-driven loop with a scene; frames are stepped by the test.
struct TweenFixture : ::testing::Test {
    engine::MainLoop loop;
    engine::Scene scene{&loop, {1080.f, 1920.f}};

    void Step(double seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.Step(seconds);
    }
};

// Awaits the task and records how it ended: 1 completed, -1 cancelled, -2 another error.
inline engine::Task<void> Watch(engine::Task<void> task, int* outcome) {
    try {
        co_await std::move(task);
        *outcome = 1;
    } catch (const engine::OperationCanceled&) {
        *outcome = -1;
    } catch (...) {
        *outcome = -2;
    }
}
