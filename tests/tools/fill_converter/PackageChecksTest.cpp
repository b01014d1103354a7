// The package checks: what the game accepts passes, each way an import fails is named; and how a
// conversion reports them, with and without --strict.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "tools/fill_converter/TestFill.h"
#include "tools/fill_converter/packages/PackageChecker.h"

using fill_converter::packages::PackageChecker;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// ZipBytes reads the file back as soon as this returns, so the archive is closed here and not left
// to a destructor. Entries go in by the order of the list, and missing parent folders are made
// first.
void WriteZip(const fs::path& file, const Entries& entries) {
    fs::create_directories(file.parent_path());
    fill_converter::ZipArchiveWriter archive(file);
    for (const auto& [name, data] : entries) archive.AddStoredData(name, data);
    archive.Close();
}

// Goes through a file because WriteZip takes a path. The static counter gives each archive its own
// name (inner1.zip, inner2.zip), so several calls can share a folder without one writing over
// another. In a nested call, such as an .mcpack inside an .mcaddon, the inner archive is built
// first and its bytes become an entry of the outer one.
std::string ZipBytes(const testsupport::TempFolder& folder, const Entries& entries) {
    static int serial = 0;
    const fs::path file = folder / ("inner" + std::to_string(++serial) + ".zip");
    WriteZip(file, entries);
    return ReadFile(file);
}

// All in lower case, so it can be compared directly with the header uuids that the checker
// returns.
const std::string kHeaderUuid = "0f6a8a1c-3b0e-4c55-9d3e-7a2b1c4d5e6f";
// Mixes upper and lower case on purpose of the passing cases: they carry it too, so capital hex
// digits in a module uuid must raise no problem.
const std::string kModuleUuid = "9A1B2C3D-4E5F-4a6b-8c7d-0e1f2a3b4c5d";

// The three arguments are pasted in as raw JSON, so a caller brings the quotes for a text value:
// "2" becomes a number and "\"nope\"" a string. The version goes into both the header and the
// single module, which is why one bad version is expected to give two problems.
std::string Manifest(const std::string& format, const std::string& headerUuid, const std::string& version) {
    return R"({"format_version": )" + format + R"(, "header": {"name": "P", "uuid": )" + headerUuid +
           R"(, "version": )" + version + R"(}, "modules": [{"type": "resources", "uuid": ")" + kModuleUuid +
           R"(", "version": )" + version + "}]}";
}

// Must stay below the two uuid constants: globals of one source file are initialised in the order
// they are defined, and Manifest reads both.
const std::string kGood = Manifest("2", "\"" + kHeaderUuid + "\"", "[1, 0, 0]");

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace

