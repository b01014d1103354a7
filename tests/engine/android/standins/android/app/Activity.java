package android.app;

import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.content.pm.ActivityInfo;
import android.content.res.Resources;
import android.net.ConnectivityManager;
import android.os.Bundle;
import android.os.Handler;
import android.os.Looper;
import android.view.Window;
import java.io.File;
import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in of an activity. Started intents are recorded; an implicit intent that no app on the
 * device handles fails as on a device. The static fields and the describing methods are the tests'
 * hooks, not Android's.
 */
public class Activity extends Context {
    public static String packageName = "com.blockaddons.catalogue";
    public static File filesDir = new File(System.getProperty("java.io.tmpdir"), "standin-files");
    /** Actions some app on the device handles; the chooser is the system's own. */
    public static final List<String> handledActions = new ArrayList<>();

    public final List<Intent> started = new ArrayList<>();
    public final ConnectivityManager connectivity = new ConnectivityManager();
    private final Window window = new Window();
    private final Resources resources = new Resources();
    private int requestedOrientation = ActivityInfo.SCREEN_ORIENTATION_UNSPECIFIED;

    static {
        reset();
    }

    public static void reset() {
        handledActions.clear();
        handledActions.add(Intent.ACTION_VIEW);
        handledActions.add(Intent.ACTION_CHOOSER);
    }

    public static void setPackageName(String name) {
        packageName = name;
    }

    public static void setActionHandled(String action, boolean handled) {
        handledActions.remove(action);
        if (handled) handledActions.add(action);
    }

    @Override
    public Object getSystemService(String name) {
        return CONNECTIVITY_SERVICE.equals(name) ? connectivity : null;
    }

    @Override
    public String getPackageName() {
        return packageName;
    }

    @Override
    public File getFilesDir() {
        return filesDir;
    }

    @Override
    public Resources getResources() {
        return resources;
    }

    public Window getWindow() {
        return window;
    }

    protected void onCreate(Bundle savedInstanceState) {}

    public void setRequestedOrientation(int orientation) {
        requestedOrientation = orientation;
    }

    public int getRequestedOrientation() {
        return requestedOrientation;
    }

    @Override
    public void startActivity(Intent intent) {
        if (!handledActions.contains(intent.getAction()))
            throw new ActivityNotFoundException("No Activity found to handle " + intent);
        started.add(intent);
    }

    public final void runOnUiThread(Runnable action) {
        if (Looper.myLooper() == Looper.getMainLooper())
            action.run();
        else
            new Handler(Looper.getMainLooper()).post(action);
    }

    /** The last started intent, described, for the test's checks. */
    public String lastStarted() {
        return started.isEmpty() ? "" : started.get(started.size() - 1).toString();
    }

    public int startedCount() {
        return started.size();
    }
}
