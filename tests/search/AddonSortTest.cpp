// Sorting the add-on list by name: the collation of each language (not the bytes of the names), ties
// and empty names, and the index's ordering of a list of ids.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/AddonSearchIndex.h"
#include "search/NameCollation.h"

using search::AddonSearchIndex;
using search::AddonSortOrder;
using search::NameCollation;

namespace {

// The names in the order their ranks put them (ties in the given order).
std::vector<std::string> InRankOrder(const std::vector<std::string>& names, const std::string& locale) {
    const std::vector<int> ranks = NameCollation::Ranks(names, locale);
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ranks[a] < ranks[b]; });
    std::vector<std::string> out;
    for (std::size_t i : order) out.push_back(names[i]);
    return out;
}

TEST(NameCollation, OrdersByTheLanguagesRulesNotByBytes) {
    struct Case {
        const char* locale;
        std::vector<std::string> names;
        std::vector<std::string> sorted;
    };
    const Case cases[] = {
        // Bytes would put capitals first and "É" after "z".
        {"en", {"Zombies", "apple Farm", "Élan Boats", "Castle", "eagle Nest", "Anchor"},
         {"Anchor", "apple Farm", "Castle", "eagle Nest", "Élan Boats", "Zombies"}},
        // Bytes would put "Ё" (U+0401) before "А" (U+0410).
        {"ru", {"Зомби", "Яблоки", "Ёлки", "Еда", "Жуки", "Арка"},
         {"Арка", "Еда", "Ёлки", "Жуки", "Зомби", "Яблоки"}},
        // Case decides only between otherwise equal names; an empty name goes last.
        {"en", {"", "Bee", "bee", "ant"}, {"ant", "bee", "Bee", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(InRankOrder(c.names, c.locale), c.sorted);
    }
}

TEST(NameCollation, EqualNamesShareARankAndAnUnknownLanguageStillSorts) {
    const std::vector<int> ranks = NameCollation::Ranks({"b", "a", "b", "", ""}, "en");
    EXPECT_EQ(ranks, (std::vector<int>{1, 0, 1, 3, 3}));
    EXPECT_EQ(InRankOrder({"b", "c", "a"}, "xx-nowhere"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(AddonSearchIndex, SortsIdsByNameKeepingTheGivenOrderOfTiesAndPuttingUnknownIdsLast) {
    AddonSearchIndex index("en");
    index.Add(10, "Cherry", "", "");
    index.Add(20, "apple", "", "");
    index.Add(30, "Banana", "", "");
    index.Add(40, "apple", "", "");
    index.SetNameRanks(NameCollation::Ranks({"Cherry", "apple", "Banana", "apple"}, "en"));

    EXPECT_EQ(index.Sorted({10, 20, 30, 40}, AddonSortOrder::Name), (std::vector<int>{20, 40, 30, 10}));
    EXPECT_EQ(index.Sorted({40, 99, 10, 20}, AddonSortOrder::Name), (std::vector<int>{40, 20, 10, 99}));
    EXPECT_EQ(index.Sorted({30, 10, 20}, AddonSortOrder::Catalogue), (std::vector<int>{30, 10, 20}));
}

}  // namespace
