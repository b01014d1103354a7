/*
 * Funnels the logging calls into Write, which cleans the text once, prints it through spdlog to
 * stderr and then hands the same cleaned text to the listeners. Errors are first turned into text
 * by Describe. All calls share one process-wide state that is built on first use, so logging needs
 * no setup step.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/core/PrintableText.h"
#include "engine/core/ThreadSafeEvent.h"
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

struct LogState {
    ThreadSafeEvent<LogLevel, const std::string&> listeners;
    // Atomic because one thread may switch the console while others are logging.
    std::atomic<bool> console{true};
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger =
            std::make_shared<spdlog::logger>("app", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("%H:%M:%S.%e [%l] %v");
        // The lowest threshold, so spdlog filters nothing and the console flag alone decides
        // whether a line is printed.
        logger->set_level(spdlog::level::trace);
    }
};

// A function-local static is constructed once even when several threads make the first call, and
// it also serves code that logs during static initialisation.
LogState& LogData() {
    static LogState state;
    return state;
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; a name it cannot
    // decode is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view raw) {
    auto& state = LogData();
    // Messages carry outside text: no control characters reach the console, and no line is endless.
    const std::string text = PrintableText::KeepingLines(raw, 16 * 1024);
    if (state.console.load()) {
        switch (level) {
            case LogLevel::Info:
                // The text goes in as an argument, not as the format, so braces in a message are
                // printed as they stand.
                state.logger->info("{}", text);
                break;
            case LogLevel::Warning:
                state.logger->warn("{}", text);
                break;
            case LogLevel::Error:
                state.logger->error("{}", text);
                break;
            case LogLevel::Exception:
                // spdlog has no exception level, so these entries show as critical on the console.
                state.logger->critical("{}", text);
                break;
        }
    }
    // Reached with the console off too: listeners do not depend on that switch.
    if (!state.listeners.HasSubscribers()) return;
    state.listeners.Invoke(level, text);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, Describe(error));
}
void Log::Exception(std::exception_ptr error) {
    Write(LogLevel::Exception, Describe(error));
}

void Log::UnobservedTaskError(std::exception_ptr error) {
    Write(LogLevel::Exception, "Unobserved task exception: " + Describe(error));
}

std::string Log::Describe(const std::exception& error) {
    // typeid on the reference yields the object's dynamic type, so a derived error is named as
    // itself and not as std::exception.
    return Demangle(typeid(error).name()) + ": " + error.what();
}

std::string Log::Describe(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null is answered before the try.
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Describe(e);
    } catch (...) {
        return "unknown exception";
    }
}

Connection Log::Subscribe(Listener listener) {
    return LogData().listeners.Subscribe(std::move(listener));
}

void Log::SetConsoleEnabled(bool enabled) {
    LogData().console = enabled;
}

}  // namespace engine
