// The app run as a program, as a user or a phone's system would treat it: odd command lines, a start
// killed during the catalogue copy, evidence that does not fit on the disk, a damaged saved state.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileFaults.h"

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

// Both paths are fixed at compile time and point into the build folder, so the program and its
// package must be built before these tests run.
const fs::path kApp = APP_BINARY_DIR "/bin/app";
const fs::path kPackage = APP_BINARY_DIR "/package";

struct AppRun {
    int status = -1;
    std::vector<std::string> problems;  // the lines on standard error that are not [info]
};

// Wraps the text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'. An empty argument becomes '' and still
// reaches the app, as the case with an empty --package needs.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the app through the shell, waits for it and gathers its exit status and problem lines.
// Standard output is dropped and standard input is empty. The caller chooses the data folder
// through the arguments; the folder given here only holds the captured standard error for the
// length of the call.
AppRun RunApp(const TempFolder& folder, const std::vector<std::string>& arguments) {
    const fs::path err = folder / "stderr.txt";
    // A run that does not end by itself (a step that never adds up, say) fails instead of hanging.
    std::string command = "timeout -s KILL 60 " + Quote(kApp.string()) + " --headless";
    for (const auto& argument : arguments) command += " " + Quote(argument);
    command += " >/dev/null 2>" + Quote(err.string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    AppRun run;
    // std::system gives a raw wait status. Only a normal exit is decoded; anything else becomes
    // -1, which cannot be mistaken for an exit status of 0 to 255.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(ReadFile(err));
    for (std::string line; std::getline(lines, line);)
        if (line.find("[info]") == std::string::npos) run.problems.push_back(line);
    fs::remove(err);
    return run;
}

// A copy of the built package that a test may change.
fs::path CopyOfPackage(const TempFolder& folder) {
    // The name is fixed and fs::copy without an overwrite option fails on files that exist, so
    // each folder can take one copy.
    const fs::path copy = folder / "package";
    fs::copy(kPackage, copy, fs::copy_options::recursive);
    return copy;
}

// The loader's temporary names: "k3j2m9xq.p0a7.temp".
bool IsCopyTemporary(const std::string& name) {
    // 18 is 8 characters, a dot, 4 characters and the 5 of ".temp". The length is tested first
    // because substr(13) throws on a name shorter than 13 and the indexing below relies on it.
    if (name.size() != 18 || name.substr(13) != ".temp" || name[8] != '.') return false;
    for (std::size_t i = 0; i < 13; ++i)
        if (i != 8 && !(std::islower(static_cast<unsigned char>(name[i])) ||
                        std::isdigit(static_cast<unsigned char>(name[i]))))
            return false;
    return true;
}

// Lists the regular files at any depth as paths relative to the folder. They are sorted because
// directory iteration has no set order and the tests compare whole lists. A missing folder gives
// an empty list, since the error goes to ec and the loop does not start.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(AppCommandLine, BadValuesEndWithOneLineNamingTheOptionOrTheFile) {
    TempFolder folder;
    const fs::path empty = folder / "empty";
    fs::create_directories(empty);
    WriteFile(folder / "a-file", "x");
    const fs::path damaged = CopyOfPackage(folder);
    // The font is present but its content is not a font, so the failure must come from reading it
    // and not from finding it.
    WriteFile(damaged / "fonts" / "DejaVuSans.ttf", std::string(3000, '\x07'));
    const std::string data = (folder / "data").string();
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string named;
    };
    // Status 2 marks a value refused on the command line itself. Status 1 marks a package folder
    // that was accepted but whose files then failed to load. Some refused values are ordinary
    // numbers: 1e-300 is above zero and 1e308 is finite, yet neither is usable as a time here.
    const std::vector<Case> cases = {
        {{"--fixed-step", "nan", "--quit-after", "1"}, 2, "--fixed-step"},
        {{"--fixed-step", "inf", "--quit-after", "1"}, 2, "--fixed-step"},
        {{"--fixed-step", "0", "--quit-after", "1"}, 2, "--fixed-step"},
        {{"--fixed-step", "1e-300", "--quit-after", "1"}, 2, "--fixed-step"},
        {{"--fixed-step", "0.02", "--quit-after", "1e308"}, 2, "--quit-after"},
        {{"--fixed-step", "0.02", "--quit-after", "nan"}, 2, "--quit-after"},
        {{"--fixed-step", "0.02", "--quit-after", "-inf"}, 2, "--quit-after"},
        {{"--size", "0x0"}, 2, "--size"},
        {{"--size", "-5x10"}, 2, "--size"},
        {{"--size", "100000x100000"}, 2, "--size"},
        {{"--size", "540"}, 2, "--size"},
        {{"--size", "540x960x2"}, 2, "--size"},
        {{"--safe-area", "0,96,0"}, 2, "--safe-area"},
        {{"--safe-area", "0,-1,0,0"}, 2, "--safe-area"},
        {{"--safe-area", "0,96,0,144,5"}, 2, "--safe-area"},
        {{"--density", "0"}, 2, "--density"},
        {{"--density", "nan"}, 2, "--density"},
        {{"--font-scale", "2"}, 2, "--font-scale"},
        {{"--font-scale", "0.8"}, 2, "--font-scale"},
        {{"--package", (folder / "missing").string()}, 2, "--package"},
        {{"--package", ""}, 2, "--package"},
        {{"--package", (folder / "a-file").string()}, 2, "--package"},
        {{"--package", empty.string(), "--fixed-step", "0.02", "--quit-after", "0.1"}, 1, "style/style.json"},
        {{"--package", damaged.string(), "--fixed-step", "0.02", "--quit-after", "0.1"},
         1,
         (damaged / "fonts" / "DejaVuSans.ttf").string()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // Added to a copy, so that c.arguments keeps only what the case is about. The runs share
        // one data folder one after another.
        arguments.insert(arguments.end(), {"--data-dir", data});
        const AppRun run = RunApp(folder, arguments);
        const std::string shown = c.arguments[0] + " " + c.arguments[1];
        EXPECT_EQ(run.status, c.status) << shown;
        // Fatal, because the checks after it index the first problem line.
        ASSERT_EQ(run.problems.size(), 1u) << shown << (run.problems.empty() ? "" : "\n" + run.problems[0]);
        EXPECT_NE(run.problems[0].find(c.named), std::string::npos) << shown << "\n" << run.problems[0];
        // The C++ runtime prints this word when an exception goes uncaught, so its absence shows
        // that the app reported the error itself.
        EXPECT_EQ(run.problems[0].find("terminate"), std::string::npos) << run.problems[0];
    }
    // A good size still works.
    EXPECT_EQ(RunApp(folder,
                     {"--size", "300x400", "--fixed-step", "0.02", "--quit-after", "0.1", "--data-dir", data})
                  .status,
              0);
}

