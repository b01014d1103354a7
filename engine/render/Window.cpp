/*
 * Opens an SDL window, or runs without one, and translates SDL's event queue into the engine's
 * platform events. While a real window exists, its constructor also connects the on-screen
 * keyboard and the clipboard to SDL, and the destructor disconnects them. PollEvents reports a
 * pending programmatic resize first and then drains the queue. Positions are flipped on the way
 * from SDL's y-down to the engine's y-up using the stored height, so that height has to follow the
 * window's size.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenKeyboard.h"

namespace engine {

Window::Window(const std::string& title, int width, int height, WindowMode mode)
    : _width(width), _height(height) {
    // Touches arrive as finger events; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction is off as well, so a mouse click does not also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's Back button arrive as the key SDLK_AC_BACK, which PollEvents handles,
    // instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (mode == WindowMode::Windowed) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        }
        if (!_window) Log::Warning(std::string("No display, running headless: ") + SDL_GetError());
    }
    // Without a window the event queue is still needed, so that PollEvents works and a quit
    // request can arrive.
    if (!_window) SDL_InitSubSystem(SDL_INIT_EVENTS);
    if (_window) {
        // SDL starts with text input on; it belongs to the focused text field alone.
        SDL_StopTextInput();
        // The callback holds this and reads the height at the time of the call, so it follows
        // resizes. SDL wants the top edge counted from the top: in a window 600 high, a field at y
        // 100 and 40 high gives 600 - 140 = 460.
        ScreenKeyboard::SetBackend({[this](const Rect& area) {
                                        SDL_Rect r{
                                            static_cast<int>(area.x),
                                            static_cast<int>(static_cast<float>(_height) - area.yMax()),
                                            static_cast<int>(area.width), static_cast<int>(area.height)};
                                        SDL_SetTextInputRect(&r);
                                        SDL_StartTextInput();
                                    },
                                    [] { SDL_StopTextInput(); }});
        Clipboard::SetBackend({[](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                               [] {
                                   // SDL hands over a buffer that the caller must release with
                                   // SDL_free. A null result becomes an empty string.
                                   char* text = SDL_GetClipboardText();
                                   std::string result = text ? text : "";
                                   SDL_free(text);
                                   return result;
                               }});
    }
}

Window::~Window() {
    if (_window) {
        // The backends go before the window: the keyboard callback refers to this object and must
        // not be called once it is gone.
        ScreenKeyboard::ClearBackend();
        Clipboard::ClearBackend();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } else {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
}

void Window::Present(Renderer& renderer) {
    renderer.Present(_window);
}

// The stored size changes at once, but the event waits for the next PollEvents. Several calls
// before that give one event from here, carrying the last size. A size of zero or less is ignored.
void Window::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // SDL reports the window's own change too; the same size twice changes nothing downstream.
    if (_window) SDL_SetWindowSize(_window, width, height);
    _width = width;
    _height = height;
    _resizePending = true;
}

void Window::PollEvents(std::vector<PlatformEvent>& out) {
    // Goes ahead of the queued events, whose positions are already flipped with the new height.
    if (_resizePending) {
        _resizePending = false;
        PlatformEvent resized;
        resized.type = PlatformEventType::Resized;
        resized.width = _width;
        resized.height = _height;
        out.push_back(std::move(resized));
    }
    SDL_Event e;
    // In a window 720 high, SDL's y of 20 becomes 700. The height is read for each event, so a
    // size change in the queue applies to the events after it.
    auto world = [this](float x, float y) { return Vec2{x, static_cast<float>(_height) - y}; };
    while (SDL_PollEvent(&e)) {
        PlatformEvent ev;
        // Inside this switch, break leads to the push_back below, while continue drops the event
        // and fetches the next one. A new case must choose between them.
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                ev.type = PlatformEventType::Quit;
                break;
            // Android's background and foreground: the pause saves the state before the app may be killed.
            case SDL_APP_WILLENTERBACKGROUND:
                ev.type = PlatformEventType::Paused;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                ev.type = PlatformEventType::Resumed;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Other mouse buttons are dropped, as are mouse events that SDL made from a touch.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) continue;
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::PointerDown
                                                        : PlatformEventType::PointerUp;
                _mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                ev.position = world(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                ev.type = PlatformEventType::PointerMove;
                ev.position = world(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
                ev.type = PlatformEventType::Wheel;
                int mx = 0, my = 0;
                // The position is asked from SDL's mouse state rather than taken from the wheel
                // event.
                SDL_GetMouseState(&mx, &my);
                ev.position = world(static_cast<float>(mx), static_cast<float>(my));
                // With a flipped ("natural") scroll direction SDL reports opposite signs;
                // multiplying by -1 turns them back.
                const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                ev.wheel = {e.wheel.preciseX * dir, e.wheel.preciseY * dir};
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                ev.type = e.type == SDL_FINGERDOWN ? PlatformEventType::PointerDown
                          : e.type == SDL_FINGERUP ? PlatformEventType::PointerUp
                                                   : PlatformEventType::PointerMove;
                // Keeps the low 31 bits, so the id is not negative.
                ev.pointerId = static_cast<std::int64_t>(e.tfinger.fingerId & 0x7fffffff);
                // Finger positions are fractions of the window. In one of 1080 by 1920, (0.25,
                // 0.25) is 270 across and 480 down, which is y 1440 in world pixels.
                ev.position = world(e.tfinger.x * static_cast<float>(_width),
                                    e.tfinger.y * static_cast<float>(_height));
                break;
            case SDL_KEYDOWN:
                // Escape and Android's Back give the same event. Repeats are dropped, so holding
                // the key goes back one step and not many.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    if (e.key.repeat) continue;
                    ev.type = PlatformEventType::BackKey;
                } else {
                    // Held keys repeat (Backspace, arrows) only while a text field is being edited.
                    if (e.key.repeat && !SDL_IsTextInputActive()) continue;
                    ev.type = PlatformEventType::Key;
                    // Keys go by SDL's key name. Typed characters arrive separately as TextInput,
                    // so a letter typed into a field can give both events.
                    ev.key = SDL_GetKeyName(e.key.keysym.sym);
                    ev.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                    // Control or the GUI key (Command on a Mac) counts, so shortcuts work with
                    // either.
                    ev.control = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
                }
                break;
            case SDL_TEXTINPUT:
                ev.type = PlatformEventType::TextInput;
                ev.text = e.text.text;
                break;
            case SDL_TEXTEDITING:
                ev.type = PlatformEventType::TextEditing;
                // This is the IME's unfinished composition, which may still change; the committed
                // text comes as TextInput.
                ev.text = e.edit.text;
                ev.editCursor = e.edit.start;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The stored size is updated along with the event, because the position flip
                    // and the finger scaling depend on it.
                    _width = e.window.data1;
                    _height = e.window.data2;
                    ev.type = PlatformEventType::Resized;
                    ev.width = _width;
                    ev.height = _height;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    ev.type = PlatformEventType::FocusGained;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    ev.type = PlatformEventType::FocusLost;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    ev.type = PlatformEventType::Paused;  // the desktop's "sent to the background"
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    ev.type = PlatformEventType::Resumed;
                } else {
                    continue;
                }
                break;
            default:
                continue;
        }
        out.push_back(std::move(ev));
    }
}

}  // namespace engine
