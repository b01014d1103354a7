package catalogue.plugins;

import android.app.Activity;
import android.view.View;
import android.view.WindowInsets;

/** What the root canvas needs of the display: the safe-area insets and the density. */
public final class DisplayInfo {
    private DisplayInfo() {}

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

    /** Dots per inch of the display (160 is density 1). */
    public static int dpi(Activity activity) {
        return activity.getResources().getDisplayMetrics().densityDpi;
    }
}
