#pragma once
// Folds text for matching as a reader means it: Unicode case folding, "ё" read as "е" and Latin
// letters without their accents ("é" as "e"); marks that make letters of their own elsewhere stay
// ("й" is not "и"), everything but letters and digits a word gap.
// The result is the words, each preceded by one space (" дом мебель"), so that " " + prefix finds a
// word start with a plain substring search. Safe on any thread.

#include <string>
#include <string_view>
#include <vector>

namespace search {

class TextFolder {
public:
    // " word word ..." in folded form; empty when the text has no letter or digit.
    static std::string Fold(std::string_view utf8);
    // The folded words alone, in order.
    static std::vector<std::string> FoldWords(std::string_view utf8);
};

}  // namespace search