TEST(PackageChecks, AcceptWhatRealPacksHoldAndNameEachFault) {
    testsupport::TempFolder folder;
    // Both comment styles, which strict JSON forbids, and versions as text instead of a list of
    // three numbers. A checker using a strict parser would reject this pack.
    const std::string commented =
        "// made by hand\n{\n  /* the pack */ \"format_version\": 2,\n"
        "  \"header\": {\"name\": \"P\", \"uuid\": \"" +
        kHeaderUuid +
        "\", \"version\": \"1.2.3\"},\n"
        "  \"modules\": [{\"type\": \"data\", \"uuid\": \"" +
        kModuleUuid + "\", \"version\": \"1.0.0\"}]\n}";
    const std::string skin = R"({"format_version": 1, "header": {"name": "pack.name", "uuid": ")" +
                             kHeaderUuid +
                             R"(", "version": [1, 0, 0]}, "modules": [{"type": "skin_pack", "uuid": ")" +
                             kModuleUuid + R"(", "version": [1, 0, 0]}]})";
    // Its header uuid is a string but not a uuid. Nested as Bad.mcpack below, it must be reported
    // with the entry's name in front, so the reader can tell which pack of the add-on is at fault.
    const std::string badPack = ZipBytes(folder, {{"manifest.json", Manifest("2", "\"nope\"", "[1, 0, 0]")}});
    // The name matters as much as the data: an archive holding only a good manifest passes as
    // .mcpack but fails as .mcworld for want of level.dat. An empty list of problems means the
    // package must pass.
    struct Case {
        std::string what;
        std::string name;
        std::string data;
        std::vector<std::string> problems;  // fragments, one per problem expected
    };
    // Order counts here: the add-on of two packs is taken again below as cases[6], so a case put
    // in before it shifts that index. Within a case, the fragments stand in the order the checker
    // reports them; version "[1, 0]" gives header.version first, then modules[0].version.
    const std::vector<Case> cases = {
        {"integer versions",
         "a.mcpack",
         ZipBytes(folder, {{"manifest.json", kGood}, {"pack_icon.png", "i"}}),
         {}},
        {"text versions and comments", "a.mcpack", ZipBytes(folder, {{"manifest.json", commented}}), {}},
        {"a skin pack of format 1", "skins.mcpack", ZipBytes(folder, {{"manifest.json", skin}}), {}},
        {"in its single top folder",
         "a.mcpack",
         ZipBytes(folder, {{"Pack/manifest.json", kGood}, {"Pack/x", ""}}),
         {}},
        {"a world with level.dat and no manifest",
         "w.mcworld",
         ZipBytes(folder, {{"level.dat", "\x0a"}, {"db/CURRENT", ""}}),
         {}},
        {"a world inside its top folder", "w.mcworld", ZipBytes(folder, {{"World/level.dat", "\x0a"}}), {}},
        {"an add-on of a folder pack and a nested pack",
         "a.mcaddon",
         ZipBytes(folder,
                  {{"BP/manifest.json", kGood}, {"RP.mcpack", ZipBytes(folder, {{"manifest.json", kGood}})}}),
         {}},
        {"no manifest in a pack",
         "a.mcpack",
         ZipBytes(folder, {{"pack_icon.png", "i"}}),
         {"нет manifest.json"}},
        {"two top folders",
         "a.mcpack",
         ZipBytes(folder, {{"A/manifest.json", kGood}, {"B/x", ""}}),
         {"нет manifest.json"}},
        {"a world without level.dat",
         "w.mcworld",
         ZipBytes(folder, {{"manifest.json", kGood}}),
         {"нет level.dat"}},
        {"bad JSON",
         "a.mcpack",
         ZipBytes(folder, {{"manifest.json", "{\"format_version\": 2,"}}),
         {"manifest.json: не читается как JSON"}},
        {"missing uuid",
         "a.mcpack",
         ZipBytes(folder,
                  {{"manifest.json", R"({"format_version": 2, "header": {"name": "P", "version": [1, 0, 0]},
             "modules": [{"type": "data", "uuid": ")" +
                                         kModuleUuid + R"(", "version": [1, 0, 0]}]})"}}),
         {"нет header.uuid"}},
        {"bad uuid",
         "a.mcpack",
         ZipBytes(folder, {{"manifest.json", Manifest("2", "\"1234\"", "[1, 0, 0]")}}),
         {"header.uuid не uuid: \"1234\""}},
        {"bad version",
         "a.mcpack",
         ZipBytes(folder, {{"manifest.json", Manifest("2", "\"" + kHeaderUuid + "\"", "[1, 0]")}}),
         {"header.version должна быть", "modules[0].version должна быть"}},
        {"bad text version",
         "a.mcpack",
         ZipBytes(folder, {{"manifest.json", Manifest("2", "\"" + kHeaderUuid + "\"", "\"1.0\"")}}),
         {"header.version", "modules[0].version"}},
        {"format 4, no modules",
         "a.mcpack",
         ZipBytes(folder,
                  {{"manifest.json", R"({"format_version": 4, "header": {"name": "P", "uuid": ")" +
                                         kHeaderUuid + R"(", "version": [1, 0, 0]}, "modules": []})"}}),
         {"format_version должна быть 1, 2 или 3", "modules должен быть непустым списком"}},
        {"an add-on of two packs with one bad",
         "a.mcaddon",
         ZipBytes(folder, {{"Good/manifest.json", kGood}, {"Bad.mcpack", badPack}}),
         {"Bad.mcpack: manifest.json: header.uuid не uuid"}},
        {"an add-on without packs",
         "a.mcaddon",
         ZipBytes(folder, {{"readme.txt", "x"}}),
         {"нет ни одного пакета"}},
        {"not a zip", "a.mcpack", "PK but not really", {"не читается как zip-архив"}},
    };
    for (const auto& c : cases) {
        const auto result = PackageChecker::CheckData(c.name, c.data);
        // The counts must match before the loop below indexes both lists by the same number. It
        // also catches surplus problems, which a search for fragments alone would miss.
        ASSERT_EQ(result.problems.size(), c.problems.size()) << c.what << "\n" << Joined(result.problems);
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_NE(result.problems[i].find(c.problems[i]), std::string::npos)
                << c.what << ": " << result.problems[i];
    }
    // The header uuid of each pack found, in lower case, for the duplicates across add-ons.
    const auto addon = PackageChecker::CheckData("a.mcaddon", cases[6].data);
    // Both packs of that add-on hold kGood, so the same uuid is expected twice: repeats within one
    // add-on are kept in the list, not merged.
    EXPECT_EQ(addon.headerUuids, (std::vector<std::string>{kHeaderUuid, kHeaderUuid}));
}

