package android.content;

import android.net.Uri;
import java.util.LinkedHashMap;
import java.util.Map;

/** Stand-in of an intent: action, data, type, flags, string extras, and the chooser wrapping. */
public class Intent {
    public static final String ACTION_VIEW = "android.intent.action.VIEW";
    public static final String ACTION_SEND = "android.intent.action.SEND";
    public static final String ACTION_CHOOSER = "android.intent.action.CHOOSER";
    public static final int FLAG_GRANT_READ_URI_PERMISSION = 0x00000001;
    public static final int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

    private final String action;
    private Uri data;
    private String type;
    private int flags;
    private final Map<String, String> extras = new LinkedHashMap<>();
    private Intent target;
    private CharSequence title;

    public Intent(String action) {
        this.action = action;
    }

    public String getAction() {
        return action;
    }

    public Uri getData() {
        return data;
    }

    public String getType() {
        return type;
    }

    public int getFlags() {
        return flags;
    }

    public Intent setType(String type) {
        this.type = type;
        this.data = null;
        return this;
    }

    public Intent setDataAndType(Uri data, String type) {
        this.data = data;
        this.type = type;
        return this;
    }

    public Intent addFlags(int flags) {
        this.flags |= flags;
        return this;
    }

    public Intent putExtra(String name, String value) {
        extras.put(name, value);
        return this;
    }

    public static Intent createChooser(Intent target, CharSequence title) {
        if (target == null) throw new NullPointerException("target");
        Intent chooser = new Intent(ACTION_CHOOSER);
        chooser.target = target;
        chooser.title = title;
        return chooser;
    }

    /** In the spirit of Android's own: "Intent { act=... dat=... typ=... flg=0x... }", then the extras. */
    @Override
    public String toString() {
        StringBuilder out = new StringBuilder("Intent { act=").append(action);
        if (data != null) out.append(" dat=").append(data);
        if (type != null) out.append(" typ=").append(type);
        if (flags != 0) out.append(" flg=0x").append(Integer.toHexString(flags));
        for (Map.Entry<String, String> e : extras.entrySet())
            out.append(' ').append(e.getKey()).append('=').append(e.getValue());
        if (target != null) out.append(" title=").append(title).append(" [").append(target).append(']');
        return out.append(" }").toString();
    }
}
