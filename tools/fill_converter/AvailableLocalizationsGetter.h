#pragma once
// Reads the locale list: the whole file split at every ",", each piece trimmed and lower-cased. The codes
// become the catalogue's text columns in file order.

#include <string>
#include <vector>

namespace fill_converter {

class AvailableLocalizationsGetter {
public:
    // A relative path is taken from the process's working folder.
    explicit AvailableLocalizationsGetter(std::string availableLocalesFilePath);

    // Throws AvailableLocalizationsNotFoundException when the file is missing, and engine::ArgumentError
    // naming the file and the code for a code that is not a plain identifier (a-z, 0-9, _), an empty
    // piece (as from a trailing comma) or a code given twice.
    std::vector<std::string> GetAvailableLocales() const;

private:
    std::string _availableLocalesFilePath;
};

}  // namespace fill_converter
