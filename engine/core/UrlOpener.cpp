/*
 * Announces each URL to the subscribers, then passes it to the replaceable handler or, when none
 * is set, to SDL.
 */
#include "engine/core/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL hands the URL to the system: the desktop's opener, the browser on Android.
void OpenWithPlatform(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open the URL: " + std::string(SDL_GetError()));
}

struct OpenerState {
    UrlOpener::Handler handler;
    Event<const std::string&> opened;
};

// Built on the first call, so code running during static initialisation can already subscribe or
// set a handler.
OpenerState& OpenerData() {
    static OpenerState state;
    return state;
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    // Stands outside the try: the catch below covers the handler, not the subscribers.
    OpenerData().opened.Invoke(url);
    try {
        if (OpenerData().handler)
            OpenerData().handler(url);
        else
            OpenWithPlatform(url);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void UrlOpener::SetHandler(Handler handler) {
    OpenerData().handler = std::move(handler);
}

Event<const std::string&>& UrlOpener::OnOpen() {
    return OpenerData().opened;
}

}  // namespace engine
