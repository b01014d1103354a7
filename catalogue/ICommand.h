#pragma once
// A command object composes the complete SQL text of one request from its fields, anew at every call.

#include <string>

namespace catalogue {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::string Command() const = 0;
};

}  // namespace catalogue
