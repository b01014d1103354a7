/*
 * Records events as one JSON object per line in a file, each stamped with game time and frame
 * number. Static writes go to the log opened last and do nothing when none is open; log lines
 * above plain information are copied in through a listener. The file and its flags live in a
 * shared state, so a write under way on another thread can finish or be turned away while the log
 * closes. After the first failed write nothing more is recorded, and closing removes the
 * incomplete file.
 */
#include "engine/automation/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/OutputFileCheck.h"

namespace engine {

namespace detail {
// Shared by the EventLog, g_open, the log listener and writers in progress. The mutex guards out,
// open and failed; time and frame are atomic because Append reads them before taking it.
struct EventLogState {
    std::mutex mutex;
    std::FILE* out = nullptr;
    // The file this log opened: only that one is removed when the log fails.
    dev_t device = 0;
    ino_t inode = 0;
    bool open = true;
    bool failed = false;
    MainLoop* loop = nullptr;
    // The frame as of its input phase, for lines written from other threads.
    std::atomic<double> time{0.0};
    std::atomic<std::uint64_t> frame{0};

    void Append(std::string_view event, const EventField* fields, std::size_t count);
};
}  // namespace detail

using State = detail::EventLogState;

namespace {

std::mutex g_openMutex;
// The log that static writes reach. Opening a second log replaces the first here, though the first
// still receives its copies of log lines.
std::shared_ptr<State> g_open;

// Set while the log writes about its own trouble, so that the copy of log lines does not loop.
thread_local bool t_reporting = false;

// Raw JSON is parsed and embedded as a value; if it does not parse, its text is kept as a string
// so the event is not lost. Infinite and NaN numbers become null, since JSON cannot express them.
nlohmann::ordered_json ToJson(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, EventValue::RawJson>) {
                auto parsed = nlohmann::ordered_json::parse(v.text, nullptr, false);
                if (parsed.is_discarded()) return v.text;
                return parsed;
            } else if constexpr (std::is_same_v<V, EventValue::Strings>) {
                nlohmann::ordered_json object = nlohmann::ordered_json::object();
                for (const auto& [key, text] : v) object[key] = text;
                return object;
            } else if constexpr (std::is_same_v<V, double>) {
                if (!std::isfinite(v)) return nullptr;
                return v;
            } else {
                return v;
            }
        },
        value.value());
}

bool Reserved(const std::string& name) {
    return name == "t" || name == "frame" || name == "event";
}

}  // namespace

// Time is rounded to milliseconds: 1.23456 becomes 1235 / 1000, so 1.235. Keys stay in insertion
// order, and a field that reuses a reserved or earlier name is dropped, so the first value wins.
std::string EventLog::FormatLine(double gameSeconds, std::uint64_t frame, std::string_view event,
                                 const EventField* fields, std::size_t count) {
    nlohmann::ordered_json line;
    line["t"] = std::round(gameSeconds * 1000.0) / 1000.0;
    line["frame"] = frame;
    line["event"] = std::string(event);
    for (std::size_t i = 0; i < count; ++i) {
        if (Reserved(fields[i].first) || line.contains(fields[i].first)) continue;
        line[fields[i].first] = ToJson(fields[i].second);
    }
    // Texts from outside (file names, log lines) may hold broken UTF-8; the line must still be valid.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void State::Append(std::string_view event, const EventField* fields, std::size_t count) {
    double t = time.load();
    std::uint64_t f = frame.load();
    // Only the main thread, with this loop current, reads the clock and frame directly. Other
    // callers use the values stored at the last input phase, as the loop is not theirs to read.
    if (loop && MainLoop::OnMainThread() && MainLoop::TryCurrent() == loop) {
        t = loop->GameClock().Time();
        f = loop->FrameCount();
    }
    const std::string text = EventLog::FormatLine(t, f, event, fields, count);
    bool justFailed = false;
    {
        std::lock_guard lock(mutex);
        if (!open || failed) return;
        // Flushing per line leaves earlier events in the file if the process dies, and shows a
        // full disk at the event that hit it.
        const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                             std::fputc('\n', out) != EOF && std::fflush(out) == 0;
        if (!written) failed = justFailed = true;
    }
    // Reported after the lock is released: the mutex is not recursive, so a log listener that
    // writes an event would otherwise block on it.
    if (justFailed) {
        t_reporting = true;
        Log::Error("The event log could not be written; no further events are recorded.");
        t_reporting = false;
    }
}

