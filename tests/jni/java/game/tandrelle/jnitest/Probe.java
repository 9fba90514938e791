package tandrelle.jnitest;

/** The test library's window into the game: its state, requests on demand, the log, pictures. */
public final class Probe {
    private Probe() {}

    /** The state dump of the running screen plus what the host's answers set, as JSON. */
    public static native String state();
    public static native void sendInts(int id, int a, int b, int c);
    /** The text goes to the bridge as these raw bytes (which need not be valid UTF-8). */
    public static native void sendText(int id, byte[] utf8);
    /** The bridge sends exactly 32 bytes; shorter arrays are padded with zeros. */
    public static native void sendBytes(int id, byte[] bytes);
    public static native String hostCountry();
    public static native void openHostPage(String url);
    public static native boolean logContains(String part);
    public static native void clearLog();
    public static native boolean screenshot(String path);
}
