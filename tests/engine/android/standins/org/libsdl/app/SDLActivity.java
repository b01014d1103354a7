package org.libsdl.app;

import android.app.Activity;

/** Stand-in of SDL's activity: the member the app's activity overrides. */
public class SDLActivity extends Activity {
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
