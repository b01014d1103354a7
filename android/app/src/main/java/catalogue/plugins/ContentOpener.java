package catalogue.plugins;

import android.content.Context;
import android.content.Intent;
import android.net.Uri;
import androidx.core.content.FileProvider;
import java.io.File;

/**
 * Hands a stored add-on file to the app that opens it (the game). The file goes as a content URI of
 * the app's file provider with a read grant: Android 7 and later refuse file URIs across apps. When no
 * app takes the intent, startActivity's ActivityNotFoundException reaches the caller unchanged.
 */
public final class ContentOpener {
    /** What the game's intent filter matches; add-on files carry no registered MIME type. */
    public static final String CONTENT_TYPE = "application/octet-stream";

    private ContentOpener() {}

    /** The provider's authority, derived from the application id as the manifest declares it. */
    public static String authority(Context context) {
        return context.getPackageName() + ".fileprovider";
    }

    public static void OpenContent(Context context, String filePath) {
        if (context == null) throw new NullPointerException("context");
        if (filePath == null) throw new NullPointerException("filePath");
        // IllegalArgumentException here when the file lies outside the provider's paths.
        Uri uri = FileProvider.getUriForFile(context, authority(context), new File(filePath));
        Intent intent = new Intent(Intent.ACTION_VIEW);
        intent.setDataAndType(uri, CONTENT_TYPE);
        intent.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION | Intent.FLAG_ACTIVITY_NEW_TASK);
        context.startActivity(intent);
    }
}
