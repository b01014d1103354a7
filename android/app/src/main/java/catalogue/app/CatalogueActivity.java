package catalogue.app;

import android.os.Bundle;
import catalogue.plugins.DisplayInfo;
import org.libsdl.app.SDLActivity;

/**
 * The app's activity: SDL's activity running the native library "main" (the app) over SDL2 and its
 * image, font and mixer libraries. Phones stay portrait, tablets turn (DisplayInfo.isTablet).
 */
public class CatalogueActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // Before the first frame, so that a phone held sideways never shows a landscape one. SDL asks
        // again when it makes its window, from the hint the native start-up sets by the same rule.
        setRequestedOrientation(DisplayInfo.requestedOrientation(this));
        super.onCreate(savedInstanceState);
    }
}
