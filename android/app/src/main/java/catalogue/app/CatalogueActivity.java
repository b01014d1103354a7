package catalogue.app;

import org.libsdl.app.SDLActivity;

/**
 * The app's activity: SDL's activity running the native library "main" (the app) over SDL2 and its
 * image, font and mixer libraries.
 */
public class CatalogueActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "main"};
    }
}
