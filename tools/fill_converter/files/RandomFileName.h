#pragma once
// Random file names of eight lower-case letters or digits, a dot and three more (k2f9x0qa.7tb).

#include <string>

namespace fill_converter {

class RandomFileName {
public:
    static std::string Next();
};

}  // namespace fill_converter
