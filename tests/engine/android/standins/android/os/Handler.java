package android.os;

/** Stand-in of a handler: posts to its looper's thread. */
public class Handler {
    private final Looper looper;

    public Handler(Looper looper) {
        if (looper == null) throw new NullPointerException("looper");
        this.looper = looper;
    }

    public final boolean post(Runnable r) {
        looper.post(r);
        return true;
    }
}
