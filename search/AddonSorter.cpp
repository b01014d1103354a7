/*
 * Reorders lists of add-on ids by name or by type. ReadNames fetches the names in one language,
 * ByName turns them into ICU collation keys and sorts by those, and ByType sorts by a fixed rank.
 * Both sorts are stable, so ids that compare equal keep the order they came in, and sorting by
 * type after name leaves the names in order within each type.
 */
#include "search/AddonSorter.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "catalogue/DataBaseCommandExecutor.h"
#include "engine/core/Log.h"
#include "search/SelectAddonSearchTextsCommand.h"

namespace search {
namespace {

// Sort keys compare as bytes in the collation's order.
std::string CollationKey(const icu::Collator& collator, const std::string& utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::string key(64, '\0');
    // getSortKey returns the length it needs, final zero included, even when the buffer is too
    // small. A key of 90 bytes does not fit the first 64, so the buffer grows to 90, the second
    // pass fits and 89 bytes are kept.
    for (;;) {
        const int32_t length = collator.getSortKey(text, reinterpret_cast<uint8_t*>(key.data()),
                                                   static_cast<int32_t>(key.size()));
        if (length <= static_cast<int32_t>(key.size())) {
            // The max keeps a returned length of 0 from going below zero; the key is then empty.
            key.resize(static_cast<std::size_t>(std::max(length, 1) - 1));  // without the final zero
            return key;
        }
        key.resize(static_cast<std::size_t>(length));
    }
}

int TypeRank(catalogue::AddonType type) {
    switch (type) {
        case catalogue::AddonType::Addon: return 0;
        case catalogue::AddonType::World: return 1;
        case catalogue::AddonType::TexturePack: return 2;
        case catalogue::AddonType::SkinPack: return 3;
    }
    // Reached only by a value outside the four enumerators, which ranks with the add-ons.
    return 0;
}

}  // namespace

std::vector<int> AddonSorter::ByName(std::vector<int> ids, const Names& names, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status) || !collator) {
        engine::Log::Warning("No collation for \"" + locale + "\" (" + u_errorName(status) +
                             "); the names are ordered by their bytes.");
        // A null collator makes the loop below use the names themselves as keys.
        collator.reset();
    }
    // Each key is made once here, not anew in every comparison of the sort.
    std::unordered_map<int, std::string> keys;
    keys.reserve(ids.size());
    for (const int id : ids) {
        const auto name = names.find(id);
        // An id without a name gets an empty text and so sorts to the front.
        const std::string& text = name == names.end() ? std::string() : name->second;
        keys.emplace(id, collator ? CollationKey(*collator, text) : text);
    }
    std::stable_sort(ids.begin(), ids.end(), [&keys](int a, int b) { return keys.at(a) < keys.at(b); });
    return ids;
}

std::vector<int> AddonSorter::ByType(std::vector<int> ids, const Types& types) {
    auto rank = [&types](int id) {
        const auto type = types.find(id);
        // An id of unknown type ranks as a plain add-on.
        return TypeRank(type == types.end() ? catalogue::AddonType::Addon : type->second);
    };
    std::stable_sort(ids.begin(), ids.end(), [&rank](int a, int b) { return rank(a) < rank(b); });
    return ids;
}

AddonSorter::Names AddonSorter::ReadNames(catalogue::DataBaseCommandExecutor& executor, const std::string& locale) {
    SelectAddonSearchTextsCommand command;
    command.Locale = locale;
    Names names;
    // The reader fills the local map by reference, and the map is returned right after the call,
    // so this relies on ExecuteReader finishing the read before it returns.
    executor.ExecuteReader(command, [&names](catalogue::DataBaseReader& reader) {
        while (reader.NextRow()) {
            const auto id = reader.TryGetInt(0);
            if (!id) continue;
            // A null name is kept as an empty one; if an id comes twice, the later row wins.
            names[*id] = reader.IsNull(1) ? std::string() : reader.GetText(1);
        }
    });
    return names;
}

}  // namespace search
