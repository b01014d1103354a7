// Android's lifecycle as SDL reports it: the move to the background is a pause (the app saves its
// state then, before the system may kill it), the return a resume, the end a quit.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Window.h"

namespace engine {
namespace {

TEST(WindowLifecycleTest, SdlsAppEventsBecomePauseResumeAndQuit) {
    Window window("lifecycle", 64, 64, WindowMode::Headless);
    const struct {
        Uint32 sdl;
        PlatformEventType expected;
    } cases[] = {{SDL_APP_WILLENTERBACKGROUND, PlatformEventType::Paused},
                 {SDL_APP_DIDENTERFOREGROUND, PlatformEventType::Resumed},
                 {SDL_APP_TERMINATING, PlatformEventType::Quit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sdl);
        SDL_Event event{};
        event.type = c.sdl;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        std::vector<PlatformEvent> events;
        window.PollEvents(events);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, c.expected);
    }
}

}  // namespace
}  // namespace engine
