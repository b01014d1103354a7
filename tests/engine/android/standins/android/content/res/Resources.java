package android.content.res;

import android.util.DisplayMetrics;

/** Stand-in of an app's resources: the display metrics; the static field is the tests' hook. */
public class Resources {
    public static final DisplayMetrics metrics = new DisplayMetrics();

    public static void setDensityDpi(int dpi) {
        metrics.densityDpi = dpi;
        metrics.density = dpi / (float) DisplayMetrics.DENSITY_DEFAULT;
    }

    public DisplayMetrics getDisplayMetrics() {
        return metrics;
    }
}
