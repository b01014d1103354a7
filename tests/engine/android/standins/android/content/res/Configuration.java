package android.content.res;

/** Stand-in of a configuration: the smallest width in dp and the user's text size. */
public class Configuration {
    public int smallestScreenWidthDp = 411;
    public float fontScale = 1f;
}
