#pragma once
// A language the app offers: its identifier code ("en", "ru") and its own name ("Русский").

#include <string>

namespace engine {

struct Locale {
    std::string code;
    std::string name;

    // Locales are the same when their codes are.
    bool operator==(const Locale& other) const { return code == other.code; }
};

}  // namespace engine
