// The JNI side of the Android bridge against a real JVM and our Java stand-ins of the Android
// classes: class names, signatures, argument passing and Java exceptions are those a device sees.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "HostJvm.h"
#include "engine/android/AndroidError.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/JniConnectivity.h"
#include "engine/android/JniContentOpener.h"
#include "engine/android/JniShareChooser.h"
#include "engine/android/JniToaster.h"

namespace {

using engine::android::AndroidError;
using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaObject;
using engine::android::JavaVm;

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { StartHostJvm(); }
};

TEST_F(JniBridgeTest, ClassHandlesReadStaticFieldsAndCallStaticAndInstanceMethods) {
    const AndroidJavaClass toast("android.widget.Toast");
    EXPECT_EQ(toast.GetStatic<int>("LENGTH_SHORT"), 0);
    EXPECT_EQ(toast.GetStatic<int>("LENGTH_LONG"), 1);
    EXPECT_EQ(AndroidJavaClass("android.content.Context").GetStatic<std::string>("CONNECTIVITY_SERVICE"),
              "connectivity");

    // The type is set through one handle, and the text of the original then shows it, so a call
    // reaches the Java object itself and not a copy. The returned object is checked by its class
    // name alone.
    AndroidJavaObject intent("android.content.Intent", "(Ljava/lang/String;)V", {"a.b.SEND"});
    AndroidJavaObject same = intent.Call<AndroidJavaObject>(
        "setType", "(Ljava/lang/String;)Landroid/content/Intent;", {"text/plain"});
    EXPECT_EQ(same.ClassName(), "android.content.Intent");
    EXPECT_EQ(intent.Call<std::string>("toString", "()Ljava/lang/String;"),
              "Intent { act=a.b.SEND typ=text/plain }");
}

TEST_F(JniBridgeTest, JavaExceptionsBecomeErrorsWithTheirClassAndText) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* javaClass;
        const char* text;  // nullptr: not checked
    };
    // The rows fail at different stages: finding the class, finding the field, finding the method,
    // and running it. The caller names a class with dots, but the text of the first error has
    // slashes, the form JNI looks classes up by.
    const Case cases[] = {
        {"unknown class", [] { AndroidJavaClass("android.widget.NoSuchWidget"); },
         "java.lang.NoClassDefFoundError", "android/widget/NoSuchWidget"},
        {"unknown static field",
         [] { (void)AndroidJavaClass("android.widget.Toast").GetStatic<int>("LENGTH_MEDIUM"); },
         "java.lang.NoSuchFieldError", "LENGTH_MEDIUM"},
        {"wrong signature",
         [] {
             // JNI finds a method by its name and exact signature together, so a real method name
             // with the wrong parameter list fails at the lookup and no Java code runs.
             AndroidJavaClass("android.widget.Toast")
                 .CallStatic<void>("makeText", "(Ljava/lang/String;)V", {"x"});
         },
         "java.lang.NoSuchMethodError", nullptr},
        {"thrown by the method",
         [] {
             // Here the lookup succeeds and the method itself throws. The call passes two nulls,
             // and the text names the parameter that was refused.
             AndroidJavaClass("android.content.Intent")
                 .CallStatic<AndroidJavaObject>(
                     "createChooser",
                     "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
                     {nullptr, nullptr});
         },
         "java.lang.NullPointerException", "target"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const AndroidError& e) {
            EXPECT_EQ(e.javaClass(), c.javaClass);
            // A null text marks the row whose message is not compared; its class is still checked.
            if (c.text) {
                EXPECT_EQ(e.text(), c.text);
            }
            // what() has to hold the Java class name too, because callers that see just the
            // message tell errors apart by it.
            EXPECT_NE(std::string(e.what()).find(c.javaClass), std::string::npos);
        }
    }
    // The machine is usable after each of them.
    EXPECT_EQ(AndroidJavaClass("android.widget.Toast").GetStatic<int>("LENGTH_SHORT"), 0);
}

