package android.content.res;

/** Stand-in of a configuration: the smallest width in dp. */
public class Configuration {
    public int smallestScreenWidthDp = 411;
}
