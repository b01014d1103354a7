/*
 * Sorts strings by giving each a padded key, turning that into an ICU collation key and ordering
 * indices by the results. The padding width is the longest input and must be known before the
 * first key is built, because keys padded to different widths do not line up. The strings
 * themselves stay unchanged; the result holds copies in the new order.
 */
#include "tools/fill_converter/ElementsSorterByNaturalName.h"

#include <unicode/coll.h>
#include <unicode/sortkey.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/core/Errors.h"

namespace fill_converter {
namespace {

bool IsDigit(char16_t unit) {
    return u_isdigit(unit);
}

// Cuts the text into alternating digit and non-digit runs and pads each on the left. With width 3,
// "a2" ends in two spaces and "2", "a10" in one space and "10"; a space sorts before "1", so "a2"
// comes first.
icu::UnicodeString NaturalKey(const icu::UnicodeString& text, int32_t width) {
    icu::UnicodeString key;
    for (int32_t start = 0; start < text.length();) {
        const bool digits = IsDigit(text.charAt(start));
        int32_t end = start + 1;
        while (end < text.length() && IsDigit(text.charAt(end)) == digits) ++end;
        const int32_t length = end - start;
        for (int32_t i = length; i < width; ++i) key.append(static_cast<char16_t>(digits ? u' ' : u'\uFFFF'));
        key.append(text, start, length);
        start = end;
    }
    return key;
}

}  // namespace

std::vector<std::string> ElementsSorterByNaturalName::SortByNaturalNumber(
    const std::vector<std::string>& list) {
    if (list.empty()) throw engine::InvalidOperation("Нечего сортировать: список пуст.");

    std::vector<icu::UnicodeString> texts;
    texts.reserve(list.size());
    // Measured in UTF-16 units, the same unit NaturalKey uses for its run lengths.
    int32_t width = 0;
    for (const auto& item : list) {
        texts.push_back(icu::UnicodeString::fromUTF8(item));
        width = std::max(width, texts.back().length());
    }

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        throw engine::InvalidOperation(std::string("ICU collator: ") + u_errorName(status));

    std::vector<icu::CollationKey> keys(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        collator->getCollationKey(NaturalKey(texts[i], width), keys[i], status);
        if (U_FAILURE(status))
            throw engine::InvalidOperation(std::string("ICU collation key: ") + u_errorName(status));
    }

    // Indices are sorted instead of strings, so keys[i] keeps belonging to list[i].
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        UErrorCode compareStatus = U_ZERO_ERROR;
        return keys[a].compareTo(keys[b], compareStatus) == UCOL_LESS;
    });

    std::vector<std::string> sorted;
    sorted.reserve(list.size());
    for (std::size_t i : order) sorted.push_back(list[i]);
    return sorted;
}

}  // namespace fill_converter
