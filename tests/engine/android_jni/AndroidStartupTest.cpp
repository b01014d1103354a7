// The app's Android start-up against the host JVM and an instance of the app's activity: what a device
// would bind instead of the desktop stand-ins.

#include <gtest/gtest.h>

#include <SDL_hints.h>

#include <memory>
#include <string>

#include "HostJvm.h"
#include "app/AndroidStartup.h"
#include "device/StorePage.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidServices.h"
#include "engine/android/JniConnectivity.h"
#include "engine/android/JniContentOpener.h"
#include "engine/android/JniShareChooser.h"
#include "engine/android/JniToaster.h"
#include "engine/core/AppPaths.h"
#include "engine/ui/Screen.h"

namespace {

using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaObject;
using engine::android::AndroidServices;
using engine::android::JavaVm;

// What a start-up sets, put back as the other tests of the program expect it.
class AndroidStartupTest : public ::testing::Test {
protected:
    ~AndroidStartupTest() override {
        AndroidServices::UseDesktopStandIns();
        engine::AppPaths::SetDataFolder({});
        device::StorePage::SetPackageId("");
        engine::Screen::SetSafeAreaInsets({});
        engine::Screen::SetDpi(_dpi);
        engine::Screen::SetFontScale(_fontScale);
        engine::Screen::SetSize(_width, _height);
        SDL_ResetHint(SDL_HINT_ORIENTATIONS);
        AndroidJavaClass("android.app.Activity")
            .CallStatic<void>("setPackageName", "(Ljava/lang/String;)V", {"com.blockaddons.catalogue"});
        AndroidJavaClass("android.content.res.Resources").CallStatic<void>("setSmallestScreenWidthDp", "(I)V", {411});
        AndroidJavaClass("android.content.res.Resources").CallStatic<void>("setFontScalePercent", "(I)V", {100});
        AndroidJavaClass("android.view.View")
            .CallStatic<void>("setRootInsets", "(Landroid/view/WindowInsets;)V", {AndroidJavaObject()});
        JavaVm::SetCurrentActivity(_activity);
    }

    JavaVM* vm = StartHostJvm();

private:
    std::shared_ptr<AndroidJavaObject> _activity = std::make_shared<AndroidJavaObject>(JavaVm::CurrentActivity());
    float _dpi = engine::Screen::dpi();
    float _fontScale = engine::Screen::fontScale();
    int _width = engine::Screen::width(), _height = engine::Screen::height();
};

TEST_F(AndroidStartupTest, BindsTheJniServicesTheInternalStorageAndThePlatformsIdentityAndDisplay) {
    engine::Screen::SetSize(1080, 2340);
    AndroidServices::UseDesktopStandIns();
    AndroidJavaClass("android.app.Activity")
        .CallStatic<void>("setPackageName", "(Ljava/lang/String;)V", {"org.example.catalogue.debug"});
    AndroidJavaClass("android.view.View")
        .CallStatic<void>("setRootInsets", "(Landroid/view/WindowInsets;)V",
                          {AndroidJavaObject("android.view.WindowInsets", "(IIII)V", {0, 72, 0, 126})});
    AndroidJavaClass("android.content.res.Resources").CallStatic<void>("setDensityDpi", "(I)V", {480});
    AndroidJavaClass("android.content.res.Resources").CallStatic<void>("setFontScalePercent", "(I)V", {115});
    const AndroidJavaObject activity(kActivityClass, "()V");

    app::AndroidStartup::Run(vm, activity.Raw(), "/data/user/0/org.example.catalogue.debug/files");

    EXPECT_TRUE(std::dynamic_pointer_cast<engine::android::JniToaster>(AndroidServices::Toaster()));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<engine::android::JniContentOpener>(AndroidServices::ContentOpener()));
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::android::JniShareChooser>(AndroidServices::ShareChooser()));
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::android::JniConnectivity>(AndroidServices::Connectivity()));
    EXPECT_EQ(JavaVm::CurrentActivity().Call<std::string>("getPackageName", "()Ljava/lang/String;"),
              "org.example.catalogue.debug");
    EXPECT_EQ(engine::AppPaths::DataFolder(), "/data/user/0/org.example.catalogue.debug/files");
    EXPECT_EQ(device::StorePage().Url(),
              "https://play.google.com/store/apps/details?id=org.example.catalogue.debug");
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 480.f);
    const engine::Rect safe = engine::Screen::safeArea();  // origin bottom-left
    EXPECT_FLOAT_EQ(safe.y, 126.f);
    EXPECT_FLOAT_EQ(safe.height, 2340.f - 72.f - 126.f);
    EXPECT_FLOAT_EQ(engine::Screen::fontScale(), 1.15f);

    // Changed in the system's settings while the app was away: read again on coming back, kept to the
    // largest size the layouts are made for.
    AndroidJavaClass("android.content.res.Resources").CallStatic<void>("setFontScalePercent", "(I)V", {200});
    app::AndroidStartup::ReadDisplay();
    EXPECT_FLOAT_EQ(engine::Screen::fontScale(), 1.3f);
}