namespace {

// Options go before the two folder arguments. The tool runs in the folder above the output, so the
// captured stdout.txt and stderr.txt never land among the converted files. Even with --quiet the
// summary line is expected on standard output, where the tests look for the warning count.
ToolRun RunConverter(const TestFill& fill, const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"--quiet", "--locales", fill.Locales().string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {fill.Fill().string(), fill.Output().string()});
    return RunTool(fill.Output().parent_path(), arguments);
}

// Two add-ons: one with a pack without a uuid, one whose pack has the same header uuid as the first's.
void AddProblemAddons(TestFill& fill) {
    // AddAddon gives each add-on one good package, 1.mcpack and 2.mcpack, so the two faults added
    // below are the only ones expected.
    fill.AddCategory("1");
    fill.AddAddon("1");
    fill.AddAddon("2");
    // Only header.uuid is absent; the versions and the module are valid, so this package accounts
    // for exactly one problem.
    WriteZip(fill.Addon("1") / "broken.mcpack",
             {{"manifest.json", R"({"format_version": 2, "header": {"name": "B",
        "version": [1, 0, 0]}, "modules": [{"type": "data", "uuid": ")" +
                                    kModuleUuid + R"(", "version": [1, 0, 0]}]})"}});
    // Copied byte for byte, because WritePackage derives the uuids from the name it is given and
    // another name would give another uuid. AddAddon("1") has to come first, as it writes the file
    // copied here.
    fs::copy_file(fill.Addon("1") / "1.mcpack", fill.Addon("2") / "copy.mcpack");
}

}  // namespace

// The same two faults are run twice, each time on a fresh fill. Without --strict they are warnings
// and the run exits with 0; with it they are errors and the run exits with 1. A third run with
// good packages shows that --strict by itself changes nothing.
TEST(PackageChecks, AreWarningsCountedInTheSummaryAndErrorsWithStrict) {
    {
        TestFill fill;
        AddProblemAddons(fill);
        const auto run = RunConverter(fill, {});
        EXPECT_EQ(run.status, 0) << Joined(run.errLines);
        // The duplicate is reported at the later package and points back to the first one. The
        // expected uuid is UuidFor("1/h") because ManifestFor makes the header uuid of package "1"
        // from that text.
        EXPECT_EQ(run.errLines,
                  (Lines{"предупреждение: В папке 1, пакет broken.mcpack: manifest.json: нет header.uuid",
                         "предупреждение: В папке 2, пакет copy.mcpack: uuid заголовка " + UuidFor("1/h") +
                             " уже есть у пакета 1.mcpack в папке 1"}));
        EXPECT_NE(run.out.find(", предупреждений 2\n"), std::string::npos) << run.out;
        // The packages are packed as they are.
        EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM Addon"), (Rows{{"2"}}));
    }
    {
        TestFill fill;
        AddProblemAddons(fill);
        const auto run = RunConverter(fill, {"--strict"});
        EXPECT_EQ(run.status, 1);
        // Two problems and one closing line with their total. It is an ASSERT because the lines
        // are indexed next.
        ASSERT_EQ(run.errLines.size(), 3u) << Joined(run.errLines);
        // rfind with position 0 can match only at the start of the line, so this checks the prefix
        // and leaves the rest of the message free.
        EXPECT_EQ(run.errLines[0].rfind("ошибка: В папке 1, пакет broken.mcpack: ", 0), 0u)
            << run.errLines[0];
        EXPECT_EQ(run.errLines[1].rfind("ошибка: В папке 2, пакет copy.mcpack: ", 0), 0u) << run.errLines[1];
        EXPECT_EQ(run.errLines[2], "Пакеты не прошли проверку: проблем 2.");
        // A run stopped by --strict prints no summary, so standard output stays empty.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // Good packages: nothing to say, with or without --strict.
    TestFill fill;
    fill.AddCategory("1");
    fill.AddAddon("1");
    const auto run = RunConverter(fill, {"--strict"});
    EXPECT_EQ(run.status, 0) << Joined(run.errLines);
    EXPECT_TRUE(run.errLines.empty());
    // The zero is printed too, so the summary has the same ending whether or not there were
    // warnings.
    EXPECT_NE(run.out.find(", предупреждений 0\n"), std::string::npos) << run.out;
}
