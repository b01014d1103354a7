#pragma once
// The engine's log: information, warning, error and exception levels, a console line per entry,
// and listeners (test capture, the automation event log, analytics).

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Writes the error's type and message at exception level.
    static void Exception(const std::exception& error);
    static void Exception(std::exception_ptr error);
    // A fire-and-forget task ended with an error nobody awaited.
    static void UnobservedTaskError(std::exception_ptr error);

    static void Write(LogLevel level, std::string_view text);

    // Listeners may be called from any thread; they must be quick and thread-safe.
    [[nodiscard]] static Connection Subscribe(Listener listener);

    // Turns the console line off or on (tests keep it on; benchmarks may turn it off).
    static void SetConsoleEnabled(bool enabled);

    // "Type: message" for an error, as the log writes it.
    static std::string Describe(std::exception_ptr error);
    static std::string Describe(const std::exception& error);
};

}  // namespace engine
