#pragma once
// One value of an event-log line: a string, a number, a flag, an object of strings (analytics
// parameters) or a piece of JSON that the caller already wrote.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class EventValue {
public:
    struct RawJson {
        std::string text;
    };
    // Written as an object, in this order.
    using Strings = std::vector<std::pair<std::string, std::string>>;
    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Strings, RawJson>;

    EventValue() : _value(nullptr) {}
    EventValue(std::nullptr_t) : _value(nullptr) {}
    EventValue(bool value) : _value(value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) EventValue(I value) : _value(static_cast<std::int64_t>(value)) {}
    EventValue(double value) : _value(value) {}
    EventValue(float value) : _value(static_cast<double>(value)) {}
    EventValue(const char* value) : _value(std::string(value ? value : "")) {}
    EventValue(std::string value) : _value(std::move(value)) {}
    EventValue(std::string_view value) : _value(std::string(value)) {}
    EventValue(Strings value) : _value(std::move(value)) {}

    // JSON text written as it is (an object or an array built elsewhere); invalid JSON is written
    // as a string instead, so that a bad caller cannot break the line.
    static EventValue Json(std::string text) {
        EventValue v;
        v._value = RawJson{std::move(text)};
        return v;
    }

    const Storage& value() const { return _value; }

private:
    Storage _value;
};

// A named value of an event-log line.
using EventField = std::pair<std::string, EventValue>;

}  // namespace engine
