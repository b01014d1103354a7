/*
 * Turns the text of an automation script into a list of checked commands for a driver to run
 * later. The text is cut into lines, and a parser made for that one line reads the JSON, finds the
 * command's row in a table, refuses fields the row does not list, and then converts the values its
 * kind needs. The first problem throws with the line number, so a caller gets either the complete
 * list or none of it. Range checks happen here too, before values are narrowed to the command's
 * own types.
 */
#include "engine/automation/AutomationScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/PrintableText.h"

namespace engine {

using nlohmann::json;

// Gives the selector as messages show it. The index appears only above 0, since 0 is the plain
// first match: text "Play" with index 2 reads: text "Play" (index 2).
std::string AutomationSelector::Describe() const {
    const std::string which = index > 0 ? " (index " + std::to_string(index) + ")" : std::string();
    if (text) return "text \"" + *text + "\"" + which;
    return "target \"" + target + "\"" + which;
}

// The message joins line number, source and reason in that order, the last two passed through
// PrintableText::Of because script text can hold any bytes. reason() hands back the reason as it
// was given, without that step.
AutomationScriptError::AutomationScriptError(int line, const std::string& source, const std::string& reason)
    : Error("line " + std::to_string(line) + ": " + PrintableText::Of(source) + ": " + PrintableText::Of(reason)),
      _line(line),
      _reason(reason) {}

namespace {

// What a command may carry, not what it must: required fields are enforced later, in
// LineParser::Parse. "cmd" and "comment" are left out of the lists because every command accepts
// them.
struct CommandShape {
    const char* name;
    AutomationCommandKind kind;
    std::initializer_list<const char*> fields;
};

// A new command needs a row here and, if it takes fields, a case in the switch of
// LineParser::Parse. With a row alone its fields would be accepted but never read.
const CommandShape kShapes[] = {
    {"tap", AutomationCommandKind::Tap, {"target", "text", "index", "optional"}},
    {"tap_at", AutomationCommandKind::TapAt, {"x", "y"}},
    {"drag", AutomationCommandKind::Drag, {"target", "text", "index", "x", "y", "dx", "dy", "seconds"}},
    {"wheel", AutomationCommandKind::Wheel, {"target", "text", "index", "dx", "dy"}},
    {"scroll_to", AutomationCommandKind::ScrollTo, {"target", "text", "index"}},
    {"back", AutomationCommandKind::Back, {}},
    {"key", AutomationCommandKind::Key, {"key"}},
    {"type", AutomationCommandKind::Type, {"target", "text"}},
    {"wait", AutomationCommandKind::Wait, {"seconds", "clock"}},
    {"wait_for", AutomationCommandKind::WaitFor, {"target", "text", "index", "state", "timeout", "optional"}},
    {"wait_idle", AutomationCommandKind::WaitIdle, {"timeout"}},
    {"expect", AutomationCommandKind::Expect, {"target", "text", "index", "is_on", "active", "count", "columns"}},
    {"screenshot", AutomationCommandKind::Screenshot, {"file"}},
    {"dump_tree", AutomationCommandKind::DumpTree, {"file"}},
    {"check_layout", AutomationCommandKind::CheckLayout, {"optional"}},
    {"pause", AutomationCommandKind::Pause, {}},
    {"resume", AutomationCommandKind::Resume, {}},
    {"focus", AutomationCommandKind::Focus, {}},
    {"blur", AutomationCommandKind::Blur, {}},
    {"network", AutomationCommandKind::Network, {"connected"}},
    {"resize", AutomationCommandKind::Resize, {"width", "height"}},
    {"quit", AutomationCommandKind::Quit, {}},
};

struct KeyName {
    const char* name;      // as scripts write it
    Key key;               // the engine's key, for input that reaches the app
    const char* platform;  // the platform's name, for a focused text field
};
// Searched from the top without regard to case. Several names may share one key: "back" gives
// Key::Escape with the platform name "Escape", and "Enter" and "Return" give the same pair.
const KeyName kKeys[] = {
    {"Escape", Key::Escape, "Escape"},
    {"Back", Key::Escape, "Escape"},
    {"Enter", Key::Enter, "Return"},
    {"Return", Key::Enter, "Return"},
    {"Space", Key::Space, "Space"},
    {"Tab", Key::Tab, "Tab"},
    {"Backspace", Key::Backspace, "Backspace"},
    {"Delete", Key::Delete, "Delete"},
    {"Up", Key::Up, "Up"},
    {"Down", Key::Down, "Down"},
    {"Left", Key::Left, "Left"},
    {"Right", Key::Right, "Right"},
    {"Home", Key::Home, "Home"},
    {"End", Key::End, "End"},
};

// The sizes are compared first because this form of std::equal reads as many characters from the
// second string as the first one has. The casts matter since std::tolower is undefined for
// negative char values.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
    const std::string bs(b);
    return a.size() == bs.size() && std::equal(a.begin(), a.end(), bs.begin(), [](char l, char r) {
               return std::tolower(static_cast<unsigned char>(l)) ==
                      std::tolower(static_cast<unsigned char>(r));
           });
}

// Parses a single line. It keeps a reference to the source and, during Parse, a pointer to a local
// JSON object, so an instance must not outlive the line, and the field readers work only while
// Parse runs.
class LineParser {
public:
    LineParser(int line, const std::string& source) : _line(line), _source(source) {}

