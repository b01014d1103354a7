package android.net;

/** Stand-in of the connectivity manager; tests set each network's state (null: no such network). */
public class ConnectivityManager {
    public static final int TYPE_MOBILE = 0;
    public static final int TYPE_WIFI = 1;

    public static Boolean wifi = null;
    public static Boolean mobile = null;
    public static int queries = 0;

    public NetworkInfo getNetworkInfo(int type) {
        queries++;
        Boolean state = type == TYPE_WIFI ? wifi : type == TYPE_MOBILE ? mobile : null;
        return state == null ? null : new NetworkInfo(state);
    }

    /** Sets both states: 0 not connected, 1 connected, -1 no such network. */
    public static void set(int wifiState, int mobileState) {
        wifi = wifiState < 0 ? null : wifiState == 1;
        mobile = mobileState < 0 ? null : mobileState == 1;
        queries = 0;
    }

    public static int queryCount() {
        return queries;
    }
}
