// The package checks: what the game accepts passes, each way an import fails is named; and how a
// conversion reports them, with and without --strict.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "tools/fill_converter/TestFill.h"
#include "tools/fill_converter/packages/AddonTypeDetector.h"
#include "tools/fill_converter/packages/PackageChecker.h"

using fill_converter::packages::PackageChecker;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Entry names are passed on unchanged, so a test can write a name such as ../../x. The archive
// must be closed before returning, because ZipBytes reads the file straight away.
void WriteZip(const fs::path& file, const Entries& entries) {
    fs::create_directories(file.parent_path());
    fill_converter::ZipArchiveWriter archive(file);
    for (const auto& [name, data] : entries) archive.AddStoredData(name, data);
    archive.Close();
}

// The static counter gives each call in the process its own file name (inner1.zip, inner2.zip), so
// no call writes over an archive made earlier in the same folder.
std::string ZipBytes(const testsupport::TempFolder& folder, const Entries& entries) {
    static int serial = 0;
    const fs::path file = folder / ("inner" + std::to_string(++serial) + ".zip");
    WriteZip(file, entries);
    return ReadFile(file);
}

// Has to stay in lower case: the end of the first test compares it with headerUuids, which the
// checker gives in lower case.
const std::string kHeaderUuid = "0f6a8a1c-3b0e-4c55-9d3e-7a2b1c4d5e6f";
const std::string kModuleUuid = "9A1B2C3D-4E5F-4a6b-8c7d-0e1f2a3b4c5d";

// Pastes format, headerUuid and version in as raw JSON, so the caller brings the quotes or
// brackets: "1234" with its quotes for a text, [1, 0, 0] for a list. The version goes into both
// the header and the module, so one bad version leads to two problems.
std::string Manifest(const std::string& format, const std::string& headerUuid, const std::string& version) {
    return R"({"format_version": )" + format + R"(, "header": {"name": "P", "uuid": )" + headerUuid +
           R"(, "version": )" + version + R"(}, "modules": [{"type": "resources", "uuid": ")" + kModuleUuid +
           R"(", "version": )" + version + "}]}";
}

// Depends on the two uuids above, which must stay defined before it: constants of one source file
// are initialised in the order of their definitions.
const std::string kGood = Manifest("2", "\"" + kHeaderUuid + "\"", "[1, 0, 0]");

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace

// Runs CheckData over packages held in memory, first those that must pass, then the faulty ones.
// The file name decides what is required: a manifest at the top is enough for a.mcpack, while
// w.mcworld with the same manifest lacks its level.dat.
TEST(PackageChecks, AcceptWhatRealPacksHoldAndNameEachFault) {
    testsupport::TempFolder folder;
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
    const std::string badPack = ZipBytes(folder, {{"manifest.json", Manifest("2", "\"nope\"", "[1, 0, 0]")}});
    struct Case {
        std::string what;
        std::string name;
        std::string data;
        std::vector<std::string> problems;  // fragments, one per problem expected
    };
    // The order matters: the check after the loop takes cases[6], the add-on of two packs, by
    // position. A case inserted before it shifts that index.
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
        // An extra problem fails the case just as a lost one does. The size is asserted first
        // because the loop below indexes result.problems by the expected count, matching fragments
        // by position.
        ASSERT_EQ(result.problems.size(), c.problems.size()) << c.what << "\n" << Joined(result.problems);
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_NE(result.problems[i].find(c.problems[i]), std::string::npos)
                << c.what << ": " << result.problems[i];
    }
    // The header uuid of each pack found, in lower case, for the duplicates across add-ons.
    const auto addon = PackageChecker::CheckData("a.mcaddon", cases[6].data);
    // Both packs of the add-on carry kGood, one in a folder and one nested, so the same uuid is
    // expected twice: repeats inside one package are kept, not merged.
    EXPECT_EQ(addon.headerUuids, (std::vector<std::string>{kHeaderUuid, kHeaderUuid}));
}

namespace {

// Options go before the two positional paths. The tool runs in the parent of the output folder, so
// the stdout.txt and stderr.txt that RunTool writes stay out of the converted output.
ToolRun RunConverter(const TestFill& fill, const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"--quiet", "--locales", fill.Locales().string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {fill.Fill().string(), fill.Output().string()});
    return RunTool(fill.Output().parent_path(), arguments);
}

