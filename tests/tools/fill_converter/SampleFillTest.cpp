/*
 * Converts the sample fill from the source tree and checks that the result is a complete,
 * consistent catalogue. ConvertTheSample puts a copy of the sample in place of a TestFill's own
 * folder and runs the converter; the tests then query the written database and follow its file
 * keys to pictures and archives in the output folder. An add-on's archive holds packages that are
 * zip archives themselves, so the outer one is read from disk and the inner ones from memory to
 * reach their manifests. One test converts nothing and looks at the database the build has already
 * produced, so the sample_package target must have run before it.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tools/fill_converter/TestFill.h"

namespace {

const fs::path kSamples = fs::path(APP_SOURCE_DIR) / "samples";

// The entries of a zip archive held in memory or on disk, name to bytes.
std::vector<std::pair<std::string, std::string>> ReadArchive(zip_t* archive) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // Sized from the entry's unpacked length, so that a single read can fill it. An entry that
        // cannot be opened is left out of the result.
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file) continue;
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        entries.emplace_back(stat.name, std::move(bytes));
    }
    return entries;
}

// An archive that cannot be opened gives an empty list, which the caller has to check for.
// zip_discard closes the archive without writing anything back.
std::vector<std::pair<std::string, std::string>> ReadArchiveFile(const fs::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) return {};
    auto entries = ReadArchive(archive);
    zip_discard(archive);
    return entries;
}

std::vector<std::pair<std::string, std::string>> ReadArchiveBytes(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // libzip reads from the caller's string without copying it, so bytes must outlive the archive;
    // the entries returned are copies.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller, so it is freed here. After a successful
        // one the archive owns it and zip_discard releases it.
        zip_source_free(source);
        return {};
    }
    auto entries = ReadArchive(archive);
    zip_discard(archive);
    return entries;
}

// Width and height from a PNG's header, or zeros when it is none.
std::pair<int, int> PngSize(const std::string& bytes) {
    // The width starts at byte 16 and the height at byte 20, four bytes each, hence the 24 bytes
    // needed.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // PNG stores the highest byte first: a width of 480 is 00 00 01 E0, and 1 * 256 + 224 = 480.
    auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

// The sample fill and its locale list copied into the test's fill, then converted.
Lines ConvertTheSample(TestFill& fill) {
    // The TestFill constructor has already made the fill folder and a locale list. The folder is
    // removed so that only the sample is converted, and the list needs overwrite_existing because
    // copy_file fails on an existing target.
    fs::remove_all(fill.Fill());
    fs::copy(kSamples / "fill", fill.Fill(), fs::copy_options::recursive);
    fs::copy_file(kSamples / "AvailableLocales.txt", fill.Locales(), fs::copy_options::overwrite_existing);
    return fill.Convert();
}

}  // namespace

TEST(SampleFill, ConvertsIntoAFullCatalogueOfValidPackages) {
    TestFill fill;
    // Has to exist before the conversion runs, or the warnings and errors counted below would be
    // missed.
    engine::LogCapture log;
    ASSERT_EQ(ConvertTheSample(fill), Lines{});
    // Every package passes the checks the game makes on import.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);

    const auto addons = fill.Query(
        "SELECT Addon.Id, n.ruLocalizedString, n.enLocalizedString, d.ruLocalizedString, "
        "d.enLocalizedString, Versions FROM Addon "
        "JOIN Localization n ON n.Id = AddonNameLocalizationId "
        "JOIN Localization d ON d.Id = DescrtiptionLocalizationId");
    EXPECT_GE(addons.size(), 16u);
    // Column 0 is the id, so the check starts at 1. Query returns a database NULL as the text
    // "NULL", which is why both forms are refused.
    for (const auto& row : addons) {
        for (std::size_t column = 1; column < row.size(); ++column)
            EXPECT_FALSE(row[column].empty() || row[column] == "NULL")
                << "add-on " << row[0] << " column " << column;
    }
    EXPECT_GE(fill.Query("SELECT Id FROM Category").size(), 5u);
    EXPECT_EQ(
        fill.Query("SELECT COUNT(*) FROM AddonCategory WHERE CategoryId NOT IN (SELECT Id FROM Category)"),
        (Rows{{"0"}}));
    // An add-on without pictures forms no group, so the count falls short of the number of add-ons
    // unless each has 2 to 5.
    EXPECT_EQ(
        fill.Query("SELECT COUNT(*) FROM (SELECT AddonId, COUNT(*) AS n FROM AddonImage GROUP BY AddonId) "
                   "WHERE n BETWEEN 2 AND 5"),
        (Rows{{std::to_string(addons.size())}}));
    for (const auto& row :
         fill.Query("SELECT ImageFileKey FROM AddonImage UNION ALL SELECT PreviewImageFileKey FROM "
                    "Addon UNION ALL SELECT PreviewImageFileKey FROM Category")) {
        const std::string& key = row[0];
        const auto size = PngSize(ReadFile(fill.Output() / key));
        // Keys with /scr/ must lead to pictures of 480 by 270, the others to 128 by 128. Bytes
        // that are no PNG give 0 by 0 and fail.
        EXPECT_EQ(size, key.find("/scr/") != std::string::npos ? std::pair(480, 270) : std::pair(128, 128))
            << key;
    }

    int addonsWithTwoPackages = 0;
    std::set<std::string> packageUuids;
    for (const auto& row : fill.Query("SELECT FileKey FROM AddonFile")) {
        const std::string& key = row[0];
        const auto packages = ReadArchiveFile(fill.Output() / key);
        ASSERT_FALSE(packages.empty()) << key;
        addonsWithTwoPackages += packages.size() == 2;
        for (const auto& [name, bytes] : packages) {
            std::string manifestText;
            for (const auto& [entry, content] : ReadArchiveBytes(bytes))
                if (entry == "manifest.json") manifestText = content;
            ASSERT_FALSE(manifestText.empty()) << key << " " << name;
            const auto manifest = nlohmann::json::parse(manifestText);
            EXPECT_TRUE(manifest["format_version"].is_number()) << name;
            const auto& header = manifest["header"];
            EXPECT_TRUE(header["name"].is_string() && header["description"].is_string()) << name;
            EXPECT_EQ(header["version"].size(), 3u) << name;
            // The set spans the packages of all add-ons, and insert reports false for a uuid it
            // already holds, so a repeat anywhere in the sample fails.
            EXPECT_TRUE(packageUuids.insert(header["uuid"].get<std::string>()).second) << name;
            ASSERT_TRUE(manifest["modules"].is_array() && !manifest["modules"].empty()) << name;
            EXPECT_TRUE(manifest["modules"][0]["type"].is_string()) << name;
        }
    }
    EXPECT_GE(addonsWithTwoPackages, 1);

    // The sample holds one package as an author downloads it (x.mcpack.zip); the source tree keeps it so.
    int zipped = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSamples / "fill"))
        zipped += entry.path().filename().string().ends_with(".mcpack.zip");
    EXPECT_EQ(zipped, 1);
}

TEST(SampleFill, TheBuildShipsItAsThePackagedContent) {
    const fs::path database = fs::path(APP_BINARY_DIR) / "package" / "v1" / "objectsList.db";
    ASSERT_TRUE(fs::exists(database)) << "the sample_package target has not run";
    auto db = std::make_shared<catalogue::DataBaseCommandExecutor>(database.string());
    db->OpenConnection();
    EXPECT_GE(db->ExecuteScalar(catalogue::StringCommand("SELECT COUNT(*) FROM Addon")).AsInt64(), 16);
    // File keys are relative to the folder that holds the database, so one key is enough to show
    // that the archives were written beside it.
    const std::string key =
        db->ExecuteScalar(catalogue::StringCommand("SELECT FileKey FROM AddonFile")).AsText();
    EXPECT_TRUE(fs::exists(database.parent_path() / key)) << key;
}

TEST(SampleFill, EachAddonGetsItsTypeFromItsPackagesAndItsPackedSize) {
    TestFill fill;
    engine::LogCapture log;
    ASSERT_EQ(ConvertTheSample(fill), Lines{});
    // Behaviour packs are add-ons, resource packs texture packs, .mcworld files worlds (their manifest is
    // a world template's); 3 holds a behaviour and a resource pack: an add-on.
    Rows expected;
    // The expected list is exact: a nineteenth add-on in the sample fails the comparison until it
    // is added here, while the first test asks only for at least 16.
    for (int id = 1; id <= 18; ++id) {
        const char* type = "addon";
        if (id == 6 || id == 11 || id == 17) type = "world";
        if (id == 7 || id == 12 || id == 18) type = "texture_pack";
        expected.push_back({std::to_string(id), type});
    }
    EXPECT_EQ(fill.Query("SELECT AddonId, Type FROM AddonDetails ORDER BY AddonId"), expected);
    for (const auto& row : fill.Query("SELECT d.FileSize, f.FileKey FROM AddonDetails d JOIN AddonFile f ON "
                                      "f.AddonId = d.AddonId"))
        EXPECT_EQ(row[0], std::to_string(fs::file_size(fill.Output() / row[1]))) << row[1];
}
