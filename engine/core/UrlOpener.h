#pragma once
// The platform's open-URL facility: hands a URL to the system (the browser or the app that handles
// its scheme), through SDL_OpenURL on every platform; tests and automated runs replace the handler.
// Every request is announced first (the event log listens).

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class UrlOpener {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Main thread only. Errors of the handler are logged, not thrown.
    static void Open(const std::string& url);
    // Replaces the platform handler; an empty handler restores the default.
    static void SetHandler(Handler handler);
    // Raised with each URL before it is handed on.
    static Event<const std::string&>& OnOpen();
};

}  // namespace engine