    // Being noreturn lets callers treat the code after a failed check as unreachable, which is why
    // KeyField can end without a return.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw AutomationScriptError(_line, _source, reason);
    }

    AutomationCommand Parse() {
        // With exceptions switched off, a syntax error comes back as a discarded value, so it can
        // be reported through Fail with the line number like the other problems.
        json object = json::parse(_source, nullptr, false);
        if (object.is_discarded()) Fail("not valid JSON");
        if (!object.is_object()) Fail("a command must be a JSON object");
        // The readers below take the JSON from this pointer, so it has to be set before the first
        // of them is called.
        _object = &object;

        AutomationCommand command;
        command.line = _line;
        command.source = _source;
        // Presence is tested first because operator[] on a non-const object would insert a null
        // "cmd" instead of reporting that it is missing.
        if (!object.contains("cmd")) Fail("missing \"cmd\"");
        if (!object["cmd"].is_string()) Fail("\"cmd\" must be a string");
        command.name = object["cmd"].get<std::string>();

        const CommandShape* shape = nullptr;
        for (const auto& s : kShapes)
            if (command.name == s.name) shape = &s;
        if (!shape) Fail("unknown command \"" + command.name + "\"");
        command.kind = shape->kind;

        // A misspelt field is an error, not a silent default: "timout" on "wait_idle" fails here,
        // where ignoring it would leave the timeout at 10 seconds.
        for (const auto& [key, value] : object.items()) {
            (void)value;
            if (key == "cmd" || key == "comment") continue;
            const bool known = std::any_of(shape->fields.begin(), shape->fields.end(),
                                           [&](const char* field) { return key == field; });
            if (!known) Fail("\"" + command.name + "\" takes no field \"" + key + "\"");
        }

        // Optional fields that are absent either get the fallback passed to the reader or keep the
        // value AutomationCommand starts with.
        switch (command.kind) {
            case AutomationCommandKind::Tap:
                command.selector = Selector(true);
                if (object.contains("optional")) command.optional = Bool("optional");
                break;
            case AutomationCommandKind::ScrollTo:
                command.selector = Selector(true);
                break;
            case AutomationCommandKind::TapAt:
                command.x = static_cast<float>(Number("x", true, 0.0));
                command.y = static_cast<float>(Number("y", true, 0.0));
                break;
            case AutomationCommandKind::Drag:
                // Either coordinate alone selects the start by point, and both are then required:
                // "x" without "y" fails as a missing "y" and does not start at 0.
                if (object.contains("x") || object.contains("y")) {
                    if (object.contains("target") || object.contains("text"))
                        Fail("\"drag\" starts at \"x\", \"y\" or at a \"target\" or \"text\", not both");
                    command.fromPoint = true;
                    command.x = static_cast<float>(Number("x", true, 0.0));
                    command.y = static_cast<float>(Number("y", true, 0.0));
                } else {
                    command.selector = Selector(true);
                }
                // One direction is enough and the other becomes 0. Asking for at least one catches
                // a drag without any distance given, though an explicit 0 is accepted.
                if (!object.contains("dx") && !object.contains("dy")) Fail("\"drag\" needs \"dx\" or \"dy\"");
                command.dx = static_cast<float>(Number("dx", false, 0.0));
                command.dy = static_cast<float>(Number("dy", false, 0.0));
                command.seconds = NonNegative("seconds", false, 0.3);
                break;
            case AutomationCommandKind::Wheel:
                command.selector = Selector(true);
                if (!object.contains("dx") && !object.contains("dy"))
                    Fail("\"wheel\" needs \"dx\" or \"dy\"");
                command.dx = static_cast<float>(Number("dx", false, 0.0));
                command.dy = static_cast<float>(Number("dy", false, 0.0));
                break;
            case AutomationCommandKind::Key: {
                const KeyName& key = KeyField();
                command.key = key.key;
                command.keyName = key.platform;
                break;
            }
            case AutomationCommandKind::Type:
                if (!object.contains("target")) Fail("\"type\" needs \"target\", the field to type into");
                // The selector is filled by hand because "text" here is what to type, not a label
                // to search for.
                command.selector.target = String("target", true, "");
                command.typed = String("text", true, "");
                break;
            case AutomationCommandKind::Wait: {
                command.seconds = NonNegative("seconds", true, 0.0);
                const std::string clock = String("clock", false, "game");
                if (clock == "game")
                    command.clock = AutomationClock::Game;
                else if (clock == "real")
                    command.clock = AutomationClock::Real;
                else
                    Fail("\"clock\" must be \"game\" or \"real\"");
                break;
            }
            case AutomationCommandKind::WaitFor: {
                command.selector = Selector(true);
                // An absent "state" means waiting for the object to appear.
                const std::string state = String("state", false, "visible");
                if (state == "visible")
                    command.state = AutomationWaitState::Visible;
                else if (state == "gone")
                    command.state = AutomationWaitState::Gone;
                else
                    Fail("\"state\" must be \"visible\" or \"gone\"");
                // A timeout of 0 is refused, unlike a wait of 0 seconds.
                command.timeout = Positive("timeout", 10.0);
                if (object.contains("optional")) command.optional = Bool("optional");
                break;
            }
            case AutomationCommandKind::WaitIdle:
                command.timeout = Positive("timeout", 10.0);
                break;
            case AutomationCommandKind::Expect: {
                // "text" has two roles. Beside a "target" it is the text expected there: target
                // "Score" with text "10" selects by name and sets expectText. Without a target it
                // is the selector itself, and expectText stays empty.
                const bool byTarget = object.contains("target");
                command.selector = Selector(true);
                if (byTarget && object.contains("text")) command.expectText = String("text", true, "");
                if (object.contains("is_on")) command.expectIsOn = Bool("is_on");
                if (object.contains("active")) command.expectActive = Bool("active");
                if (object.contains("count")) {
                    const double count = Number("count", true, 0.0);
                    if (count < 0 || count != static_cast<double>(static_cast<int>(count)))
                        Fail("\"count\" must be a whole number, 0 or more");
                    command.expectCount = static_cast<int>(count);
                }
                if (object.contains("columns")) {
                    // Selecting by text is refused here, so a column count always goes with a
                    // named object.
                    if (!byTarget) Fail("\"columns\" needs a \"target\"");
                    command.expectColumns = WholeNumber("columns", 1, 100);
                }
                // A target with nothing to compare is rejected as an incomplete check. A selector
                // by text may stand alone, since it already says which text is looked for.
                if (byTarget && !command.expectText && !command.expectIsOn && !command.expectActive &&
                    !command.expectCount && !command.expectColumns)
                    Fail("\"expect\" needs \"text\", \"is_on\", \"active\", \"count\" or \"columns\"");
                break;
            }
            case AutomationCommandKind::Network:
                if (!object.contains("connected")) Fail("missing \"connected\"");
                command.connected = Bool("connected");
                break;
            case AutomationCommandKind::CheckLayout:
                if (object.contains("optional")) command.optional = Bool("optional");
                break;
            case AutomationCommandKind::Resize:
                // The same bounds as the command line's --size.
                command.width = WholeNumber("width", 1, 8192);
                command.height = WholeNumber("height", 1, 8192);
                break;
            case AutomationCommandKind::Screenshot:
            case AutomationCommandKind::DumpTree:
                command.file = String("file", true, "");
                if (command.file.empty()) Fail("\"file\" must not be empty");
                break;
            // Back, Pause, Resume, Focus, Blur and Quit end up here: they take no fields, and the
            // kind set above is all they need.
            default:
                break;
        }
        return command;
    }

private:
    // Call it only for a field known to be present: operator[] on a const object has undefined
    // behaviour for a missing key.
    const json& Field(const char* name) const { return (*_object)[name]; }

