#pragma once
// One search query against folded texts (see TextFolder): a text matches when every word of the
// query is the start of one of its words. A query without any letter or digit matches everything.

#include <string>
#include <string_view>
#include <vector>

namespace search {

class AddonMatcher {
public:
    enum class Match { None, Name, Description };

    explicit AddonMatcher(std::string_view query);

    // True when the query has no word (everything matches).
    bool empty() const { return _needles.empty(); }
    // Both texts folded; a name match wins over a description match.
    Match Test(std::string_view foldedName, std::string_view foldedDescription) const;
    bool Matches(std::string_view foldedText) const;

private:
    std::vector<std::string> _needles;  // " " + folded word
};

}  // namespace search
