// The conversion under real faults: package names as long as the system allows, an output disk that
// fills up, and runs ended by SIGINT or SIGTERM.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tools/fill_converter/TestFill.h"
#include "tools/fill_converter/files/InterruptCleanup.h"

namespace {

// Every regular file and folder below a folder, by path relative to it.
std::vector<std::string> Everything(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(fs::relative(it->path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// Names in the output that only a write still under way (or a leftover of one) would have.
std::vector<std::string> PartialWrites(const fs::path& output) {
    std::vector<std::string> partial;
    for (const auto& name : Everything(output)) {
        const std::string file = fs::path(name).filename().string();
        if (file.rfind(".fill_converter-", 0) == 0 ||
            (file.size() > 5 && file.substr(file.size() - 5) == ".part"))
            partial.push_back(name);
    }
    return partial;
}

bool ReadableArchive(const fs::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) return false;
    zip_discard(archive);
    return true;
}

}  // namespace

TEST(FileFaults, PackagesWithTheLongestNamesTheSystemAllowsAreConverted) {
    TestFill fill;
    fill.AddAddon("1");
    fs::remove(fill.Addon("1") / "1.mcpack");
    std::string longest;
    for (int i = 0; i < 124; ++i) longest += "ж";  // 248 bytes
    const std::vector<std::string> names = {longest + ".mcpack", longest.substr(0, 240) + "мир.mcworld"};
    for (const auto& name : names) {
        ASSERT_LE(name.size(), 255u);
        ASSERT_GE(name.size(), 243u);
        WritePackage(fill.Addon("1") / name, "pack");
    }
    TemporaryFolderRedirect temporary;
    EXPECT_EQ(fill.Convert(), Lines{});
    std::vector<fs::path> archives;
    for (const auto& entry : fs::directory_iterator(fill.Output() / "addons" / "1"))
        if (entry.path().extension() == ".mcaddon") archives.push_back(entry.path());
    ASSERT_EQ(archives.size(), 1u);
    auto listing = ListArchive(archives[0]);
    std::sort(listing.names.begin(), listing.names.end());
    auto expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing.names, expected);
    EXPECT_TRUE(temporary.Empty());
}

TEST(FileFaults, AFullDiskIsSaidInRussianWithTheFileAndLeavesNoPartialFile) {
    // Screenshots too large for the room left: the copy runs out of space part-way through one.
    TestFill fill;
    fill.AddAddon("1");
    const std::string screen = Png(std::string(96 * 1024, 's'));
    WriteFile(fill.Addon("1") / "СКР" / "1.png", screen);
    WriteFile(fill.Addon("1") / "СКР" / "2.png", screen);
    testsupport::SmallTmpfs disk(fill.Output(), 184 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const auto lines = fill.Convert();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "В папке 1 проблема.");
    EXPECT_NE(lines[1].find("на диске не хватает места"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("/scr/2.png"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].find("Input/output"), std::string::npos) << lines[1];
    EXPECT_EQ(PartialWrites(fill.Output()), std::vector<std::string>{});
    // What stands under a final name is whole.
    EXPECT_EQ(ReadFile(fill.Output() / "addons" / "1" / "scr" / "1.png"), screen);
    EXPECT_FALSE(fs::exists(fill.Output() / "addons" / "1" / "scr" / "2.png"));
}

TEST(FileFaults, AnArchiveThatDoesNotFitLeavesNothingUnderItsName) {
    TestFill fill;
    fill.AddAddon("1");
    std::string big(300 * 1024, 'p');
    WriteFile(fill.Addon("1") / "big.mcworld", big);
    testsupport::SmallTmpfs disk(fill.Output(), 200 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const auto lines = fill.Convert();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Не удалось записать архив"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("на диске не хватает места"), std::string::npos) << lines[1];
    EXPECT_EQ(PartialWrites(fill.Output()), std::vector<std::string>{});
    for (const auto& name : Everything(fill.Output()))
        EXPECT_NE(fs::path(name).extension(), ".mcaddon") << name;
}

namespace {

// A fill whose packing takes long enough to be interrupted: many add-ons with large packages.
void AddSlowAddons(TestFill& fill, int count) {
    const std::string payload(4 << 20, 'x');
    for (int i = 1; i <= count; ++i) {
        const std::string name = std::to_string(i);
        fill.AddAddon(name);
        WriteFile(fill.Addon(name) / "payload.mcworld", payload);
    }
}

// Starts the program on the fill with its temporary folder elsewhere, output and errors discarded.
pid_t StartTool(const TestFill& fill, const fs::path& temporary) {
    // Everything the child needs is made before the fork: a child of a process with threads may not
    // allocate.
    const std::string tool = APP_BINARY_DIR "/bin/fill_converter";
    const std::string locales = fill.Locales().string();
    const std::string input = fill.Fill().string();
    const std::string output = fill.Output().string();
    const std::string temporaryVariable = "TMPDIR=" + temporary.string();
    const char* arguments[] = {"fill_converter", "--quiet",      "--locales", locales.c_str(),
                               input.c_str(),    output.c_str(), nullptr};
    const char* environment[] = {temporaryVariable.c_str(), nullptr};
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execve(tool.c_str(), const_cast<char* const*>(arguments), const_cast<char* const*>(environment));
        ::_exit(127);
    }
    ::close(quiet);
    return child;
}

// Until the packing is under way: the run's shared folder exists and a few add-ons are done.
bool WaitUntilPacking(const TestFill& fill, const fs::path& temporary) {
    for (int i = 0; i < 20000; ++i) {
        std::error_code error;
        const auto done =
            std::distance(fs::directory_iterator(fill.Output() / "addons", error), fs::directory_iterator());
        if (!error && done >= 3 && !fs::is_empty(temporary, error)) return true;
        ::usleep(200);
    }
    return false;
}

}  // namespace

TEST(FileFaults, AnInterruptedRunRemovesItsTemporaryFoldersAndPartialArchivesAndEndsByTheSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        TestFill fill;
        AddSlowAddons(fill, 24);
        testsupport::TempFolder temporary;
        const pid_t child = StartTool(fill, temporary.path());
        ASSERT_GE(child, 0);
        const bool packing = WaitUntilPacking(fill, temporary.path());
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(packing) << "the run never started packing";
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(Everything(temporary.path()), std::vector<std::string>{}) << signal;
        EXPECT_EQ(PartialWrites(fill.Output()), std::vector<std::string>{}) << signal;
        EXPECT_FALSE(fs::exists(fill.Database())) << signal;
        for (const auto& name : Everything(fill.Output())) {
            if (fs::path(name).extension() == ".mcaddon") {
                EXPECT_TRUE(ReadableArchive(fill.Output() / name)) << name;
            }
        }
    }
}

TEST(FileFaults, TheCleanUpRemovesAPlaceEvenWhileAWorkerStillWritesIntoIt) {
    // An interruption does not stop the packing threads: they go on making files in the folders the
    // clean-up is removing, and a folder that gains a file between the listing and its own removal
    // must not stay behind.
    using fill_converter::InterruptCleanup;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        testsupport::TempFolder parent;
        const fs::path place = parent.path() / "scratch";
        {
            auto guard = InterruptCleanup::Guard();
            fs::create_directory(place);
            InterruptCleanup::Register(place);
        }
        std::atomic<int> made{0};
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            for (int i = 0; !stop; ++i) {
                const int file = ::open((place / std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                if (file >= 0) ::close(file);
                ++made;
            }
        });
        while (made < 300) std::this_thread::yield();
        InterruptCleanup::RemoveAll();
        stop = true;
        writer.join();
        EXPECT_FALSE(fs::exists(place));
        EXPECT_EQ(Everything(parent.path()), std::vector<std::string>{});
    }
}