    // "target" takes precedence, and "text" fills the selector only when there is no target.
    // Expect relies on this to read "text" as an expected value.
    AutomationSelector Selector(bool required) const {
        AutomationSelector selector;
        if (_object->contains("target")) {
            if (!Field("target").is_string() || Field("target").get<std::string>().empty())
                Fail("\"target\" must be a non-empty string");
            selector.target = Field("target").get<std::string>();
        } else if (_object->contains("text")) {
            if (!Field("text").is_string()) Fail("\"text\" must be a string");
            selector.text = Field("text").get<std::string>();
        } else if (required) {
            Fail("needs \"target\" or \"text\"");
        }
        if (_object->contains("index")) {
            const json& index = Field("index");
            // Only a number written as an integer passes, so 2 is accepted and 2.0 is not. The
            // upper bound keeps the narrowing to int below from losing digits.
            if (!index.is_number_integer() || index.get<long long>() < 0 || index.get<long long>() > 1'000'000)
                Fail("\"index\" must be a whole number, 0 or more");
            selector.index = static_cast<int>(index.get<long long>());
        }
        return selector;
    }

    // The fallback is used only for an absent field. One that is present with the wrong type, null
    // included, fails even when it is optional.
    double Number(const char* name, bool required, double fallback) const {
        if (!_object->contains(name)) {
            if (required) Fail(std::string("missing \"") + name + "\"");
            return fallback;
        }
        if (!Field(name).is_number()) Fail(std::string("\"") + name + "\" must be a number");
        return Field(name).get<double>();
    }

