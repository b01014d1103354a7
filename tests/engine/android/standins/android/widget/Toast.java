package android.widget;

import android.content.Context;
import android.os.Looper;
import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in of the toast class. Showing needs the UI thread's looper, as on a device, where a thread
 * without one throws. The shown list is the tests' hook.
 */
public class Toast {
    public static final int LENGTH_SHORT = 0;
    public static final int LENGTH_LONG = 1;
    public static final List<String> shown = new ArrayList<>();

    private final CharSequence text;
    private final int duration;

    private Toast(CharSequence text, int duration) {
        this.text = text;
        this.duration = duration;
    }

    public static Toast makeText(Context context, CharSequence text, int duration) {
        if (context == null) throw new NullPointerException("context");
        return new Toast(text, duration);
    }

    public void show() {
        if (Looper.myLooper() == null)
            throw new RuntimeException("Can't toast on a thread that has not called Looper.prepare()");
        synchronized (shown) {
            shown.add(duration + ":" + text);
        }
    }

    public static String shownList() {
        synchronized (shown) {
            return String.join("|", shown);
        }
    }

    public static void reset() {
        synchronized (shown) {
            shown.clear();
        }
    }
}
