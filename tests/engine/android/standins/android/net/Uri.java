package android.net;

import java.io.File;

/** Stand-in of a URI: scheme, authority and path, printed as Android prints them. */
public abstract class Uri {
    public abstract String getScheme();

    public abstract String getAuthority();

    public abstract String getPath();

    public static Uri fromFile(File file) {
        return new Parts("file", "", file.getAbsolutePath());
    }

    /** Not Android's: how the file-provider stand-in builds its URIs. */
    public static Uri content(String authority, String path) {
        return new Parts("content", authority, path);
    }

    private static final class Parts extends Uri {
        private final String scheme;
        private final String authority;
        private final String path;

        Parts(String scheme, String authority, String path) {
            this.scheme = scheme;
            this.authority = authority;
            this.path = path;
        }

        @Override
        public String getScheme() {
            return scheme;
        }

        @Override
        public String getAuthority() {
            return authority;
        }

        @Override
        public String getPath() {
            return path;
        }

        @Override
        public String toString() {
            return scheme + "://" + authority + path;
        }
    }
}
