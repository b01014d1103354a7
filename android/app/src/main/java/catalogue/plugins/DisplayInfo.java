package catalogue.plugins;

import android.app.Activity;
import android.content.pm.ActivityInfo;
import android.view.View;
import android.view.WindowInsets;

/**
 * What the root canvas needs of the display: the safe-area insets, the density and the text size; and which
 * orientations the app takes: phones stay portrait, tablets turn.
 */
public final class DisplayInfo {
    /** Tablets from this smallest width on, the resource qualifier sw600dp's (engine::Screen's too). */
    public static final int TABLET_SMALLEST_WIDTH_DP = 600;

    private DisplayInfo() {}

    /** The device's smallest width, whichever way it is held, is 600 dp or more. */
    public static boolean isTablet(Activity activity) {
        return activity.getResources().getConfiguration().smallestScreenWidthDp >= TABLET_SMALLEST_WIDTH_DP;
    }

    /**
     * The activity's orientation: portrait on a phone; on a tablet any, as the sensor and the user's
     * rotation lock say.
     */
    public static int requestedOrientation(Activity activity) {
        return isTablet(activity) ? ActivityInfo.SCREEN_ORIENTATION_FULL_USER
                                  : ActivityInfo.SCREEN_ORIENTATION_PORTRAIT;
    }

    /**
     * The same rule in the words of SDL's orientation hint, which SDL's window reads when it is made
     * (it requests the activity's orientation again then).
     */
    public static String orientations(Activity activity) {
        return isTablet(activity) ? "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown" : "Portrait";
    }

    /**
     * The insets of the system bars and cut-outs in pixels, as {left, top, right, bottom}; zeros while
     * the window is not attached yet.
     */
    public static int[] safeAreaInsets(Activity activity) {
        View decor = activity.getWindow().getDecorView();
        WindowInsets insets = decor.getRootWindowInsets();
        if (insets == null) return new int[] {0, 0, 0, 0};
        return new int[] {insets.getSystemWindowInsetLeft(), insets.getSystemWindowInsetTop(),
                insets.getSystemWindowInsetRight(), insets.getSystemWindowInsetBottom()};
    }

    /**
     * The user's text size setting in hundredths (100 is normal): the bridge passes whole numbers, and
     * a hundredth is finer than any step the system's settings offer.
     */
    public static int fontScalePercent(Activity activity) {
        return Math.round(activity.getResources().getConfiguration().fontScale * 100f);
    }

    /** Dots per inch of the display (160 is density 1). */
    public static int dpi(Activity activity) {
        return activity.getResources().getDisplayMetrics().densityDpi;
    }
}
