// The hand-off of add-on files to the game, toasts, the rating link, sharing and the folder copy.

#include <gtest/gtest.h>

#include "device/AddonOpener.h"
#include "device/AndroidShare.h"
#include "device/FileExtensions.h"
#include "device/InAppReview.h"
#include "device/NativeMessageBoxWrapper.h"
#include "device/StorePage.h"
#include "engine/android/AndroidError.h"
#include "engine/core/Errors.h"
#include "engine/core/LogCapture.h"
#include "engine/core/UrlOpener.h"
#include "support/FileFaults.h"

using namespace device;
using engine::android::AndroidError;

namespace {

// The path is recorded before the behaviour runs, so a hand-off that throws still counts as
// attempted.
struct FakeContentOpener : engine::android::IContentOpener {
    std::function<void()> behaviour = [] {};
    std::vector<std::string> opened;
    void OpenContent(const std::string& filePath) override {
        opened.push_back(filePath);
        behaviour();
    }
};

TEST(AddonOpenerTest, EveryOutcomeOfTheHandOffHasItsResultAndOnlyUnexpectedOnesAreLogged) {
    testsupport::TempFolder folder;
    const auto file = folder / "addons" / "3.mcaddon";
    testsupport::WriteFile(file, "bytes");
    struct Case {
        const char* what;
        std::function<void()> behaviour;
        bool fileThere;
        OpenAddonResult result;
        int errorLines;
    };
    const Case cases[] = {
        {"handed over", [] {}, true, OpenAddonResult::Success, 0},
        {"file removed", [] {}, false, OpenAddonResult::Deleted, 0},
        {"game missing",
         [] {
             // The Java class name decides the result: this one means that no game is installed,
             // while the SecurityException of the next case falls through to Unknown and is
             // logged.
             throw AndroidError("android.content.ActivityNotFoundException",
                                "No Activity found to handle Intent");
         },
         true, OpenAddonResult::NotInstalled, 0},
        {"other plugin error", [] { throw AndroidError("java.lang.SecurityException", "Permission denied"); },
         true, OpenAddonResult::Unknown, 1},
        {"platform without it", [] { throw engine::NotSupported("no plugin here"); }, true,
         OpenAddonResult::NotSupported, 0},
        {"anything else", [] { throw std::runtime_error("broken"); }, true, OpenAddonResult::Unknown, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto fake = std::make_shared<FakeContentOpener>();
        fake->behaviour = c.behaviour;
        // The wrapper sits between the opener and the fake, so an exception thrown by the fake
        // passes through the wrapper before the opener turns it into a result.
        AddonOpener opener(std::make_shared<AndroidContentOpenerWrapper>(fake));
        // A new capture for each case keeps the entries of earlier cases out of the count.
        engine::LogCapture log;
        // The missing path is used with a behaviour that would succeed, so a Deleted result can
        // only come from the opener looking for the file first.
        const auto path = c.fileThere ? file : folder / "addons" / "gone.mcaddon";
        EXPECT_EQ(opener.OpenAddon(path.string()), c.result);
        // Zero calls for the missing file: it must not reach the platform at all.
        EXPECT_EQ(fake->opened.size(), c.fileThere ? 1u : 0u);
        // Entries are not filtered by level here, so an expected outcome may not leave even an
        // informational line.
        EXPECT_EQ(static_cast<int>(log.Entries().size()), c.errorLines);
    }
}

struct FakeToaster : engine::android::IToaster {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};

TEST(NativeMessageBoxWrapperTest, TwoMessagesInARowAreBothToastedAndLogged) {
    auto toaster = std::make_shared<FakeToaster>();
    NativeMessageBoxWrapper messages(toaster);
    engine::LogCapture log;
    // The second message follows with no frame or delay in between, so a wrapper that dropped or
    // replaced a pending message would fail the ordered comparison.
    messages.Show("Игра не установлена");
    messages.Show("Файл не найден");
    EXPECT_EQ(toaster->shown, (std::vector<std::string>{"Игра не установлена", "Файл не найден"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Игра не установлена"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Файл не найден"), 1);
}

TEST(InAppReviewTest, RatingOpensTheStorePageAndStoresThePreferenceEvenWhenNothingHandlesIt) {
    testsupport::TempFolder folder;
    auto preferences = std::make_shared<engine::Preferences>(folder / "prefs.json");
    std::vector<std::string> opened;
    // The URL is recorded before the throw. The exception must not escape RateByLink, nor keep it
    // from storing the preference.
    engine::UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        throw std::runtime_error("no browser");
    });
    InAppReview review(preferences, StorePage("https://store.example/", "com.example.app"));
    review.RateByLink();
    // The handler is shared by the whole process and captures the local vector by reference, so it
    // must be removed before this test returns.
    engine::UrlOpener::SetHandler({});
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://store.example/store/apps/details?id=com.example.app"}));
    EXPECT_EQ(preferences->GetInt(InAppReview::UserRatedUsKey), 1);
    // A second Preferences object reads the file again, which proves that the value reached the
    // disk. The key is spelled out here to pin the stored name: renaming it would lose the choice
    // of existing users.
    EXPECT_EQ(engine::Preferences(folder / "prefs.json").GetInt("UserRatedUs"), 1);
}

TEST(StorePageTest, ThePackageIdentifierCannotAddQueryKeys) {
    // Left raw, the ampersand would end the id value and start a second id key. Encoded, & becomes
    // %26, = becomes %3D and the space %20, while the dot stays as it is.
    EXPECT_EQ(StorePage("https://h", "a.b&id=evil c").Url(),
              "https://h/store/apps/details?id=a.b%26id%3Devil%20c");
}

struct FakeShareChooser : engine::android::IShareChooser {
    std::vector<engine::android::ShareIntent> shared;
    void Share(const engine::android::ShareIntent& intent) override { shared.push_back(intent); }
};

TEST(AndroidShareTest, SharesAPlainTextSendIntentWithItsExtras) {
    auto chooser = std::make_shared<FakeShareChooser>();
    AndroidShare share(chooser);
    // The setters return the share object, so calls can be chained; nothing goes to the chooser
    // until Share.
    share.SetSubject("Add-ons").SetText("https://h/store/apps/details?id=x");
    share.Share();
    // An assertion, not an expectation, because the next line indexes the first element.
    ASSERT_EQ(chooser->shared.size(), 1u);
    const auto& intent = chooser->shared[0];
    EXPECT_EQ(intent.action, "android.intent.action.SEND");
    EXPECT_EQ(intent.type, "text/plain");
    // Receiving apps look extras up by these exact platform names, so the strings are checked
    // literally instead of through a constant.
    EXPECT_EQ(intent.Extra("android.intent.extra.SUBJECT"), "Add-ons");
    EXPECT_EQ(intent.Extra("android.intent.extra.TEXT"), "https://h/store/apps/details?id=x");
}

TEST(FileExtensionsTest, CopiesTopLevelOrTheWholeTreeAndRefusesAMissingSource) {
    testsupport::TempFolder folder;
    const auto source = folder / "src";
    testsupport::WriteFile(source / "a.txt", "a");
    testsupport::WriteFile(source / "sub" / "b.txt", "b");
    testsupport::WriteFile(source / "sub" / "deeper" / "c.txt", "c");

    struct Case {
        bool recursive;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // Without recursion even the empty folder sub must not appear in the target; with it, files
    // two levels down arrive too.
    const Case cases[] = {{false, {"a.txt"}, {"sub"}},
                          {true, {"a.txt", "sub/b.txt", "sub/deeper/c.txt"}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recursive);
        // Each case has its own target, so files from one cannot satisfy the other. The flat one
        // is used again below.
        const auto target = folder / (c.recursive ? "deep" : "flat");
        FileExtensions::CopyDirectory(source, target, c.recursive, false);
        // Each source file holds the letter in front of its extension, so the expected text comes
        // from the name: sub/b.txt has 9 characters, and index 9 - 5 = 4 is b.
        for (const char* p : c.present)
            EXPECT_EQ(testsupport::ReadFile(target / p), std::string(1, p[std::string(p).size() - 5]));
        for (const char* p : c.absent) EXPECT_FALSE(std::filesystem::exists(target / p));
    }

    // Without overwrite an existing file stops the copy and keeps its content; with it, it is replaced.
    testsupport::WriteFile(folder / "flat" / "a.txt", "mine");
    // The first case already created the flat folder, so it is the existing file, not the existing
    // folder, that stops this copy.
    EXPECT_THROW(FileExtensions::CopyDirectory(source, folder / "flat", false, false),
                 std::filesystem::filesystem_error);
    EXPECT_EQ(testsupport::ReadFile(folder / "flat" / "a.txt"), "mine");
    FileExtensions::CopyDirectory(source, folder / "flat", false, true);
    EXPECT_EQ(testsupport::ReadFile(folder / "flat" / "a.txt"), "a");

    // Caught by hand instead of with EXPECT_THROW because the message has to name the missing
    // path.
    try {
        FileExtensions::CopyDirectory(folder / "missing", folder / "out", true, true);
        ADD_FAILURE() << "no error";
    } catch (const engine::FileNotFound& e) {
        EXPECT_EQ(std::string(e.what()), "Source directory not found: " + (folder / "missing").string());
    }
    // The source must be checked before the target is created, or a failed call would leave an
    // empty folder behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

}  // namespace
