package android.util;

/** Stand-in of the display metrics. */
public class DisplayMetrics {
    public static final int DENSITY_DEFAULT = 160;

    public float density = 1f;
    public int densityDpi = DENSITY_DEFAULT;
}
