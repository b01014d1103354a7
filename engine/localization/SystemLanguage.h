#pragma once
// The language of the user's system, as a lower-case code ("ru"). On desktop it comes from the POSIX
// locale variables in their order of precedence: LC_ALL, LC_MESSAGES, LANG.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    static std::optional<std::string> FromEnvironment();
    // The language part of a locale name: "ru_RU.UTF-8" → "ru"; none for "C", "POSIX" or "".
    static std::optional<std::string> Parse(std::string_view localeName);
};

}  // namespace engine
