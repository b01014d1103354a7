package androidx.core.content;

import android.content.Context;
import android.net.Uri;
import java.io.File;
import java.io.IOException;
import java.util.LinkedHashMap;
import java.util.Map;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;

/**
 * Stand-in of the file provider: maps a file under a configured root to
 * content://authority/root-name/relative-path, or refuses it as the real one does. The roots are the
 * files-path entries of the app's res/xml/file_paths.xml, read from the file the system property
 * "standin.filePaths" names.
 */
public class FileProvider {
    public static Uri getUriForFile(Context context, String authority, File file) {
        final String path;
        try {
            path = file.getCanonicalPath();
        } catch (IOException e) {
            throw new IllegalArgumentException("Failed to resolve canonical path for " + file);
        }
        for (Map.Entry<String, File> root : roots(context).entrySet()) {
            String rootPath;
            try {
                rootPath = root.getValue().getCanonicalPath();
            } catch (IOException e) {
                continue;
            }
            if (path.startsWith(rootPath + File.separator))
                return Uri.content(authority, "/" + root.getKey() + path.substring(rootPath.length()));
        }
        throw new IllegalArgumentException("Failed to find configured root that contains " + path);
    }

    private static Map<String, File> roots(Context context) {
        Map<String, File> roots = new LinkedHashMap<>();
        String config = System.getProperty("standin.filePaths");
        if (config == null) throw new IllegalStateException("standin.filePaths is not set");
        try {
            NodeList entries = DocumentBuilderFactory.newInstance().newDocumentBuilder().parse(new File(config))
                    .getDocumentElement().getChildNodes();
            for (int i = 0; i < entries.getLength(); i++) {
                Node node = entries.item(i);
                if (node.getNodeType() != Node.ELEMENT_NODE || !"files-path".equals(node.getNodeName())) continue;
                Element entry = (Element) node;
                roots.put(entry.getAttribute("name"), new File(context.getFilesDir(), entry.getAttribute("path")));
            }
        } catch (Exception e) {
            throw new IllegalStateException("Cannot read " + config + ": " + e);
        }
        return roots;
    }
}