// The app started on a package whose catalogue is a pipe, so that its copy at start stays in progress
// (with a temporary of some size) until the test ends the app.
struct PipedCatalogueRun {
    // The package holds the pipe, and copies is where the app writes its catalogue copy. leftover
    // is the temporary seen there, empty until Start() has found one with data in it.
    fs::path package, data, copies, leftover;
    // Set by Start(), which must come before End(): kill() takes a pid of -1 to mean every process
    // it may signal.
    pid_t child = -1;
    // The write end. While it stays open the app's read finds no end of file, which keeps the copy
    // unfinished.
    int pipe = -1;

    explicit PipedCatalogueRun(const TempFolder& folder) {
        package = CopyOfPackage(folder);
        // mkfifo fails on a name that exists, so the copied catalogue has to go first.
        fs::remove(package / "v1" / "objectsList.db");
        EXPECT_EQ(::mkfifo((package / "v1" / "objectsList.db").c_str(), 0644), 0);
        // A non-blocking open for writing fails while nobody has the pipe open for reading. This
        // read-write descriptor stands in as the reader just long enough for the next open to
        // succeed. O_NONBLOCK also makes a write to a full pipe return at once instead of stopping
        // the test.
        const int placeholder = ::open((package / "v1" / "objectsList.db").c_str(), O_RDWR);
        pipe = ::open((package / "v1" / "objectsList.db").c_str(), O_WRONLY | O_NONBLOCK);
        ::close(placeholder);
        data = folder / "data";
        copies = data / "FillData" / "v1";
        // Made ahead of the app, so that a test can place files of its own here before the start.
        fs::create_directories(copies);
    }
    // Starts the app and feeds the pipe until a temporary with data appears in copies. It gives up
    // after 100000 rounds with a pause of 1 ms each, and leftover then stays empty, which the
    // tests check.
    void Start(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments = {"app",       "--headless",     "--fixed-step", "0.02",
                                              "--package", package.string(), "--data-dir",   data.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        child = ::fork();
        ASSERT_GE(child, 0);
        // The child first closes its copy of the write end, which would otherwise stay open in the
        // app across execv. Status 127 follows the shell's custom for a program that could not be
        // started.
        if (child == 0) {
            ::close(pipe);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            // execv needs a null-terminated array of pointers. They point into the strings of
            // arguments, which must not change from here on.
            std::vector<char*> argv;
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(kApp.c_str(), argv.data());
            ::_exit(127);
        }
        // Writes to the pipe before the app opens it would raise SIGPIPE here.
        const auto previous = ::signal(SIGPIPE, SIG_IGN);
        const std::string chunk(64 * 1024, 'c');
        for (int i = 0; i < 100000 && leftover.empty(); ++i) {
            (void)!::write(pipe, chunk.data(), chunk.size());  // fills the pipe once the app reads it
            std::error_code ec;
            for (fs::directory_iterator it(copies, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string name = it->path().filename().string();
                // A size above zero is required because a temporary that was only just created
                // does not yet show that catalogue data is flowing.
                if (IsCopyTemporary(name) && fs::file_size(it->path(), ec) > 0) leftover = it->path();
            }
            if (leftover.empty()) ::usleep(1000);
        }
        ::signal(SIGPIPE, previous);
    }
    // Sends the signal and returns the raw wait status (a run that does not end is killed: -1).
    int End(int signal) {
        ::kill(child, signal);
        int status = 0;
        // Polls without blocking, 30000 times with 1 ms between, so the app has about 30 s to end
        // after the signal.
        for (int i = 0; i < 30000; ++i) {
            if (::waitpid(child, &status, WNOHANG) == child) return status;
            ::usleep(1000);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        // This value does not read as a normal exit, so a WIFEXITED check on it fails.
        return -1;
    }
    ~PipedCatalogueRun() { ::close(pipe); }
};

TEST(AppStart, ACatalogueCopyKilledPartWayLeavesNothingAfterTheNextStart) {
    TempFolder folder;
    PipedCatalogueRun run(folder);
    const fs::path& data = run.data;
    const fs::path& copies = run.copies;
    // Files that only look like the copy's temporaries are not the app's to remove.
    WriteFile(copies / "notes.temp", "mine");
    // Also 18 characters long with its dots in the right places, but the capitals set it apart
    // from a real temporary.
    WriteFile(copies / "ABCDEFGH.abcd.temp", "mine too");
    run.Start();
    // SIGKILL cannot be caught, so the app gets no chance to tidy up and the temporary must still
    // be there afterwards.
    run.End(SIGKILL);
    ASSERT_FALSE(run.leftover.empty()) << "the copy never started";
    ASSERT_TRUE(fs::exists(run.leftover));

    // A hand-off to the game killed part-way leaves its temporary in the game stand-in's inbox.
    WriteFile(data / "GameInbox" / "Chairs.mcaddon.temp", std::string(4096, 'p'));
    // The finished file beside the temporary must survive the next start.
    WriteFile(data / "GameInbox" / "Chairs.mcaddon", "imported");

    // The next start, with the real catalogue.
    const AppRun next = RunApp(folder, {"--fixed-step", "0.02", "--quit-after", "1", "--package",
                                        kPackage.string(), "--data-dir", data.string()});
    EXPECT_EQ(next.status, 0);
    // The killed run's temporary is gone and both lookalikes remain. Capitals sort before small
    // letters, hence the order.
    EXPECT_EQ(FilesBelow(copies),
              (std::vector<std::string>{"ABCDEFGH.abcd.temp", "notes.temp", "objectsList.db"}));
    // The pipe delivered only filler, so a matching size shows that the catalogue was copied whole
    // by the second run.
    EXPECT_EQ(fs::file_size(copies / "objectsList.db"), fs::file_size(kPackage / "v1" / "objectsList.db"));
    EXPECT_EQ(ReadFile(copies / "notes.temp"), "mine");
    EXPECT_EQ(FilesBelow(data / "GameInbox"), (std::vector<std::string>{"Chairs.mcaddon"}));
}

TEST(AppStart, SigintOrSigtermDuringACopyCancelsItWritesTheSaveAndEndsWithTheSignalsStatus) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TempFolder folder;
        PipedCatalogueRun run(folder);
        const fs::path script = folder / "script.jsonl";
        // The long wait keeps the app from ending by itself, so the end seen below is the signal's
        // doing.
        WriteFile(script, "{\"cmd\":\"wait\",\"seconds\":600}\n");
        run.Start({"--automation", script.string()});
        ASSERT_FALSE(run.leftover.empty()) << "the copy never started";
        const int status = run.End(signal);
        // A normal exit is required: an app that simply died of the signal would not pass, even
        // though a shell would show the same number.
        ASSERT_TRUE(WIFEXITED(status)) << status;
        // On Linux this is 130 for SIGINT and 143 for SIGTERM.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_FALSE(fs::exists(run.leftover));
        EXPECT_TRUE(FilesBelow(run.copies).empty());
        // The save is written even though the signal came while the copy was still in progress.
        EXPECT_TRUE(fs::exists(run.data / "gameData.json"));
    }
}

TEST(AppEvidence, AScreenshotOrEventLogThatDoesNotFitFailsTheRunAndLeavesNoFile) {
    TempFolder folder;
    testsupport::SmallTmpfs disk(folder / "disk", 8 * 1024);
    // Without the small disk the folder would have ordinary space and nothing would run out, so
    // the test is skipped before any run.
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string data = (folder / "data").string();
    const fs::path shot = folder / "disk" / "shot.png";
    WriteFile(folder / "shot.jsonl", "{\"cmd\":\"screenshot\",\"file\":\"" + shot.string() + "\"}\n");

    // There is no --quit-after here: the failed script command ends the run, with status 3. The
    // same failure from the --screenshot option further down gives 1.
    const AppRun scripted = RunApp(folder, {"--fixed-step", "0.02", "--data-dir", data, "--automation",
                                            (folder / "shot.jsonl").string()});
    EXPECT_EQ(scripted.status, 3);
    ASSERT_EQ(scripted.problems.size(), 1u);
    EXPECT_NE(scripted.problems[0].find("Disk full"), std::string::npos) << scripted.problems[0];
    EXPECT_NE(scripted.problems[0].find("shot.png"), std::string::npos) << scripted.problems[0];

    const AppRun last = RunApp(folder, {"--fixed-step", "0.02", "--quit-after", "0.1", "--data-dir", data,
                                        "--screenshot", shot.string()});
    EXPECT_EQ(last.status, 1);
    ASSERT_EQ(last.problems.size(), 1u);
    EXPECT_NE(last.problems[0].find("Could not write the screenshot"), std::string::npos) << last.problems[0];
    // Neither attempt may leave part of a picture behind.
    EXPECT_TRUE(FilesBelow(folder / "disk").empty());

    // An event log that runs out of room part-way.
    WriteFile(folder / "disk" / "filler", std::string(6 * 1024, 'f'));
    const fs::path events = folder / "disk" / "events.jsonl";
    const AppRun logged = RunApp(folder, {"--fixed-step", "0.02", "--quit-after", "1", "--data-dir", data,
                                          "--event-log", events.string()});
    EXPECT_NE(logged.status, 0);
    EXPECT_FALSE(fs::exists(events));
    // Other problems may be reported before this one, so only the last line has to name the event
    // log.
    ASSERT_FALSE(logged.problems.empty());
    EXPECT_NE(logged.problems.back().find(events.string()), std::string::npos) << logged.problems.back();
}

TEST(AppEvidence, ATargetThatIsNotARegularFileOrHasNoFolderIsRefusedAndLeftAsItWas) {
    TempFolder folder;
    const std::string data = (folder / "data").string();
    // Nothing reads this pipe, and a plain open for writing would wait for a reader until RunApp's
    // time limit. Status 1 below therefore also shows that the app did not wait.
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const fs::path directory = folder / "a-folder";
    fs::create_directories(directory);
    // The parent is missing as well, so the test can tell whether the app creates folders on the
    // way to its target.
    const fs::path nowhere = folder / "nonexistent" / "x";
    struct Case {
        const char* option;
        fs::path target;
    };
    for (const Case& c :
         {Case{"--screenshot", pipe}, Case{"--screenshot", directory}, Case{"--screenshot", nowhere},
          Case{"--event-log", pipe}, Case{"--event-log", directory}, Case{"--event-log", nowhere}}) {
        const std::string shown = std::string(c.option) + " " + c.target.string();
        const AppRun run = RunApp(folder, {"--fixed-step", "0.02", "--quit-after", "0.1", "--data-dir", data,
                                           c.option, c.target.string()});
        EXPECT_EQ(run.status, 1) << shown;
        ASSERT_EQ(run.problems.size(), 1u) << shown << (run.problems.empty() ? "" : "\n" + run.problems[0]);
        EXPECT_NE(run.problems[0].find(c.target.string()), std::string::npos) << run.problems[0];
        struct stat info {};
        EXPECT_EQ(::stat(pipe.c_str(), &info), 0) << shown;
        // Writing a temporary and renaming it over the target would have turned the pipe into a
        // regular file.
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << shown;
        EXPECT_TRUE(fs::is_directory(directory)) << shown;
        EXPECT_FALSE(fs::exists(nowhere.parent_path())) << shown;
    }
}

TEST(AppStart, ASecondRunOnTheSameDataFolderIsRefusedWithOneLineNamingIt) {
    TempFolder folder;
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // Both runs use the same arguments, so the lock is the only thing that can make the first one
    // fail.
    const std::vector<std::string> arguments = {"--fixed-step", "0.02",       "--quit-after",
                                                "0.1",          "--data-dir", data.string()};
    {
        // What a run holds while it lives.
        const int held = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(held, 0);
        // flock belongs to the open file description. The app opens the folder for itself and so
        // gets a different one, which makes its own attempt conflict with this lock as another
        // running app's would.
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        WriteFile(data / "gameData.json", "{}");
        const AppRun second = RunApp(folder, arguments);
        ::close(held);
        EXPECT_EQ(second.status, 1);
        ASSERT_EQ(second.problems.size(), 1u);
        EXPECT_NE(second.problems[0].find(data.string()), std::string::npos) << second.problems[0];
        EXPECT_EQ(ReadFile(data / "gameData.json"), "{}");  // nothing of the first run's was touched
    }
    EXPECT_EQ(RunApp(folder, arguments).status, 0);  // the lock went with its holder
}

TEST(AppContent, PreviewsDeclaringHugeSizesLeaveTheListShowingTheRest) {
    TempFolder folder;
    const fs::path package = CopyOfPackage(folder);
    // 122 bytes of SVG declaring 30000 x 30000 (it ended the app in the rasterizer), and a PNG header
    // declaring 20000 x 20000.
    WriteFile(package / "v1" / "addons" / "1" / "icon.png",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
              "<rect width=\"100\" height=\"100\" fill=\"#f00\"/></svg>");
    // The length is given because the header contains zero bytes, at which a plain C string would
    // end. The two sizes are 0x4e20, which is 20000.
    WriteFile(package / "v1" / "addons" / "2" / "icon.png",
              std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29));
    const fs::path script = folder / "list.jsonl";
    WriteFile(
        script,
        "{\"cmd\":\"wait_for\",\"target\":\"consentAcceptButton\",\"state\":\"visible\",\"timeout\":20}\n"
        "{\"cmd\":\"tap\",\"target\":\"consentAcceptButton\"}\n"
        "{\"cmd\":\"wait_for\",\"target\":\"continueButton\",\"state\":\"visible\",\"timeout\":30}\n"
        "{\"cmd\":\"tap\",\"target\":\"continueButton\"}\n"
        "{\"cmd\":\"wait_for\",\"target\":\"addonListButton\",\"state\":\"visible\",\"timeout\":30}\n"
        "{\"cmd\":\"tap\",\"target\":\"addonListButton\"}\n"
        "{\"cmd\":\"wait_for\",\"text\":\"Cozy Furniture\",\"state\":\"visible\",\"timeout\":30}\n"
        "{\"cmd\":\"wait_idle\",\"timeout\":60}\n"  // the previews decoded or refused
        "{\"cmd\":\"quit\"}\n");
    const fs::path events = folder / "events.jsonl";
    // The script's tap steps wait for their buttons to become visible, and it quits only after
    // wait_idle, so the refusal is in the log by the time the app ends.
    const AppRun run =
        RunApp(folder, {"--fixed-step", "0.02", "--package", package.string(), "--data-dir",
                        (folder / "data").string(), "--automation", script.string(), "--ads-settings",
                        APP_SOURCE_DIR "/tests/app/scripts/ads_without_interstitials.json", "--event-log",
                        events.string()});
    // Reaching quit with status 0 is the check on the SVG; the log is searched only for the PNG's
    // refusal.
    EXPECT_EQ(run.status, 0);
    const std::string log = ReadFile(events);
    EXPECT_NE(log.find("declares 20000 x 20000"), std::string::npos);
}