// Phones (smallest width under 600 dp) stay portrait, tablets turn: the activity asks for it before
// its first frame, and the start-up hands SDL's window the same rule. A turn's resize reads the
// insets again (the navigation bar moves to a side).
TEST_F(AndroidStartupTest, PhonesStayPortraitTabletsTurnAndATurnReadsTheInsetsAgain) {
    const AndroidJavaClass resources("android.content.res.Resources");
    const AndroidJavaClass view("android.view.View");
    constexpr int kPortrait = 1, kFullUser = 13;  // ActivityInfo's values
    struct Case {
        int smallestWidthDp;
        int orientation;
        const char* hint;
    };
    for (const Case c : {Case{411, kPortrait, "Portrait"}, Case{599, kPortrait, "Portrait"},
                         Case{600, kFullUser, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown"},
                         Case{800, kFullUser, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown"}}) {
        SCOPED_TRACE(c.smallestWidthDp);
        resources.CallStatic<void>("setSmallestScreenWidthDp", "(I)V", {c.smallestWidthDp});
        const AndroidJavaObject activity(kActivityClass, "()V");
        activity.Call<void>("onCreate", "(Landroid/os/Bundle;)V", {AndroidJavaObject()});
        EXPECT_EQ(activity.Call<int>("getRequestedOrientation", "()I"), c.orientation);
        SDL_ResetHint(SDL_HINT_ORIENTATIONS);
        app::AndroidStartup::Run(vm, activity.Raw(), "/data/user/0/com.blockaddons.catalogue/files");
        const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS);
        EXPECT_STREQ(hint ? hint : "", c.hint);
    }

    // Upright the bars are at the top and bottom; turned, the navigation bar is on the right.
    engine::Screen::SetSize(1600, 2560);
    view.CallStatic<void>("setRootInsets", "(Landroid/view/WindowInsets;)V",
                          {AndroidJavaObject("android.view.WindowInsets", "(IIII)V", {0, 48, 0, 96})});
    app::AndroidStartup::ReadDisplay();
    EXPECT_FLOAT_EQ(engine::Screen::safeArea().y, 96.f);
    engine::Screen::SetSize(2560, 1600);
    view.CallStatic<void>("setRootInsets", "(Landroid/view/WindowInsets;)V",
                          {AndroidJavaObject("android.view.WindowInsets", "(IIII)V", {0, 48, 96, 0})});
    app::AndroidStartup::ReadDisplay();
    const engine::Rect turned = engine::Screen::safeArea();
    EXPECT_FLOAT_EQ(turned.y, 0.f);
    EXPECT_FLOAT_EQ(turned.xMax(), 2560.f - 96.f);
    EXPECT_FLOAT_EQ(turned.yMax(), 1600.f - 48.f);
}

}  // namespace
