package android.content.res;

import android.util.DisplayMetrics;

/**
 * Stand-in of an app's resources: the display metrics and the configuration; the static fields and
 * setters are the tests' hooks.
 */
public class Resources {
    public static final DisplayMetrics metrics = new DisplayMetrics();
    public static final Configuration configuration = new Configuration();

    public static void setSmallestScreenWidthDp(int dp) {
        configuration.smallestScreenWidthDp = dp;
    }

    public static void setFontScalePercent(int percent) {
        configuration.fontScale = percent / 100f;
    }

    public Configuration getConfiguration() {
        return configuration;
    }

    public static void setDensityDpi(int dpi) {
        metrics.densityDpi = dpi;
        metrics.density = dpi / (float) DisplayMetrics.DENSITY_DEFAULT;
    }

    public DisplayMetrics getDisplayMetrics() {
        return metrics;
    }
}
