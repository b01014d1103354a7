#pragma once
// The system clipboard for text. The platform glue installs the backend (SDL's clipboard when there
// is a window); without one, as headless and in tests, the text is kept in memory. Main thread only.

#include <functional>
#include <string>

namespace engine {

class Clipboard {
public:
    struct Backend {
        std::function<void(const std::string&)> set;
        std::function<std::string()> get;
    };

    static void SetText(const std::string& utf8);
    // Empty when the clipboard holds no text.
    static std::string GetText();

    static void SetBackend(Backend backend);
    static void ClearBackend();
};

}  // namespace engine
