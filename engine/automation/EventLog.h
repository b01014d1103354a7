#pragma once
// The event log of automated runs: one JSON object per line with "t" (game seconds since start),
// "frame" and "event", then the event's own fields. Screens, popups, ads, toasts, hand-offs and
// analytics write their lines through the static Write; warnings and errors of the engine's log
// are copied in as "log" lines. Writing is thread-safe and does nothing while no log is open. A log
// that could not be written completely is removed when it closes (see Failed).

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/EventValue.h"
#include "engine/core/Event.h"

namespace engine {

class MainLoop;
namespace detail {
struct EventLogState;
}

class EventLog {
public:
    // Creates (or truncates) the file and makes this the open log. Throws IOError when the file
    // cannot be written. Only one log is open at a time; a second one replaces the first.
    EventLog(const std::filesystem::path& file, MainLoop& loop);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Appends a line to the open log, if there is one.
    static void Write(std::string_view event, std::initializer_list<EventField> fields = {});
    static void Write(std::string_view event, const std::vector<EventField>& fields);
    static bool IsOpen();

    const std::filesystem::path& file() const { return _file; }
    // True once a line could not be written: the run's record is incomplete. Such a log's file is
    // removed when the log closes, so that no partial record stands under its name.
    bool Failed() const;

    // The text of one line (without the newline), for tests and for tools that print events.
    static std::string FormatLine(double gameSeconds, std::uint64_t frame, std::string_view event,
                                  const EventField* fields, std::size_t count);

private:
    std::filesystem::path _file;
    std::shared_ptr<detail::EventLogState> _state;
    Connection _logListener;
    Connection _phaseHandler;
    MainLoop* _loop;
};

}  // namespace engine
