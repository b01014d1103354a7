package android.content;

import java.util.LinkedHashMap;
import java.util.Map;

/** Stand-in of an intent: action, type, string extras, and the chooser wrapping. */
public class Intent {
    public static final String ACTION_CHOOSER = "android.intent.action.CHOOSER";

    private final String action;
    private String type;
    private final Map<String, String> extras = new LinkedHashMap<>();
    private Intent target;
    private CharSequence title;

    public Intent(String action) {
        this.action = action;
    }

    public Intent setType(String type) {
        this.type = type;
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

    public String describe() {
        StringBuilder out = new StringBuilder(action);
        if (type != null) out.append(" type=").append(type);
        for (Map.Entry<String, String> e : extras.entrySet())
            out.append(' ').append(e.getKey()).append('=').append(e.getValue());
        if (target != null) out.append(" title=").append(title).append(" [").append(target.describe()).append(']');
        return out.toString();
    }
}
