package android.content;

import android.content.res.Resources;
import java.io.File;

/** Stand-in of the Android context: the members the app's Java and the bridge use. */
public abstract class Context {
    public static final String CONNECTIVITY_SERVICE = "connectivity";

    public abstract Object getSystemService(String name);

    public abstract String getPackageName();

    public abstract File getFilesDir();

    public abstract Resources getResources();

    public abstract void startActivity(Intent intent);
}
