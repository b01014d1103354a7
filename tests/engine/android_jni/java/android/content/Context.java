package android.content;

/** Stand-in of the Android context: the service names the bridge reads. */
public abstract class Context {
    public static final String CONNECTIVITY_SERVICE = "connectivity";

    public abstract Object getSystemService(String name);
}
