#include "engine/localization/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::optional<std::string> SystemLanguage::Parse(std::string_view localeName) {
    std::string code;
    for (char c : localeName) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return std::nullopt;
    return code;
}

std::optional<std::string> SystemLanguage::FromEnvironment() {
    // The first variable that is set and not empty decides, as the C library does.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return Parse(value);
    }
    return std::nullopt;
}

}  // namespace engine