// SDL's thread has no Looper; a toast shown from it would throw on a device (and in the stand-in).
TEST_F(JniBridgeTest, ToastsAreShortAndShownOnTheUiThread) {
    const AndroidJavaClass toast("android.widget.Toast");
    // The list of shown toasts is static on the Java side, so it is emptied first; otherwise
    // toasts from an earlier test would be in the comparison below.
    toast.CallStatic<void>("reset", "()V");
    engine::android::JniToaster toaster;
    toaster.ShowToast("Файл удалён");
    toaster.ShowToast("Готово 🧱");
    // Showing is work queued for the main looper, and no UI thread runs in this process, so the
    // test runs the queue itself before it reads the list.
    ASSERT_TRUE(AndroidJavaClass("android.os.Looper").CallStatic<bool>("drainMainLooper", "()Z"));
    // Each entry is the duration, a colon and the text. The 0 is the value of LENGTH_SHORT, and
    // the entries keep the order of the calls.
    EXPECT_EQ(toast.CallStatic<std::string>("shownList", "()Ljava/lang/String;"),
              "0:Файл удалён|0:Готово 🧱");
}

// Characters beyond the basic plane are where modified UTF-8 and UTF-8 differ.
TEST_F(JniBridgeTest, TextsCrossTheBridgeIntactBothWays) {
    for (const std::string text : {"", "plain", "Файл удалён", "🧱 blocks 🧱", "家🏠"}) {
        SCOPED_TRACE(text);
        // The text goes into Java as a constructor argument and comes back as a method result, so
        // one pass covers both conversions. The empty string is among the cases and must come back
        // empty.
        const AndroidJavaObject java(std::string("java.lang.String"), "(Ljava/lang/String;)V", {text});
        EXPECT_EQ(java.Call<std::string>("toString", "()Ljava/lang/String;"), text);
    }
    const AndroidJavaObject brick("java.lang.String", "(Ljava/lang/String;)V", {"🧱"});
    // A round trip alone would also pass if both directions made the same mistake, so Java is
    // asked what it holds. The brick is the surrogate pair D83E DDF1 in Java's UTF-16, which
    // codePointAt joins to 0x1F9F1.
    EXPECT_EQ(brick.Call<int>("codePointAt", "(I)I", {0}), 0x1F9F1);
    // Malformed input does not reach Java as garbage.
    const AndroidJavaObject broken("java.lang.String", "(Ljava/lang/String;)V", {std::string("a\xF0\x9F"
                                                                                           "b")});
    // F0 9F opens a four-byte sequence that the b cuts short. The two stray bytes become a single
    // U+FFFD, and the b after them is kept.
    EXPECT_EQ(broken.Call<std::string>("toString", "()Ljava/lang/String;"), "a\uFFFDb");
}

TEST_F(JniBridgeTest, AThreadTheBridgeAttachedIsDetachedWhenItEnds) {
    // Declared outside the worker because the handle is filled on that thread and used on this one
    // after it has ended. A JNI local reference would not be valid there.
    AndroidJavaObject javaThread;
    std::thread worker([&] {
        javaThread = AndroidJavaClass("java.lang.Thread")
                         .CallStatic<AndroidJavaObject>("currentThread", "()Ljava/lang/Thread;");
        EXPECT_TRUE(javaThread.Call<bool>("isAlive", "()Z"));
    });
    worker.join();
    // Java counts an attached native thread as alive until it is detached. After the join the
    // thread is gone, so false here means that the detach took place as it ended.
    EXPECT_FALSE(javaThread.Call<bool>("isAlive", "()Z"));
}

