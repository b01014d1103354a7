package android.view;

/** Stand-in of an activity's window. */
public class Window {
    private final View decor = new View();

    public View getDecorView() {
        return decor;
    }
}