// Two add-ons: one with a pack without a uuid, one whose pack has the same header uuid as the first's.
void AddProblemAddons(TestFill& fill) {
    fill.AddCategory("1");
    fill.AddAddon("1");
    fill.AddAddon("2");
    WriteZip(fill.Addon("1") / "broken.mcpack",
             {{"manifest.json", R"({"format_version": 2, "header": {"name": "B",
        "version": [1, 0, 0]}, "modules": [{"type": "data", "uuid": ")" +
                                    kModuleUuid + R"(", "version": [1, 0, 0]}]})"}});
    // The copy keeps the manifest made for the name "1", whose header uuid is UuidFor("1/h"), and
    // lies beside 2.mcpack, so the clash is between two add-on folders.
    fs::copy_file(fill.Addon("1") / "1.mcpack", fill.Addon("2") / "copy.mcpack");
}

}  // namespace

TEST(PackageChecks, AreWarningsCountedInTheSummaryAndErrorsWithStrict) {
    {
        TestFill fill;
        AddProblemAddons(fill);
        const auto run = RunConverter(fill, {});
        EXPECT_EQ(run.status, 0) << Joined(run.errLines);
        EXPECT_EQ(run.errLines,
                  (Lines{"предупреждение: В папке 1, пакет broken.mcpack: manifest.json: нет header.uuid",
                         "предупреждение: В папке 2, пакет copy.mcpack: uuid заголовка " + UuidFor("1/h") +
                             " уже есть у пакета 1.mcpack в папке 1"}));
        // The comma and space before the number and the line end after it pin it down: 12 or 20
        // warnings would not match.
        EXPECT_NE(run.out.find(", предупреждений 2\n"), std::string::npos) << run.out;
        // The packages are packed as they are.
        EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM Addon"), (Rows{{"2"}}));
    }
    {
        TestFill fill;
        AddProblemAddons(fill);
        const auto run = RunConverter(fill, {"--strict"});
        // With --strict the same two findings stop the run: status 1, nothing on standard output,
        // and a closing error line that gives the count.
        EXPECT_EQ(run.status, 1);
        ASSERT_EQ(run.errLines.size(), 3u) << Joined(run.errLines);
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test.
        EXPECT_EQ(run.errLines[0].rfind("ошибка: В папке 1, пакет broken.mcpack: ", 0), 0u)
            << run.errLines[0];
        EXPECT_EQ(run.errLines[1].rfind("ошибка: В папке 2, пакет copy.mcpack: ", 0), 0u) << run.errLines[1];
        EXPECT_EQ(run.errLines[2], "Пакеты не прошли проверку: проблем 2.");
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // Good packages: nothing to say, with or without --strict.
    TestFill fill;
    fill.AddCategory("1");
    fill.AddAddon("1");
    const auto run = RunConverter(fill, {"--strict"});
    EXPECT_EQ(run.status, 0) << Joined(run.errLines);
    EXPECT_TRUE(run.errLines.empty());
    EXPECT_NE(run.out.find(", предупреждений 0\n"), std::string::npos) << run.out;
}

namespace {

// A zip archive built in memory with libzip, its entries deflated.
std::string DeflatedZip(const Entries& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // zip_open_from_source hands the source over to the archive, and zip_close releases it. The
    // extra reference keeps the buffer alive so that the finished bytes can be read afterwards.
    zip_source_keep(target);
    for (const auto& [name, data] : entries) {
        // The last argument 0 means that libzip does not take over the data. The bytes are read
        // during zip_close, so the entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    zip_close(archive);
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// Overwrites four bytes in place, lowest first, as zip headers store numbers: 4096 is 0x1000 and
// becomes 00 10 00 00. The position at + 3 has to lie inside the string.
void PutLittle32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// Each byte goes through unsigned char, since a plain char of 0x80 or more may be negative and
// would spoil the other bits. The bytes 0D 00 give 13.
std::uint16_t Little16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Makes the local and central headers of every entry claim `size` bytes unpacked: a header that lies.
std::string ClaimingSize(std::string bytes, std::uint32_t size) {
    // A central directory header has 46 fixed bytes, so this bound keeps the reads and writes at
    // fixed offsets inside the string. The unpacked size lies 22 bytes into a local header and 24
    // into a central one; the packed size is left as it was.
    for (std::size_t at = 0; at + 46 <= bytes.size(); ++at) {
        if (bytes.compare(at, 4, "PK\x03\x04") == 0) PutLittle32(bytes, at + 22, size);
        if (bytes.compare(at, 4, "PK\x01\x02") == 0) {
            PutLittle32(bytes, at + 24, size);
            // Jumps over the header and the name after it. For manifest.json, 13 characters, 45 +
            // 13 = 58, and the loop's own step makes it 59, which is 46 + 13.
            at += 45 + Little16(bytes, at + 28);
        }
    }
    return bytes;
}

}  // namespace

TEST(PackageChecks, AControlCharacterInANameKeepsEachProblemOnOneLine) {
    TestFill fill;
    fill.AddAddon("1");
    WriteZip(fill.Addon("1") / "a\nb\t.mcpack", {{"manifest.json", "{\"format_version\": 2,"}});
    const auto run = RunConverter(fill, {});
    EXPECT_EQ(run.status, 0) << Joined(run.errLines);
    // RunTool splits standard error at line feeds, so an unescaped one in the file name would give
    // two lines here. The text expected below has a backslash and a letter in place of each
    // control character.
    ASSERT_EQ(run.errLines.size(), 1u) << Joined(run.errLines);
    EXPECT_EQ(run.errLines[0].rfind("предупреждение: В папке 1, пакет a\\nb\\t.mcpack: manifest.json: ", 0),
              0u)
        << run.errLines[0];
}

// Names that lead outside go into result.unsafe, a list apart from problems, and they stop a
// conversion that would only warn about other faults.
TEST(PackageChecks, EntriesThatLeadOutOfThePackageAreUnsafe) {
    testsupport::TempFolder folder;
    struct Case {
        std::string name;
        Entries entries;
        std::vector<std::string> unsafe;
    };
    // In a/../../b the first .. cancels a and the second leads out, while a/../b comes back to the
    // top and stays inside. Backslashes count as separators too, and dots within a longer name, as
    // in ..d, mean nothing special.
    const std::vector<Case> cases = {
        {"a.mcpack", {{"manifest.json", kGood}, {"../../x", "x"}}, {"запись \"../../x\""}},
        {"a.mcpack", {{"manifest.json", kGood}, {"/abs", "x"}}, {"запись \"/abs\""}},
        {"a.mcpack", {{"manifest.json", kGood}, {"a/../../b", "x"}}, {"запись \"a/../../b\""}},
        {"a.mcpack", {{"manifest.json", kGood}, {"a\\..\\..\\b", "x"}}, {"запись \"a\\..\\..\\b\""}},
        {"w.mcworld", {{"level.dat", "\x0a"}, {"db/../../up", "x"}}, {"запись \"db/../../up\""}},
        // Inside a nested pack, named with its path.
        {"a.mcaddon",
         {{"RP.mcpack", ZipBytes(folder, {{"manifest.json", kGood}, {"../evil", "x"}})}},
         {"RP.mcpack: запись \"../evil\""}},
        // Staying inside is fine, whatever the dots.
        {"a.mcpack", {{"manifest.json", kGood}, {"a/../b", "x"}, {"./c", "x"}, {"..d/e..", "x"}}, {}},
    };
    for (const auto& c : cases) {
        const auto result = PackageChecker::CheckData(c.name, ZipBytes(folder, c.entries));
        ASSERT_EQ(result.unsafe.size(), c.unsafe.size()) << c.entries.back().first;
        for (std::size_t i = 0; i < c.unsafe.size(); ++i)
            EXPECT_EQ(result.unsafe[i].rfind(c.unsafe[i], 0), 0u) << result.unsafe[i];
    }

    // The conversion refuses such a package, with or without --strict.
    TestFill fill;
    fill.AddAddon("1");
    // ManifestFor gives this package uuids of its own, so it does not clash with 1.mcpack and the
    // ../../x entry is its one fault. Convert returns the outer error first, then its cause.
    WriteZip(fill.Addon("1") / "slip.mcpack", {{"manifest.json", ManifestFor("slip")}, {"../../x", "x"}});
    EXPECT_EQ(fill.Convert(),
              (Lines{"В папке 1 проблема.", "Пакет " + (fill.Addon("1") / "slip.mcpack").string() +
                                                ": запись \"../../x\" ведёт за пределы пакета"}));
}

// Two rules are covered: a declared size over the limit is refused, and a declared size under it
// caps what is read. The first three checks use the manifest's limit, the last two a limit for
// nested packages that is lowered to 1 MB.
TEST(PackageChecks, SizesInTheHeaderAreCheckedBeforeReadingAndReadingStopsAtThem) {
    const std::string manifest = kGood + std::string(2 << 20, ' ');  // 2 MB, mostly spaces
    // A 4 GB claim in a package of a few KB: refused before anything is allocated.
    const auto claims = PackageChecker::CheckData(
        "a.mcpack", ClaimingSize(DeflatedZip({{"manifest.json", kGood}}), 0xFFFFFF00u));
    ASSERT_EQ(claims.problems.size(), 1u) << Joined(claims.problems);
    // 0xFFFFFF00 is 4294967040 bytes, 256 short of 4 GB, which rounds to the 4096.0 in the
    // message.
    EXPECT_EQ(
        claims.problems[0],
        "manifest.json не читается: по заголовку архива в нём 4096.0 МБ, а проверяется не больше 1.0 МБ");
    // An honest header over the limit: the same, and no inflating.
    const auto big = PackageChecker::CheckData("a.mcpack", DeflatedZip({{"manifest.json", manifest}}));
    ASSERT_EQ(big.problems.size(), 1u) << Joined(big.problems);
    EXPECT_NE(big.problems[0].find("в нём 2.0 МБ, а проверяется не больше 1.0 МБ"), std::string::npos)
        << big.problems[0];
    // A header that says less than the stream holds: reading stops at what it says.
    const auto less =
        PackageChecker::CheckData("a.mcpack", ClaimingSize(DeflatedZip({{"manifest.json", manifest}}), 100));
    // A limit of 100 bytes ends the reading inside the manifest's header object, so a cut-off
    // piece of JSON arrives and the problem is one of parsing, not of size.
    ASSERT_EQ(less.problems.size(), 1u) << Joined(less.problems);
    EXPECT_EQ(less.problems[0].rfind("manifest.json: не читается как JSON", 0), 0u) << less.problems[0];
    // A bomb inside an add-on: a nested pack that unpacks to far more than the limit, with an honest or
    // a lying header.
    PackageChecker::Limits small;
    small.nestedPackageBytes = 1 << 20;
    const std::string bomb = DeflatedZip({{"RP.mcpack", std::string(8 << 20, '\0')}});
    const auto honest = PackageChecker::CheckData("a.mcaddon", bomb, small);
    ASSERT_EQ(honest.problems.size(), 1u) << Joined(honest.problems);
    EXPECT_NE(honest.problems[0].find("RP.mcpack не читается: по заголовку архива в нём 8.0 МБ"),
              std::string::npos)
        << honest.problems[0];
    // The claimed 4096 bytes are under the limit, so reading goes ahead but stops there, and the
    // zeros it yields are no zip archive. The end of the message is libzip's own text.
    const auto lying = PackageChecker::CheckData("a.mcaddon", ClaimingSize(bomb, 4096), small);
    ASSERT_EQ(lying.problems.size(), 1u) << Joined(lying.problems);
    EXPECT_EQ(lying.problems[0], "RP.mcpack: не читается как zip-архив: Not a zip archive");
}

// Results are built by hand, since the type follows from the module types and the world flag
// alone. TypeOf takes either a single package or the results of a whole folder.
TEST(AddonTypeDetector, SkinPacksTexturePacksWorldsAndMixedPackages) {
    using fill_converter::packages::AddonTypeDetector;
    using catalogue::AddonType;
    auto pack = [](std::vector<std::string> modules, bool world = false) {
        fill_converter::packages::PackageChecker::Result result;
        result.moduleTypes = std::move(modules);
        result.holdsWorld = world;
        return result;
    };
    EXPECT_EQ(AddonTypeDetector::TypeOf(pack({"skin_pack"})), AddonType::SkinPack);
    EXPECT_EQ(AddonTypeDetector::TypeOf(pack({"resources", "resources"})), AddonType::TexturePack);
    EXPECT_EQ(AddonTypeDetector::TypeOf(pack({"data", "resources"})), AddonType::Addon);
    // A world without module types is a world; a data module beside it, as in the next check,
    // makes the package an add-on.
    EXPECT_EQ(AddonTypeDetector::TypeOf(pack({}, true)), AddonType::World);
    EXPECT_EQ(AddonTypeDetector::TypeOf(pack({"data"}, true)), AddonType::Addon);  // a world with a pack
    EXPECT_EQ(AddonTypeDetector::TypeOf(pack({})), AddonType::Addon);               // a damaged manifest
    using Folder = fill_converter::packages::FillPackageChecks::FolderResults;
    // Packages of one folder have to agree: two skin packs stay a skin pack, but a texture pack
    // next to a world becomes an add-on, and so does a folder with no packages.
    EXPECT_EQ(AddonTypeDetector::TypeOf(Folder{{"a", pack({"skin_pack"})}, {"b", pack({"skin_pack"})}}),
              AddonType::SkinPack);
    EXPECT_EQ(AddonTypeDetector::TypeOf(Folder{{"a", pack({"resources"})}, {"b", pack({}, true)}}),
              AddonType::Addon);
    EXPECT_EQ(AddonTypeDetector::TypeOf(Folder{}), AddonType::Addon);
}