TEST(AppEvidence, ASavedStateThatCannotBeReadIsAWarningInTheEventLog) {
    TempFolder folder;
    const fs::path data = folder / "data";
    // The text breaks off inside the word false, so it cannot be parsed as JSON.
    WriteFile(data / "gameData.json", "{\"isVolumeOn\": fal");
    const fs::path events = folder / "events.jsonl";
    const AppRun run = RunApp(folder, {"--fixed-step", "0.02", "--quit-after", "0.5", "--data-dir",
                                       data.string(), "--event-log", events.string()});
    // A damaged save does not stop the app; it runs to its normal end.
    EXPECT_EQ(run.status, 0);
    const std::string log = ReadFile(events);
    const auto at = log.find("Error when trying to load data to file");
    ASSERT_NE(at, std::string::npos) << log;
    // Cuts out the whole line around the match. With newlines at 40 and 100 it takes 59 characters
    // from 41. On the first line rfind gives npos, which wraps so that the start is 0 and the
    // length still comes out right.
    const std::string line =
        log.substr(log.rfind('\n', at) + 1, log.find('\n', at) - log.rfind('\n', at) - 1);
    // The level is looked for in that line alone, since other entries in the log may be warnings
    // too.
    EXPECT_NE(line.find("\"level\":\"warning\""), std::string::npos) << line;
}