    // Judges the value, not its spelling: 800 and 800.0 both pass, 800.5 fails. The range is
    // checked before the cast, because converting a double that does not fit an int is undefined.
    int WholeNumber(const char* name, int least, int most) const {
        const double value = Number(name, true, 0.0);
        if (value != std::floor(value) || value < least || value > most)
            Fail(std::string("\"") + name + "\" must be a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most));
        return static_cast<int>(value);
    }

    // Waits and timeouts end within a day: a longer one would stall the run's clock for good.
    static constexpr double kMostSeconds = 86400.0;

    // Both ends are allowed: 0 and 86400 pass, -0.1 and 86400.5 fail.
    double NonNegative(const char* name, bool required, double fallback) const {
        const double value = Number(name, required, fallback);
        if (value < 0.0) Fail(std::string("\"") + name + "\" must not be negative");
        if (value > kMostSeconds) Fail(std::string("\"") + name + "\" must be at most 86400 seconds");
        return value;
    }

    // Always optional, so the fallback must itself lie within the limits, as it goes through the
    // same checks.
    double Positive(const char* name, double fallback) const {
        const double value = Number(name, false, fallback);
        if (value <= 0.0) Fail(std::string("\"") + name + "\" must be greater than 0");
        if (value > kMostSeconds) Fail(std::string("\"") + name + "\" must be at most 86400 seconds");
        return value;
    }

    std::string String(const char* name, bool required, const std::string& fallback) const {
        if (!_object->contains(name)) {
            if (required) Fail(std::string("missing \"") + name + "\"");
            return fallback;
        }
        if (!Field(name).is_string()) Fail(std::string("\"") + name + "\" must be a string");
        return Field(name).get<std::string>();
    }

    // Has no fallback, so callers check that the field exists first. Numbers and strings such as 1
    // or "true" are not converted.
    bool Bool(const char* name) const {
        if (!Field(name).is_boolean()) Fail(std::string("\"") + name + "\" must be true or false");
        return Field(name).get<bool>();
    }

    // Returns a reference into the static table, which stays valid after the parser is gone.
    const KeyName& KeyField() const {
        const std::string name = String("key", true, "");
        for (const auto& key : kKeys)
            if (EqualsIgnoreCase(name, key.name)) return key;
        Fail("unknown key \"" + name +
             "\" (known: Escape, Back, Enter, Space, Tab, Backspace, Delete, Up, Down, Left, Right, Home, "
             "End)");
    }

    int _line;
    const std::string& _source;
    const json* _object = nullptr;
};

// True for an empty line as well, as all_of holds for an empty range. Taking unsigned char keeps
// std::isspace defined for bytes above 127.
bool Blank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// Stops at the first bad line by letting its AutomationScriptError through. Blank text gives an
// empty list, not an error.
std::vector<AutomationCommand> AutomationScript::Parse(const std::string& text) {
    std::vector<AutomationCommand> commands;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Both trims come before the blank test, so a first line of only a byte-order mark and a
        // carriage return is skipped. They also keep these bytes out of the source stored for
        // messages.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
        if (Blank(line)) continue;
        commands.push_back(LineParser(number, line).Parse());
    }
    return commands;
}

// Reads the whole file before parsing, so read problems and script errors surface as different
// exceptions.
std::vector<AutomationCommand> AutomationScript::Load(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload does not throw. A folder, or a path that cannot be examined, also
    // counts as not being a regular file and ends in FileNotFound.
    if (!std::filesystem::is_regular_file(file, error))
        throw FileNotFound("The automation script \"" + file.string() + "\" does not exist.");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw IOError("The automation script \"" + file.string() + "\" cannot be read.");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace engine
