#pragma once
// The consent form while it is on the screen: the user accepts or declines, once.

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine::sdk {

class ConsentDialogSession {
public:
    explicit ConsentDialogSession(std::function<void(bool accepted)> answer) : _answer(std::move(answer)) {}

    bool IsOpen() const { return _open; }
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

    Event<>& OnClosed() { return _closed; }

private:
    void Answer(bool accepted) {
        if (!_open) return;
        _open = false;
        auto answer = std::move(_answer);
        _closed.Invoke();
        if (answer) answer(accepted);
    }

    std::function<void(bool)> _answer;
    bool _open = true;
    Event<> _closed;
};

}  // namespace engine::sdk
