/*
 * Turns a query into one needle per distinct folded word and looks for all of them in folded
 * texts.
 */
#include "search/AddonMatcher.h"

#include <algorithm>

#include "search/TextFolder.h"

namespace search {

AddonMatcher::AddonMatcher(std::string_view query) {
    for (auto& word : TextFolder::FoldWords(query)) {
        // The leading space ties the needle to the start of a word: " cat" is found in " black
        // cats" but not in " concat".
        std::string needle = " " + word;
        // A repeated word is tested once.
        if (std::find(_needles.begin(), _needles.end(), needle) == _needles.end())
            _needles.push_back(std::move(needle));
    }
}

bool AddonMatcher::Matches(std::string_view foldedText) const {
    return std::all_of(_needles.begin(), _needles.end(), [&](const std::string& needle) {
        return foldedText.find(needle) != std::string_view::npos;
    });
}

AddonMatcher::Match AddonMatcher::Test(std::string_view foldedName,
                                       std::string_view foldedDescription) const {
    // Each text must hold all the words by itself; one word in the name and another in the
    // description give None.
    if (Matches(foldedName)) return Match::Name;
    if (Matches(foldedDescription)) return Match::Description;
    return Match::None;
}

}  // namespace search
