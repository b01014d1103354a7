#pragma once
// The messages of an error and of the errors nested in it, outermost first.

#include <exception>
#include <string>
#include <vector>

namespace fill_converter {

class ErrorChain {
public:
    static std::vector<std::string> Lines(std::exception_ptr error);
};

}  // namespace fill_converter
