package android.content.pm;

/** Stand-in of an activity's info: the requested-orientation values the app uses, as Android has them. */
public class ActivityInfo {
    public static final int SCREEN_ORIENTATION_UNSPECIFIED = -1;
    public static final int SCREEN_ORIENTATION_PORTRAIT = 1;
    public static final int SCREEN_ORIENTATION_FULL_USER = 13;
}
