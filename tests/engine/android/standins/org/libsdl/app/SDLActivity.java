package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

/** Stand-in of SDL's activity: the members the app's activity overrides. */
public class SDLActivity extends Activity {
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
    }
}