// What the game receives: a content URI of the app's file provider for the file under FillData (Android 7
// and later refuse file URIs across apps), the read grant, the type and a new task.
TEST_F(JniBridgeTest, ContentOpenerHandsTheGameAContentUriWithAReadGrant) {
    const AndroidJavaClass activityClass("android.app.Activity");
    const std::string files = activityClass.GetStaticObject("filesDir", "Ljava/io/File;")
                                  .Call<std::string>("getPath", "()Ljava/lang/String;");
    const AndroidJavaObject& activity = JavaVm::CurrentActivity();
    engine::android::JniContentOpener opener;

    opener.OpenContent(files + "/FillData/v1/addons/Дом 1.mcaddon");
    // The provider's name fill_data stands in the URI for the folder FillData, so the real path is
    // not given away. The flags are the new task, 0x10000000, plus the read grant, 0x1. The space
    // and the Cyrillic letters check that the file name arrives whole.
    EXPECT_EQ(activity.Call<std::string>("lastStarted", "()Ljava/lang/String;"),
              "Intent { act=android.intent.action.VIEW "
              "dat=content://com.blockaddons.catalogue.fileprovider/fill_data/v1/addons/Дом 1.mcaddon "
              "typ=application/octet-stream flg=0x10000001 }");

    struct Case {
        const char* what;
        std::string path;
        bool viewHandled;
        const char* javaClass;
    };
    // In the second row the view action is handled, so the path is the sole cause of the failure.
    const Case cases[] = {
        {"no app takes it", files + "/FillData/v1/addons/1.mcaddon", false,
         "android.content.ActivityNotFoundException"},
        {"outside the provider's paths", files + "/prefs/state.json", true,
         "java.lang.IllegalArgumentException"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        activityClass.CallStatic<void>("setActionHandled", "(Ljava/lang/String;Z)V",
                                       {"android.intent.action.VIEW", c.viewHandled});
        // Taken anew for each row, after the successful open above has already raised it.
        const int before = activity.Call<int>("startedCount", "()I");
        try {
            opener.OpenContent(c.path);
            ADD_FAILURE() << "no error";
        } catch (const AndroidError& e) {
            EXPECT_EQ(e.javaClass(), c.javaClass);
            // The open-add-on screen reads "not installed" from the class name in the message.
            const bool notFound =
                std::string(e.what()).find("ActivityNotFoundException") != std::string::npos;
            EXPECT_EQ(notFound, !c.viewHandled);
        }
        // A failed open must not leave a started activity behind, whichever step threw.
        EXPECT_EQ(activity.Call<int>("startedCount", "()I"), before);
    }
    // The handled flag is static and would otherwise outlast this test in the shared JVM.
    activityClass.CallStatic<void>("reset", "()V");
}

TEST_F(JniBridgeTest, ShareStartsAChooserAroundTheSendIntent) {
    engine::android::ShareIntent intent;
    intent.type = "text/plain";
    intent.extras = {
        {engine::android::ShareIntent::ExtraSubject, "Add-ons"},
        {engine::android::ShareIntent::ExtraText, "https://store.example/store/apps/details?id=x"}};
    engine::android::JniShareChooser chooser;
    const AndroidJavaObject& activity = JavaVm::CurrentActivity();
    // Other tests start intents on the same activity, so the check is for one more than before and
    // not for a fixed number.
    const int before = activity.Call<int>("startedCount", "()I");
    chooser.Share(intent);
    EXPECT_EQ(activity.Call<int>("startedCount", "()I"), before + 1);
    // The send intent sits inside the chooser's brackets with its type and both extras. The title
    // is null because the request sets none.
    EXPECT_EQ(
        activity.Call<std::string>("lastStarted", "()Ljava/lang/String;"),
        "Intent { act=android.intent.action.CHOOSER title=null [Intent { act=android.intent.action.SEND "
        "typ=text/plain android.intent.extra.SUBJECT=Add-ons "
        "android.intent.extra.TEXT=https://store.example/store/apps/details?id=x }] }");
}

TEST_F(JniBridgeTest, ConnectivityAsksWifiFirstAndMobileOnlyWithoutIt) {
    const AndroidJavaClass manager("android.net.ConnectivityManager");
    struct Case {
        int wifi, mobile;  // 1 connected, 0 not, -1 no such network on the device
        bool connected;
        int queries;
    };
    // The query count proves the order: with Wi-Fi connected one question is enough, and in the
    // other rows a second one follows. A network the device lacks counts as not connected and does
    // not end the search, so -1/1 is still online.
    const Case cases[] = {
        {1, 0, true, 1}, {0, 1, true, 2}, {0, 0, false, 2}, {-1, -1, false, 2}, {-1, 1, true, 2}};
    engine::android::JniConnectivity connectivity;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wifi) + "/" + std::to_string(c.mobile));
        manager.CallStatic<void>("set", "(II)V", {c.wifi, c.mobile});
        EXPECT_EQ(connectivity.IsConnected(), c.connected);
        // The expected counts do not add up from row to row, so set() also has to start the count
        // again.
        EXPECT_EQ(manager.CallStatic<int>("queryCount", "()I"), c.queries);
    }
}

}  // namespace

// The JVM lives until the process ends and keeps what it allocated; only its own allocations are
// passed over by the leak check of the sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker finds this hook by its unmangled name, hence the C linkage. Each line is
    // one pattern, matched against the call stack of an allocation.
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\nleak:libverify.so\n";
}
