package android.net;

/** Stand-in of the network information of one network type. */
public class NetworkInfo {
    private final boolean connected;

    public NetworkInfo(boolean connected) {
        this.connected = connected;
    }

    public boolean isConnected() {
        return connected;
    }
}
