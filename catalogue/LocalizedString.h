#pragma once
// Texts keyed by locale code, in the order in which they were added.

#include <string>
#include <utility>
#include <vector>

namespace catalogue {

// Locale code to text, in order; the form in which multi-language texts are read.
using LocaleTextMap = std::vector<std::pair<std::string, std::string>>;

class LocalizedString {
public:
    // Throws engine::ArgumentError when the locale is already present.
    void AddLocalization(std::string locale, std::string value);

    std::vector<std::string> Locales() const;
    // The n-th value belongs to the n-th locale.
    std::vector<std::string> Values() const;
    std::size_t Count() const { return _localeWithValues.size(); }
    // The text of a locale, or null.
    const std::string* Find(const std::string& locale) const;

    static LocalizedString FromDictionary(const LocaleTextMap& localizedStringInDictionary);

    bool operator==(const LocalizedString&) const = default;

private:
    LocaleTextMap _localeWithValues;
};

}  // namespace catalogue
