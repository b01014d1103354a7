package android.view;

/** Stand-in of a view: its root window insets (null until attached); the static field is the tests' hook. */
public class View {
    public static WindowInsets rootInsets = null;

    public static void setRootInsets(WindowInsets insets) {
        rootInsets = insets;
    }

    public WindowInsets getRootWindowInsets() {
        return rootInsets;
    }
}
