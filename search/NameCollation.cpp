/*
 * Turns names into integer ranks that follow a language's alphabet. Ranks gets a collator from
 * CollatorFor, makes one byte key per name, sorts indices by those keys and writes the ranks back
 * in input order. Without a collator the UTF-8 bytes of the names are the keys.
 */
#include "search/NameCollation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/sortkey.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/core/Log.h"

namespace search {

namespace {
// Tries the language first, then the root rules; null when both fail, which Ranks must expect.
// createInstance passes ownership to the caller, so the result goes straight into a unique_ptr.
std::unique_ptr<icu::Collator> CollatorFor(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::createCanonical(locale.c_str()), status));
    if (U_SUCCESS(status) && collator) return collator;
    engine::Log::Warning("No collation rules for '" + locale + "' (" + u_errorName(status) +
                         "): names are sorted by the root rules.");
    // ICU calls do nothing when handed a failed status, so it is reset before the second attempt.
    status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(collator) : nullptr;
}
}  // namespace

std::vector<int> NameCollation::Ranks(const std::vector<std::string>& names, const std::string& locale) {
    // Sort keys once per name: comparing them is a byte comparison.
    std::vector<std::string> keys(names.size());
    std::unique_ptr<icu::Collator> collator = CollatorFor(locale);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        if (!collator) {
            keys[i] = names[i];
            continue;
        }
        icu::CollationKey key;
        UErrorCode status = U_ZERO_ERROR;
        collator->getCollationKey(icu::UnicodeString::fromUTF8(names[i]), key, status);
        int32_t length = 0;
        const uint8_t* bytes = key.getByteArray(length);
        if (U_SUCCESS(status) && bytes) keys[i].assign(reinterpret_cast<const char*>(bytes), length);
        else keys[i] = names[i];
    }
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Emptiness is decided before the keys: an empty name has an empty key, which would
        // otherwise sort first.
        if (names[a].empty() != names[b].empty()) return names[b].empty();
        return keys[a] < keys[b];
    });
    std::vector<int> ranks(names.size());
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A new rank is the position in the sorted order, so ties leave gaps: sorted keys a, a, b
        // get ranks 0, 0, 2.
        if (i > 0 && (keys[order[i]] != keys[order[i - 1]] ||
                      names[order[i]].empty() != names[order[i - 1]].empty()))
            rank = static_cast<int>(i);
        ranks[order[i]] = rank;
    }
    return ranks;
}

}  // namespace search
