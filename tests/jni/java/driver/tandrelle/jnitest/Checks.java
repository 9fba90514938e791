package tandrelle.jnitest;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/** What the drivers share: checks that count failures, the game state's values, a data folder. */
final class Checks {
    private int failures;

    void check(boolean holds, String what) {
        if (holds) return;
        ++failures;
        System.out.println("FAIL: " + what);
    }

    void equal(Object expected, Object actual, String what) {
        check(expected == null ? actual == null : expected.equals(actual), what + ": expected " + expected + ", got " + actual);
    }

    /** Prints the verdict and ends the JVM with 0 when every check held. */
    void finish(String name) {
        System.out.println(failures == 0 ? name + ": all checks passed" : name + ": " + failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    /** One member of the game's state dump, as its JSON text (strings unquoted and unescaped). */
    static String stateValue(String key) {
        Matcher found = Pattern.compile("\"" + key + "\": (\"((?:[^\"\\\\]|\\\\.)*)\"|[^,\\n}]+)").matcher(Probe.state());
        if (!found.find()) return null;
        return found.group(2) != null ? unescape(found.group(2)) : found.group(1).trim();
    }

    static int stateNumber(String key) { return Integer.parseInt(stateValue(key)); }

    private static String unescape(String json) {
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < json.length(); ++i) {
            char c = json.charAt(i);
            if (c != '\\') {
                text.append(c);
            } else if (json.charAt(++i) == 'u') {
                text.append((char) Integer.parseInt(json.substring(i + 1, i + 5), 16));
                i += 4;
            } else {
                text.append(json.charAt(i));
            }
        }
        return text.toString();
    }

    /** A fresh data folder, deleted when the JVM ends. */
    static Path temporaryDataFolder() throws IOException {
        Path folder = Files.createTempDirectory("tandrelle-jni");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> deleteTree(folder)));
        return folder;
    }

    private static void deleteTree(Path folder) {
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
        } catch (IOException ignored) {
            // a leftover temporary folder is harmless
        }
    }
}
