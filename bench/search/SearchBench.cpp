// The add-on search on a generated catalogue of 10,000 add-ons (ru and en names and descriptions,
// game versions): the time to build the folded index of one language from the database, the time
// of one search as typing goes (1 to 3 letters, two words, with a version filter), and the memory
// the index holds. Exits with status 1 when the index takes 20 MB or more or a search 50 ms or more.
//
//   build/bin/bench_search [--addons N] [--runs N]

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "catalogue/FillFileNames.h"
#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/addons/Addon.h"
#include "catalogue/addons/CreateAddonCommand.h"
#include "catalogue/general_commands/StringCommand.h"
#include "catalogue/localizations/CreateLocalizationCommand.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/RunUntilComplete.h"
#include "search/AddonSearchIndexLoader.h"
#include "search/GameVersion.h"

namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds, since a single search can take far less than one.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: of 20 times it returns the eleventh smallest. No values give 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The queries in main are built on these words: "м", "ме" and "меб" narrow towards "мебель", "дом
// зам" takes the starts of two words, "ё" begins "ёлка", and "xyz" is in none of them. Changing
// the list changes how much each query finds.
const char* const kRu[] = {"мебель",      "дом",      "замок", "ёлка",   "кухня", "оружие", "броня",
                           "лес",         "город",    "мост",  "машины", "зомби", "дракон", "пещера",
                           "ферма",       "корабль",  "магия", "снег",   "река",  "башня",  "сундук",
                           "инструменты", "животные", "еда",   "свет"};
const char* const kEn[] = {"furniture", "house",   "castle", "tree", "kitchen", "weapons", "armor",
                           "forest",    "city",    "bridge", "cars", "zombies", "dragon",  "cave",
                           "farm",      "ship",    "magic",  "snow", "river",   "tower",   "chest",
                           "tools",     "animals", "food",   "light"};
const char* const kVersions[] = {"1.16",    "1.17",    "1.18", "1.19",  "1.20",
                                 "1.20.10", "1.20.30", "1.21", "1.21.2"};

// Draws n words with replacement, so a word can repeat, and joins them with single spaces. It
// advances the caller's generator, so adding or removing a call changes all the text made after
// it.
std::string Words(std::mt19937& random, const char* const* words, std::size_t count, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i) text += ' ';
        text += words[random() % count];
    }
    return text;
}

// Makes an SQL string literal by doubling single quotes: it's becomes 'it''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Needs an open connection to an empty database, because the row numbers it writes into Addon are
// computed and not read back.
void Fill(catalogue::DataBaseCommandExecutor& executor, int addons) {
    catalogue::CreateLocalizationCommand create;
    create.Locales = {"ru", "en"};
    executor.ExecuteNonQuery(create);
    executor.ExecuteNonQuery(*catalogue::Addon::CreateTableCommand());
    std::mt19937 random(7);
    // All inserts go into one transaction, which spares a commit for each of the three rows an
    // add-on takes.
    std::string sql = "BEGIN;";
    for (int i = 0; i < addons; ++i) {
        // Each add-on takes two Localization rows, the name and then the description, and ids
        // count from 1. Add-on 0 has rows 1 and 2, add-on 3 has rows 7 and 8. Another insert into
        // this table inside the loop would shift the links.
        const int nameRow = 2 * i + 1;
        // The number at the end keeps names distinct even when the same three words are drawn
        // twice.
        sql += "INSERT INTO Localization(ruLocalizedString, enLocalizedString) VALUES(" +
               Quote(Words(random, kRu, std::size(kRu), 3) + " " + std::to_string(i)) + ", " +
               Quote(Words(random, kEn, std::size(kEn), 3) + " " + std::to_string(i)) + ");";
        sql += "INSERT INTO Localization(ruLocalizedString, enLocalizedString) VALUES(" +
               Quote(Words(random, kRu, std::size(kRu), 40)) + ", " +
               Quote(Words(random, kEn, std::size(kEn), 40)) + ");";
        // One to three versions separated by spaces. They are drawn also for add-ons that get NULL
        // below, so that choice does not shift the random sequence.
        const std::string versions =
            Words(random, kVersions, std::size(kVersions), 1 + static_cast<int>(random() % 3));
        // Every tenth add-on, from 0 on, has NULL for its versions: 1,000 of 10,000. The column
        // names must match the created table letter for letter.
        sql +=
            "INSERT INTO Addon(AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, "
            "Versions) "
            "VALUES(" +
            std::to_string(nameRow) + ", 'addons/x/icon.png', " + std::to_string(nameRow + 1) + ", " +
            (i % 10 == 0 ? std::string("NULL") : Quote(versions)) + ");";
    }
    sql += "COMMIT;";
    executor.ExecuteNonQuery(catalogue::StringCommand(sql));
}

}  // namespace

