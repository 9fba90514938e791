package com.vantorel.ricobolt4;

/** Launches the game in the loaded library and runs its frames headless, on the calling thread. */
public final class EngineLoop {
    private EngineLoop() {}

    /** Empty folders take the engine's defaults; a negative seed seeds from the clock. */
    public static native boolean nativeStart(String dataDir, String assetsDir, long seed);
    /** Runs up to {@code frames} frames; returns how many ran. */
    public static native int nativeStep(int frames);
    public static native void nativePause();
    public static native void nativeResume();
}
