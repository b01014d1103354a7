#pragma once
// An automation script: JSON objects, one per line, each with "cmd". The whole script is checked
// before anything runs, so that a typo on line 40 does not surface after a long run.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/automation/AutomationCommand.h"
#include "engine/core/Errors.h"

namespace engine {

// A line that is not a valid command; the message names the line, the text and the reason.
class AutomationScriptError : public Error {
public:
    AutomationScriptError(int line, const std::string& source, const std::string& reason);
    int line() const { return _line; }
    const std::string& reason() const { return _reason; }

private:
    int _line;
    std::string _reason;
};

class AutomationScript {
public:
    // Blank lines are skipped; line numbers count every line from 1.
    static std::vector<AutomationCommand> Parse(const std::string& text);
    // Throws FileNotFound or IOError when the file cannot be read.
    static std::vector<AutomationCommand> Load(const std::filesystem::path& file);
};

}  // namespace engine
