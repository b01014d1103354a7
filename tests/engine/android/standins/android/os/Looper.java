package android.os;

import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * Stand-in of the main looper: one thread (the UI thread) running what is posted to it, in order.
 * Other threads have no looper. drainMainLooper is the tests' hook, not Android's.
 */
public final class Looper {
    private static final Looper MAIN = new Looper();

    private final LinkedBlockingQueue<Runnable> queue = new LinkedBlockingQueue<>();
    private final Thread thread;
    private int pending;

    private Looper() {
        thread = new Thread(this::loop, "main");
        thread.setDaemon(true);
        thread.start();
    }

    public static Looper getMainLooper() {
        return MAIN;
    }

    /** The calling thread's looper; null off the UI thread. */
    public static Looper myLooper() {
        return Thread.currentThread() == MAIN.thread ? MAIN : null;
    }

    public Thread getThread() {
        return thread;
    }

    synchronized void post(Runnable r) {
        pending++;
        queue.add(r);
    }

    /** Waits until everything posted so far has run; false when that takes longer than a few seconds. */
    public static boolean drainMainLooper() throws InterruptedException {
        final long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(5);
        synchronized (MAIN) {
            while (MAIN.pending > 0) {
                final long left = end - System.nanoTime();
                if (left <= 0) return false;
                MAIN.wait(Math.max(1, TimeUnit.NANOSECONDS.toMillis(left)));
            }
        }
        return true;
    }

    private void loop() {
        for (;;) {
            Runnable next;
            try {
                next = queue.take();
            } catch (InterruptedException e) {
                return;
            }
            try {
                next.run();
            } catch (RuntimeException e) {
                // A device would crash here; the stand-in keeps the failure for the test to see.
                Thread.UncaughtExceptionHandler handler = Thread.getDefaultUncaughtExceptionHandler();
                if (handler != null) handler.uncaughtException(thread, e);
            } finally {
                synchronized (this) {
                    pending--;
                    notifyAll();
                }
            }
        }
    }
}
