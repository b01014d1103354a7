/*
 * Joins subject and body into one text, then stores it, offers it to the SDL clipboard, shows the
 * sheet and raises the event, in that order. The stored copy is shared by all instances and
 * guarded by a mutex.
 */
#include "engine/android/DesktopShareChooser.h"

#include <SDL.h>

#include <mutex>

#include "engine/android/DeviceEventSink.h"
#include "engine/core/Log.h"

namespace engine::android {
namespace {
struct ShareClipboard {
    std::mutex mutex;
    std::string text;
};
ShareClipboard& LastShared() {
    static ShareClipboard clipboard;
    return clipboard;
}
}  // namespace

DesktopShareChooser::DesktopShareChooser(std::shared_ptr<DeviceOverlayHost> host) : _host(std::move(host)) {}

void DesktopShareChooser::Share(const ShareIntent& intent) {
    const std::string subject = intent.Extra(ShareIntent::ExtraSubject);
    const std::string body = intent.Extra(ShareIntent::ExtraText);
    // The line break appears only between two non-empty parts: "Hi" and "there" give two lines,
    // while "Hi" alone stays "Hi".
    const std::string text = subject.empty() ? body : (body.empty() ? subject : subject + "\n" + body);
    {
        // The lock covers just the store and is released before SDL, the overlay and the
        // subscribers run, so a subscriber may call LastClipboardText without deadlock.
        std::lock_guard lock(LastShared().mutex);
        LastShared().text = text;
    }
    // Without SDL video the clipboard is skipped, and a failure is only logged; the sheet and the
    // event follow in either case.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("The shared text could not be put on the clipboard: ") + SDL_GetError());
    _host->ShowShareSheet(text);
    DeviceEventSink::Raise("share", {{"text", text}});
}

std::string DesktopShareChooser::LastClipboardText() {
    std::lock_guard lock(LastShared().mutex);
    return LastShared().text;
}

}  // namespace engine::android
