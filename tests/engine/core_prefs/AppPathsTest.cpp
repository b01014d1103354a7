/*
 * Checks how the package and data folders are chosen: from an explicit setting, from the command
 * line, or by default from the environment and the location of the executable. Both the folder
 * settings and the environment belong to the whole process, so the fixture records the variables
 * before each test and puts everything back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"

using engine::AppPaths;

namespace {

// Restores the folders and the environment that a test changed.
class AppPathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty path removes the setting, so the default applies again.
        AppPaths::SetPackageFolder({});
        AppPaths::SetDataFolder({});
        Restore("XDG_DATA_HOME", _xdg);
        Restore("HOME", _home);
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        // An unset variable is unset again rather than made empty, since the two are different
        // states to code that reads them.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    static std::optional<std::string> Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    // Read while the fixture is constructed, which is before the test body changes the
    // environment.
    std::optional<std::string> _xdg = Get("XDG_DATA_HOME");
    std::optional<std::string> _home = Get("HOME");
};

}  // namespace

TEST_F(AppPathsTest, DefaultFoldersFollowTheEnvironmentAndTheExecutable) {
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(AppPaths::DataFolder(), std::filesystem::path("/srv/xdg/addon-catalogue"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/someone", 1);
    // No setter is called between these checks, so the default must be worked out from the
    // environment at each call and not remembered.
    EXPECT_EQ(AppPaths::DataFolder(), std::filesystem::path("/home/someone/.local/share/addon-catalogue"));
    // A relative XDG_DATA_HOME is invalid by the standard and ignored.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(AppPaths::DataFolder(), std::filesystem::path("/home/someone/.local/share/addon-catalogue"));

    // Test programs live in build/bin, as the app does, so the default package is build/package.
    EXPECT_EQ(AppPaths::PackageFolder(),
              (std::filesystem::path(APP_BINARY_DIR) / "package").lexically_normal());
}

TEST_F(AppPathsTest, CommandLineSetsBothFoldersAndKeepsTheOtherArguments) {
    struct Case {
        std::vector<std::string> arguments;
        std::string package, data;
        std::vector<std::string> rest;
    };
    const std::string cwd = std::filesystem::current_path().string();
    // The rows cover separate values, values joined by "=", a relative path resolved against the
    // current folder, and longer names that merely begin like the options and must be passed
    // through.
    const std::vector<Case> cases = {
        {{"app", "--package", "/p", "--headless", "--data-dir", "/d"}, "/p", "/d", {"app", "--headless"}},
        {{"app", "--package=/p/x", "--data-dir=/d/y/"}, "/p/x", "/d/y/", {"app"}},
        {{"app", "--data-dir", "rel/data"}, "", cwd + "/rel/data", {"app"}},
        {{"app", "--packages", "--data-dirs"}, "", "", {"app", "--packages", "--data-dirs"}},
    };
    for (const auto& c : cases) {
        // Without this reset the third row, which names no package, would still see /p/x from the
        // second.
        AppPaths::SetPackageFolder({});
        AppPaths::SetDataFolder({});
        EXPECT_EQ(AppPaths::ApplyCommandLine(c.arguments), c.rest);
        EXPECT_EQ(AppPaths::PackageFolder(),
                  c.package.empty() ? AppPaths::DefaultPackageFolder() : std::filesystem::path(c.package));
        EXPECT_EQ(AppPaths::DataFolder(),
                  c.data.empty() ? AppPaths::DefaultDataFolder() : std::filesystem::path(c.data));
    }
    // An option with no value is an error, both at the end of the list and with nothing after "=".
    EXPECT_THROW(AppPaths::ApplyCommandLine({"app", "--package"}), engine::ArgumentError);
    EXPECT_THROW(AppPaths::ApplyCommandLine({"app", "--data-dir="}), engine::ArgumentError);
}