EventLog::EventLog(const std::filesystem::path& file, MainLoop& loop)
    : _file(file), _state(std::make_shared<State>()), _loop(&loop) {
    // No folder is made, and a device, pipe or folder at the path is refused: the open never blocks on a
    // pipe, and what the log did not make is never cut or removed.
    if (auto problem = OutputFileCheck::Problem(file, "event log")) throw IOError(*problem);
    // O_TRUNC is left out on purpose. The descriptor is examined first, as the path may have
    // changed since the check above, and only a regular file is then emptied.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) throw IOError("Cannot write the event log \"" + file.string() + "\".");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        throw IOError("The event log " + file.string() + " is not a regular file that can be written.");
    }
    _state->out = ::fdopen(fd, "wb");
    if (!_state->out) {
        ::close(fd);
        throw IOError("Cannot write the event log \"" + file.string() + "\".");
    }
    // Remembered so that the destructor can tell whether the path still leads to this file.
    _state->device = info.st_dev;
    _state->inode = info.st_ino;
    _state->loop = &loop;
    _state->time = loop.GameClock().Time();
    _state->frame = loop.FrameCount();

    // A weak pointer keeps the frame handler from prolonging the state's life.
    std::weak_ptr<State> weak = _state;
    _phaseHandler = loop.AddPhaseHandler(FramePhase::Input, [weak, &loop] {
        if (auto state = weak.lock()) {
            state->time = loop.GameClock().Time();
            state->frame = loop.FrameCount();
        }
    });
    // The listener holds the state, so a line logged on another thread while the log closes is safe.
    auto state = _state;
    _logListener = Log::Subscribe([state](LogLevel level, const std::string& text) {
        if (level == LogLevel::Info || t_reporting) return;
        const EventField fields[] = {{"level", LogLevelName(level)}, {"text", text}};
        state->Append("log", fields, 2);
    });

    std::lock_guard lock(g_openMutex);
    g_open = _state;
}

// The order matters: the sources are disconnected, new static writes stop finding the log, and
// then the file closes under the lock. A writer that already holds the state waits for that lock,
// sees open as false and returns without touching the null file.
EventLog::~EventLog() {
    _logListener.Disconnect();
    _phaseHandler.Disconnect();
    {
        std::lock_guard lock(g_openMutex);
        if (g_open == _state) g_open.reset();
    }
    std::lock_guard lock(_state->mutex);
    _state->open = false;
    // Closing can fail too, and that counts as an incomplete log.
    if (std::fclose(_state->out) != 0) _state->failed = true;
    _state->out = nullptr;
    struct stat info {};
    // lstat looks at the path itself, so a link or another file put there meanwhile does not match
    // and is left alone.
    const bool ours = ::lstat(_file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                      info.st_dev == _state->device && info.st_ino == _state->inode;
    if (_state->failed && ours) ::unlink(_file.c_str());
}

bool EventLog::Failed() const {
    std::lock_guard lock(_state->mutex);
    return _state->failed;
}

// The pointer is copied under g_openMutex and the write happens after its release, so file output
// does not hold up opening or closing, and the copy keeps the state alive.
void EventLog::Write(std::string_view event, std::initializer_list<EventField> fields) {
    std::shared_ptr<State> state;
    {
        std::lock_guard lock(g_openMutex);
        state = g_open;
    }
    if (state) state->Append(event, fields.begin(), fields.size());
}

void EventLog::Write(std::string_view event, const std::vector<EventField>& fields) {
    std::shared_ptr<State> state;
    {
        std::lock_guard lock(g_openMutex);
        state = g_open;
    }
    if (state) state->Append(event, fields.data(), fields.size());
}

bool EventLog::IsOpen() {
    std::lock_guard lock(g_openMutex);
    return g_open != nullptr;
}

}  // namespace engine
