#pragma once
// Where the selected locale is kept between runs.

#include <optional>
#include <string>

namespace engine {

class ILocaleStore {
public:
    virtual ~ILocaleStore() = default;
    virtual std::optional<std::string> LoadSelectedLocale() = 0;
    virtual void SaveSelectedLocale(const std::string& code) = 0;
};

}  // namespace engine
