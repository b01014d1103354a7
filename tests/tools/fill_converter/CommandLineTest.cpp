/*
 * Checks the converter from outside, by running the tool and reading its exit status and printed
 * lines, and then two of its helpers directly. Success and help exit with 0, a failed conversion
 * with 1 and wrong arguments with 2.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/fill_converter/ConversionProgress.h"
#include "tools/fill_converter/TestFill.h"
#include "tools/fill_converter/cli/ProgressBar.h"
#include "tools/fill_converter/files/TemporaryFolder.h"

TEST(CommandLine, ConvertsAndPrintsASummary) {
    TestFill fill;
    fill.AddCategory("1");
    fill.AddAddon("1");
    // The locale list is read from the working folder.
    const ToolRun run =
        RunTool(fill.Locales().parent_path(), {"--quiet", fill.Fill().string(), fill.Output().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errLines.empty());
    // Matches just the start of the summary; what follows the last word is left open.
    EXPECT_NE(run.out.find("категорий 1, аддонов 1, скринов 2, упаковано"), std::string::npos) << run.out;
    EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM Addon"), (Rows{{"1"}}));
}

TEST(CommandLine, PrintsTheErrorChainOutermostFirstAndExitsWithOne) {
    TestFill fill;
    fill.AddAddon("7");
    fs::remove_all(fill.Addon("7") / "СКР");
    // Recreated empty, so the run fails for want of screens and not for a missing folder.
    fs::create_directories(fill.Addon("7") / "СКР");
    const fs::path elsewhere = fill.Output().parent_path() / "lists";
    fs::create_directories(elsewhere);
    // Moved and renamed, so the list can be found only through the option, relative to the working
    // folder.
    fs::rename(fill.Locales(), elsewhere / "languages.txt");
    const ToolRun run =
        RunTool(elsewhere, {"--locales", "languages.txt", fill.Fill().string(), fill.Output().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errLines, (Lines{"В папке 7 проблема.",
                                   "В папке " + (fill.Addon("7") / "СКР").string() + " нет скринов"}));
    EXPECT_TRUE(run.out.empty());
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
    testsupport::TempFolder folder;
    EXPECT_EQ(RunTool(folder.path(), {}).status, 2);
    EXPECT_EQ(RunTool(folder.path(), {"only-one"}).status, 2);
    EXPECT_EQ(RunTool(folder.path(), {"--no-such-option", "a", "b"}).status, 2);
    // Exactly two folders are required: none, one and three are all rejected.
    EXPECT_EQ(RunTool(folder.path(), {"a", "b", "c"}).status, 2);
    const ToolRun help = RunTool(folder.path(), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("FILL_DIR"), std::string::npos);
}

TEST(ProgressBar, ShowsFoldersDoneOfTheTotalAndTheCurrentFolder) {
    fill_converter::ConversionProgress progress;
    progress.SetTotalFolders(4);
    progress.BeginFolder("АДДОНЫ/Очень длинное имя папки");
    progress.FinishFolder();
    // One folder of four fills 6 of 24 cells. At width 40 the bar, count and spaces take 31, and
    // the name is cut to 8 characters with its ellipsis.
    EXPECT_EQ(fill_converter::ProgressBar::Render(progress, 80),
              "[######------------------] 1/4 АДДОНЫ/Очень длинное имя папки");
    // A narrow terminal keeps the end of the name.
    EXPECT_EQ(fill_converter::ProgressBar::Render(progress, 40), "[######------------------] 1/4 …я папки");
}

TEST(TemporaryFolder, IsPrivateAndGoesWithItsContent) {
    fs::path path;
    {
        fill_converter::TemporaryFolder folder("fill_converter-test-");
        path = folder.Path();
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // A nested file makes the destructor prove that it removes a whole tree.
        WriteFile(path / "inner" / "file", "x");
    }
    EXPECT_FALSE(fs::exists(path));
}
