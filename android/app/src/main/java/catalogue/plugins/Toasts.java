package catalogue.plugins;

import android.app.Activity;
import android.widget.Toast;

/**
 * Short toasts, shown on the UI thread: the native code calls from SDL's thread, which has no Looper,
 * and Toast refuses to show there.
 */
public final class Toasts {
    private Toasts() {}

    public static void show(final Activity activity, final String text) {
        if (activity == null) throw new NullPointerException("activity");
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                Toast.makeText(activity, text, Toast.LENGTH_SHORT).show();
            }
        });
    }
}
