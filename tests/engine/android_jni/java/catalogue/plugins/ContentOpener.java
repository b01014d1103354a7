package catalogue.plugins;

import android.content.ActivityNotFoundException;
import android.content.Context;
import java.io.File;

/** Stand-in of the content-opener plugin: the test picks whether a handler exists. */
public class ContentOpener {
    public static boolean handlerInstalled = true;
    public static String failure = null;
    public static String lastOpened = "";

    public static void OpenContent(Context context, String filePath) {
        if (context == null) throw new NullPointerException("context");
        if (failure != null) throw new IllegalStateException(failure);
        if (!handlerInstalled)
            throw new ActivityNotFoundException("No Activity found to handle Intent { act=android.intent.action.VIEW dat="
                    + new File(filePath).toURI() + " }");
        lastOpened = filePath;
    }

    public static void configure(boolean installed, String failureText) {
        handlerInstalled = installed;
        failure = failureText;
        lastOpened = "";
    }
}