TEST(FileFaults, AKilledRunLeavesNoCatalogueAndTheNextRunRemovesItsScratchFolder) {
    TestFill fill;
    AddSlowAddons(fill, 24);
    TestFill next;
    next.AddAddon("1");
    TemporaryFolderRedirect temporary;
    const fs::path temporaryPath = fs::temp_directory_path();
    const pid_t child = StartTool(fill, temporaryPath);
    ASSERT_GE(child, 0);
    const bool packing = WaitUntilPacking(fill, temporaryPath);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(packing) << "the run never started packing";
    // Rows of a few add-ons were written; none stands under the catalogue's name.
    EXPECT_FALSE(fs::exists(fill.Database()));
    const auto left = Everything(temporaryPath);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front().rfind("fill_converter-" + std::to_string(child) + "-", 0), 0u) << left.front();

    // What the next run must leave: the folder of a live run (this process) and one it cannot judge.
    const std::string live = "fill_converter-" + std::to_string(::getpid()) + "-live00";
    fs::create_directories(temporaryPath / live / "addon-x");
    fs::create_directories(temporaryPath / "fill_converter-older0");
    ASSERT_EQ(next.Convert(), Lines{});
    EXPECT_EQ(Everything(temporaryPath),
              (std::vector<std::string>{live, live + "/addon-x", "fill_converter-older0"}));
}
