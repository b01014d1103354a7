/*
 * Generates a small fill, runs it through the converter, and compares the database rows and
 * archive contents with the counts asked for. The steps build on each other: the locale list has
 * to be copied out of the generated fill before the conversion, and the queries read what the
 * conversion wrote.
 */
#include <gtest/gtest.h>

#include "tools/fill_converter/TestFill.h"
#include "tools/fill_generator/FillGenerator.h"

TEST(FillGenerator, WritesAFillThatConvertsWithTheChosenCounts) {
    TestFill fill;
    fill_generator::FillGenerator::Options options;
    options.addons = 7;
    options.categories = 3;
    options.screenshotsPerAddon = 2;
    options.packagesPerAddon = 2;
    options.packageBytes = 2048;
    options.categoriesPerAddon = 2;
    const auto summary = fill_generator::FillGenerator(options).Generate(fill.Fill());
    // Per add-on: description, versions, categories, icon, 2 screenshots, 2 packages; per category: name,
    // icon; and the locale list.
    EXPECT_EQ(summary.files, 7 * 8 + 3 * 2 + 1);
    // Without overwrite_existing, copy_file fails if the target is already there.
    fs::copy_file(fill.Fill() / "AvailableLocales.txt", fill.Locales(), fs::copy_options::overwrite_existing);

    ASSERT_EQ(fill.Convert(), Lines{});
    EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM Addon"), (Rows{{"7"}}));
    EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM Category"), (Rows{{"3"}}));
    // 7 add-ons with 2 screenshots each give 14 rows; 2 categories each give the same number
    // below.
    EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM AddonImage"), (Rows{{"14"}}));
    EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM AddonCategory"), (Rows{{"14"}}));
    const auto key = fill.Query("SELECT FileKey FROM AddonFile WHERE AddonId = 7")[0][0];
    // The converted file is an archive holding both packages, each of which is an archive itself.
    EXPECT_EQ(ListArchive(fill.Output() / key).names,
              (std::vector<std::string>{"pack1.mcpack", "pack2.mcpack"}));
    EXPECT_EQ(ListArchive(fill.Addon("7") / "pack1.mcpack").names,
              (std::vector<std::string>{"manifest.json", "payload.bin"}));

    // A fill is never written over another.
    EXPECT_THROW(fill_generator::FillGenerator(options).Generate(fill.Fill()), engine::InvalidOperation);
}
