// Links in a fill: one that leads out of the fill ends the run before anything is written, naming the
// link; links that stay inside are followed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/fill_converter/TestFill.h"

namespace {

// Runs the converter on fills in which symbolic links have replaced ordinary entries. The first
// test is driven by a table: each LinkCase plants one link in a fresh fill and returns the pair
// from which the expected message is built, so a single loop checks every kind of link. The second
// test reaches the fill and the output through links too, and compares the converted files by
// content.
struct LinkCase {
    std::string name;
    // Makes the link; returns the link's path and the place it leads to as the message names it.
    std::function<std::pair<fs::path, fs::path>(TestFill&, const fs::path& outside)> link;
};

// The old entry has to go first, since create_symlink fails on a name that exists; remove_all
// accepts a missing one. The target is stored as given, so a relative one resolves from the link's
// own folder, not the working directory.
void Replace(const fs::path& link, const fs::path& target) {
    fs::remove_all(link);
    fs::create_symlink(target, link);
}

}  // namespace

TEST(FillLinks, ALinkOutOfTheFillEndsTheRunNamingTheLink) {
    const std::vector<LinkCase> cases = {
        {"an icon linked to a file outside",
         [](TestFill& f, const fs::path& outside) {
             Replace(f.Addon("1") / "icon.png", outside / "secret");
             return std::pair{f.Addon("1") / "icon.png", outside / "secret"};
         }},
        {"a description linked by a relative path that climbs out",
         [](TestFill& f, const fs::path& outside) {
             // From add-on 1's folder the three steps up reach АДДОНЫ, the fill, then the fill's
             // parent, where "outside" stands.
             Replace(f.Addon("1") / "ОПИСАНИЕ.txt", "../../../outside/secret");
             return std::pair{f.Addon("1") / "ОПИСАНИЕ.txt", outside / "secret"};
         }},
        {"a screenshots folder linked to a folder outside",
         [](TestFill& f, const fs::path& outside) {
             Replace(f.Addon("1") / "СКР", outside / "shots");
             return std::pair{f.Addon("1") / "СКР", outside / "shots"};
         }},
        {"a package linked to one outside",
         [](TestFill& f, const fs::path& outside) {
             Replace(f.Addon("1") / "1.mcpack", outside / "p.mcpack");
             return std::pair{f.Addon("1") / "1.mcpack", outside / "p.mcpack"};
         }},
        {"an add-on folder linked to one outside",
         [](TestFill& f, const fs::path& outside) {
             // This fill has no add-on 2, and create_symlink does not make missing parent folders.
             fs::create_directories(f.Fill() / "АДДОНЫ");
             Replace(f.Addon("2"), outside / "addon");
             return std::pair{f.Addon("2"), outside / "addon"};
         }},
        {"a dangling link to a place outside",
         [](TestFill& f, const fs::path&) {
             Replace(f.Category("1") / "icon.png", "/nonexistent/icon.png");
             return std::pair{f.Category("1") / "icon.png", fs::path("/nonexistent/icon.png")};
         }},
    };
    for (const auto& c : cases) {
        TestFill fill;
        fill.AddCategory("1");
        fill.AddAddon("1");
        // Beside the fill: everything a link could lead to.
        const fs::path outside = fill.Fill().parent_path() / "outside";
        WriteFile(outside / "secret", "root:x:0:0");
        WriteFile(outside / "shots" / "1.png", "not even a picture");
        WritePackage(outside / "p.mcpack", "p");
        {
            // Built in a fill of its own and moved out, so the link leads to a complete add-on
            // folder.
            TestFill source;
            source.AddAddon("x");
            fs::rename(source.Addon("x"), outside / "addon");
        }
        const auto [link, target] = c.link(fill, outside);
        // Unlike canonical, weakly_canonical accepts a path whose end does not exist, which the
        // dangling case needs.
        const fs::path shown = fs::weakly_canonical(target);
        EXPECT_EQ(fill.Convert(),
                  (Lines{"Ссылка " + link.string() + " ведёт за пределы наполнения: " + shown.string()}))
            << c.name;
        EXPECT_TRUE(fs::is_empty(fill.Output())) << c.name;
    }
}

TEST(FillLinks, LinksInsideTheFillAreFollowed) {
    TestFill fill;
    fill.AddAddon("1");
    fill.AddAddon("2");
    // Add-on 2 shows add-on 1's screenshots and its icon; the fill and the output are reached through
    // links.
    Replace(fill.Addon("2") / "СКР", "../1/СКР");
    // An absolute target through the fill's real path, while the converter is given linked-fill:
    // comparing unresolved paths would place it outside.
    Replace(fill.Addon("2") / "icon.png", fill.Addon("1") / "icon.png");
    const fs::path linkedFill = fill.Fill().parent_path() / "linked-fill";
    fs::create_symlink(fill.Fill(), linkedFill);
    const fs::path linkedOutput = fill.Fill().parent_path() / "linked-out";
    fs::create_symlink(fill.Output(), linkedOutput);
    engine::MainLoop loop;
    auto converter =
        std::make_shared<fill_converter::FillConverter>(linkedFill, linkedOutput, fill.Locales().string());
    auto task = converter->Convert();
    // The error is read only once the loop has brought the task to completion.
    engine::RunUntil(loop, [&] { return task.IsCompleted(); });
    ASSERT_EQ(fill_converter::ErrorChain::Lines(task.Error()), Lines{});
    EXPECT_EQ(ReadFile(fill.Output() / "addons/2/scr/1.png"), Png("screen 1"));
    // ReadFile would follow a link and still match, so the output's own type is checked
    // separately.
    EXPECT_FALSE(fs::is_symlink(fill.Output() / "addons/2/scr/1.png"));
    EXPECT_EQ(ReadFile(fill.Output() / "addons/2/icon.png"), "icon of 1");
}