int main(int argc, char** argv) {
    int addons = 10'000, runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--addons")
            addons = std::atoi(argv[i + 1]);
        else if (option == "--runs")
            runs = std::atoi(argv[i + 1]);
    }
    // A folder of its own per process gives Fill the empty database it relies on.
    const auto folder =
        std::filesystem::temp_directory_path() / ("bench_search_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::MainLoop loop;
    auto executor = std::make_shared<catalogue::DataBaseCommandExecutor>(
        (folder / catalogue::FillFileNames::ObjectsListDataBaseFileName).string());
    executor->OpenConnection();
    Fill(*executor, addons);

    std::vector<double> builds;
    std::shared_ptr<const search::AddonSearchIndex> index;
    // Each round reads the whole catalogue again. The index of the last round is the one measured
    // and searched below.
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        auto load = search::AddonSearchIndexLoader::Load(executor, "ru");
        index = engine::RunUntilComplete(loop, load, 0.0);
        builds.push_back(Ms(Clock::now() - start));
    }

    const std::vector<std::string> queries = {"м", "ме", "меб", "дом зам", "ё", "xyz", ""};
    // Dereferenced without a check, so the text has to stay one that Parse accepts.
    const auto v120 = *search::GameVersion::Parse("1.20");
    double worst = 0.0;
    std::printf("add-ons: %d, language ru\n", addons);
    std::printf("index build (query and folding): median %.1f ms over %d runs\n", Median(builds), runs);
    std::printf("index memory: %.2f MB\n", static_cast<double>(index->MemoryBytes()) / (1024.0 * 1024.0));
    for (const auto& q : queries) {
        for (const bool filtered : {false, true}) {
            std::vector<double> times;
            std::size_t found = 0;
            for (int r = 0; r < 20; ++r) {
                const auto start = Clock::now();
                // The result list is made and freed within the timed part, so its allocation
                // counts as search time.
                found =
                    index->Find(q, filtered ? search::VersionFilter(v120) : search::VersionFilter()).size();
                times.push_back(Ms(Clock::now() - start));
            }
            const double median = Median(times);
            // Takes the slowest single search, not the median, so one slow call out of the 280 (7
            // queries, with and without filter, 20 times) decides the verdict.
            worst = std::max(worst, *std::max_element(times.begin(), times.end()));
            std::printf("search \"%s\"%s: median %.2f ms, %zu found\n", q.c_str(), filtered ? " in 1.20" : "",
                        median, found);
        }
    }
    std::printf("slowest single search: %.2f ms\n", worst);
    // The database is closed before its folder goes. The index is still held here and is asked for
    // its size once more below.
    executor->Dispose();
    std::filesystem::remove_all(folder);
    // The limit is 20,971,520 bytes. Build time is printed but has no part in the verdict.
    const bool ok = index->MemoryBytes() < 20u * 1024 * 1024 && worst < 50.0;
    std::printf("%s\n", ok ? "targets met (index under 20 MB, every search under 50 ms)" : "TARGET MISSED");
    return ok ? 0 : 1;
}
