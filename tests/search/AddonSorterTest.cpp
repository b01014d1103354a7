#include <gtest/gtest.h>

#include "search/AddonSorter.h"

using search::AddonSorter;

// Byte order would put capitals before small letters, "Ё" before "А" and "É" after "z": the cases
// below are ordered differently by the collation of each language.
TEST(AddonSorter, NamesGoFromAToZInTheCollationOfTheLanguage) {
    struct Case {
        const char* locale;
        std::vector<std::string> names;  // in the order expected
    };
    const std::vector<Case> cases = {
        {"ru", {"абрикос", "Апельсин", "Ёжик", "ель", "Яблоко"}},
        {"en", {"apple", "Banana", "cherry", "Éclair", "zebra"}},
    };
    for (const auto& c : cases) {
        AddonSorter::Names names;
        std::vector<int> ids;
        // Given in reverse, with id 0 for the first expected name.
        for (int i = static_cast<int>(c.names.size()) - 1; i >= 0; --i) {
            names[i] = c.names[static_cast<std::size_t>(i)];
            ids.push_back(i);
        }
        EXPECT_EQ(AddonSorter::ByName(ids, names, c.locale), (std::vector<int>{0, 1, 2, 3, 4})) << c.locale;
    }
    // Equal names keep the order they came in (small letters go before capitals); no name sorts first.
    const AddonSorter::Names same = {{1, "Mod"}, {2, "mod"}, {3, "Mod"}};
    EXPECT_EQ(AddonSorter::ByName({3, 1, 9, 2}, same, "en"), (std::vector<int>{9, 2, 3, 1}));
}

TEST(AddonSorter, TypesGoAddonsWorldsTexturePacksSkinPacksKeepingTheOrderWithin) {
    using catalogue::AddonType;
    const AddonSorter::Types types = {{1, AddonType::SkinPack}, {2, AddonType::World}, {3, AddonType::Addon},
                                      {4, AddonType::TexturePack}, {5, AddonType::World}};
    // 6 has no details row: an add-on.
    EXPECT_EQ(AddonSorter::ByType({1, 2, 3, 4, 5, 6}, types), (std::vector<int>{3, 6, 2, 5, 4, 1}));
}
