package android.app;

import android.content.Context;
import android.content.Intent;
import android.net.ConnectivityManager;
import java.util.ArrayList;
import java.util.List;

/** Stand-in of an activity: hands out the connectivity manager and records started intents. */
public class Activity extends Context {
    public final List<Intent> started = new ArrayList<>();
    public final ConnectivityManager connectivity = new ConnectivityManager();

    @Override
    public Object getSystemService(String name) {
        return CONNECTIVITY_SERVICE.equals(name) ? connectivity : null;
    }

    public void startActivity(Intent intent) {
        started.add(intent);
    }

    /** The last started intent, described, for the test's checks. */
    public String lastStarted() {
        return started.isEmpty() ? "" : started.get(started.size() - 1).describe();
    }

    public int startedCount() {
        return started.size();
    }
}
